/*
 * Turns a hat angle into a direction, and a direction into either a new focus or a new option
 * value, never both.
 */
#include "edit/PictureEditFocus.h"

namespace kel {

std::optional<PadDirection> DirectionOfHat(int hat) {
  switch (hat) {
    case 0: return PadDirection::Up;
    case 9000: return PadDirection::Right;
    case 18000: return PadDirection::Down;
    case 27000: return PadDirection::Left;
    default: return std::nullopt;
  }
}

EditPadStep BearbeitenFokus(int f, PadDirection d, int value, int minimum, int maximum,
                            bool fastHeld) {
  EditPadStep s{f, value};
  switch (d) {
    case PadDirection::Up:
      // The focus runs in a ring of eleven places: up from 0 gives -1, up from -1 gives 9.
      s.focus = f == -1 ? 9 : f == 0 ? -1 : f - 1;
      break;
    case PadDirection::Down:
      s.focus = f == 9 ? -1 : f + 1;
      break;
    case PadDirection::Right:
      if (f < 0 || f > 5) break;
      // From 985 a fast step gives 995; from 990 on it is a single wrapping step.
      s.value = f == 3 && fastHeld && value < 990 ? value + 10 : WrapStep(value, 1, minimum, maximum);
      break;
    case PadDirection::Left:
      if (f < 0 || f > 5) break;
      s.value = f == 3 && fastHeld && value > 10 ? value - 10 : WrapStep(value, -1, minimum, maximum);
      break;
  }
  return s;
}

}  // namespace kel
