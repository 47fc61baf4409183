#pragma once

#include <array>
#include <cstdint>

#include "model/Geometry.h"

namespace kel {

using Matrix4 = std::array<float, 16>;  // row-major, row vectors multiplied from the left

inline constexpr Matrix4 kIdentity4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The 3D pointer ("Zeiger"): where corners are placed and vertices are held.
struct PointerState {
  Vec3f renderPosition;   // where the pointer is drawn and the camera looks
  Vec3d exactPosition;    // unrounded position that motion accumulates into
  Vec3d position;         // snapped to the raster when it is on, always Round4
  Matrix4 world = kIdentity4;
  std::int16_t viewAngle = 111;  // viewing direction in whole degrees, 0..359 (360 can occur)
};

struct CameraState {
  Vec3f offset;        // (cos(viewAngle) * distance, height above the pointer, sin * distance)
  Vec3f eye{0, 2.5f, 0};
  Vec3d eyeExact{0, 2.5, 0};
  float distance = 2.5f;  // horizontal distance between camera and pointer
  Matrix4 view = kIdentity4;
  std::int16_t roll = 0;  // sideways tilt in whole degrees, -90..90
};

}  // namespace kel
