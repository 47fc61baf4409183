/*
 * Checks the picture generators that other tests rely on: equal specs give equal pictures, another
 * seed gives a different one, and the benchmark picture has its stated size and mix.
 */
#include <gtest/gtest.h>

#include "TestPictures.h"

namespace kel::test {
namespace {

TEST(TestPictures, AreRepeatableAndConsistent) {
  RandomPictureSpec spec;
  spec.seed = 7;
  spec.irregular = true;
  const Picture a = MakeRandomPicture(spec), b = MakeRandomPicture(spec);
  EXPECT_EQ(PictureDifference(a, b), "");
  EXPECT_EQ(a.triangleCount(), 300);
  const Picture c = MakeRandomPicture(8);
  EXPECT_NE(PictureDifference(a, c), "");
}

TEST(TestPictures, BenchmarkPictureHasTheAdvertisedShape) {
  const Picture p = MakeBenchmarkPicture();
  EXPECT_EQ(p.triangleCount(), kMaxTriangles);
  EXPECT_EQ(p.groupCount(), 7);
  EXPECT_GT(p.vertexCount(), 90000);
  // Three new vertices per triangle is the most there can be.
  EXPECT_LT(p.vertexCount(), 3 * kMaxTriangles + 1);
  std::int32_t deleted = 0, members = 0;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) deleted += IsSet(p.triangles[t].deleted);
  for (const Group& g : p.groups) members += g.memberCount;
  EXPECT_GT(deleted, 0);
  // Each live triangle is in one member list, group 0 included, and deleted ones are in none.
  EXPECT_EQ(members + deleted, kMaxTriangles);
  EXPECT_GT(p.sharedPositionCount, p.positionCount);
  EXPECT_EQ(MakeBenchmarkPicture(8192).triangleCount(), 8192);
}

}  // namespace
}  // namespace kel::test
