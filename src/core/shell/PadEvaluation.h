#pragma once

// The evaluation of one pad poll: the four stick axes become one direction code with a speed,
// the camera buttons and the held-object modifiers are read, and the direction pad and the
// command buttons are handed on to their routing. Reads app.shell.joy; the device itself is the
// platform's.

#include <cstdint>

#include "app/AppState.h"

namespace kel {

inline constexpr std::int32_t kDeadZone = 3500;         // below this the stick counts as centred
inline constexpr std::int32_t kFastDeflection = 16999;  // above: moves every pass
inline constexpr std::int32_t kFullDeflection = 32001;  // from here: the large step

// The stick axis that wins this pass: its deflection from the centre and its direction code.
struct StickChoice {
  std::int32_t v = 0;
  std::int32_t code = 0;
};

// Dead zone applied; the largest deflection wins, ties go to y over x, to the left stick over
// the right, and to z over rz. code 0 when all axes are centred.
StickChoice ChooseStickAxis(const JoyState& s);

enum class PadOutcome {
  kDone,            // evaluated (with or without effect)
  kFirstFailure,    // failed; the status line says so
  kRepeatedFailure  // failed twice in a row: the caller shows the box, running is cleared
};

// One evaluation of app.shell.joy (only while passCode is 0; the caller checks). Sets passCode,
// cameraMode and stepSize, and may run a direction-pad or button handler.
PadOutcome GamepadAbfragen(AppState& app);

bool LogicalPressed(const AppState& app, int logicalButton);

}  // namespace kel
