#pragma once

// The logic behind the main window's direction field and three coordinate fields, and the
// mouse control of the 3D view. The window only moves texts and mouse reports in and out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// Four decimals with the given decimal sign, independent of the C locale ("-1,5000").
std::string FormatCoordinate(double value, char decimalSign);

// A typed number: digits, one decimal sign ("," or "."), a leading "-". Empty when the text is
// no number.
std::optional<double> ParseCoordinate(std::string_view text);

// The direction field was left: a whole number is reduced by 360 while above 360 and becomes
// the viewing direction, passCode := 9; any other text is ignored. True when taken.
bool DirectionFieldLeft(AppState& app, std::string_view text);

// Coordinate field axis (0 x, 1 y, 2 z) was left: a number that differs from the pointer's
// position moves pointer and camera on that axis, passCode := 10 (no snapping). True when the
// pointer moved.
bool CoordinateFieldLeft(AppState& app, int axis, std::string_view text);

// One mouse report over the 3D view while a button or key is held.
struct MouseReport {
  double dx = 0, dy = 0;  // position minus the previous report's
  bool leftButton = false;
  bool shift = false;
  bool ctrl = false;
};

// The direction code of a mouse drag, 0 when the move is no larger on either axis.
std::int32_t MouseCode(const MouseReport& m);

// Sets cameraMode, stepSize and passCode for a drag; false when nothing happens.
bool MouseDrag(AppState& app, const MouseReport& m);

}  // namespace kel
