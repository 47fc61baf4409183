/*
 * Converts the raster width between a number, five decimal digits and display text, and switches
 * the raster on and off. RasterEin goes from digits to width, checks it, and then writes the view
 * settings, the status line and the pass code together. RasterFokus keeps no state: it takes the
 * focus and digit and returns what the caller has to apply.
 */
#include "shell/RasterDigits.h"

#include <cmath>
#include <cstdio>

namespace kel {

RasterDigitValues RasterDigitsOf(double width) {
  // The small addition keeps a width such as 0.29, stored a little below itself, from losing
  // its last digit.
  double f = width + 0.00001;
  // Each step takes the leading digit and subtracts it before the next: 12.5 leaves 2.5 after the
  // tens, then 0.5 after the units, giving 0 1 2 5 0.
  RasterDigitValues d{};
  d[0] = static_cast<int>(std::trunc(f / 100));
  f -= 100.0 * d[0];
  d[1] = static_cast<int>(std::trunc(f / 10));
  f -= 10.0 * d[1];
  d[2] = static_cast<int>(std::trunc(f));
  d[3] = static_cast<int>(std::trunc((f - d[2]) * 10));
  d[4] = static_cast<int>(std::trunc((f - d[2] - 0.1 * d[3]) * 100));
  // A width of 1000 or more puts more than one digit into the first place: 1234.5 gives 12 3 4 5 0
  // and is held to 9 3 4 5 0. A negative width ends as zeros.
  for (int& v : d) v = v < 0 ? 0 : v > 9 ? 9 : v;
  return d;
}

double RasterWidthOf(const RasterDigitValues& d) {
  // Counted in hundredths, so that the width is the nearest number to what the digits say.
  const int hundredths = 10000 * d[0] + 1000 * d[1] + 100 * d[2] + 10 * d[3] + d[4];
  return hundredths / 100.0;
}

std::optional<int> TypedDigit(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return text[0] - '0';
}

std::string RasterWidthText(double width, char decimalSign) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", width);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point stops the loop above, so zeros in front of it survive: "100.00" becomes "100." and
  // then "100".
  if (!s.empty() && s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = decimalSign;
  return s;
}

bool RasterEin(AppState& app, const RasterDigitValues& digits, char decimalSign) {
  const double x = RasterWidthOf(digits);
  if (!(x > 0)) return false;
  SetStatus(app, "Raster " + RasterWidthText(x, decimalSign) + " ein");
  app.view.rasterOn = kSet;
  app.view.rasterWidth = x;
  app.shell.passCode = 9;
  return true;
}

void RasterAus(AppState& app) {
  SetStatus(app, "Raster aus");
  app.view.rasterOn = kClear;
  app.shell.passCode = 9;
}

RasterFocusStep RasterFokus(int focus, HatDir d, int digitValue) {
  const bool onDigit = focus >= 0 && focus < kRasterDigits;
  switch (d) {
    case HatDir::Up:
      if (onDigit) return {focus, WrapValue(digitValue, 1, 0, 9)};
      return {focus, {}, true};
    case HatDir::Down:
      if (onDigit) return {focus, WrapValue(digitValue, -1, 0, 9)};
      return {focus, {}};
    case HatDir::Right:
      // The last button and any index outside the window both lead to digit 0.
      return {focus >= kRasterOn || focus < 0 ? 0 : focus + 1, {}};
    case HatDir::Left:
      // Digit 0 and any index outside the window both lead to "Raster ein".
      return {focus <= 0 || focus > kRasterOn ? kRasterOn : focus - 1, {}};
  }
  return {focus, {}};
}

}  // namespace kel
