/*
 * Runs SternErstellen with positions from the slots and the pointer and checks the star it leaves
 * in the picture. The slots are read as centre, point and notch, and a case that leaves a slot
 * empty lets the pointer stand in for it. The results are then read back from the shared app
 * state: faces, groups, status text and the options that SternErstellen rewrites. Those options
 * last from one star to the next within a case, so a second call starts from what the first one
 * left.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/Generators.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class StarTest : public CreateTest {
 protected:
  // The counts below rest on this value: 6 points and 6 notches give an outline of 12 edges, hence
  // 2 * 6 triangles on top and 4 * 6 in the walls.
  void SetUp() override { app.newTriangle.optionValue[kOptCorners] = 3; }  // 6 points
};

TEST_F(StarTest, OnlyTheCentreGivesAPointOnTheCentresPlaneAndNothingIsAdded) {
  Slots(kShapeStar, {{0, 0, 0}});
  Pointer({2, 0, 0});
  EXPECT_EQ(SternErstellen(app), kSet);
  // The call still reports kSet, so its return value alone does not tell that triangles were
  // added.
  EXPECT_EQ(app.picture.triangleCount(), 0) << "the notch falls on the centre";
  EXPECT_EQ(app.statusText, "Stern mit 6 Spitzen erstellt");
}

TEST_F(StarTest, ANotchOnTheChordGivesAFlatStarWithTopAndBottom) {
  // Slot 3 empty with the pointer on slot 2: q = 1.
  Slots(kShapeStar, {{0, 0, 0}, {2, 0, 0}});
  Pointer({2, 0, 0});
  ASSERT_EQ(SternErstellen(app), kSet);
  const Picture& p = app.picture;
  ASSERT_EQ(p.triangleCount(), 4 * 6);
  // Top faces look up (+Y), bottom faces down.
  int up = 0, down = 0;
  // Triangles are numbered from 1 up to and including triangleCount(); entry 0 is not one of them.
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    if (p.triangles[t].normal.y > 0.5) ++up;
    if (p.triangles[t].normal.y < -0.5) ++down;
  }
  EXPECT_EQ(up, 12);
  EXPECT_EQ(down, 12);
}

TEST_F(StarTest, TheTopSignReversesTheWinding) {
  for (std::int16_t sign : {1, -1}) {
    // Without an empty picture the second star would be appended and triangles[1] would still
    // belong to the first one.
    NewPicture(app);
    app.newTriangle.topSign = sign;
    Slots(kShapeStar, {{0, 0, 0}, {2, 0, 0}, {0.5, 0, 0}});
    // All three slots are filled, so a pointer far away must not influence the star.
    Pointer({9, 9, 9});
    ASSERT_EQ(SternErstellen(app), kSet);
    EXPECT_EQ(app.picture.triangles[1].normal.y > 0, sign == 1);
  }
}

TEST_F(StarTest, AStarWithHeightIsClosedAndItsWallsGoIntoANewSideGroupOnce) {
  std::string name = "Stern";
  const std::int32_t g = AddGroup(app, name);
  app.newTriangle.targetGroup = g;
  app.newTriangle.optionValue[kOptSideGroup] = 1;  // "erstellen"
  Slots(kShapeStar, {{0, 0, 0}, {2, 0, 0}, {0.8, -1, 0}});
  ASSERT_EQ(SternErstellen(app), kSet);
  ASSERT_EQ(app.picture.groupCount(), 2);
  EXPECT_EQ(app.picture.groups[2].name, "Stern_S");
  // The option names a group as 2 + its number, so group 2 is stored as 4. This replaces the 1
  // that asked for a new group, which is why the second star below creates none.
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 4);
  EXPECT_EQ(app.newTriangle.optionText[kOptSideGroup], "Stern_S");
  int walls = 0;
  for (std::int32_t t : LiveTriangles(app.picture))
    if (app.picture.triangles[t].group == 2) ++walls;
  EXPECT_EQ(walls, 4 * 6);
  // 12 top, 24 wall and 12 bottom triangles: each of the 12 outline edges carries a wall of two.
  EXPECT_EQ(app.picture.triangleCount(), 2 * 6 + 4 * 6 + 2 * 6);
  EXPECT_EQ(UnpairedEdge(app.picture), "");

  // The next star uses the group the option names; no group is created.
  Slots(kShapeStar, {{10, 0, 0}, {12, 0, 0}, {10.8, -1, 0}});
  ASSERT_EQ(SternErstellen(app), kSet);
  EXPECT_EQ(app.picture.groupCount(), 2);
}

TEST_F(StarTest, AHeightWithoutANotchMakesTheSideGroupAndAFlatStarNone) {
  app.newTriangle.optionValue[kOptSideGroup] = 1;
  Slots(kShapeStar, {{0, 0, 0}});
  Pointer({2, 0, 0});  // in the centre's plane: no height
  ASSERT_EQ(SternErstellen(app), kSet);
  EXPECT_EQ(app.picture.groupCount(), 0);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 2) << "the option names the top group";

  // The first star has overwritten the option with 2, so the request for a new group must be made
  // again.
  app.newTriangle.optionValue[kOptSideGroup] = 1;
  Pointer({2, 1, 0});  // the point above the centre's plane, no notch: h = -1
  ASSERT_EQ(SternErstellen(app), kSet);
  ASSERT_EQ(app.picture.groupCount(), 1);
  EXPECT_EQ(app.picture.groups[1].name, "ungruppiert_S");
}

TEST_F(StarTest, SideTextureRepeatsRoundTheShape) {
  const std::int32_t g = TexturedGroup();
  app.newTriangle.targetGroup = g;
  app.newTriangle.optionValue[kOptSideGroup] = 0;
  app.newTriangle.optionValue[kOptSideTexture] = 4;  // 2 * umlaufend
  app.newTriangle.optionValue[kOptSideDirection] = 1;
  app.newTriangle.optionValue[kOptSideRepeat] = 2;
  Slots(kShapeStar, {{0, 0, 0}, {2, 0, 0}, {0.8, -1, 0}});
  ASSERT_EQ(SternErstellen(app), kSet);
  double maxU = 0;
  for (std::int32_t t : LiveTriangles(app.picture)) {
    const auto& n = app.picture.triangles[t].normal;
    // The star's height runs along Y, so its walls have a normal with y exactly 0, while the top
    // and bottom faces look along Y and are skipped.
    if (n.y != 0) continue;  // walls only
    for (int k = 0; k < 3; ++k)
      maxU = std::max(maxU, app.picture.vertices[app.picture.triangles[t].corners[k]].data.tu);
  }
  EXPECT_DOUBLE_EQ(maxU, 2.0);
}

TEST_F(StarTest, APointOnTheCentreIsRefused) {
  Slots(kShapeStar, {{1, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(SternErstellen(app), kClear);
  EXPECT_EQ(app.statusText, "Die Spitzen dürfen nicht am Mittelpunkt liegen");
  // The refusal comes before an undo snapshot is taken, so current keeps its starting value of -1.
  EXPECT_EQ(app.undo.current, -1);
}

}  // namespace
}  // namespace kel::test
