#pragma once

// The motion part of one pass of the main loop, after the pad was evaluated: a camera step
// while the camera button acts, else the roll returns towards level, else a pointer step when
// passCode asks for one.

#include "app/AppState.h"

namespace kel {

enum class PassMotion { kNone, kCamera, kLevelling, kPointer };

PassMotion MoveOnePass(AppState& app);

}  // namespace kel
