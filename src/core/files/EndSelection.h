#pragma once

#include "app/AppState.h"

namespace kel {

// The selection cursor goes off and held vertices are let go: the picture that replaces the
// current one (loaded or restored) has other vertices, so nothing may stay selected or held.
inline void EndSelectionAndHold(AppState& app) {
  app.cursor.active = kClear;
  app.cursor.verticesHeld = kClear;
  app.cursor.windowShown = kClear;
  app.cursor.selectedCount = 0;
  app.cursor.currentVertex = -1;
  app.scene.selectionMarkers.Clear();
}

}  // namespace kel
