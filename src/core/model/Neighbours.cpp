#include "model/ModelOps.h"

namespace kel {

void TrianglesOfVertex(AppState& app, std::int32_t v) {
  const Picture& p = app.picture;
  app.vertexTriangles.clear();
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    if (tri.corners[0] == v || tri.corners[1] == v || tri.corners[2] == v)
      app.vertexTriangles.push_back(t);
  }
}

Flag IsVertexShared(const Picture& p, std::int32_t v, std::int32_t excludedTriangle,
                    Flag includeDeleted) {
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    if (t == excludedTriangle) continue;
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted) && !IsSet(includeDeleted)) continue;
    if (tri.corners[0] == v || tri.corners[1] == v || tri.corners[2] == v) return kSet;
  }
  return kClear;
}

namespace {

// The corners of a triangle as positions: their firstAtPosition values.
std::array<std::int32_t, 3> CornerPositions(const Picture& p, std::int32_t t) {
  const Triangle& tri = p.triangles[t];
  return {p.vertices[tri.corners[0]].firstAtPosition, p.vertices[tri.corners[1]].firstAtPosition,
          p.vertices[tri.corners[2]].firstAtPosition};
}

// Edge e runs from corner e to corner e + 1 (edge 3 back to corner 1). Two triangles that face
// the same way run along a shared edge in opposite directions.
std::int32_t SharedEdgeOf(const std::array<std::int32_t, 3>& a,
                          const std::array<std::int32_t, 3>& b) {
  for (int e = 0; e < 3; ++e) {
    const std::int32_t from = a[e], to = a[(e + 1) % 3];
    for (int k = 0; k < 3; ++k)
      if (b[k] == to && b[(k + 1) % 3] == from) return 10 * (e + 1) + (k + 1);
  }
  return 0;
}

}  // namespace

std::int32_t SharedEdge(const Picture& pic, std::int32_t p, std::int32_t q) {
  return SharedEdgeOf(CornerPositions(pic, p), CornerPositions(pic, q));
}

std::array<std::int32_t, 3> FindNeighbours(const Picture& p, std::int32_t t) {
  std::array<std::int32_t, 3> found{0, 0, 0};
  if (t < 1 || t > p.triangleCount()) return found;
  const auto mine = CornerPositions(p, t);
  for (std::int32_t i = 1; i <= p.triangleCount(); ++i) {
    if (i == t || IsSet(p.triangles[i].deleted)) continue;
    const auto theirs = CornerPositions(p, i);
    // A triangle that shares no position cannot share an edge; most are out at this test.
    bool touches = false;
    for (std::int32_t a : mine)
      touches = touches || a == theirs[0] || a == theirs[1] || a == theirs[2];
    if (!touches) continue;
    // Later triangles replace earlier ones on the same edge.
    if (const std::int32_t code = SharedEdgeOf(mine, theirs); code != 0) found[code / 10 - 1] = i;
  }
  return found;
}

}  // namespace kel
