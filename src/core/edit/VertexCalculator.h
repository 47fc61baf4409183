#pragma once

// The vertex calculator ("Rechner"): rotation by whole degrees, scaling per axis and moving per
// axis of the vertices ticked in the vertex list, about the pointer, and new texture
// coordinates for them. Its settings are nine scroll-bar values kept between openings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

inline constexpr int kRotationStart = 180, kScaleStart = 100, kMoveStart = 12800;

struct CalculatorState {
  std::array<int, 3> rotation{kRotationStart, kRotationStart, kRotationStart};  // 0..360
  std::array<int, 3> scale{kScaleStart, kScaleStart, kScaleStart};              // 1..1000
  std::array<int, 3> move{kMoveStart, kMoveStart, kMoveStart};                  // 0..25600
  std::array<std::string, 2> texel{"0,0000", "0,0000"};                        // U, V or "*"
};

enum CalculatorCommand : int {
  kCalcRotate = 0,
  kCalcScale = 1,
  kCalcMove = 2,
  kCalcTexel = 3,
  kCalcClose = 4,
};

// The texts of the boxes for a bar value: "90°", "* 1,5", "+1,5".
std::string RotationText(int bar);
std::string ScaleText(int bar, char decimalSign);
std::string MoveText(int bar, char decimalSign);

// A typed text turned into a bar value; nothing when it is refused. `beep` tells whether the
// refusal beeps.
std::optional<int> RotationTyped(std::string_view text, bool& beep);
std::optional<int> ScaleTyped(std::string_view text, bool& beep);
std::optional<int> MoveTyped(std::string_view text, bool& beep);
// A texel box left: "*" stays, a number is shown with four decimals, anything else is 0.
std::string TexelTyped(std::string_view text, char decimalSign);

// What a command asks of the window afterwards.
struct CalculatorOutcome {
  bool hide = false;    // the calculator hides (the vertex list or the 3D view takes the focus)
  bool refreshLists = false;  // the vertex list and the triangle list refresh
  bool focusTexelU = false;   // both texel boxes held "*"
};

// Command k (0..4; any other index does nothing); `buttonFocused` for "Weg damit", which resets the settings only when it is pressed
// with its own focus.
CalculatorOutcome RechnerBefehl(AppState& app, CalculatorState& s, int k, bool buttonFocused);

}  // namespace kel
