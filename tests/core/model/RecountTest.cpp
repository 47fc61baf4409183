/*
 * Pins down how Recount derives use marks, first-at-position links, position counts and the
 * picture's centre from the triangles, and how the member builders derive each group's list and
 * centre. Small hand-made pictures fix exact numbers. Random pictures are copied before the call,
 * one copy goes through Recount and the other through RefRecount, and PictureDifference has to
 * return an empty text. The copy has to be taken before either call, or the reference would start
 * from results instead of from the same input.
 */
#include <random>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "ReferenceModel.h"
#include "TestPictures.h"

namespace kel::test {
namespace {

using RecountOps = ModelFixture;

TEST_F(RecountOps, UseFollowsTheLiveTriangles) {
  // Both triangles have (0,0,0) and (2,0,0), and equal values find the same vertex, so those two
  // are shared. (0,2,0) belongs to the live triangle alone and (0,0,4) to the dead one.
  const std::int32_t live = MakeTriangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  const std::int32_t dead = MakeTriangle({0, 0, 0}, {2, 0, 0}, {0, 0, 4});
  app.picture.triangles[dead].deleted = kSet;
  Picture& p = app.picture;
  Recount(p);
  const std::int32_t shared = p.triangles[live].corners[0];
  const std::int32_t onlyDead = p.triangles[dead].corners[2];
  EXPECT_EQ(p.triangles[dead].corners[0], shared);
  EXPECT_EQ(p.vertices[shared].inUse, kSet);
  EXPECT_EQ(p.vertices[onlyDead].inUse, kClear);
  EXPECT_EQ(p.positionCount, 3);
  EXPECT_EQ(p.sharedPositionCount, 0);
  // This is the middle of the box around the used vertices: x 0..2 and y 0..2 give 1, where a mean
  // of the corners would give 2/3. Counting the dead corner at z 4 would make z 2.
  EXPECT_EQ(p.centre, (Vec3d{1, 1, 0}));
  // A deleted triangle keeps its slot, so numbers held elsewhere stay valid.
  EXPECT_EQ(p.triangleCount(), 2);

  BuildGroupMembers(p, 0);
  EXPECT_EQ(p.groups[0].members, std::vector<std::int32_t>{live});
  EXPECT_EQ(p.groups[0].memberCount, 1);
  // Unlike the picture's centre this is the centroid of the one member, (0 + 2 + 0) / 3, rounded
  // to 0.6667.
  EXPECT_EQ(p.groups[0].centre, (Vec3d{Round4(2.0 / 3), Round4(2.0 / 3), 0}));
}

TEST_F(RecountOps, FirstAtPositionIsTheLowestUsedVertexThere) {
  AddGroup(app);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0);
  // The other group forces new vertices at the same three positions, so vertices 4 to 6 should
  // point back to 1 to 3.
  const std::int32_t other = MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  Picture& p = app.picture;
  Recount(p);
  EXPECT_EQ(p.positionCount, 3);
  EXPECT_EQ(p.sharedPositionCount, 3);
  for (int k = 0; k < 3; ++k) {
    const std::int32_t v = p.triangles[other].corners[k];
    EXPECT_EQ(p.vertices[v].firstAtPosition, k + 1);
  }
  // Without the first triangle the group-1 vertices are the first at their positions.
  p.triangles[1].deleted = kSet;
  Recount(p);
  EXPECT_EQ(p.vertices[p.triangles[other].corners[0]].firstAtPosition,
            p.triangles[other].corners[0]);
  EXPECT_EQ(p.sharedPositionCount, 0);
}

TEST_F(RecountOps, AnEmptyPictureHasNoPositionsAndCentreZero) {
  Picture& p = app.picture;
  // Stale values are planted so that a recount that returns early on an empty picture fails here.
  p.centre = {5, 5, 5};
  p.positionCount = 9;
  Recount(p);
  EXPECT_EQ(p.centre, (Vec3d{}));
  EXPECT_EQ(p.positionCount, 0);
  BuildAllGroupMembers(p);
  EXPECT_EQ(p.groups[0].memberCount, 0);
  EXPECT_EQ(p.groups[0].centre, (Vec3d{}));
}

TEST(RecountRandom, MatchesThePairwiseReference) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 50 + static_cast<std::int32_t>(seed) * 10;
    spec.irregular = seed % 2 == 0;
    spec.gridSteps = 1 + seed % 4;
    Picture fast = MakeRandomPicture(spec);
    // Scramble the derived fields, so that both have to compute them from scratch.
    for (std::size_t v = 1; v < fast.vertices.size(); ++v) fast.vertices[v].firstAtPosition = 0;
    // Copied after the scrambling and before either call, so both begin with the same wrong links.
    Picture ref = fast;
    Recount(fast);
    RefRecount(ref);
    EXPECT_EQ(PictureDifference(fast, ref), "") << "seed " << seed;
  }
}

// A recount after edits: vertices moved onto and off other positions, triangles deleted so
// that vertices fall out of use, first vertices pointing anywhere. What the previous recount
// left must not leak into the result.
TEST(RecountRandom, LeavesNothingOfTheLastRecount) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 80 + static_cast<std::int32_t>(seed) * 10;
    spec.irregular = seed % 2 == 0;
    spec.gridSteps = 1 + seed % 3;
    Picture fast = MakeRandomPicture(spec);
    // Gives the picture genuine derived fields, which the edits below then make stale.
    Recount(fast);
    std::mt19937 rng(seed);
    const std::int32_t nv = fast.vertexCount(), nt = fast.triangleCount();
    // The links may become -1, 0 or nv + 1, which name no vertex, so a recount that follows an old
    // link would read a wrong record.
    std::uniform_int_distribution<std::int32_t> anyVertex(1, nv), anyTriangle(1, nt),
        anyIndex(-1, nv + 1);
    for (int k = 0; k < nv / 5; ++k) {
      Vertex& moved = fast.vertices[anyVertex(rng)];
      const VertexData& onto = fast.vertices[anyVertex(rng)].data;
      // Odd rounds put a vertex onto another's position but keep its normal and texture; even
      // rounds shift it by 1 in x.
      if (k % 2) {
        moved.data.x = onto.x, moved.data.y = onto.y, moved.data.z = onto.z;
      } else {
        moved.data.x += 1;
      }
      fast.vertices[anyVertex(rng)].firstAtPosition = anyIndex(rng);
    }
    for (int k = 0; k < nt / 10; ++k) fast.triangles[anyTriangle(rng)].deleted = kSet;
    Picture ref = fast;
    Recount(fast);
    RefRecount(ref);
    EXPECT_EQ(PictureDifference(fast, ref), "") << "seed " << seed;
  }
}

TEST(BuildAllGroupMembers, MatchesBuildingEachGroup) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.groups = 6;
    spec.deletedPercent = 30;
    Picture all = MakeRandomPicture(spec);
    all.triangles[1].group = 5;  // moved without rebuilding
    Picture each = all;
    BuildAllGroupMembers(all);
    // The bound is inclusive because group 0 is not part of groupCount.
    for (std::int32_t g = 0; g <= each.groupCount(); ++g) BuildGroupMembers(each, g);
    EXPECT_EQ(PictureDifference(all, each), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace kel::test
