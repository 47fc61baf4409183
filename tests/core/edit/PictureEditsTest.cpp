/*
 * Checks the whole-picture edits, most of them through RunEdit, which takes a button number and an
 * option value. RunEdit returns a label and whether the picture changed, while the edit itself
 * works on the picture, the undo state and the status text in app. Pictures are built with few
 * triangles so that the expected corners, normals and group numbers can be worked out by hand.
 * Triangles, vertices and groups are numbered from 1 throughout.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "edit/PictureEdits.h"

namespace kel::test {
namespace {

using PictureEdits = ModelFixture;

// The cases fit a nudge of 0.1 in the last kept place. 0.00041 at 3 decimals scales to 0.41,
// becomes 0.51 and rounds to 1, giving 0.001. 0.0004 becomes 0.5, a half that goes to the even 0.
// Likewise 123.44 becomes 123.54 and gives 124, while 123.39 stops at 123.49 and gives 123.
TEST(RoundToDecimals, NudgesAwayFromZeroThenRoundsHalvesToEven) {
  const struct {
    double v;
    int decimals;
    double expected;
  } cases[] = {
      {1.23456, 3, 1.235}, {-0.0005, 3, -0.001}, {0.0004, 3, 0}, {0.00041, 3, 0.001}, {0, 3, 0},
      {2.5, 0, 3},         {-1.25, 1, -1.3},      {0.04, 1, 0},       {0.05, 1, 0.1},
      {7.3333, 2, 7.33},  {-0.0001, 0, -0.0},    {123.44, 0, 124},   {123.39, 0, 123},
  };
  // EXPECT_DOUBLE_EQ treats 0 and -0 as equal, so the sign of a zero result is not tested here.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.v, c.decimals), c.expected) << c.v << " " << c.decimals;
}

TEST_F(PictureEdits, RoundingMovesEveryVertexAndRecomputesTheFaces) {
  MakeTriangle({1.23456, 0, 0}, {2, -0.0005, 0}, {0, 1, 0.2});
  // Button 1 rounds, and value 0 means 3 decimals; value 1 would mean 2.
  const EditOutcome r = RunEdit(app, 1, 0);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.label, "Erledigt ");
  const Picture& p = app.picture;
  EXPECT_EQ(p.vertices[p.triangles[1].corners[0]].data.x, 1.235);
  EXPECT_EQ(p.vertices[p.triangles[1].corners[1]].data.y, -0.001);
  // Index 0 is the first snapshot, so the edit took exactly one.
  EXPECT_EQ(app.undo.current, 0);
}

TEST_F(PictureEdits, NothingToDoTakesNoSnapshot) {
  // The picture is still empty here, so each of the buttons 0 to 8 has to report that there is
  // nothing to do.
  for (int button = 0; button <= 8; ++button) {
    const EditOutcome r = RunEdit(app, button, 0);
    EXPECT_EQ(r.label, kNothingToDo) << button;
    EXPECT_FALSE(r.changed);
  }
  // One group is nothing to sort.
  std::string g = "Eins";
  AddGroup(app, g);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  EXPECT_EQ(RunEdit(app, 8, 0).label, kNothingToDo);
  // Still -1 after ten calls: the check for work comes before the snapshot, so a press without
  // effect adds no undo step.
  EXPECT_EQ(app.undo.current, -1);
}

TEST_F(PictureEdits, GuardsRefuseWhileSomethingIsHeld) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const struct {
    Flag* flag;
    const char* text;
  } cases[] = {{&app.cursor.active, "Bitte erst die Auswahl beenden"},
               {&app.piece.active, "Bitte erst das Einsetzen beenden"},
               {&app.cutBox.active, "Bitte erst das Ausschneiden beenden"}};
  // One flag is set at a time and cleared again, so each message can come only from its own guard.
  for (const auto& c : cases) {
    *c.flag = kSet;
    // Button 7 would find work, since the picture has a triangle; the refusal therefore comes from
    // the guard and not from an empty picture.
    const EditOutcome r = RunEdit(app, 7, 0);
    EXPECT_EQ(r.label, c.text);
    EXPECT_EQ(app.statusText, c.text);
    EXPECT_FALSE(r.changed);
    *c.flag = kClear;
  }
  EXPECT_EQ(reporter.beeps, 3);
  EXPECT_EQ(app.undo.current, -1);
}

TEST_F(PictureEdits, RemovingDeletedKeepsOrDropsEmptyGroups) {
  // Value 0 keeps empty groups and value 1 drops them. The picture is built afresh for each value,
  // because the first run has already removed a triangle.
  for (int value : {0, 1}) {
    NewPicture(app);
    std::string a = "A", b = "B";
    AddGroup(app, a);
    AddGroup(app, b);
    MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
    MakeTriangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, 2);
    app.picture.triangles[1].deleted = kSet;
    const EditOutcome r = RunEdit(app, 0, value);
    EXPECT_TRUE(r.closeWindow);
    EXPECT_EQ(app.picture.triangleCount(), 1);
    if (value == 0) {
      EXPECT_EQ(app.picture.groupCount(), 2);
      EXPECT_EQ(app.statusText, "Alles wurde neu indiziert (unbenutzte Gruppen wurden erhalten)");
    } else {
      // Group A is empty and goes, so B moves from number 2 to 1, and the remaining triangle's
      // group number has to move with it.
      EXPECT_EQ(app.picture.groupCount(), 1);
      EXPECT_EQ(app.picture.groups[1].name, "B");
      EXPECT_EQ(app.picture.triangles[1].group, 1);
      EXPECT_EQ(app.statusText, "Alles wurde neu indiziert");
    }
  }
}

TEST_F(PictureEdits, SoftLightingAveragesAcrossGroups) {
  // Two faces of a cube corner in different groups meet at the origin.
  std::string a = "Boden", b = "Wand";
  AddGroup(app, a);
  AddGroup(app, b);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1);  // faces -y or +y
  MakeTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 2);  // faces along z
  // Button 2 with value 1 is the soft lighting.
  const EditOutcome r = RunEdit(app, 2, 1);
  EXPECT_EQ(r.label, "Erledigt");
  const Picture& p = app.picture;
  const VertexData& d1 = p.vertices[p.triangles[1].corners[0]].data;
  const VertexData& d2 = p.vertices[p.triangles[2].corners[0]].data;
  const Vec3d n1 = p.triangles[1].normal, n2 = p.triangles[2].normal;
  // The expected normal is the plain mean of the two face normals, rounded by Round4 and not
  // scaled back to length 1. As n1 lies along y and n2 along z, ny comes out as half of n1.y and
  // nz as half of n2.z.
  EXPECT_EQ(d1.nx, Round4((n1.x + n2.x) / 2));
  EXPECT_EQ(d1.ny, Round4((n1.y + n2.y) / 2));
  EXPECT_EQ(d1.nz, Round4((n1.z + n2.z) / 2));
  // Both vertices at the origin get the same normal although each belongs to a different group.
  EXPECT_EQ(d2.ny, d1.ny);
  EXPECT_EQ(d2.nz, d1.nz);
  EXPECT_NE(p.triangles[1].corners[0], p.triangles[2].corners[0]);  // still one per group
  // The corner (0, 0, 1) belongs to one face only and keeps that face's normal.
  EXPECT_EQ(p.vertices[p.triangles[1].corners[2]].data.ny, n1.y);
}

TEST_F(PictureEdits, MergingClosePositionsHonoursTheToleranceBounds) {
  const struct {
    Vec3d other;
    // The tolerance holds for each axis separately and includes its limit. (0.05, 0.05, 0.05)
    // merges although its straight distance is about 0.087, whereas 0.051 on a single axis is too
    // far.
    bool merged;
  } cases[] = {{{0.05, 0.05, 0.05}, true}, {{0.051, 0, 0}, false}, {{-0.05, 0, 0.05}, true}};
  for (const auto& c : cases) {
    NewPicture(app);
    MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    MakeTriangle(c.other, {-1, 0, 0}, {0, -1, 0});
    // The value counts thousandths, so 50 is a tolerance of 0.05.
    EXPECT_EQ(RunEdit(app, 3, 50).label, "Erledigt");
    const Picture& p = app.picture;
    const VertexData& moved = p.vertices[p.triangles[2].corners[0]].data;
    EXPECT_EQ(moved.x == 0 && moved.y == 0 && moved.z == 0, c.merged) << c.other.x;
    // The two triangles start with six different positions; a merge leaves five.
    EXPECT_EQ(p.positionCount, c.merged ? 5 : 6);
  }
}

TEST_F(PictureEdits, MergingKeepsTheEarlierPositionAndCollapsedTriangles) {
  MakeTriangle({0, 0, 0}, {0.02, 0, 0}, {0, 0.03, 0});  // collapses onto one point
  // 0.04 stays: the 0.02 it was close to has joined (0, 0, 0) first, which is too far away.
  MakeTriangle({0.04, 0, 0}, {5, 0, 0}, {5, 1, 0});
  // With a tolerance of 0.03, the corners at 0.02 and 0.03 both move to the origin. Then 0.04 is
  // compared with 0, not with the former 0.02, and stays.
  RunEdit(app, 3, 30);
  const Picture& p = app.picture;
  ASSERT_EQ(p.triangleCount(), 2);
  EXPECT_EQ(p.vertices[p.triangles[1].corners[1]].data.x, 0);
  EXPECT_EQ(p.vertices[p.triangles[1].corners[2]].data.y, 0);
  EXPECT_EQ(p.vertices[p.triangles[2].corners[0]].data.x, 0.04);
  // (0, 0, 0), (0.04, 0, 0), (5, 0, 0) and (5, 1, 0) remain.
  EXPECT_EQ(p.positionCount, 4);
}

TEST_F(PictureEdits, MirrorKeepsTheCornerOrder) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const Vec3d before = FaceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const Picture unmirrored = app.picture;
  // Button 4 with value 0 negates x. The corners keep their order, so the winding as seen from a
  // fixed side reverses and the face normal's z changes sign.
  RunEdit(app, 4, 0);
  const Picture& p = app.picture;
  EXPECT_EQ(p.vertices[p.triangles[1].corners[1]].data.x, -1);
  EXPECT_EQ(p.triangles[1].normal.z, -before.z);
  // The corners have y = 0, 0, 1, so exchanging corners 2 and 3 would show up here.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(p.vertices[p.triangles[1].corners[k]].data.y,
              unmirrored.vertices[unmirrored.triangles[1].corners[k]].data.y);
}

TEST_F(PictureEdits, SortingTrianglesIsStableOnEqualKeys) {
  // Keys by x: 2, 1, 2, 0, 1 (the mean of the corners).
  const double xs[] = {2, 1, 2, 0, 1};
  for (int i = 0; i < 5; ++i) {
    const double x = xs[i];
    // The corners lie at x - 1, x + 1 and x, so their mean is exactly x, while the mean y grows
    // with i and is different for each triangle.
    MakeTriangle({x - 1, i * 1.0, 0}, {x + 1, i * 1.0, 0}, {x, i + 0.5, 0});
  }
  const struct {
    int mode;
    // Modes 0 and 1 sort by x upwards and downwards, 2 and 3 the same by y. Former triangles 2 and
    // 5 share key 1, and 1 and 3 share key 2; within each pair the lower number stays first in
    // both directions.
    int order[5];  // former numbers of triangles 1..5
  } cases[] = {{0, {4, 2, 5, 1, 3}}, {1, {1, 3, 2, 5, 4}}, {2, {1, 2, 3, 4, 5}}, {3, {5, 4, 3, 2, 1}}};
  for (const auto& c : cases) {
    AppState& a = app;
    const Picture original = a.picture;
    // Set before each sort, because sorting has to clear it and say so in the status text.
    a.view.sortGroups = kSet;
    SortTriangles(a, c.mode);
    for (int i = 0; i < 5; ++i) {
      const Triangle& t = a.picture.triangles[i + 1];
      const Triangle& o = original.triangles[c.order[i]];
      // Sorting leaves the vertex numbers alone, and no two triangles have the same first corner,
      // so this corner identifies the triangle.
      EXPECT_EQ(t.corners[0], o.corners[0]) << c.mode << " " << i;
    }
    EXPECT_EQ(a.view.sortGroups, kClear);
    EXPECT_EQ(a.statusText, "Info: Menupunkt Ansicht-Optimierung wurde deaktiviert");
    // Restored so that the next mode sorts the original order and not the result of this one.
    a.picture = original;
  }
}

TEST_F(PictureEdits, SortingGroupsPutsTheFarthestFirstAndKeepsTies) {
  const char* names[] = {"nah", "fern", "mittel", "fern2"};
  const double distance[] = {1, 9, 5, 9};
  for (int g = 0; g < 4; ++g) {
    std::string n = names[g];
    AddGroup(app, n);
    const double z = distance[g];
    MakeTriangle({-1, 0, z}, {1, 0, z}, {0, 1, z}, g + 1);
  }
  // The mean of each triangle's corners is (0, 1/3, z), so from this eye the distance is exactly z
  // and the two groups at 9 are a true tie.
  app.camera.eyeExact = {0, 1.0 / 3, 0};
  app.newTriangle.targetGroup = 3;                      // "mittel"
  app.newTriangle.optionValue[kOptSideGroup] = 2 + 2;  // "fern"
  const EditOutcome r = RunEdit(app, 8, 0);
  EXPECT_EQ(r.label, "Erledigt...\noptimierte Ansicht wurde deaktiviert");
  const Picture& p = app.picture;
  EXPECT_EQ(p.groups[1].name, "fern");
  EXPECT_EQ(p.groups[2].name, "fern2");
  EXPECT_EQ(p.groups[3].name, "mittel");
  EXPECT_EQ(p.groups[4].name, "nah");
  // Triangles keep their numbers and only their group numbers change: triangle 1 follows "nah"
  // from 1 to 4, and triangle 2 with its vertices follows "fern" from 2 to 1.
  EXPECT_EQ(p.triangles[1].group, 4);
  EXPECT_EQ(p.vertices[p.triangles[2].corners[0]].group, 1);
  EXPECT_EQ(p.groups[1].members, std::vector<std::int32_t>{2});
  // "mittel" is third before and after, so the target stays 3, while the side option follows
  // "fern" from 2 + 2 to 2 + 1.
  EXPECT_EQ(app.newTriangle.targetGroup, 3);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 2 + 1);
}

TEST_F(PictureEdits, MovingTheOriginKeepsThePictureInPlaceOnScreen) {
  MakeTriangle({1, 2, 3}, {2, 2, 3}, {1, 3, 3});
  app.pointer.position = {1, 2, 3};
  // The two pointer positions differ on purpose. The results below are exact whole numbers, which
  // shows that position is subtracted and not exactPosition.
  app.pointer.exactPosition = {1.00002, 2, 3};
  app.camera.eyeExact = {1, 4.5, 3};
  RunEdit(app, 6, 0);
  const Picture& p = app.picture;
  EXPECT_EQ(p.vertices[p.triangles[1].corners[1]].data.x, 1);
  EXPECT_EQ(p.vertices[p.triangles[1].corners[2]].data.y, 1);
  EXPECT_EQ(app.pointer.position, Vec3d{});
  EXPECT_EQ(app.pointer.exactPosition, Vec3d{});
  // The eye moves by the same (1, 2, 3) as the vertices, from (1, 4.5, 3) to (0, 2.5, 0), so the
  // view of the picture does not change.
  EXPECT_EQ(app.camera.eyeExact, (Vec3d{0, 2.5, 0}));
  EXPECT_EQ(app.camera.eye.y, 2.5f);
}

TEST_F(PictureEdits, TurningOverSwapsCornersAndNegatesNormals) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  MakeTriangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
  app.picture.triangles[2].deleted = kSet;
  ComputeFaceNormals(app);
  const Picture before = app.picture;
  RunEdit(app, 7, 0);
  const Picture& p = app.picture;
  // Triangle 2 is marked deleted and is turned over all the same, so it would face the right way
  // if it were restored.
  for (std::int32_t t : {1, 2}) {
    EXPECT_EQ(p.triangles[t].corners[1], before.triangles[t].corners[2]);
    EXPECT_EQ(p.triangles[t].corners[2], before.triangles[t].corners[1]);
    EXPECT_EQ(p.triangles[t].normal.z, -before.triangles[t].normal.z);
  }
  EXPECT_EQ(p.vertices[1].data.nz, -before.vertices[1].data.nz);
  // The render vertex holds its own copy of the normal, so it has to be negated too.
  EXPECT_EQ(p.vertices[1].render.nz, -before.vertices[1].render.nz);
}

TEST_F(PictureEdits, RenamingFollowsTheNameRule) {
  EXPECT_TRUE(RenamePicture(app, "Auto_1"));
  EXPECT_EQ(app.picture.name, "Auto_1");
  EXPECT_FALSE(RenamePicture(app, "mit Leerzeichen"));
  EXPECT_FALSE(RenamePicture(app, ""));
  // A refused name leaves the old one in place.
  EXPECT_EQ(app.picture.name, "Auto_1");
}

TEST(EditTexts, CaptionsAndHelpFollowTheOptionValue) {
  AppState app;
  // Captions turn the raw value into what the user reads: the numbered variants count from 1, so
  // value 1 shows as 2, and for button 3 the value is in thousandths, so 7 shows as 0.007.
  EXPECT_EQ(EditCaption(0, 1), "Gelöschtes Entfernen 2");
  EXPECT_EQ(EditCaption(1, 0), "Runden 0.003");
  EXPECT_EQ(EditCaption(1, 3), "Koordinaten runden");
  EXPECT_EQ(EditCaption(3, 7), "Glätten: 0.007");
  EXPECT_EQ(EditCaption(5, 3), "Sortiere Dreiecke >Y");
  EXPECT_EQ(EditHelp(app, 1, 1), "Rundet alle Koordinaten auf 2 Nachkommastellen");
  EXPECT_EQ(EditHelp(app, 3, 1000),
            "Legt Vertizen die 1.000 oder näher beieinander liegen auf den gleichen Punkt");
  // With this flag set, the help adds a second line, because SortTriangles will clear the flag.
  app.view.sortGroups = kSet;
  EXPECT_EQ(EditHelp(app, 5, 4),
            "Sortiert alle Dreiecke von vorn nach hinten\n(deaktiviert die Optimierte Ansicht)");
}

}  // namespace
}  // namespace kel::test
