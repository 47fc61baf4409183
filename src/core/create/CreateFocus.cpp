/*
 * Decides what a press on the direction pad does, without touching a window. Each table function
 * starts from a step record that keeps the focus and changes nothing, then sets just the fields
 * that the pressed direction affects. A combination without a case therefore comes back as no
 * action. Value steps are reported as +1 or -1 only.
 */
#include "create/CreateFocus.h"

namespace kel {

// An overshoot lands on the opposite end and is not carried over: in 0..8, 7 + 5 gives 0, not 3.
int WrapStep(int value, int delta, int minimum, int maximum) {
  const int v = value + delta;
  if (v > maximum) return minimum;
  if (v < minimum) return maximum;
  return v;
}

NdFocusStep NeuesDreieckFokus(int f, PadDirection d) {
  NdFocusStep s{f};
  switch (d) {
    case PadDirection::Right: s.focus = f >= 7 ? 0 : f + 1; break;
    case PadDirection::Left: s.focus = f <= 0 ? 7 : f - 1; break;
    case PadDirection::Down:
      if (f == 0) s.groupStep = 1;
      else if (f == 5 || f == 6) s.shapeStep = 1;
      break;
    case PadDirection::Up:
      if (f == 0) s.groupStep = -1;
      else if (f == 5 || f == 6) s.shapeStep = -1;
      else s.leave = true;
      break;
  }
  return s;
}

OptionsFocusStep OptionenFokus(int g, PadDirection d) {
  OptionsFocusStep s{g};
  switch (d) {
    case PadDirection::Right:
    case PadDirection::Left:
      if (g < 0) s.close = true;
      else s.valueStep = d == PadDirection::Right ? 1 : -1;
      break;
    // The rows and -1 form one ring: Down runs 0 to 8, then -1, then 0 again, and Up runs the
    // other way.
    case PadDirection::Down: s.focus = g < 0 ? 0 : g >= 8 ? -1 : g + 1; break;
    case PadDirection::Up: s.focus = g < 0 ? 8 : g == 0 ? -1 : g - 1; break;
  }
  return s;
}

GlyphFocusStep ZeichenFokus(int g, PadDirection d, bool button7, bool button5) {
  GlyphFocusStep s{g};
  const bool row = g >= 0 && g <= 7;
  switch (d) {
    case PadDirection::Up:
      if (g == -1) s.fontStep = -1;
      else if (g == 0) s.focus = 100;
      else if (row) s.focus = g - 1;
      else if (g == 100) s.focus = 7;
      break;
    case PadDirection::Down:
      if (g == -1) s.fontStep = 1;
      else if (g <= 6 && row) s.focus = g + 1;
      else if (g == 7) s.focus = 100;
      else if (g == 100) s.focus = 0;
      break;
    case PadDirection::Right:
      if (row) {
        s.valueStep = 1;
        s.largeStep = button7 && (g == 0 || g == 6);
      } else if (g == 100) {
        s.focus = -1;
      }
      break;
    case PadDirection::Left:
      // Tested before the row case, so holding button 5 turns Left on a row into a jump to the
      // font list instead of a value step.
      if (g == 100 || (button5 && g != -1)) {
        s.focus = -1;
      } else if (row) {
        s.valueStep = -1;
        s.largeStep = button7 && (g == 0 || g == 6);
      }
      break;
  }
  return s;
}

}  // namespace kel
