#pragma once

// The camera looks at the pointer from the viewing direction, a horizontal distance and a
// height. While the camera button is held the sticks move the camera round the pointer; every
// motion ends with the camera update, which also turns the light and sets the up vector.

#include "app/AppState.h"

namespace kel {

// One camera step for passCode; passCode and cameraMode := 0. Nothing while an end request is
// pending.
void KameraBewegen(AppState& app);

// Recomputes camera position, pointer distance, light direction, parking world, up vector and
// (when groups are drawn sorted) the draw order.
void KameraNachfuehren(AppState& app);

// One degree of the roll back towards level, with the camera update; false when level.
bool RollTowardsLevel(AppState& app);

}  // namespace kel
