#pragma once

#include <array>
#include <cstdint>

namespace kel {

// The pad state of one poll, laid out as the standard joystick state: axes 0..65535 with
// 32767 as the centre, pov[0] the direction pad in hundredths of a degree clockwise from up
// (-1 centred), a button pressed when its byte is non-zero.
struct JoyState {
  std::int32_t x = 32767, y = 32767, z = 32767;     // x, y left stick; z right stick horizontal
  std::int32_t rx = 32767, ry = 32767, rz = 32767;  // rz right stick vertical; rx, ry unused
  std::array<std::int32_t, 2> sliders{};            // not read
  std::array<std::int32_t, 4> pov{-1, -1, -1, -1};
  std::array<std::uint8_t, 32> buttons{};
};

inline constexpr std::int32_t kAxisCentre = 32767;
inline constexpr int kLogicalButtons = 12;

// Entry n (1..12) holds the physical button 0..31 read for logical button n; entry 0 unused.
using ButtonMap = std::array<std::int16_t, kLogicalButtons + 1>;

constexpr ButtonMap DefaultButtonMap() {
  ButtonMap m{};
  for (int n = 1; n <= kLogicalButtons; ++n) m[n] = static_cast<std::int16_t>(n - 1);
  return m;
}

// Whether logical button n (1..12) is pressed; a map entry outside 0..31 reads as released.
constexpr bool LogicalPressed(const JoyState& s, const ButtonMap& map, int n) {
  if (n < 1 || n > kLogicalButtons) return false;
  const int physical = map[n];
  return physical >= 0 && physical < 32 && s.buttons[physical] != 0;
}

}  // namespace kel
