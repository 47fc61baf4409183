#include "model/ModelOps.h"

#include "model/Geometry.h"

namespace kel {

void NewPicture(AppState& app) {
  // Pointer and camera at their start; the remembered position is kept on purpose.
  app.pointer.position = {};
  app.pointer.exactPosition = {};
  app.pointer.renderPosition = {};
  app.pointer.world = kIdentity4;
  app.pointer.viewAngle = 111;
  app.camera.distance = 2.5f;
  app.camera.offset = {0, 2.5f, 0};
  app.camera.eye = {0, 2.5f, 0};
  app.camera.eyeExact = {0, 2.5, 0};
  // The roll stays: the main loop returns it to level by itself.
  app.shell.pointerDistance = Distance(app.pointer.exactPosition, app.camera.eyeExact);

  app.cursor = SelectionCursor{};
  app.cursor.lower = {-app.cursor.radii.x, -app.cursor.radii.y, -app.cursor.radii.z};
  app.cursor.upper = app.cursor.radii;
  // No cut box or piece outlives the picture it was placed in; the box keeps its size.
  app.cutMode = kClear;
  app.cutBox.active = kClear;
  app.cutBox.faceHeld = kClear;
  app.cutBox.followsPointer = kClear;
  app.cutBox.heldFace = -1;
  app.piece.active = kClear;
  app.piece.followsPointer = kClear;
  app.piece.slot = -1;

  app.picture = Picture{};
  app.picture.groups[0] = MakeUngroupedGroup(app.view.defaultMaterial());
  app.vertexTriangles.clear();
  app.hooks.ResizeGroupTable(0);

  app.hooks.CloseWindow("frmVertizen");
  ResetNewTriangleState(app.newTriangle);
  app.unsavedChanges = kClear;
  app.hooks.RequestFullRebuild();
}

}  // namespace kel
