#pragma once

#include <array>
#include <cstdint>

#include "model/Flag.h"
#include "model/Geometry.h"
#include "app/PointerState.h"

namespace kel {

// The flags of the main loop.
struct ShellState {
  Flag running = kClear;       // the main loop continues while set
  Flag endRequested = kClear;  // one request to end waits for its confirmation
  std::int32_t passCode = 9;   // what the current pass has to do; 0 nothing
  Flag gamepadActive = kClear;
  std::array<RotationMatrix, 6> rotationSteps{};  // +-1 degree about x, y, z
  Matrix4 parkingWorld = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -32767, -32767, -32767, 1};
};

}  // namespace kel
