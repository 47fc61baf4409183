// The indexed value lists of the .obj export against the literal list search.

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "ExportFixtures.h"
#include "ObjListsLiteral.h"
#include "TestPictures.h"
#include "files/export/ObjLists.h"
#include "model/ModelOps.h"

namespace kel {
namespace {

// Bit for bit, so that a -0 kept where the reference keeps 0 (or the other way) shows.
template <std::size_t N>
void ExpectSameValues(const std::vector<std::array<double, N>>& a,
                      const std::vector<std::array<double, N>>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < N; ++k)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(a[i][k]), std::bit_cast<std::uint64_t>(b[i][k]))
          << what << " entry " << i + 1;
}

void ExpectSameLists(const ObjLists& fast, const ObjLists& literal) {
  ExpectSameValues(fast.positions, literal.positions, "positions");
  ExpectSameValues(fast.texels, literal.texels, "texels");
  ExpectSameValues(fast.normals, literal.normals, "normals");
  EXPECT_EQ(fast.position, literal.position);
  EXPECT_EQ(fast.texel, literal.texel);
  EXPECT_EQ(fast.normal, literal.normal);
}

TEST(ObjLists, SignedZerosShareAnEntryAndNaNsNeverMatch) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Picture p;
  test::AddVertex(p, {0.0, 1, 2, 0, 0, 1, 0.5, 0.5}, 0);
  test::AddVertex(p, {-0.0, 1, 2, 0, -0.0, 1, -0.0, 0.5}, 0);
  test::AddVertex(p, {nan, 1, 2, 0, 0, 1, 0.5, 0.5}, 0);
  test::AddVertex(p, {nan, 1, 2, 0, 0, 1, 0.5, 0.5}, 0);
  const ObjLists lists = BuildObjLists(p);
  EXPECT_EQ(lists.position, (std::vector<std::int32_t>{0, 1, 1, 2, 3}));
  EXPECT_EQ(lists.texel, (std::vector<std::int32_t>{0, 1, 2, 1, 1}));
  EXPECT_EQ(lists.normal, (std::vector<std::int32_t>{0, 1, 1, 1, 1}));
  ExpectSameLists(lists, test::BuildObjListsLiteral(p));
}

TEST(ObjLists, MatchTheLiteralSearchOnRandomPictures) {
  std::mt19937 rng(11);
  // Few distinct values, so that positions, pairs and normals repeat in every mix.
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, 0.25, 0.1234, -2.5};
  std::uniform_int_distribution<int> pick(0, 7);
  for (int round = 0; round < 30; ++round) {
    Picture p;
    const int n = 50 + round * 40;
    const int spread = 1 + round % 8;
    std::uniform_int_distribution<int> narrow(0, spread - 1);
    for (int i = 0; i < n; ++i) {
      auto v = [&] { return values[narrow(rng)]; };
      test::AddVertex(p, {v(), v(), values[pick(rng)], v(), v(), v(), v(), values[pick(rng)]}, 0);
    }
    SCOPED_TRACE(round);
    ExpectSameLists(BuildObjLists(p), test::BuildObjListsLiteral(p));
  }
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    test::RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 600;
    spec.irregular = seed % 2 == 0;
    const Picture p = test::MakeRandomPicture(spec);
    SCOPED_TRACE(seed);
    ExpectSameLists(BuildObjLists(p), test::BuildObjListsLiteral(p));
  }
}

// The lists follow the values alone: a firstAtPosition that is current, stale or pointing
// anywhere (later vertices, vertices elsewhere, no vertex at all) changes nothing. The largest
// picture is numbered on several threads.
TEST(ObjLists, DoNotDependOnFirstAtPosition) {
  std::mt19937 rng(5);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.5, nan};
  for (int n : {40, 70, 250, 640, 40000}) {
    // NaNs, each an entry of its own, are rare in the large picture: the literal search
    // would take long over many of them.
    const int nanOnceIn = n > 1000 ? 500 : 6;
    std::uniform_int_distribution<int> pick(0, nanOnceIn - 1);
    Picture p;
    for (int i = 0; i < n; ++i) {
      auto v = [&] {
        const int k = pick(rng);
        return values[k == nanOnceIn - 1 ? 5 : k % 5];
      };
      test::AddVertex(p, {v(), v(), v(), v(), v(), v(), v(), v()}, 0);
    }
    std::uniform_int_distribution<std::int32_t> anyIndex(-2, n + 2);
    for (std::int32_t v = 1; v <= n; ++v) {
      const std::int32_t lower = std::uniform_int_distribution<std::int32_t>(1, v)(rng);
      // Half point at a lower vertex, as a stale recount leaves them; the rest anywhere.
      p.vertices[v].firstAtPosition = v % 2 ? lower : anyIndex(rng);
    }
    SCOPED_TRACE(n);
    ExpectSameLists(BuildObjLists(p), test::BuildObjListsLiteral(p));
  }
  // Current ones, after a recount of a picture with triangles.
  test::RandomPictureSpec spec;
  spec.seed = 3;
  spec.triangles = 400;
  Picture p = test::MakeRandomPicture(spec);
  Recount(p);
  ExpectSameLists(BuildObjLists(p), test::BuildObjListsLiteral(p));
}

}  // namespace
}  // namespace kel
