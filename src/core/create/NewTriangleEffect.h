#pragma once

// What the operations of the new-triangle window ask of the windows: the core decides, the
// window carries it out. Everything stays at "nothing to do" unless an operation sets it.

#include <cstdint>

namespace kel {

// Controls of the new-triangle window that can receive the focus.
enum class NdFocus : std::int8_t {
  Keep,         // the focus stays where it is
  GroupBox,     // txtGruppe
  Coordinates,  // txtXPos(1)
  OkNext,       // "OK, Nächstes"
  ShapeButton,  // the shape button over the shape scroll bar
  Options,      // "Optionen"
};

struct NewTriangleEffect {
  NdFocus focus = NdFocus::Keep;
  bool refresh = false;              // Beschriften of the new-triangle window
  bool showGlyphWindow = false;      // show the glyph window and focus its character box
  bool showOptionsWindow = false;    // show the options window ...
  std::int16_t optionsFocusRow = -1; // ... focusing this row, -1 its "Weg damit"
  bool closeWindow = false;          // close the new-triangle window (and the options window)
  bool focus3DView = false;          // the 3D view gets the focus
  bool clearStatusPanel = false;     // clear the second panel of the main window's status bar
  bool showTriangleList = false;     // show the triangle list at triangleListValue, maximum
  bool focusTriangleList = false;    // triangleCount; focus its triangle scroll bar
  std::int32_t triangleListValue = 0;
  bool updateTriangleListMaximum = false;  // when the triangle list is visible
  bool startListTimers = false;      // refresh timers of the triangle list and vertex list
};

}  // namespace kel
