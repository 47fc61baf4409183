/*
 * Splits each live triangle's corners into three separate vertices with the rounded face normal,
 * then leaves it to RemoveDeleted to merge equal ones and drop deleted triangles.
 */
#include "edit/FaceNormalsAndCompaction.h"

#include <vector>

#include "model/ModelOps.h"
#include "model/RoundingCheck.h"

namespace kel {

void FaceNormalsAndCompaction(AppState& app) {
  Picture& p = app.picture;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    for (std::int32_t c : tri.corners) detail::CheckRoundable(p.vertices[c].data, false);
  }
  // Index 0 is a filler because vertices count from 1: the first live triangle gets corners 1 to
  // 3, the second 4 to 6.
  std::vector<Vertex> corners(1);
  corners.reserve(static_cast<std::size_t>(p.triangleCount()) * 3 + 1);
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    const VertexData& a = p.vertices[tri.corners[0]].data;
    const VertexData& b = p.vertices[tri.corners[1]].data;
    const VertexData& c = p.vertices[tri.corners[2]].data;
    tri.normal = FaceNormal({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
    const double nx = Round4(tri.normal.x), ny = Round4(tri.normal.y), nz = Round4(tri.normal.z);
    for (std::int32_t& corner : tri.corners) {
      Vertex v;
      v.data = p.vertices[corner].data;
      v.data.nx = nx;
      v.data.ny = ny;
      v.data.nz = nz;
      v.render = ToRenderVertex(v.data);
      v.group = tri.group;
      v.inUse = kSet;
      corners.push_back(v);
      corner = static_cast<std::int32_t>(corners.size()) - 1;
    }
  }
  // Replaced only now, as the loop above still reads positions from the old list through the old
  // corner numbers.
  p.vertices = std::move(corners);
  RemoveDeleted(app, kSet);
}

}  // namespace kel
