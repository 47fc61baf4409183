#pragma once

#include <cstdint>

#include "model/Flag.h"
#include "model/Geometry.h"

namespace kel {

// The box that marks the part of the picture to cut or copy. Its corners are offsets from its
// centre, so that moving the box moves only the centre.
struct CutBox {
  Vec3d minOffset{-1.1, -1.1, -1.1};
  Vec3d maxOffset{1.1, 1.1, 1.1};
  Flag followsPointer = kClear;  // the whole box moves with the pointer
  Flag faceHeld = kClear;        // the face heldFace is being dragged
  Flag active = kClear;
  std::int32_t heldFace = -1;    // 0 lower x, 1 upper x, 2 lower y, 3 upper y, 4 lower z, 5 upper z
  Vec3d centre;
};

}  // namespace kel
