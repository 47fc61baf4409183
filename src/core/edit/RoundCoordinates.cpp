#include <cmath>

#include "edit/FaceNormalsAndCompaction.h"
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

double RoundToDecimals(double v, int decimals) {
  if (v == 0) return 0;
  const double scale = std::pow(10.0, decimals);
  // A tenth of the last place towards the sign, so that -0.0005 goes to -0.001 at three places.
  const double nudged = scale * (v + 0.1 / scale * (v > 0 ? 1 : -1));
  return std::nearbyint(nudged) / scale;
}

void RoundCoordinates(AppState& app, int decimals) {
  Picture& p = app.picture;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    Vertex& vx = p.vertices[v];
    vx.data.x = RoundToDecimals(vx.data.x, decimals);
    vx.data.y = RoundToDecimals(vx.data.y, decimals);
    vx.data.z = RoundToDecimals(vx.data.z, decimals);
    vx.render = ToRenderVertex(vx.data);
  }
  for (Group& g : p.groups) g.dirty = kSet;
  FaceNormalsAndCompaction(app);
}

}  // namespace kel
