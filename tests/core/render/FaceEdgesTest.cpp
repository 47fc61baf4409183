// The segments of the edge list that the drawn faces do not paint whole themselves: those without
// a drawn triangle on both sides on screen. Checked on small pictures and against the literal
// pairwise search on random ones.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/FaceEdges.h"
#include "render/SharedSegments.h"

namespace kel {
namespace {

RenderVertex At(float x, float y, float z) {
  return {x, y, z, 0, 0, 1, 0, 0};
}

RenderList Faces(const std::vector<std::array<RenderVertex, 3>>& triangles) {
  RenderList list;
  for (const auto& t : triangles) list.vertices.insert(list.vertices.end(), t.begin(), t.end());
  list.Touch();
  return list;
}

// The edge list of these triangles, as the frame builds it.
RenderList Edges(const std::vector<std::array<RenderVertex, 3>>& triangles) {
  RenderList list;
  for (const auto& t : triangles)
    for (int k = 0; k < 3; ++k) list.vertices.insert(list.vertices.end(), {t[k], t[(k + 1) % 3]});
  DropSharedSegments(list);
  list.Touch();
  return list;
}

std::size_t Segments(const FaceEdgeLines& e) {
  return e.lines.vertices.size() / 2;
}

bool Holds(const FaceEdgeLines& e, const RenderVertex& p, const RenderVertex& q) {
  const auto same = [](const RenderVertex& a, const RenderVertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  };
  const auto& v = e.lines.vertices;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2)
    if ((same(v[i], p) && same(v[i + 1], q)) || (same(v[i], q) && same(v[i + 1], p))) return true;
  return false;
}

TEST(FaceEdges, OnlySegmentsWithTheSurfaceOnBothSidesAreLeftToTheFaces) {
  // A square of two triangles sharing the diagonal a-c, in the plane z = 0.
  const RenderVertex a = At(0, 0, 0), b = At(1, 0, 0), c = At(1, 1, 0), d = At(0, 1, 0);
  // A triangle folded back over the first along the diagonal: on the same side of it on screen.
  const RenderVertex e = At(0.9f, 0.1f, 0.5f);
  const Vec3f front{0.5f, 0.5f, -5}, behind{0.3f, 0.6f, 4}, edgeOn{0.5f, 0.5f, 0};
  const struct {
    const char* name;
    std::vector<std::array<RenderVertex, 3>> all, drawn;
    Vec3f eye;
    std::size_t lines;
    bool diagonal;  // the shared diagonal among the lines
  } cases[] = {
      {"seen from the front: the rim only",
       {{a, b, c}, {a, c, d}},
       {{a, b, c}, {a, c, d}},
       front,
       4,
       false},
      {"seen from the back, drawn both sides",
       {{a, b, c}, {a, c, d}},
       {{a, b, c}, {a, c, d}},
       behind,
       4,
       false},
      {"seen edge-on", {{a, b, c}, {a, c, d}}, {{a, b, c}, {a, c, d}}, edgeOn, 5, true},
      {"folded over", {{a, b, c}, {a, c, e}}, {{a, b, c}, {a, c, e}}, front, 5, true},
      {"one triangle not drawn (invisible or hidden)",
       {{a, b, c}, {a, c, d}},
       {{a, b, c}},
       front,
       5,
       true},
      {"nothing drawn", {{a, b, c}, {a, c, d}}, {}, front, 5, true},
  };
  for (const auto& k : cases) {
    const RenderList edges = Edges(k.all);
    RenderList drawn = Faces(k.drawn);
    FaceEdgeLines out;
    UpdateFaceEdgeLines(edges, {&drawn}, k.eye, out);
    EXPECT_EQ(Segments(out), k.lines) << k.name;
    EXPECT_EQ(Holds(out, a, c), k.diagonal) << k.name;
    EXPECT_EQ(out.lines.count, static_cast<std::int32_t>(out.lines.vertices.size())) << k.name;
  }

  // Two lists, each holding one of the triangles, cover the diagonal together.
  const RenderList edges = Edges({{a, b, c}, {a, c, d}});
  RenderList first = Faces({{a, b, c}}), second = Faces({{a, c, d}});
  FaceEdgeLines out;
  UpdateFaceEdgeLines(edges, {&first, &second}, front, out);
  EXPECT_EQ(Segments(out), 4u);
}

TEST(FaceEdges, TheLinesChangeOnlyWithTheirSources) {
  const RenderVertex a = At(0, 0, 0), b = At(1, 0, 0), c = At(1, 1, 0), d = At(0, 1, 0);
  RenderList edges = Edges({{a, b, c}, {a, c, d}});
  RenderList drawn = Faces({{a, b, c}, {a, c, d}});
  FaceEdgeLines out;
  UpdateFaceEdgeLines(edges, {&drawn}, {0.5f, 0.5f, -5}, out);
  const std::uint64_t first = out.lines.revision;

  UpdateFaceEdgeLines(edges, {&drawn}, {0.5f, 0.5f, -5}, out);
  EXPECT_EQ(out.lines.revision, first) << "nothing changed";
  UpdateFaceEdgeLines(edges, {&drawn}, {0.2f, 0.4f, -3}, out);
  EXPECT_EQ(out.lines.revision, first) << "the eye moved, the same segments stay";

  drawn = Faces({{a, b, c}});
  UpdateFaceEdgeLines(edges, {&drawn}, {0.2f, 0.4f, -3}, out);
  EXPECT_NE(out.lines.revision, first) << "a face list changed";
  EXPECT_EQ(Segments(out), 5u);

  UpdateFaceEdgeLines(edges, {}, {0.2f, 0.4f, -3}, out);
  EXPECT_EQ(Segments(out), 5u) << "no faces: every segment";
}

// The literal form: for each segment of the edge list, every edge of every drawn triangle is
// compared with it; where they join the same two positions the triangle's third corner tells
// its side.
std::vector<RenderVertex> LiteralLines(const RenderList& edges,
                                       const std::vector<RenderList*>& faces, const Vec3f& eye) {
  const auto same = [](const RenderVertex& p, const RenderVertex& q) {
    return p.x == q.x && p.y == q.y && p.z == q.z;
  };
  std::vector<RenderVertex> out;
  const auto& v = edges.vertices;
  for (std::size_t s = 0; s + 1 < v.size(); s += 2) {
    const RenderVertex &a = v[s], &b = v[s + 1];
    bool one = false, other = false;
    for (const RenderList* list : faces)
      for (std::size_t t = 0; t + 2 < list->vertices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
          const RenderVertex& p = list->vertices[t + static_cast<std::size_t>(k)];
          const RenderVertex& q = list->vertices[t + static_cast<std::size_t>((k + 1) % 3)];
          if (!(same(p, a) && same(q, b)) && !(same(p, b) && same(q, a))) continue;
          const RenderVertex& r = list->vertices[t + static_cast<std::size_t>((k + 2) % 3)];
          const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
          const double w[3] = {double(r.x) - a.x, double(r.y) - a.y, double(r.z) - a.z};
          const double e[3] = {double(eye.x) - a.x, double(eye.y) - a.y, double(eye.z) - a.z};
          const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                               u[0] * w[1] - u[1] * w[0]};
          const double side = n[0] * e[0] + n[1] * e[1] + n[2] * e[2];
          const double scale = std::sqrt((n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) *
                                         (e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
          if (std::abs(side) > 1e-6 * scale) (side > 0 ? one : other) = true;
        }
    if (!(one && other)) out.insert(out.end(), {a, b});
  }
  return out;
}

TEST(FaceEdges, MatchesTheLiteralSearchOnRandomSurfaces) {
  std::mt19937 rng(15);
  std::uniform_int_distribution<int> height(-2, 2);
  std::uniform_real_distribution<float> place(-6, 6);
  for (int round = 0; round < 40; ++round) {
    // A bumpy grid of 5 x 5 squares, each split along a random diagonal, in two lists; some
    // triangles left out of the lists as if invisible.
    float y[6][6];
    for (auto& row : y)
      for (float& h : row) h = 0.25f * static_cast<float>(height(rng));
    std::vector<std::array<RenderVertex, 3>> all;
    std::vector<std::array<RenderVertex, 3>> lists[2];
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        const auto p = [&](int di, int dj) {
          return At(static_cast<float>(i + di), y[i + di][j + dj], static_cast<float>(j + dj));
        };
        const bool flip = rng() % 2;
        const std::array<RenderVertex, 3> t1 =
            flip ? std::array{p(0, 0), p(1, 0), p(1, 1)} : std::array{p(0, 0), p(1, 0), p(0, 1)};
        const std::array<RenderVertex, 3> t2 =
            flip ? std::array{p(0, 0), p(1, 1), p(0, 1)} : std::array{p(1, 0), p(1, 1), p(0, 1)};
        for (const auto& t : {t1, t2}) {
          all.push_back(t);
          if (rng() % 8 != 0) lists[rng() % 2].push_back(t);
        }
      }
    const RenderList edges = Edges(all);
    RenderList first = Faces(lists[0]), second = Faces(lists[1]);
    const Vec3f eye{place(rng), place(rng), place(rng)};
    FaceEdgeLines out;
    UpdateFaceEdgeLines(edges, {&first, &second}, eye, out);
    EXPECT_EQ(out.lines.vertices, LiteralLines(edges, {&first, &second}, eye)) << "round " << round;

    // The same record kept on: one list rebuilt with half of it, then the other no longer drawn,
    // then both again in the other order.
    lists[1].resize(lists[1].size() / 2);
    second = Faces(lists[1]);
    UpdateFaceEdgeLines(edges, {&first, &second}, eye, out);
    EXPECT_EQ(out.lines.vertices, LiteralLines(edges, {&first, &second}, eye)) << "round " << round;
    UpdateFaceEdgeLines(edges, {&second}, eye, out);
    EXPECT_EQ(out.lines.vertices, LiteralLines(edges, {&second}, eye)) << "round " << round;
    UpdateFaceEdgeLines(edges, {&second, &first}, eye, out);
    EXPECT_EQ(out.lines.vertices, LiteralLines(edges, {&second, &first}, eye)) << "round " << round;
  }
}

}  // namespace
}  // namespace kel
