/*
 * Flips one triangle in three stages: the normal of the reversed order is computed, a vertex is
 * chosen for each corner, and the corners are written back with the last two exchanged. Whether a
 * corner is shared comes from the optional use counts or from a search of the picture. The counts
 * are moved only after the three choices are made, so the choices see the state before the flip.
 */
#include "edit/TriangleFlip.h"

#include "model/ModelOps.h"
#include "model/VertexIndex.h"

namespace kel {

CornerUses::CornerUses(const Picture& p) : uses_(p.vertices.size(), 0) {
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
    for (std::int32_t c : p.triangles[static_cast<std::size_t>(t)].corners)
      if (c >= 0 && static_cast<std::size_t>(c) < uses_.size()) ++uses_[static_cast<std::size_t>(c)];
}

void CornerUses::Move(std::int32_t from, std::int32_t to) {
  if (from == to) return;
  // A vertex added after the counts were built has no entry yet, so the table grows to reach it.
  if (static_cast<std::size_t>(to) >= uses_.size()) uses_.resize(static_cast<std::size_t>(to) + 1, 0);
  if (from >= 0 && static_cast<std::size_t>(from) < uses_.size()) --uses_[static_cast<std::size_t>(from)];
  ++uses_[static_cast<std::size_t>(to)];
}

void FlipTriangle(AppState& app, std::int32_t t, VertexIndex* index, CornerUses* uses) {
  Picture& p = app.picture;
  Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
  const std::int32_t a[3] = {tri.corners[0], tri.corners[1], tri.corners[2]};
  auto pos = [&](std::int32_t v) {
    const VertexData& d = p.vertices[static_cast<std::size_t>(v)].data;
    return Vec3d{d.x, d.y, d.z};
  };
  const Vec3d n = FaceNormal(pos(a[0]), pos(a[2]), pos(a[1]));
  const std::int32_t group = tri.group;
  std::int32_t b[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    bool shared = false;
    if (uses) {
      // Uses by this triangle's own corners do not count.
      std::int32_t own = 0;
      // For corners 5, 5, 7 the own count of vertex 5 is 2, so it is shared only from a third use
      // on.
      for (std::int32_t c : a) own += c == a[i] ? 1 : 0;
      shared = uses->Of(a[i]) > own;
    } else {
      shared = IsSet(IsVertexShared(p, a[i], t, kSet));
    }
    if (shared) {
      // This is a copy, because adding a vertex can move the vertex array.
      VertexData d = p.vertices[static_cast<std::size_t>(a[i])].data;
      double nx = n.x, ny = n.y, nz = n.z;
      b[i] = index ? index->FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, group)
                   : FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, group);
    } else {
      b[i] = a[i];
      if (index) {
        // With an index the normal is changed through it, since the index is also what later
        // lookups ask.
        index->SetNormal(a[i], n);
      } else {
        Vertex& vx = p.vertices[static_cast<std::size_t>(a[i])];
        vx.data.nx = n.x;
        vx.data.ny = n.y;
        vx.data.nz = n.z;
        vx.render = ToRenderVertex(vx.data);
      }
    }
    p.vertices[static_cast<std::size_t>(b[i])].inUse = kSet;
  }
  Triangle& out = p.triangles[static_cast<std::size_t>(t)];
  const std::int32_t order[3] = {b[0], b[2], b[1]};
  for (int i = 0; i < 3; ++i) {
    // Move needs the old corner, so it must run before the corner is overwritten.
    if (uses) uses->Move(out.corners[i], order[i]);
    out.corners[i] = order[i];
  }
  out.normal = n;
  p.sceneDirty = kSet;
  if (group >= 0 && group <= p.groupCount()) p.groups[static_cast<std::size_t>(group)].dirty = kSet;
}

}  // namespace kel
