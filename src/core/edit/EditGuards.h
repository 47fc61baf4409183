#pragma once

// What the editing windows check before they change anything: a cut or paste in progress and
// vertices held at the pointer, and the shared texts of their refusals.

#include "app/AppState.h"

namespace kel {

inline constexpr const char* kCutOrPasteRunning =
    "Bitte erst das Ausschneiden bzw. Einsetzen beenden!";
inline constexpr const char* kPointerHolds =
    "Unmöglich solange der Zeiger noch Teile des Bildes festhält";
inline constexpr const char* kCursorHolds =
    "Unmöglich solange der Cursor noch Teile des Bildes festhält";
inline constexpr const char* kReleaseVertices = "Bitte erst die Vertizen loslassen";

inline bool CutOrPasteRunning(const AppState& app) {
  return IsSet(app.cutBox.active) || IsSet(app.piece.active) || IsSet(app.cutMode);
}
inline bool PointerHolds(const AppState& app) { return IsSet(app.cursor.verticesHeld); }
inline bool SelectionRunning(const AppState& app) { return IsSet(app.cursor.active); }

// Status text and a beep: the usual refusal.
void Refuse(AppState& app, const char* message);

// Marks a change of the picture: unsaved, the scene and the group to be drawn again.
void MarkChanged(AppState& app, std::int32_t group);

// The pointer (raw, snapped and drawn position) goes to p and the camera close to it, as the
// camera's close-up does.
void PointerTo(AppState& app, const Vec3d& p);

}  // namespace kel
