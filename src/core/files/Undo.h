#pragma once

#include <cstdint>

#include "app/AppState.h"

namespace kel {

// Stores the current picture as the newest snapshot (nothing when it has no group and no
// triangle).
void TakeUndoSnapshot(AppState& app);
// Makes a copy of snapshot slot t the current picture.
void RestoreUndoSnapshot(AppState& app, std::int16_t t);
// The two commands of the menu window.
void Undo(AppState& app);
void Redo(AppState& app);

}  // namespace kel
