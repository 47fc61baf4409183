#pragma once

#include <array>
#include <cstdint>

#include "model/Flag.h"
#include "model/Geometry.h"
#include "app/PointerState.h"
#include "shell/JoyState.h"

namespace kel {

// The flags of the main loop.
struct ShellState {
  Flag running = kClear;       // the main loop continues while set
  Flag endRequested = kClear;  // one request to end waits for its confirmation
  std::int32_t passCode = 9;   // what the current pass has to do; 0 nothing
  Flag gamepadActive = kClear;
  std::array<RotationMatrix, 6> rotationSteps{};  // +-1 degree about x, y, z
  Matrix4 parkingWorld = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -32767, -32767, -32767, 1};

  // The pad: the state read this pass and the mapping of the twelve logical buttons.
  JoyState joy;
  ButtonMap buttonMap = DefaultButtonMap();  // (settings file)
  Flag sticksCentred = kClear;  // all axes were centred and no deflection was used since
  Flag readError = kClear;      // the previous evaluation of the pad failed

  // Pointer and camera motion of the current pass.
  Flag cameraMode = kClear;     // this pass moves the camera, not the pointer
  double stepSize = 0;          // the pointer step of this pass
  double pointerDistance = 2.5; // pointer to camera, recomputed by every camera update
  Flag limitHit = kClear;       // a camera limit was hit; the next frame shows the alarm colour
  Vec3f upVector{0, 1, 0};      // up direction of the view transform
  Vec3d rememberedPosition;     // stored by "Position gemerkt"
  float lastCameraHeight = 2.5f;  // camera height at the previous camera update
};

}  // namespace kel
