#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

void MirrorPicture(AppState& app, int axis) {
  Picture& p = app.picture;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    VertexData& d = p.vertices[v].data;
    double& c = axis == 0 ? d.x : axis == 1 ? d.y : d.z;
    c = -c;
    p.vertices[v].render = ToRenderVertex(d);
  }
  for (Group& g : p.groups) g.dirty = kSet;
  // The corners keep their order, so every face now turns the other way.
  ComputeFaceNormals(app);
}

}  // namespace kel
