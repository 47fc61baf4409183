/*
 * Applies one of five commands to the ticked triangles, one triangle after another in ascending
 * number. The undo snapshot is taken before the first change, and the counts and group member
 * lists are rebuilt once after the last one. In between, each triangle sees the vertices as the
 * triangles before it left them, so the order of the loop is part of the result.
 */
#include "LiteralOverview.h"

#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel::test {

// The overview's commands as they are defined: one plain vertex search per corner and one pass
// over all triangles per shared-vertex question.
void LiteralOverviewCommand(AppState& app, int k, const TriangleTicks& ticks, std::int32_t target) {
  Picture& p = app.picture;
  TakeUndoSnapshot(app);
  std::vector<std::int32_t> touched;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    // Ticks are indexed by triangle number, so the list needs at least triangleCount() + 1
    // entries.
    if (!ticks[static_cast<std::size_t>(t)]) continue;
    kel::Triangle& tri = p.triangles[static_cast<std::size_t>(t)];
    // Noted before command 4 changes the group, so that the group losing the triangle is rebuilt
    // as well as the one gaining it.
    touched.push_back(tri.group);
    if (k == 1) tri.visible = ToFlag(!IsSet(tri.visible));
    if (k == 2) tri.deleted = ToFlag(!IsSet(tri.deleted));
    if (k == 3) {
      // The swap comes first because the normal below must be computed from the new corner order.
      std::swap(tri.corners[1], tri.corners[2]);
      auto pos = [&](std::int32_t v) {
        const VertexData& d = p.vertices[static_cast<std::size_t>(v)].data;
        return Vec3d{d.x, d.y, d.z};
      };
      const Vec3d n = FaceNormal(pos(tri.corners[0]), pos(tri.corners[1]), pos(tri.corners[2]));
      for (int i = 0; i < 3; ++i) {
        const std::int32_t a = p.triangles[static_cast<std::size_t>(t)].corners[i];
        std::int32_t b = a;
        if (IsSet(IsVertexShared(p, a, t, kSet))) {
          // A shared vertex must keep its normal for the other triangles, so this corner looks for
          // a vertex with the new normal or gets a new one. The data is copied because adding a
          // vertex can move the storage of p.vertices.
          VertexData d = p.vertices[static_cast<std::size_t>(a)].data;
          double nx = n.x, ny = n.y, nz = n.z;
          b = FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv,
                              p.triangles[static_cast<std::size_t>(t)].group);
        } else {
          // No other triangle uses this vertex, so it is changed in place and keeps its number.
          kel::Vertex& vx = p.vertices[static_cast<std::size_t>(a)];
          vx.data.nx = n.x, vx.data.ny = n.y, vx.data.nz = n.z;
          vx.render = ToRenderVertex(vx.data);
        }
        p.vertices[static_cast<std::size_t>(b)].inUse = kSet;
        p.triangles[static_cast<std::size_t>(t)].corners[i] = b;
      }
      p.triangles[static_cast<std::size_t>(t)].normal = n;
    }
    if (k == 4 || k == 5) {
      // Command 5 runs the same steps with the triangle's own group: its corners go to vertices
      // carrying the face normal.
      const std::int32_t g = k == 4 ? target : tri.group;
      if (k == 4) touched.push_back(g);
      for (int i = 0; i < 3; ++i) {
        const kel::Triangle& r = p.triangles[static_cast<std::size_t>(t)];
        VertexData d = p.vertices[static_cast<std::size_t>(r.corners[i])].data;
        double nx = r.normal.x, ny = r.normal.y, nz = r.normal.z;
        const std::int32_t v = FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, g);
        p.triangles[static_cast<std::size_t>(t)].corners[i] = v;
      }
      p.triangles[static_cast<std::size_t>(t)].group = g;
    }
  }
  Recount(p);
  for (std::int32_t g : touched) {
    BuildGroupMembers(p, g);
    p.groups[static_cast<std::size_t>(g)].dirty = kSet;
  }
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

}  // namespace kel::test
