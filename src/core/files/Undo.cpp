// The undo ring: 32 complete copies of the picture linked newest to oldest. Copies share the
// groups' texture objects, so a snapshot costs the arrays only.

#include "files/Undo.h"

#include <new>

#include "files/EndSelection.h"
#include "model/ModelOps.h"

namespace kel {

void TakeUndoSnapshot(AppState& app) {
  Picture& p = app.picture;
  if (p.groupCount() == 0 && p.triangleCount() == 0) return;
  UndoHistory& h = app.undo;
  const std::int16_t b = h.current + 1 == kUndoSlots ? 0 : static_cast<std::int16_t>(h.current + 1);
  p.pointerPosition = app.pointer.position;
  p.viewAngle = app.pointer.viewAngle;
  try {
    // Assigned in place, so that the slot's arrays are reused once the ring has gone round.
    h.snapshots[b] = p;
  } catch (const std::bad_alloc&) {
    // A half-copied slot would be a broken picture; it is emptied instead (shrinking the
    // arrays allocates nothing).
    Picture& s = h.snapshots[b];
    s.vertices.resize(1);
    s.triangles.resize(1);
    s.groups.resize(1);
    // Split so that the compiler does not take "??!" for a trigraph.
    SetStatus(app,
              "Programmfehler aufgetreten - Wie, schon wieder?"
              "?!");
    return;
  }
  if (h.current >= 0) h.next[h.current] = b;
  h.prev[b] = h.current;
  h.next[b] = -1;
  // Cuts the ring behind the oldest snapshot that can still be reached.
  h.prev[(b + 1) % kUndoSlots] = -1;
  h.current = b;
}

void RestoreUndoSnapshot(AppState& app, std::int16_t t) {
  app.view.windowActive = kClear;
  app.reporter->SetBusy(true);
  EndSelectionAndHold(app);

  app.picture = app.undo.snapshots[t];
  app.hooks.ResizeGroupTable(app.picture.groupCount());

  app.pointer.exactPosition = app.picture.pointerPosition;
  app.pointer.position = app.picture.pointerPosition;
  app.pointer.renderPosition = ToVec3f(app.picture.pointerPosition);
  app.pointer.viewAngle = app.picture.viewAngle;

  BuildAllGroupMembers(app.picture);

  ResetNewTriangleState(app.newTriangle);
  app.hooks.RefreshWindow("frmNeuesDreieck");
  app.hooks.CloseWindow("frmGruppen");
  app.hooks.RefreshWindow("frmDreiecke");
  app.hooks.RefreshWindow("frmVertizen");
  if (app.activeWindow == "Alle Dreiecke") app.hooks.RefreshWindow("frmDÜbersicht");

  app.hooks.RequestFullRebuild();
  app.shell.cameraMode = kClear;
  app.reporter->SetBusy(false);
  app.picture.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.view.windowActive = kSet;
}

void Undo(AppState& app) {
  UndoHistory& h = app.undo;
  if (h.current < 0) {
    SetStatus(app, "Es gibt kein Bild mehr vor diesem");
    app.reporter->Beep();
    return;
  }
  const std::int16_t t = h.current;
  // The picture on screen is not yet in the history: store it so that redo can come back.
  if (h.next[t] == -1) TakeUndoSnapshot(app);
  RestoreUndoSnapshot(app, t);
  h.current = h.prev[t];
  SetStatus(app, "Rückgängig");
}

void Redo(AppState& app) {
  UndoHistory& h = app.undo;
  const std::int16_t a = h.next[h.current < 0 ? 0 : h.current];
  if (a == -1) {
    SetStatus(app, "Es gibt kein Bild mehr nach diesem");
    app.reporter->Beep();
    return;
  }
  RestoreUndoSnapshot(app, a);
  h.current = a;
  SetStatus(app, "Wiederhergestellt");
}

}  // namespace kel
