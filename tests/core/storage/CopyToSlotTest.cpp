#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "ReferenceEdits.h"
#include "TestPictures.h"
#include "storage/Storage.h"

namespace kel::test {
namespace {

class CopyToSlotTest : public ModelFixture {
 protected:
  CopyToSlotTest() {
    for (Picture& s : app.storageSlots) s.name = kFreeSlotName;
    std::string a = "Rad", b = "Karosse";
    AddGroup(app, a);  // 1
    AddGroup(app, b);  // 2
    app.picture.groups[1].material.power = 3;
    app.picture.groups[2].material.power = 4;
    // 1: group 2, inside; 2: outside; 3: group 0, one corner exactly on the upper x face;
    // 4: group 1, a hair outside; 5: group 1, inside, shares a corner with 1; 6: deleted.
    MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
    MakeTriangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0}, 1);
    MakeTriangle({0, 0, 0.5}, {2, 0, 0.5}, {0, 1, 0.5}, 0);
    MakeTriangle({0, 0, 1}, {2.0001, 0, 1}, {0, 1, 1}, 1);
    const std::int32_t shared = app.picture.triangles[1].corners[1];
    const std::int32_t b1 = MakeVertex(1, 1, 0, 1), b2 = MakeVertex(1, 1, 1, 1);
    AddTriangle(app, shared, b1, b2, 0, 0, 1, 1);
    MakeTriangle({0, 0, -0.5}, {1, 0, -0.5}, {0, 1, -0.5}, 1);
    app.picture.triangles[6].deleted = kSet;
    Recount(app.picture);
    BuildAllGroupMembers(app.picture);
    app.cutBox.centre = {1, 0.5, 0};
    app.cutBox.minOffset = {-1, -1, -1};
    app.cutBox.maxOffset = {1, 1, 1};
  }
};

TEST_F(CopyToSlotTest, NumbersTrianglesVerticesAndGroupsInOrderOfFirstUse) {
  const Picture before = app.picture;
  ASSERT_EQ(CopyToSlot(app, 4, {}), kSet);
  const Picture& s = app.storageSlots[4];
  EXPECT_EQ(s.name, kFreeSlotName);  // the caller names the slot
  ASSERT_EQ(s.triangleCount(), 3);   // 1, 3 and 5: on the face counts, a hair outside does not
  ASSERT_EQ(s.groupCount(), 2);
  EXPECT_EQ(s.groups[1].name, "Karosse");  // used first by triangle 1
  EXPECT_EQ(s.groups[2].name, "Rad");
  EXPECT_TRUE(s.groups[1].members.empty());
  EXPECT_EQ(s.triangles[1].group, 1);
  EXPECT_EQ(s.triangles[2].group, 0);
  EXPECT_EQ(s.triangles[3].group, 2);
  // Vertices 1..3 of triangle 1, 4..6 of triangle 3, then triangle 5's shared corner is 2.
  EXPECT_EQ(s.vertexCount(), 8);
  EXPECT_EQ(s.triangles[1].corners[0], 1);
  EXPECT_EQ(s.triangles[2].corners[0], 4);
  EXPECT_EQ(s.triangles[3].corners[0], 2);
  EXPECT_EQ(s.triangles[3].corners[1], 7);
  // Positions relative to the box centre (1, 0.5, 0); the render copy follows.
  EXPECT_EQ(s.vertices[1].data.x, -1);
  EXPECT_EQ(s.vertices[1].data.y, -0.5);
  EXPECT_EQ(s.vertices[5].data.x, 1);
  EXPECT_EQ(s.vertices[5].render.x, 1.0f);
  EXPECT_EQ(s.vertices[7].group, 2);
  // The slot's centre is the middle of the copied positions' box.
  EXPECT_EQ(s.centre.x, 0);
  EXPECT_EQ(s.centre.y, 0);
  EXPECT_EQ(s.centre.z, 0.5);
  EXPECT_EQ(s.triangles[1].visible, kSet);
  // Copying leaves the picture alone and takes no snapshot.
  EXPECT_EQ(PictureDifference(app.picture, before), "");
  EXPECT_EQ(app.undo.current, -1);
  EXPECT_EQ(app.unsavedChanges, kSet);  // from the building above, not cleared
}

