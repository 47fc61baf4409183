#pragma once

// The texel editor ("Texel"): one corner's texture coordinates stepped by the pad, one texture
// pixel per press, the whole part with the scale button. The value is always whole part plus
// fraction, the fraction kept in 0..1 so that the preview picture can be placed under the
// crosshair; 1 stays 1 (the right or lower edge of the picture) rather than becoming 0 of the
// next repetition.

#include <cstdint>

#include "app/AppState.h"

namespace kel {

struct TexelValue {
  double whole = 0;     // -32767..32767
  double fraction = 0;  // 0..1
  double step = 1;      // 1 / the picture's size in pixels
  double Value() const { return whole + fraction; }
};

struct TexelEditorState {
  TexelValue u, v;
  std::int32_t vertex = 0;
  std::int32_t group = 0;
};

// Splits a stored coordinate.
TexelValue TexelZerlegen(double t);

// One pad press: right/left move U, down/up move V (dx, dy of -1, 0, 1); `whole` with the
// scale button held.
void TexelSchritt(TexelEditorState& s, int dx, int dy, bool whole);

// Writes the values into the vertex (both copies) and marks its group for drawing again.
void TexelSchreiben(AppState& app, const TexelEditorState& s);

// Where the picture lies in the viewing area so that (U, V) is under the crosshair: its left
// and top in pixels.
struct TexelPlace {
  int left = 0, top = 0;
};
TexelPlace TexelBildLage(const TexelEditorState& s, int areaWidth, int areaHeight,
                         int pictureWidth, int pictureHeight);

}  // namespace kel
