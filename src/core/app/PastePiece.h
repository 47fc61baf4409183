#pragma once

#include <cstdint>
#include <vector>

#include "model/Flag.h"
#include "model/Geometry.h"

namespace kel {

// The contents of a storage slot being placed into the picture.
struct PastePiece {
  Flag moved = kClear;           // the next move only records the pointer position
  Flag followsPointer = kClear;  // the piece is held at the pointer
  Flag active = kClear;
  std::int32_t slot = -1;        // storage slot, -1 none
  Vec3d centre;
  // Per group of the slot's picture, its triangles' corners in scene coordinates (three per
  // triangle), moved, turned and scaled with the piece.
  std::vector<std::vector<RenderVertex>> pieceGeometry;
};

}  // namespace kel
