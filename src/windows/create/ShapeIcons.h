#pragma once

// The seven shape icons of the new-triangle window, drawn here rather than loaded: the single
// triangle, polygon, sphere, ring, grid, star and glyph. They also serve as mouse pointer.

#include <QPixmap>

namespace kel {

// Icon of shape 0..6, size x size pixels.
QPixmap ShapeIcon(int shape, int size = 32);

}  // namespace kel
