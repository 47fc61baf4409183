/*
 * Compares three ways to find or add a vertex: through a VertexIndex, through the plain call and
 * through the reference. Each works on its own copy of one random picture and gets the same calls,
 * so the returned numbers, the rounded arguments and the final pictures have to agree.
 */
#include <gtest/gtest.h>

#include <random>

#include "ReferenceModel.h"
#include "TestPictures.h"
#include "model/ModelOps.h"
#include "model/VertexIndex.h"

namespace kel::test {
namespace {

// Random calls on pictures with unused, moved and duplicate records: the index, the plain call
// and the literal reference must pick the same vertices and leave the same pictures.
TEST(VertexIndex, GivesTheResultsOfTheLinearSearch) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 60 + static_cast<std::int32_t>(seed) * 5;
    spec.deletedPercent = 40;
    spec.gridSteps = 1 + seed % 3;
    spec.irregular = seed % 4 != 0;
    AppState indexed, plain, ref;
    LoadIntoApp(indexed, MakeRandomPicture(spec));
    LoadIntoApp(plain, MakeRandomPicture(spec));
    LoadIntoApp(ref, MakeRandomPicture(spec));
    // Built once and then used for all 400 calls, so it has to keep up with the vertices added
    // through it.
    VertexIndex index(indexed.picture);

    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int steps = spec.gridSteps;
    auto coord = [&] {
      // Coordinates are multiples of 0.25 within steps * 0.25 of zero, so repeats are frequent.
      // One in eight gets 0.00002 on top, which four-decimal rounding removes: 0.25002 becomes
      // 0.25 and has to find the same vertex.
      return (pick(2 * steps + 1) - steps) * 0.25 + (pick(8) == 0 ? 0.00002 : 0);
    };
    for (int call = 0; call < 400; ++call) {
      // Braced values are evaluated left to right, so the draws come in a fixed order for a given
      // seed.
      const double in[8] = {
          coord(), coord(), pick(3) ? coord() : -0.0, 0, 0, pick(2) ? 1.0 : -1.0, pick(3) * 0.5, 0};
      const std::int32_t group = pick(spec.groups + 1);
      // Each call rounds its arguments in place, so each gets its own copy.
      double a[8], b[8], c[8];
      std::copy(in, in + 8, a);
      std::copy(in, in + 8, b);
      std::copy(in, in + 8, c);
      const std::int32_t vi =
          index.FindOrAddVertex(indexed, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], group);
      const std::int32_t vp =
          FindOrAddVertex(plain, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], group);
      const std::int32_t vr =
          RefFindOrAddVertex(ref, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], group);
      // Stops at the first difference, since later calls would work on pictures that have already
      // diverged.
      ASSERT_EQ(vi, vr) << "seed " << seed << " call " << call;
      ASSERT_EQ(vp, vr) << "seed " << seed << " call " << call;
      for (int k = 0; k < 8; ++k) ASSERT_EQ(a[k], c[k]);
      // Now and then the found vertex goes into a triangle, which marks it used.
      if (pick(3) == 0) {
        AddTriangle(indexed, vi, vi, vi, 0, 0, 1, group);
        AddTriangle(plain, vp, vp, vp, 0, 0, 1, group);
        AddTriangle(ref, vr, vr, vr, 0, 0, 1, group);
      }
    }
    EXPECT_EQ(PictureDifference(indexed.picture, ref.picture), "") << "seed " << seed;
    EXPECT_EQ(PictureDifference(plain.picture, ref.picture), "") << "seed " << seed;
  }
}

TEST(VertexIndex, FirstAtTreatsBothZerosAlike) {
  Picture p;
  // The first added record gets number 1, as slot 0 is no vertex.
  p.vertices.emplace_back();
  p.vertices[1].data = {-0.0, 1, 0};
  p.vertices.emplace_back();
  p.vertices[2].data = {0.0, 1, 0};
  const VertexIndex index(p);
  // The two zeros compare equal but differ in their bits, so a key made from raw bits would miss
  // one of them. The lower number wins.
  EXPECT_EQ(index.FirstAt(0.0, 1, -0.0), 1);
  // No vertex lies there, and 0 reports that.
  EXPECT_EQ(index.FirstAt(0.0, 2, 0), 0);
}

}  // namespace
}  // namespace kel::test
