#pragma once

// The raster window ("Raster"): the raster width as five decimal digits, hundreds to
// hundredths, the texts of its buttons and the direction pad's table.

#include <array>
#include <optional>
#include <string>

#include "app/AppState.h"
#include "shell/PadSteps.h"

namespace kel {

inline constexpr int kRasterDigits = 5;
// Focus indices: the digits 0..4, then the two buttons.
inline constexpr int kRasterOff = 5;  // "Raster aus"
inline constexpr int kRasterOn = 6;   // "Raster ein"

using RasterDigitValues = std::array<int, kRasterDigits>;

// The digits of a width: 0.25 gives 0 0 0 2 5, 12.5 gives 0 1 2 5 0.
RasterDigitValues RasterDigitsOf(double width);
// The width the digits stand for; 999.99 at most.
double RasterWidthOf(const RasterDigitValues& digits);
// A typed digit field: its digit, or nothing when it is not a single digit 0..9.
std::optional<int> TypedDigit(const std::string& text);

// The width as the user reads it: up to two decimals, without trailing zeros.
std::string RasterWidthText(double width, char decimalSign = '.');

// "Raster ein": false (and nothing changed) when all digits are 0; otherwise the raster is on
// with the digits' width, the status line says so and the next pass redraws.
bool RasterEin(AppState& app, const RasterDigitValues& digits, char decimalSign = '.');
// "Raster aus".
void RasterAus(AppState& app);

// One press of the direction pad. On a digit up and down change it (wrapping 9 to 0 and back);
// left and right walk digits 0..4, "Raster aus", "Raster ein" round. Up on a button leaves the
// window for the menu.
struct RasterFocusStep {
  int focus;
  std::optional<int> digit;  // the focused digit's new value
  bool toMenu = false;       // focus the menu button and hide the window
};
RasterFocusStep RasterFokus(int focus, HatDir d, int digitValue);

}  // namespace kel
