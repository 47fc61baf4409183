/*
 * Carries values between the text fields and the pointer state, and turns mouse movement into the
 * direction codes a pass acts on. Input is parsed and range-checked before anything in AppState is
 * written, so a rejected text leaves the state as it was. Accepted input ends by setting passCode,
 * which requests the work of the next pass.
 */
#include "shell/CoordinateFields.h"

#include <charconv>
#include <cmath>

namespace kel {

std::string FormatCoordinate(double value, char decimalSign) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4);
  // A huge value such as 1e300 needs more digits than buf holds; the field then shows zero.
  if (ec != std::errc()) return "0" + std::string(1, decimalSign) + "0000";
  std::string s(buf, end);
  if (s == "-0.0000") s = "0.0000";
  for (char& c : s)
    if (c == '.') c = decimalSign;
  return s;
}

std::optional<double> ParseCoordinate(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  // from_chars accepts "inf" and "nan" and stops at the first character it can't use, so "1.5x" is
  // caught only by comparing ptr with the end.
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool DirectionFieldLeft(AppState& app, std::string_view text) {
  if (text.empty() || text.size() > 9) return false;
  long v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || v < 0) return false;
  while (v > 360) v -= 360;
  // 725 has become 5 by now, while 360 and 720 both arrive as 360.
  app.pointer.viewAngle = static_cast<std::int16_t>(v);
  app.shell.passCode = 9;
  return true;
}

bool CoordinateFieldLeft(AppState& app, int axis, std::string_view text) {
  if (axis < 0 || axis > 2) return false;
  const std::optional<double> typed = ParseCoordinate(text);
  if (!typed) return false;
  PointerState& ptr = app.pointer;
  double Vec3d::*const c[3] = {&Vec3d::x, &Vec3d::y, &Vec3d::z};
  float Vec3f::*const cf[3] = {&Vec3f::x, &Vec3f::y, &Vec3f::z};
  const double old = ptr.position.*c[axis];
  if (*typed == old) return false;
  // The two untouched axes restart from the shown position, which drops any unsnapped remainder.
  ptr.exactPosition = ptr.position;
  ptr.exactPosition.*c[axis] = *typed;
  ptr.position.*c[axis] = *typed;
  float& eye = app.camera.eye.*cf[axis];
  eye = static_cast<float>(eye + (*typed - old));
  app.shell.passCode = 10;
  return true;
}

std::int32_t MouseCode(const MouseReport& m) {
  const double ax = std::fabs(m.dx), ay = std::fabs(m.dy);
  // Exact diagonals and a report without movement give no code.
  if (ax == ay) return 0;
  if (ax > ay) {
    if (m.ctrl) return m.dx < 0 ? 7 : 8;
    return m.dx < 0 ? 1 : 3;
  }
  if (m.ctrl) {
    if (m.leftButton) return m.dy < 0 ? 11 : 12;
    return m.dy < 0 ? 2 : 4;
  }
  return m.dy < 0 ? 5 : 6;
}

bool MouseDrag(AppState& app, const MouseReport& m) {
  const std::int32_t code = MouseCode(m);
  if (code == 0) return false;
  app.shell.cameraMode = ToFlag(m.shift);
  app.shell.stepSize = app.shell.pointerDistance * 0.01;
  app.shell.passCode = code;
  return true;
}

}  // namespace kel
