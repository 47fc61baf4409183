/*
 * Checks which walls, band and bottom RingErstellen builds from centre, inner point, rim and
 * fourth point, where the pointer stands in for the first point without a slot. With 8 corners
 * each of the four surfaces has 2 * 8 = 16 triangles, so totals and per-group counts tell which
 * surfaces exist and where they went. Side groups are followed through the picture, the option
 * that requests or names them, and the undo snapshot.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleWindow.h"
#include "create/Generators.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class RingTest : public CreateTest {
 protected:
  // Runs before each test, so the corner choice is in place when the test selects the ring shape.
  void SetUp() override { app.newTriangle.optionValue[kOptCorners] = 4; }  // 8 corners
  // Counts the live triangles of group g; the comparison adds 1 or 0.
  int InGroup(std::int32_t g) {
    int n = 0;
    for (std::int32_t t : LiveTriangles(app.picture)) n += app.picture.triangles[t].group == g;
    return n;
  }
};

// The point sets: which faces the slots and the pointer give (n = 8).
TEST_F(RingTest, PointSetsGiveWallsBandAndBottom) {
  // Reads in steps of 16: a fourth point adds outer wall and bottom to the band for 48, and an
  // inner point off the centre's height adds the inner wall for 64.
  const struct {
    const char* name;
    std::vector<Vec3d> slots;
    Vec3d pointer;
    int triangles;
  } cases[] = {
      {"inner point above the centre only: a tube wall", {{0, 0, 0}, {1, 1, 0}}, {0, 0, 0}, 16},
      {"pointer as rim, inner point at the centre's height", {{0, 0, 0}, {1, 0, 0}}, {2, 0, 0}, 16},
      {"pointer as rim with an inner wall", {{0, 0, 0}, {1, 1, 0}}, {2, 1, 0}, 32},
      {"rim in slot 3, pointer on slot 2: no fourth point", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
       {1, 0, 0}, 16},
      {"rim in slot 3, pointer on slot 3: no fourth point", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
       {2, 0, 0}, 16},
      {"fourth point: outer wall and bottom", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {2, -1, 0}, 48},
      {"everything: inner wall, band, outer wall, bottom", {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}},
       {2, 0, 0}, 64},
  };
  for (const auto& c : cases) {
    NewPicture(app);
    FormWaehlen(app, kShapeRing);
    NewTriangleState& s = app.newTriangle;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      s.slotPosition[i] = c.slots[i];
      s.slotFilled[i] = kSet;
    }
    Pointer(c.pointer);
    ASSERT_EQ(RingErstellen(app), kSet) << c.name;
    EXPECT_EQ(app.picture.triangleCount(), c.triangles) << c.name;
    EXPECT_EQ(app.statusText, "Ring erstellt");
  }
}

TEST_F(RingTest, ATubeWithEverythingIsClosed) {
  // Inner wall down to the centre's height, band on top, outer wall and bottom at height 0.
  Slots(kShapeRing, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}});
  Pointer({2, 0, 0});
  ASSERT_EQ(RingErstellen(app), kSet);
  // An empty result means that no edge is left without a partner, so the four surfaces meet
  // without a gap.
  EXPECT_EQ(UnpairedEdge(app.picture), "");
}

TEST_F(RingTest, Refusals) {
  const struct {
    std::vector<Vec3d> slots;
    Vec3d pointer;
    const char* message;
  } cases[] = {
      {{{0, 0, 0}, {0, 0, 0}}, {5, 5, 5}, "Mitte und Innen liegen am selben Punkt. Das geht nicht!"},
      {{{0, 0, 0}}, {0, 0, 0}, "Mitte und Innen liegen am selben Punkt. Das geht nicht!"},
      {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {5, 5, 5},
       "Mitte und Rand liegen am selben Punkt. Das geht nicht!"},
      {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {5, 5, 5},
       "Innen und Rand liegen am selben Punkt. Das geht nicht!"},
      {{{0, 0, 0}}, {1, 0, 0},
       "Der Punkt innen braucht einen anderen Y-Wert oder ich brauch einen Rand"},
  };
  // In the rows with one slot the pointer acts as the inner point. The last row has it at the
  // centre's height without a rim, which leaves neither a wall nor a band to build.
  for (const auto& c : cases) {
    NewPicture(app);
    FormWaehlen(app, kShapeRing);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      app.newTriangle.slotPosition[i] = c.slots[i];
      app.newTriangle.slotFilled[i] = kSet;
    }
    Pointer(c.pointer);
    // The counter runs on through all cases, so each one is measured against its value just before
    // the call.
    const int beeps = rec.beeps;
    EXPECT_EQ(RingErstellen(app), kClear);
    EXPECT_EQ(app.statusText, c.message);
    EXPECT_EQ(rec.beeps, beeps + 1);
    EXPECT_EQ(app.picture.triangleCount(), 0);
  }
  // The last case's points are still set and would be refused for their height. Getting this
  // message instead shows that the corner count is checked before that.
  app.newTriangle.cornerCount = 2;
  EXPECT_EQ(RingErstellen(app), kClear);
  EXPECT_EQ(app.statusText, "Fehler: Keine gültige Eckenzahl!");
}

TEST_F(RingTest, CreatingSideGroupsNamesBothWallsAndTheOptionNamesTheFirst) {
  std::string name = "Rohr";
  const std::int32_t g = AddGroup(app, name);
  app.newTriangle.targetGroup = g;
  // Value 1 asks for new side groups; from 2 upwards the value names an existing group as its
  // number plus 2.
  app.newTriangle.optionValue[kOptSideGroup] = 1;
  Slots(kShapeRing, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}});
  Pointer({2, 0, 0});
  ASSERT_EQ(RingErstellen(app), kSet);
  ASSERT_EQ(app.picture.groupCount(), 3);
  EXPECT_EQ(app.picture.groups[2].name, "Rohr_S1");
  EXPECT_EQ(app.picture.groups[3].name, "Rohr_S2");
  // Each wall has its own group with 16 triangles; the other 32 of the 64, band and bottom, are in
  // neither.
  EXPECT_EQ(InGroup(2), 16);
  EXPECT_EQ(InGroup(3), 16);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 2 + 2);
  EXPECT_EQ(app.newTriangle.optionText[kOptSideGroup], "Rohr_S1");

  // The snapshot is taken after the side groups were made: undo keeps them, empty.
  ASSERT_GE(app.undo.current, 0);
  const Picture& before = app.undo.snapshots[app.undo.current];
  EXPECT_EQ(before.groupCount(), 3);
  EXPECT_EQ(before.triangleCount(), 0);

  // The option now names "Rohr_S1": its partner "Rohr_S2" takes the outer wall.
  NewPicture(app);
  // The third name has a small s on purpose: the partner of "Rohr_S1" must be found regardless of
  // case.
  for (const char* n : {"Rohr", "Rohr_S1", "Rohr_s2"}) {
    std::string nn = n;
    AddGroup(app, nn);
  }
  app.newTriangle.targetGroup = 1;
  app.newTriangle.optionValue[kOptSideGroup] = 2 + 2;
  Slots(kShapeRing, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}});
  Pointer({2, 0, 0});
  ASSERT_EQ(RingErstellen(app), kSet);
  // The named group takes the inner wall, its partner the outer one.
  EXPECT_EQ(InGroup(2), 16);
  EXPECT_EQ(InGroup(3), 16);
}

// The room for new side groups is judged once, before the first is made: with 510 groups both
// walls still get their own group, with 511 neither does.
TEST_F(RingTest, TheGroupLimitDecidesForBothSideGroupsAtOnce) {
  // Two walls need two groups: 510 + 2 = 512 just fits, while 511 + 2 would pass the limit
  // although one more group would still have room.
  for (const int before : {510, 511}) {
    NewPicture(app);
    while (app.picture.groupCount() < before) AddGroup(app);
    app.newTriangle.targetGroup = 0;
    app.newTriangle.optionValue[kOptSideGroup] = 1;
    Slots(kShapeRing, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    Pointer({2, 0, 0});
    ASSERT_EQ(RingErstellen(app), kSet) << before;
    if (before == 510) {
      ASSERT_EQ(app.picture.groupCount(), 512);
      EXPECT_EQ(InGroup(511), 16);
      EXPECT_EQ(InGroup(512), 16);
      EXPECT_EQ(app.picture.groups[512].name, app.picture.groups[0].name + "_S2");
    } else {
      EXPECT_EQ(app.picture.groupCount(), 511);
      // Without side groups all four surfaces, 4 * 16 = 64 triangles, land in the target group 0.
      EXPECT_EQ(InGroup(0), 64);
    }
  }
}

}  // namespace
}  // namespace kel::test
