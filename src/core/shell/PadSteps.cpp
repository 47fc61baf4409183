/*
 * Translates hat angles into four directions and steps a value through a closed range.
 */
#include "shell/PadSteps.h"

namespace kel {

std::optional<HatDir> HatDirOf(std::int32_t pov) {
  switch (pov) {
    case 0:
      return HatDir::Up;
    case 9000:
      return HatDir::Right;
    case 18000:
      return HatDir::Down;
    case 27000:
      return HatDir::Left;
    default:
      return std::nullopt;
  }
}

int WrapValue(int value, int delta, int minimum, int maximum) {
  const int v = value + delta;
  // The overshoot is dropped: 9 plus 5 in 0..10 gives 0, not 3.
  if (v > maximum) return minimum;
  if (v < minimum) return maximum;
  return v;
}

}  // namespace kel
