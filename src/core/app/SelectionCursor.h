#pragma once

#include <cstdint>

#include "model/Flag.h"
#include "model/Geometry.h"

namespace kel {

// The 3D selection box that follows the pointer.
struct SelectionCursor {
  Vec3d lower;               // centre - radii
  Flag windowShown = kClear;  // the vertex list was opened for the current selection
  Vec3d upper;               // centre + radii
  Flag verticesHeld = kClear;  // the ticked vertices are held at the pointer
  Flag noResize = kSet;        // clear during a pass in which a radius changed
  Flag changed = kClear;       // the selection or the held vertices changed
  Vec3d radii{0.35, 0.35, 0.35};
  Flag active = kClear;
  std::int32_t currentVertex = -1;  // the lowest selected vertex, -1 when none
  Vec3d centre;                     // the pointer position at the last update
  std::int32_t selectedCount = 0;
};

}  // namespace kel
