#include <utility>

#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

void TurnAllOver(AppState& app) {
  Picture& p = app.picture;
  // Deleted triangles too, so that undeleting one later finds it turned like the rest.
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    std::swap(tri.corners[1], tri.corners[2]);
    tri.normal = {-tri.normal.x, -tri.normal.y, -tri.normal.z};
  }
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    VertexData& d = p.vertices[v].data;
    d.nx = -d.nx;
    d.ny = -d.ny;
    d.nz = -d.nz;
    p.vertices[v].render = ToRenderVertex(d);
  }
  for (Group& g : p.groups) g.dirty = kSet;
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.hooks.RefreshWindow("frmDreiecke");
  app.hooks.RefreshWindow("frmVertizen");
}

}  // namespace kel
