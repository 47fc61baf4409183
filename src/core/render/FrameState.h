#pragma once

// The frame state of the main window, and what the windows tell the frame about themselves
// (focus indices, sliders), so that the frame reads plain data and never a window.

#include <cstdint>
#include <string>

#include "model/Flag.h"

namespace kel {

struct FrameState {
  std::int32_t frameCounter = 0;   // frames since the last status refresh, 0..10
  std::int32_t repeatCounter = 0;  // status refreshes during which statusText stayed the same
  std::string lastStatus;          // statusText as seen at the last status refresh
  std::string shownStatus;         // the text drawn into the view
  double lastRadius = 0, lastArea = 0, lastLength = 0;  // written by the shape previews
  double lastStarRadius = 0, lastPolygonRadius = 0;
  std::int32_t lastPolygonCount = 0;
  std::int16_t lastGlyphCount = 0;
  Flag restoreFocus = kClear;  // give the 3D view the focus after restoring from minimised
  float lastMouseX = 0, lastMouseY = 0;
  char decimalSeparator = '.';  // the locale's, for the coordinate digits in the view
};

// What the frame needs to know of some windows, to choose the pointer's materials and the
// highlighted triangle. When the editor's window directory is there, every frame reads it
// afresh (ReadWindowInputs): focus indices and visibility from the windows, the storage
// window's direction slider as Query("HScroll2") and the triangle list's shown triangle as
// Query("shownTriangle"). Without the directory (tests, tools) the values stand as set.
struct FrameInputs {
  std::int32_t storageFocus = 0;       // "Ablage": focus index
  std::int32_t storageDirection = 0;   // "Ablage": direction slider 0..6
  std::int32_t calculatorFocus = 0;    // "Rechner": focus index 0..8
  std::int32_t optionsFocus = 0;       // "ND-Optionen": focus index
  std::int32_t glyphFocus = 0;         // "Zeichen": focus index
  std::int32_t triangleListFocus = 0;  // "Dreiecks-Liste": focus index
  Flag triangleListVisible = kClear;   // the triangle list window is shown
  std::int32_t triangleListShown = 0;  // the triangle it shows (1..triangleCount)
};

}  // namespace kel
