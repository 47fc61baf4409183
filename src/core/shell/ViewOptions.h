#pragma once

// The view options ("Ansicht"): nine rows, each a slider with a value text, that switch what
// the 3D view shows and how. Here: the rows' ranges and texts, the values the window is filled
// with, the change of a row, and the direction pad's table. The window carries them out.

#include <optional>
#include <string>

#include "app/AppState.h"
#include "shell/PadSteps.h"

namespace kel {

inline constexpr int kViewRows = 9;
enum ViewRow : int {
  kViewFaces = 0,
  kViewEdges = 1,
  kViewGuides = 2,
  kViewCoordinates = 3,
  kViewTextures = 4,
  kViewRender = 5,       // the group drawing order
  kViewWindowSize = 6,   // the main window: 0 minimised, 1 normal, 2 maximised
  kViewFar = 7,          // the far plane
  kViewWidth = 8,        // the field of view: pi / (value + 3)
};
// Focus indices of the buttons (the rows are 0..8).
inline constexpr int kViewCancel = -1;   // "Weg damit"
inline constexpr int kViewColours = -2;  // "Farbeinstellungen"
inline constexpr int kViewGamepad = -3;  // "Gamepad-Belegung"

inline constexpr int kFarPlaneMin = 128, kFarPlaneMax = 8192, kFarPlaneStep = 32;

struct SliderLimits {
  int minimum;
  int maximum;
};
SliderLimits ViewRowLimits(int row);
// The label of a row (" Flächen", ...).
const char* ViewRowLabel(int row);
// The value text of a row for a slider value ("einblenden", "Pi / 4", "768", ...).
std::string ViewValueText(int row, int value);

// The slider value that shows the current setting; windowState is the main window's (0..2).
int ViewRowValue(const AppState& app, int row, int windowState);

// A row's slider changed: the setting follows (rows 0..5, 7, 8; the main window's state of
// row 6 is the window's to set). "optimiert" also asks the next pass for a camera update, so
// that the draw order is computed without any stick input; the far plane and the field of view
// rebuild the projection at once.
void SetViewRow(AppState& app, int row, int value);

// One press of the direction pad without button 6: where the focus goes, or the focused
// slider's new value.
struct ViewFocusStep {
  int focus;
  std::optional<int> value;
};
ViewFocusStep AnsichtFokus(int focus, HatDir d, int sliderValue);

}  // namespace kel