TEST_F(CopyToSlotTest, CuttingMarksTheCopiedTrianglesDeletedAfterASnapshot) {
  app.unsavedChanges = kClear;
  ASSERT_EQ(CopyToSlot(app, 1, {.cut = true}), kSet);
  const Picture& p = app.picture;
  for (std::int32_t t : {1, 3, 5}) EXPECT_EQ(p.triangles[t].deleted, kSet) << t;
  for (std::int32_t t : {2, 4}) EXPECT_EQ(p.triangles[t].deleted, kClear) << t;
  EXPECT_GE(app.undo.current, 0);
  EXPECT_EQ(app.undo.snapshots[app.undo.current].triangles[1].deleted, kClear);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(p.groups[1].memberCount, 2);  // triangles 2 and 4 are left in "Rad"
  EXPECT_EQ(app.storageSlots[1].triangleCount(), 3);
}

TEST_F(CopyToSlotTest, HalfSpacesTakeTrianglesWhollyOnOneSideOfThePointer) {
  app.pointer.position = {1, 0.5, 0.5};
  const struct {
    int mode;
    std::int32_t triangles;
  } cases[] = {{1, 2}, {2, 2}, {3, 0}, {4, 0}, {5, 3}, {6, 2}};
  for (const auto& c : cases) {
    app.storageSlots[2] = Picture{};
    const Flag r = CopyToSlot(app, 2, {.halfSpace = true, .copyMode = c.mode, .cut = true});
    EXPECT_EQ(r, c.triangles > 0 ? kSet : kClear) << c.mode;
    EXPECT_EQ(app.storageSlots[2].triangleCount(), c.triangles) << c.mode;
  }
  // A half-space copy never cuts.
  for (std::int32_t t = 1; t <= 5; ++t) EXPECT_EQ(app.picture.triangles[t].deleted, kClear);
  EXPECT_EQ(app.undo.current, -1);
}

TEST_F(CopyToSlotTest, NothingInsideChangesNothing) {
  app.cutBox.centre = {50, 50, 50};
  app.storageSlots[3].name = "Behalten";
  EXPECT_EQ(CopyToSlot(app, 3, {.cut = true}), kClear);
  EXPECT_FALSE(SlotInUse(app.storageSlots[3]));
  EXPECT_EQ(CopyToSlot(app, 31, {}), kClear);  // no such slot
}

TEST(CopyToSlotReference, AgreesWithTheLiteralFormOnRandomPictures) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    for (bool cut : {false, true}) {
      AppState fast, literal;
      const Picture p = MakeRandomPicture({.seed = seed, .triangles = 400, .groups = 4, .irregular = seed % 2 == 0});
      LoadIntoApp(fast, p);
      LoadIntoApp(literal, p);
      for (AppState* a : {&fast, &literal}) {
        a->cutBox.centre = {0.25, -0.25, 0};
        a->cutBox.minOffset = {-0.5, -0.75, -0.5};
        a->cutBox.maxOffset = {0.5, 0.5, 0.75};
      }
      CopyToSlot(fast, 7, {.cut = cut});
      RefCopyToSlot(literal, 7, {.cut = cut});
      EXPECT_EQ(PictureDifference(fast.storageSlots[7], literal.storageSlots[7]), "") << seed;
      EXPECT_EQ(PictureDifference(fast.picture, literal.picture), "") << seed;
    }
  }
}

TEST(SlotNames, AutomaticNameRuleAndFormat) {
  Picture s;
  s.name = kFreeSlotName;
  EXPECT_TRUE(SlotTakesAutomaticName(s, false));
  s.name = kUntitled;
  EXPECT_TRUE(SlotTakesAutomaticName(s, false));
  s.name = "Mein Rad";
  EXPECT_FALSE(SlotTakesAutomaticName(s, false));
  EXPECT_TRUE(SlotTakesAutomaticName(s, true));
  const std::string n = SlotNameNow("Ausschnitt v. ");
  // "Ausschnitt v. HH:MM:SS, DD.Monat YYYY"
  ASSERT_GT(n.size(), 30u);
  EXPECT_EQ(n.substr(0, 14), "Ausschnitt v. ");
  EXPECT_EQ(n[16], ':');
  EXPECT_EQ(n.substr(22, 2), ", ");
  EXPECT_EQ(n[26], '.');
}

}  // namespace
}  // namespace kel::test
