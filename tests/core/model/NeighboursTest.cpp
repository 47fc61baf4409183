#include <gtest/gtest.h>

#include <vector>

#include "ModelFixture.h"
#include "ReferenceModel.h"
#include "TestPictures.h"

namespace kel::test {
namespace {

// Triangles over hand-made vertices: vertex i + 1 sits at position positions[i], in group 0
// with its own normal, so that several vertices can share one position.
class Neighbours : public ModelFixture {
 protected:
  void Positions(const std::vector<Vec3d>& positions) {
    double nz = 0;
    for (const Vec3d& q : positions) MakeVertex(q.x, q.y, q.z, 0, ++nz);
  }
  std::int32_t Tri(std::int32_t a, std::int32_t b, std::int32_t c) {
    return AddTriangle(app, a, b, c, 0, 0, 1);
  }
};

TEST_F(Neighbours, SharedEdgeNeedsTheOppositeDirection) {
  Positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}});
  Recount(app.picture);
  const struct {
    std::int32_t p[3], q[3], code;
  } cases[] = {
      {{1, 2, 3}, {2, 1, 4}, 11}, {{1, 2, 3}, {1, 2, 4}, 0},  // same direction
      {{1, 2, 3}, {3, 2, 4}, 21},                             // edge 2 of p along edge 1 of q
      {{1, 2, 3}, {4, 3, 2}, 22}, {{1, 2, 3}, {4, 1, 3}, 32},
      {{1, 2, 3}, {6, 5, 4}, 11},  // other vertices at the same positions
      {{1, 2, 3}, {3, 2, 1}, 12},  // all three edges shared: the first edge of p wins
      {{1, 2, 3}, {4, 4, 4}, 0},
  };
  for (const auto& c : cases) {
    const std::int32_t p = Tri(c.p[0], c.p[1], c.p[2]);
    const std::int32_t q = Tri(c.q[0], c.q[1], c.q[2]);
    EXPECT_EQ(SharedEdge(app.picture, p, q), c.code) << c.q[0] << c.q[1] << c.q[2];
  }
}

TEST_F(Neighbours, FindNeighboursKeepsTheLastTriangleOnEachEdge) {
  Positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {-1, 0, 0}, {0, -1, 0}});
  const std::int32_t t = Tri(1, 2, 3);
  Tri(2, 1, 6);                          // edge 1
  const std::int32_t e1 = Tri(2, 1, 5);  // edge 1 again: replaces the first
  const std::int32_t e2 = Tri(3, 2, 4);  // edge 2
  const std::int32_t dead = Tri(1, 3, 5);
  app.picture.triangles[dead].deleted = kSet;
  Tri(1, 2, 4);  // same direction: no neighbour
  Recount(app.picture);
  EXPECT_EQ(FindNeighbours(app.picture, t), (std::array<std::int32_t, 3>{e1, e2, 0}));
}

TEST_F(Neighbours, UsageOfAVertex) {
  Positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  Tri(1, 2, 3);
  const std::int32_t dead = Tri(4, 2, 1);
  Tri(3, 2, 4);
  app.picture.triangles[dead].deleted = kSet;
  TrianglesOfVertex(app, 2);
  EXPECT_EQ(app.vertexTriangles, (std::vector<std::int32_t>{1, 3}));
  TrianglesOfVertex(app, 1);
  EXPECT_EQ(app.vertexTriangles, (std::vector<std::int32_t>{1}));

  const struct {
    std::int32_t v, excluded;
    Flag includeDeleted, shared;
  } cases[] = {{1, 0, kClear, kSet},   {1, 1, kClear, kClear}, {1, 1, kSet, kSet},
               {4, 3, kClear, kClear}, {4, 3, kSet, kSet},     {2, 1, kClear, kSet}};
  for (const auto& c : cases)
    EXPECT_EQ(IsVertexShared(app.picture, c.v, c.excluded, c.includeDeleted), c.shared)
        << c.v << " " << c.excluded << " " << c.includeDeleted;
}

TEST(NeighboursRandom, MatchTheLiteralForm) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.gridSteps = 1;  // few positions, many shared edges
    spec.irregular = seed % 2 == 0;
    const Picture p = MakeRandomPicture(spec);
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
      ASSERT_EQ(FindNeighbours(p, t), RefFindNeighbours(p, t)) << "seed " << seed << " t " << t;
  }
}

}  // namespace
}  // namespace kel::test
