#include <cmath>

#include "model/ModelOps.h"
#include "model/RoundingCheck.h"
#include "model/VertexIndex.h"

namespace kel {

namespace {

constexpr const char* kCaption = "Orientierung (Normals) aller Dreiecke berechnen";

// The triangle gets its face normal, and each corner a vertex of its group with that normal:
// vertices end up shared only between triangles of one group that face the same way.
void Orient(AppState& app, VertexIndex& index, std::int32_t t) {
  Picture& p = app.picture;
  {
    Triangle& tri = p.triangles[t];
    const VertexData& a = p.vertices[tri.corners[0]].data;
    const VertexData& b = p.vertices[tri.corners[1]].data;
    const VertexData& c = p.vertices[tri.corners[2]].data;
    tri.normal = FaceNormal({a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z});
  }
  for (int k = 0; k < 3; ++k) {
    // Read afresh for every corner: the previous corner may have reused a record in place.
    Triangle& tri = p.triangles[t];
    Vertex& old = p.vertices[tri.corners[k]];
    old.checked = kClear;
    VertexData d = old.data;
    double nx = tri.normal.x, ny = tri.normal.y, nz = tri.normal.z;
    const std::int32_t group = tri.group;
    const std::int32_t v = index.FindOrAddVertex(app, d.x, d.y, d.z, nx, ny, nz, d.tu, d.tv, group);
    p.triangles[t].corners[k] = v;
  }
}

}  // namespace

void ComputeFaceNormals(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (p.triangleCount() == 0) return;
  Reporter& r = *app.reporter;
  r.SetBusy(true);
  Recount(p);

  const bool all = t < 1;
  if (!all && t > p.triangleCount()) {
    r.SetBusy(false);
    return;
  }
  // An overflow in Round4 must come before the first change.
  try {
    for (std::int32_t i = all ? 1 : t; i <= (all ? p.triangleCount() : t); ++i) {
      const Triangle& tri = p.triangles[i];
      if (all && IsSet(tri.deleted)) continue;
      for (std::int32_t c : tri.corners) detail::CheckRoundable(p.vertices[c].data, false);
    }
  } catch (...) {
    r.SetBusy(false);
    throw;
  }

  VertexIndex index(p);
  if (all) {
    r.ShowProgress(kCaption, 0);
    const double n = std::nearbyint(p.triangleCount() / 100.0);
    const std::int32_t step = n < 1 ? 1 : static_cast<std::int32_t>(n);
    int percent = 0;
    for (std::int32_t i = 1; i <= p.triangleCount(); ++i) {
      if (i % step == 0 && percent < 100) {
        r.SetProgress(++percent);
        r.Yield();
      }
      if (!IsSet(p.triangles[i].deleted)) Orient(app, index, i);
    }
    r.HideProgress();
    app.hooks.RestoreActiveWindow();
  } else {
    Orient(app, index, t);
  }

  Recount(p);
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  r.SetBusy(false);
}

}  // namespace kel
