/*
 * Checks the commands of the triangle list, which work on one triangle given by its number. Most
 * of them return whether they ran; on a refusal they explain it in app.statusText and leave the
 * picture as it was. The cases build a triangle with the fixture, set the pointer or a held state,
 * run the command and read the triangle, its vertices and the state back. Corners passed as
 * arguments count from 1, while the corners array counts from 0.
 */
#include "EditFixture.h"
#include "edit/TriangleList.h"

namespace kel::test {
namespace {

class TriangleListTest : public EditFixture {};

TEST_F(TriangleListTest, FlippingAnIsolatedTriangleReusesItsVerticesAndTwiceRestoresIt) {
  const std::int32_t t = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // A copy is needed, because the reference returned by Tri would show the triangle after the
  // flip.
  const kel::Triangle before = Tri(t);
  const std::int32_t vertices = app.picture.vertexCount();
  ASSERT_TRUE(DreieckWenden(app, t));
  // No other triangle uses these vertices, so their normals are turned in place and none are
  // added.
  EXPECT_EQ(app.picture.vertexCount(), vertices);
  EXPECT_EQ(Tri(t).corners[0], before.corners[0]);
  EXPECT_EQ(Tri(t).corners[1], before.corners[2]);
  EXPECT_EQ(Tri(t).corners[2], before.corners[1]);
  EXPECT_DOUBLE_EQ(Tri(t).normal.z, -before.normal.z);
  for (std::int32_t c : Tri(t).corners) EXPECT_DOUBLE_EQ(Vx(c).data.nz, Tri(t).normal.z);
  EXPECT_TRUE(IsSet(app.unsavedChanges));

  ASSERT_TRUE(DreieckWenden(app, t));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tri(t).corners[i], before.corners[i]);
  EXPECT_DOUBLE_EQ(Tri(t).normal.z, before.normal.z);
  EXPECT_EQ(app.picture.vertexCount(), vertices);
}

TEST_F(TriangleListTest, FlippingASharedTriangleLeavesTheNeighbourUntouched) {
  // Two triangles sharing the edge (1,0,0)-(0,1,0), same normal, so they share two vertices.
  const std::int32_t t = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const Vec3d n = Tri(t).normal;
  const std::int32_t b = Tri(t).corners[1], c = Tri(t).corners[2];
  const std::int32_t d = Vertex({1, 1, 0}, 1, n);
  const std::int32_t u = AddTriangle(app, b, d, c, n.x, n.y, n.z, 1);
  Recount(app.picture);
  const kel::Triangle neighbour = Tri(u);
  ASSERT_TRUE(DreieckWenden(app, t));
  // The neighbour keeps both its corner numbers and the old normal in those vertices; turning the
  // shared vertices in place would have changed its lighting.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tri(u).corners[i], neighbour.corners[i]);
  for (std::int32_t v : Tri(u).corners) EXPECT_DOUBLE_EQ(Vx(v).data.nz, n.z);
  // The shared corners got vertices of their own, the free one kept its number.
  EXPECT_EQ(Tri(t).corners[0], 1);
  EXPECT_NE(Tri(t).corners[1], c);
  EXPECT_NE(Tri(t).corners[2], b);
  EXPECT_DOUBLE_EQ(Vx(Tri(t).corners[2]).data.nz, -n.z);
}

TEST_F(TriangleListTest, SplitRefusesACornerAndSplitsOutsideIntoThreeWithTheCentreTexel) {
  const std::int32_t t = Triangle({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
  // This is exactly the second corner, where a split would produce triangles without area.
  app.pointer.position = {3, 0, 0};
  EXPECT_FALSE(DreieckTeilen(app, t));
  EXPECT_EQ(app.statusText, "Eine im Dreieck vorhandene Position kann das Dreieck nicht teilen");
  EXPECT_EQ(app.picture.triangleCount(), 1);
  EXPECT_EQ(reporter.beeps, 1);

  app.pointer.position = {5, 5, 0};  // outside: the three triangles fold over
  ASSERT_TRUE(DreieckTeilen(app, t));
  // The old triangle is only marked as deleted and keeps number 1, so the three new ones are
  // numbers 2 to 4.
  EXPECT_EQ(app.picture.triangleCount(), 4);
  EXPECT_TRUE(IsSet(Tri(t).deleted));
  EXPECT_EQ(app.statusText, "Dreieck 1 wurde aufgeteilt und als 'gelöscht' markiert");
  for (std::int32_t n : {2, 3, 4}) {
    EXPECT_EQ(Tri(n).group, 1);
    EXPECT_FALSE(IsSet(Tri(n).deleted));
  }
  // The first corner of the first new triangle is the pointer with the mean texel (1/3, 1/3).
  const kel::Vertex& centre = Vx(Tri(2).corners[0]);
  EXPECT_DOUBLE_EQ(centre.data.x, 5);
  // The corner texels are (0, 0), (1, 0) and (0, 1), so the mean is 1/3 on both axes, stored as
  // Round4 leaves it.
  EXPECT_DOUBLE_EQ(centre.data.tu, Round4(1.0 / 3));
  EXPECT_DOUBLE_EQ(centre.data.tv, Round4(1.0 / 3));
  // Each keeps the winding: corners of triangle 2 are K1, K2 around P.
  EXPECT_DOUBLE_EQ(Vx(Tri(2).corners[1]).data.x, 0);
  EXPECT_DOUBLE_EQ(Vx(Tri(2).corners[2]).data.x, 3);
}

TEST_F(TriangleListTest, SplitOfADeletedTriangleIsRefused) {
  const std::int32_t t = Triangle({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
  // The toggle marks the triangle as deleted, since a new one starts out undeleted.
  ASSERT_TRUE(GeloeschtUmschalten(app, t));
  app.pointer.position = {1, 1, 0};
  EXPECT_FALSE(DreieckTeilen(app, t));
  EXPECT_EQ(app.statusText, "Gelöschte Dreiecke können nicht geteilt werden");
}

TEST_F(TriangleListTest, SplitAtTheTriangleLimitChangesNothing) {
  const std::int32_t t = Triangle({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
  // Entry 0 is no triangle, so kMaxTriangles - 1 entries are kMaxTriangles - 2 triangles. The
  // three of a split would bring the count to kMaxTriangles + 1.
  app.picture.triangles.resize(static_cast<std::size_t>(kMaxTriangles - 1), Tri(t));
  const std::int32_t vertices = app.picture.vertexCount();
  app.pointer.position = {1, 1, 0};
  EXPECT_FALSE(DreieckTeilen(app, t));
  EXPECT_EQ(app.picture.triangleCount(), kMaxTriangles - 2);
  // The room is checked before the centre vertex is added and the old triangle marked, so a
  // refusal leaves no half-finished split.
  EXPECT_EQ(app.picture.vertexCount(), vertices);
  EXPECT_FALSE(IsSet(Tri(t).deleted));
}

TEST_F(TriangleListTest, GuardsRefuseWithTheirMessages) {
  const std::int32_t t = Triangle({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
  // The same held state is refused by each of the three commands in its own words, so the texts
  // are compared one by one.
  app.cursor.verticesHeld = kSet;
  EXPECT_FALSE(DreieckWenden(app, t));
  EXPECT_EQ(app.statusText, "Unmöglich solange der Zeiger noch Teile des Bildes festhält");
  EXPECT_FALSE(SichtbarUmschalten(app, t));
  EXPECT_EQ(app.statusText, "Unmöglich solange der Cursor noch Teile des Bildes festhält");
  EXPECT_FALSE(ZeigerZuEcke(app, t, 1));
  EXPECT_EQ(app.statusText, "Bitte erst die Vertizen loslassen");
  // Cleared first so that the next refusal can come only from the cut box.
  app.cursor.verticesHeld = kClear;
  app.cutBox.active = kSet;
  EXPECT_FALSE(DreieckWenden(app, t));
  EXPECT_EQ(app.statusText, "Bitte erst das Ausschneiden bzw. Einsetzen beenden!");
}

TEST_F(TriangleListTest, FourthCornerMirrorsTheOppositeCornerAcrossItsEdge) {
  const std::int32_t t = Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  ASSERT_TRUE(EckeGegenueber(app, t, 1));
  const NewTriangleState& s = app.newTriangle;
  EXPECT_EQ(s.slotPosition[0], (Vec3d{2, 0, 0}));
  EXPECT_EQ(s.slotPosition[2], (Vec3d{0, 2, 0}));
  // Corner 1 is the origin O, and its opposite edge runs from A = (2, 0, 0) to B = (0, 2, 0). The
  // new corner is A + B - O = (2, 2, 0) and goes into the middle slot, between A and B.
  EXPECT_EQ(s.slotPosition[1], (Vec3d{2, 2, 0}));
  EXPECT_DOUBLE_EQ(s.slotU[1], 1);  // U(A) + U(B) - U(O) = 1 + 0 - 0
  EXPECT_DOUBLE_EQ(s.slotV[1], 1);
  EXPECT_EQ(s.targetGroup, 1);
  EXPECT_TRUE(IsSet(s.cornersActive));
  // A, D, B faces the same way as the triangle.
  const Vec3d n = FaceNormal(s.slotPosition[0], s.slotPosition[1], s.slotPosition[2]);
  EXPECT_GT(n.z * Tri(t).normal.z, 0);
}

TEST_F(TriangleListTest, TypedTexelsChangeTheSharedVertexAndKeepItOnBadInput) {
  const std::int32_t t = Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  // The arguments are corner 2, axis 0 for U (1 would be V) and the typed value. The returned text
  // has four decimals and the decimal comma set by the fixture.
  EXPECT_EQ(TexelEingeben(app, t, 2, 0, 0.25), "0,2500");
  EXPECT_DOUBLE_EQ(Vx(Tri(t).corners[1]).data.tu, 0.25);
  EXPECT_FLOAT_EQ(Vx(Tri(t).corners[1]).render.tu, 0.25f);
  // No value stands for input that could not be read: the vertex stays as it is, and the text
  // shows the stored 0.25 again.
  EXPECT_EQ(TexelEingeben(app, t, 2, 0, std::nullopt), "0,2500");
  // Values above 1 are accepted as typed and not cut back.
  EXPECT_EQ(TexelEingeben(app, t, 3, 1, 7.5), "7,5000");
}

TEST_F(TriangleListTest, GroupCompletionNeedsAUniquePrefixAndMovesTheCorners) {
  std::string a = "Mauer", b = "Mast";
  AddGroup(app, a);
  AddGroup(app, b);
  const Picture& p = app.picture;
  const struct {
    const char* typed;
    std::optional<std::int32_t> group;
  } cases[] = {{"Ma", std::nullopt}, {"mau", 2}, {"MAS", 3}, {"w", 1}, {"", std::nullopt},
               {"x", std::nullopt}};
  // Case does not matter and the start of the name is enough if it fits one group: "Ma" fits both
  // Mauer and Mast and gives none, "mau" fits only group 2.
  for (const auto& c : cases) EXPECT_EQ(GruppeZumText(p, c.typed), c.group) << c.typed;

  const std::int32_t t = Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  InGruppeVerschieben(app, t, 3);
  EXPECT_EQ(Tri(t).group, 3);
  // Vertices carry a group number of their own, so the corners have to move together with the
  // triangle.
  for (std::int32_t v : Tri(t).corners) EXPECT_EQ(Vx(v).group, 3);
  EXPECT_EQ(p.groups[3].members, std::vector<std::int32_t>{t});
  EXPECT_TRUE(p.groups[1].members.empty());
}

TEST_F(TriangleListTest, ScrollBarStepsWrapAndTakeFiftyOnlyInside) {
  const struct {
    std::int32_t value, maximum;
    int direction;
    bool large;
    std::int32_t expected;
  } cases[] = {{60, 60, 1, false, 1},  {1, 60, -1, false, 60}, {30, 60, 1, true, 31},
               {10, 60, 1, true, 60},  {5, 60, 1, false, 6},   {51, 60, -1, true, 1},
               {50, 60, -1, true, 49}, {60, 60, 1, true, 1}};
  // A single step wraps at both ends, so 60 goes to 1 and 1 to 60. A large step moves by 50 only
  // if it lands within 1 to maximum: 10 reaches 60 and 51 reaches 1, but 30 would reach 80 and
  // moves by one to 31. From 60 that single step wraps to 1.
  for (const auto& c : cases)
    EXPECT_EQ(DreieckNummerSchritt(c.value, c.maximum, c.direction, c.large), c.expected)
        << c.value << " " << c.direction << " " << c.large;
}

TEST_F(TriangleListTest, TextsShowCornersAndCopies) {
  const std::int32_t t = Triangle({0, 0, 0}, {1.5, 0, 0}, {0, 1, 0});
  const TriangleListTexts x = DreieckBeschriften(app, t);
  EXPECT_EQ(x.total, "von 1");
  EXPECT_EQ(x.groupName, "Wand");
  EXPECT_EQ(x.corners[1].caption, " 2. Vertex 2");
  // This text is for a vertex that is the first at its position and so copies no other.
  EXPECT_EQ(x.corners[1].copyOf, "Erster an der Position");
  EXPECT_EQ(x.corners[1].position[0], "1,5000");
  EXPECT_TRUE(x.visible);
}

TEST_F(TriangleListTest, SelectingCornersCountsEachOnceAndIsRefusedWhileSelecting) {
  const std::int32_t t = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  ASSERT_TRUE(DreieckVertizenAuswaehlen(app, t, 1));
  ASSERT_TRUE(DreieckVertizenAuswaehlen(app, t, 1));
  // The second call finds the three corners already selected, so the count stays 3 and does not
  // become 6.
  EXPECT_EQ(app.cursor.selectedCount, 3);
  app.cursor.active = kSet;
  // The last argument is the button pressed, and the refusal repeats it in its text.
  EXPECT_FALSE(DreieckVertizenAuswaehlen(app, t, 4));
  EXPECT_EQ(app.statusText,
            "Auswählen unmöglich solange der Auswahl-Cursor die Liste besetzt hält, Button 4 "
            "würde ihn stoppen...");
}

}  // namespace
}  // namespace kel::test
