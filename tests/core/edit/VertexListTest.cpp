/*
 * Checks the vertex list: which rows it shows, how ticks are set, and what its commands do with
 * the ticked or named vertices. A VertexListState holds the view, the scope and the rows, but
 * selection and tick flags live on the vertices in the picture, so filling the list can change the
 * picture's ticks. Commands answer with a result holding a label and whether they were carried
 * out, and some also set the status text.
 */
#include "EditFixture.h"
#include "edit/VertexList.h"

namespace kel::test {
namespace {

class VertexListTest : public EditFixture {
 protected:
  // Vertices 1 to 3 belong to group 1 and 4 to 6 to group 0, with no position shared.
  void SetUp() override {
    Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 1);
    Triangle({4, 0, 0}, {6, 0, 0}, {4, 2, 0}, 0);
  }
  // The type is qualified because Vertex alone names a fixture helper.
  kel::Vertex& V(std::int32_t v) { return app.picture.vertices[static_cast<std::size_t>(v)]; }
  VertexListState list;
};

TEST_F(VertexListTest, TheSelectionViewListsSelectedVerticesAndUnticksTheRest) {
  V(2).selected = kSet;
  V(2).checked = kSet;
  // Vertex 5 is ticked but not selected, so the selection view does not list it. Filling must drop
  // its tick, or later commands would act on a vertex the user cannot see.
  V(5).checked = kSet;
  list.showSelected = 1;
  VertexListeFuellen(app.picture, list);
  EXPECT_EQ(list.rows, std::vector<std::int32_t>{2});
  EXPECT_TRUE(IsSet(V(2).checked));
  EXPECT_FALSE(IsSet(V(5).checked));
  EXPECT_EQ(VertexListeTitel(app.picture, list, false), "Vertexliste - Ausgewählte anzeigen (1)");
  list.showSelected = 0;
  VertexListeFuellen(app.picture, list);
  EXPECT_EQ(list.listedCount(), 6);
  EXPECT_EQ(VertexListeTitel(app.picture, list, true),
            "Vertexliste - Alle anzeigen (6 Vertizen an 6 Positionen)");
}

TEST_F(VertexListTest, TickAllTogglesAndTheGroupScopeKeepsToItsGroup) {
  // The rows must be filled first: ticking works on the listed vertices, as the empty list at the
  // end shows.
  VertexListeFuellen(app.picture, list);
  VertizenAnkreuzen(app, list, 0);
  for (std::int32_t v = 1; v <= 6; ++v) EXPECT_TRUE(IsSet(V(v).checked)) << v;
  VertizenAnkreuzen(app, list, 0);
  for (std::int32_t v = 1; v <= 6; ++v) EXPECT_FALSE(IsSet(V(v).checked)) << v;
  list.scope = 1;
  VertizenAnkreuzen(app, list, 5);  // vertex 5 is in group 0
  for (std::int32_t v = 1; v <= 6; ++v) EXPECT_EQ(IsSet(V(v).checked), v >= 4) << v;
  VertexListState empty;
  EXPECT_EQ(VertizenAnkreuzen(app, empty, 0).label, "Da ist Nichts zum Ankreuzen");
}

// A tick narrows the middle down to the ticked vertices. With vertex 2 ticked the pointer lands on
// it at x = 2; with no tick it takes both listed ones, (0 + 2) / 2 = 1.
TEST_F(VertexListTest, TheMiddleOfTwoListedWithOneTickedIsTheTickedVertex) {
  V(1).selected = V(2).selected = kSet;
  V(2).checked = kSet;
  list.showSelected = 1;
  VertexListeFuellen(app.picture, list);
  const VertexCommandResult r = MitteZeigen(app, list);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(app.pointer.position, (Vec3d{2, 0, 0}));
  V(2).checked = kClear;
  MitteZeigen(app, list);
  EXPECT_EQ(app.pointer.position, (Vec3d{1, 0, 0}));
}

TEST_F(VertexListTest, SendingFillsTheFreeSlotsAndThenRefuses) {
  // Vertices 2, 3 and 4 go to slots 1, 2 and 3. Labels count slots from 1, but slotPosition counts
  // from 0, so index 2 is the third corner.
  for (int slot = 1; slot <= 3; ++slot) {
    const VertexCommandResult r = AlsNeueEcke(app, slot + 1);
    EXPECT_EQ(r.slot, slot);
    EXPECT_EQ(r.label, "Daten von Vertex " + std::to_string(slot + 1) + " als Ecke " +
                           std::to_string(slot) + " an das Neue Dreieck gesandt");
  }
  EXPECT_EQ(app.newTriangle.slotPosition[2], (Vec3d{4, 0, 0}));  // vertex 4
  EXPECT_TRUE(IsSet(app.newTriangle.cornersActive));
  const VertexCommandResult full = AlsNeueEcke(app, 1);
  EXPECT_FALSE(full.done);
  EXPECT_EQ(full.label, "Im Neuen Dreieck ist nichts mehr frei");
  EXPECT_EQ(app.statusText, "Alle Ecken des Neuen Dreiecks sind schon belegt");
  // Vertex 0 stands for no vertex and gets a question, even with all slots taken.
  EXPECT_EQ(AlsNeueEcke(app, 0).label, "Welcher Vertex bitte?");
}

TEST_F(VertexListTest, HoldingTakesTheTickedVerticesFromThePointerAndReleasingReorients) {
  // The same call holds and releases. An attempt with nothing ticked must leave the held flag
  // clear, or the next call would count as a release.
  EXPECT_EQ(FesthaltenUmschalten(app).label, "Es ist Nichts in der Liste angekreuzt");
  EXPECT_FALSE(IsSet(app.cursor.verticesHeld));
  V(1).checked = kSet;
  app.pointer.position = {7, 7, 7};
  ASSERT_TRUE(FesthaltenUmschalten(app).done);
  EXPECT_TRUE(IsSet(app.cursor.verticesHeld));
  EXPECT_EQ(app.cursor.centre, (Vec3d{7, 7, 7}));
  EXPECT_EQ(app.statusText,
            "Skalier-Button (7) halten zum Skalieren, Rotier-Button (6) halten zum Rotieren");
  ASSERT_TRUE(FesthaltenUmschalten(app).done);
  EXPECT_FALSE(IsSet(app.cursor.verticesHeld));
  EXPECT_EQ(app.statusText, "losgelassen...");
}

TEST_F(VertexListTest, UsageNamesTheTrianglesAndMakesTheVertexTheChosenOne) {
  const std::string used = VertexNutzung(app, 1);
  EXPECT_NE(used.find("Vertex 1 ist benutzt in 1 Dreiecken:\n1"), std::string::npos);
  EXPECT_EQ(used.front(), '\n');
  EXPECT_EQ(app.cursor.currentVertex, 1);
  // A deleted triangle no longer counts as a use of its corners.
  app.picture.triangles[1].deleted = kSet;
  EXPECT_EQ(VertexNutzung(app, 1), "Vertex 1 ist unbenutzt");
}

}  // namespace
}  // namespace kel::test
