/*
 * Holds the side effects that the editing windows share: announcing a refusal, flagging a change
 * for redrawing and saving, and moving pointer and camera together.
 */
#include "edit/EditGuards.h"

#include "shell/CameraMotion.h"

namespace kel {

void Refuse(AppState& app, const char* message) {
  SetStatus(app, message);
  app.reporter->Beep();
}

void MarkChanged(AppState& app, std::int32_t group) {
  Picture& p = app.picture;
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  // A group outside 0 to groupCount() is skipped, leaving just the two marks above.
  if (group >= 0 && group <= p.groupCount()) p.groups[static_cast<std::size_t>(group)].dirty = kSet;
}

void PointerTo(AppState& app, const Vec3d& p) {
  app.pointer.exactPosition = p;
  app.pointer.position = p;
  app.pointer.renderPosition = ToVec3f(p);
  CameraState& cam = app.camera;
  cam.distance = 1;
  cam.eye.y = static_cast<float>(p.y + 1);
  KameraNachfuehren(app);
  app.shell.passCode = 9;
}

}  // namespace kel
