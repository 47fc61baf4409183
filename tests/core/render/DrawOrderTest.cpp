// The viewing octant, the member sort inside a group and the order of the groups.

#include <gtest/gtest.h>

#include <random>

#include "HandPicture.h"
#include "app/AppState.h"
#include "render/DrawOrder.h"

namespace kel {
namespace {

using test::AddHandTriangle;

// A key holds the signs for x, y and z and then the code of the axis order. The cases sit on both
// sides of the limits: the x sign turns between 90 and 91 and back between 270 and 271, the z sign
// between 180 and 181. The code changes after 45 and 135, and is 1 or 4 with a non-zero sy but 0
// or 5 with sy 0.
TEST(ViewKey, Octants) {
  const struct {
    int theta, sy;
    ViewKey key;
  } cases[] = {
      {0, 1, {1, 1, 1, 1}},      {45, -1, {1, -1, 1, 1}},    {46, 1, {1, 1, 1, 4}},
      {90, 0, {1, 0, 1, 5}},     {91, 1, {-1, 1, 1, 4}},     {135, 0, {-1, 0, 1, 5}},
      {136, 0, {-1, 0, 1, 0}},   {180, 1, {-1, 1, 1, 1}},    {181, 1, {-1, 1, -1, 1}},
      {226, -1, {-1, -1, -1, 4}}, {270, 0, {-1, 0, -1, 5}},  {271, 1, {1, 1, -1, 4}},
      {316, 0, {1, 0, -1, 0}},   {360, 1, {1, 1, -1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ComputeViewKey(c.theta, c.sy), c.key) << c.theta << " " << c.sy;
}

// The member sort as defined: stable insertion sorts, one pass per axis in the order the
// primary axis code names.
void LiteralMemberSort(const Picture& p, std::vector<std::int32_t>& m, const ViewKey& key) {
  // The last pass decides and earlier ones only settle ties, so code 0 sorts by z, then y, then x,
  // and x is the primary axis.
  static const int passes[6][3] = {{2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {2, 0, 1}, {1, 0, 2}, {0, 1, 2}};
  const auto coord = [&](std::int32_t t, int axis) {
    const Vec3d& c = p.triangles[t].centre;
    return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
  };
  for (const int axis : passes[key[3]]) {
    // A sign of 0, as a level camera has for y, sorts descending like 1.
    const bool ascending = key[axis] < 0;
    for (std::size_t i = 1; i < m.size(); ++i) {
      const std::int32_t v = m[i];
      std::size_t j = i;
      // The comparison is strict so that equal coordinates never pass each other; otherwise a
      // later pass would destroy the order of the earlier ones.
      while (j > 0 && (ascending ? coord(m[j - 1], axis) > coord(v, axis)
                                 : coord(m[j - 1], axis) < coord(v, axis))) {
        m[j] = m[j - 1];
        --j;
      }
      m[j] = v;
    }
  }
}

// Seven values per axis give 343 possible points for 400 triangles, so some coincide entirely and
// only stability orders them. Both sorts start from the same unsorted member list for each key.
TEST(MemberSort, AgreesWithTheLiteralInsertionSorts) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coordinate(-3, 3);  // few values: many ties
  Picture p;
  for (int i = 0; i < 400; ++i) {
    const double x = coordinate(rng), y = coordinate(rng), z = coordinate(rng);
    AddHandTriangle(p, 0, {{{x, y, z}, {x, y, z}, {x, y, z}}});
  }
  for (int theta = 0; theta <= 360; theta += 15)
    for (int sy = -1; sy <= 1; ++sy) {
      const ViewKey key = ComputeViewKey(theta, sy);
      std::vector<std::int32_t> fast = p.groups[0].members, literal = fast;
      SortMembers(p, fast, key);
      LiteralMemberSort(p, literal, key);
      ASSERT_EQ(fast, literal) << theta << " " << sy;
    }
}

// Members are numbered from 1, so x = 5, 3, 1, -2 gives 2, 4, 1, 3. Sorting by z = x * x instead
// would end in 3, 1, and sorting by y = -x would reverse the list.
TEST(MemberSort, LevelCameraAtThirtyDegreesEndsSortedByXDescending) {
  Picture p;
  for (const double x : {1.0, 5.0, -2.0, 3.0}) AddHandTriangle(p, 0, {{{x, -x, x * x}, {x, -x, x * x}, {x, -x, x * x}}});
  std::vector<std::int32_t> m = p.groups[0].members;
  SortMembers(p, m, ComputeViewKey(30, 0));
  EXPECT_EQ(m, (std::vector<std::int32_t>{2, 4, 1, 3}));
}

// The two groups at distance 9 come first as 1, 4, then the two at 5 as 0, 2, each pair in its
// original order.
TEST(DrawOrderSort, FartherFirstAndStableOnTies) {
  std::vector<std::int32_t> order{0, 1, 2, 3, 4};
  SortDrawOrder(order, {5, 9, 5, 1, 9});
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 4, 0, 2, 3}));
}

class DrawOrderUpdate : public ::testing::Test {
 protected:
  // Seen from (0, 2, 0) the centres lie about 2, 50.04, 9.22 and 100.02 away for groups 0 to 3,
  // which gives the order 3, 1, 2, 0.
  void SetUp() override {
    Picture& p = app.picture;
    AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    AddHandTriangle(p, 1, {{{50, 0, 0}, {51, 0, 0}, {50, 1, 0}}});
    AddHandTriangle(p, 2, {{{9, 0, 0}, {9, 1, 0}, {9, 0, 1}}});
    p.groups[0].centre = {0, 0, 0};
    p.groups[1].centre = {50, 0, 0};
    p.groups[2].centre = {9, 0, 0};
    // Group 3 has no members: still listed.
    p.groups.push_back(Group{});
    p.groups[3].centre = {100, 0, 0};
    app.camera.eyeExact = {0, 2, 0};
    app.camera.eye = {0, 2, 0};
  }
  AppState app;
};

TEST_F(DrawOrderUpdate, SortsGroupsByDistanceAndForcesRebuilds) {
  app.picture.sceneDirty = kSet;
  app.scene.listsHoldFaces = kSet;
  ASSERT_TRUE(UpdateDrawOrder(app));
  EXPECT_EQ(app.scene.drawOrder, (std::vector<std::int32_t>{3, 1, 2, 0}));
  EXPECT_DOUBLE_EQ(app.scene.groupDistance[2], Distance({9, 0, 0}, {0, 2, 0}));
  EXPECT_EQ(app.scene.listsHoldFaces, kClear);
}

// The first update stores the key; the test then clears sceneDirty itself, so that only a new
// octant can cause work. Angle 200 turns the z sign and therefore counts as a change.
TEST_F(DrawOrderUpdate, NothingHappensWithoutAChangeOfPictureOrOctant) {
  app.picture.sceneDirty = kSet;
  UpdateDrawOrder(app);
  app.picture.sceneDirty = kClear;
  const Flag before = app.scene.listsHoldFaces;
  app.pointer.viewAngle = 112;  // same octant as 111
  EXPECT_FALSE(UpdateDrawOrder(app));
  EXPECT_EQ(app.scene.listsHoldFaces, before);
  app.pointer.viewAngle = 200;
  EXPECT_TRUE(UpdateDrawOrder(app));
  EXPECT_EQ(app.scene.viewKey, ComputeViewKey(200, 1));
}

}  // namespace
}  // namespace kel
