#pragma once

// The direction pad in the three creation windows: where the focus goes and which scroll bar
// steps. The windows carry out the step; the tables live here so that they are tested without
// a window.

#include <cstdint>

namespace kel {

enum class PadDirection : std::int8_t { Up, Down, Left, Right };

// One step of a value that wraps round at both ends.
int WrapStep(int value, int delta, int minimum, int maximum);

// The new-triangle window. Focus index: 0 group box, 1 coordinates, 2..7 the buttons 0..5.
struct NdFocusStep {
  int focus;              // the focus index afterwards
  int groupStep = 0;      // +1 / -1: the group scroll bar steps (wrapping)
  int shapeStep = 0;      // +1 / -1: the shape scroll bar steps (wrapping)
  bool leave = false;     // txtXPos(1) and then the 3D view get the focus
};
NdFocusStep NeuesDreieckFokus(int focus, PadDirection d);

// The options window. Focus index: 0..8 the rows, -1 "Weg damit".
struct OptionsFocusStep {
  int focus;
  int valueStep = 0;   // +1 / -1 on the focused row (wrapping)
  bool close = false;  // the Click of "Weg damit"
};
OptionsFocusStep OptionenFokus(int focus, PadDirection d);

// The glyph window. Focus index: -1 the font list, 0..7 the rows, 100 "Weg damit".
struct GlyphFocusStep {
  int focus;
  int valueStep = 0;      // on a row: +1 / -1 wrapping, or the large step (below)
  bool largeStep = false; // row 0 by 16, row 6 by 50, only while that stays within the range
  int fontStep = 0;       // +1 / -1 through the font list (wrapping)
};
// button7: logical button 7 is held (large steps); button5: logical button 5 is held.
GlyphFocusStep ZeichenFokus(int focus, PadDirection d, bool button7, bool button5);

}  // namespace kel
