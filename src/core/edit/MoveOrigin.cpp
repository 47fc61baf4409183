/*
 * Makes the pointer's position the new origin: it is copied first, subtracted from the vertices
 * and the camera, and only then is the pointer itself set to zero.
 */
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

void MoveOrigin(AppState& app) {
  Picture& p = app.picture;
  const Vec3d o = app.pointer.position;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    VertexData& d = p.vertices[v].data;
    d.x = Round4(d.x - o.x);
    d.y = Round4(d.y - o.y);
    d.z = Round4(d.z - o.z);
    p.vertices[v].render = ToRenderVertex(d);
  }
  // The camera keeps its place relative to the picture, so nothing moves on screen.
  CameraState& cam = app.camera;
  cam.eyeExact = {cam.eyeExact.x - o.x, cam.eyeExact.y - o.y, cam.eyeExact.z - o.z};
  // The eye is derived from the exact eye, so it must be set after the subtraction.
  cam.eye = ToVec3f(cam.eyeExact);
  app.pointer.position = {};
  app.pointer.exactPosition = {};
  app.pointer.renderPosition = {};
  for (Group& g : p.groups) g.dirty = kSet;
  Recount(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.hooks.RefreshWindow("frmDreiecke");
  app.hooks.RefreshWindow("frmVertizen");
}

}  // namespace kel
