// Line lists that draw a segment shared by several triangles once: the last occurrence stays in
// its place, compared with the literal pairwise scan on random lists.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/SharedSegments.h"

namespace kel {
namespace {

RenderVertex At(float x, float y, float z, float nx = 0) { return {x, y, z, nx, 0, 0, 0, 0}; }

// The literal form: a segment goes when any segment after it joins the same two positions.
std::vector<RenderVertex> LiteralDrop(const std::vector<RenderVertex>& v) {
  auto same = [](const RenderVertex& a, const RenderVertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  };
  std::vector<RenderVertex> out;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    bool later = false;
    for (std::size_t j = i + 2; j + 1 < v.size() && !later; j += 2)
      later = (same(v[i], v[j]) && same(v[i + 1], v[j + 1])) ||
              (same(v[i], v[j + 1]) && same(v[i + 1], v[j]));
    if (!later) out.insert(out.end(), {v[i], v[i + 1]});
  }
  return out;
}

TEST(SharedSegments, TheLastOccurrenceOfEachSegmentStaysInItsPlace) {
  const RenderVertex a = At(0, 0, 0), b = At(1, 0, 0), c = At(0, 1, 0), d = At(1, 1, 0);
  const struct {
    const char* name;
    std::vector<RenderVertex> in, out;
  } cases[] = {
      {"two triangles sharing b-c, the second running it the other way",
       {a, b, b, c, c, a, b, d, d, c, c, b},
       {a, b, c, a, b, d, d, c, c, b}},
      {"the same direction twice", {a, b, c, d, a, b}, {c, d, a, b}},
      {"ends that differ only in their normals", {a, At(1, 0, 0, 1), b, a}, {b, a}},
      {"+0 and -0 are one position", {At(-0.f, 0, 0), b, a, b}, {a, b}},
      {"nothing shared", {a, b, c, d}, {a, b, c, d}},
      {"a point drawn as a line", {a, a, a, a, b, c}, {a, a, b, c}},
  };
  for (const auto& row : cases) {
    RenderList list;
    list.vertices = row.in;
    list.Touch();
    DropSharedSegments(list);
    EXPECT_EQ(list.vertices, row.out) << row.name;
    EXPECT_EQ(list.count, static_cast<std::int32_t>(row.out.size())) << row.name;
  }
}

TEST(SharedSegments, MatchesThePairwiseScanOnRandomLists) {
  std::mt19937 rng(15);
  // Ends on a small grid, so that many segments meet the same positions.
  std::uniform_int_distribution<int> coord(0, 3);
  for (int round = 0; round < 200; ++round) {
    std::vector<RenderVertex> v(static_cast<std::size_t>(2 * (1 + round % 40)));
    for (RenderVertex& e : v)
      e = At(static_cast<float>(coord(rng)), static_cast<float>(coord(rng)), 0,
             static_cast<float>(coord(rng)));
    RenderList list;
    list.vertices = v;
    list.Touch();
    DropSharedSegments(list);
    ASSERT_EQ(list.vertices, LiteralDrop(v)) << "round " << round;
  }
}

}  // namespace
}  // namespace kel
