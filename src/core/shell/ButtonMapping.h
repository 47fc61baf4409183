#pragma once

// The gamepad window ("Gamepad"): the physical button of each of the logical buttons 1..10 (the
// stick presses 11 and 12 are not mapped here), the rows' labels and sides, the check of
// "Übernehmen" and the direction pad's table.

#include <array>
#include <optional>

#include "app/AppState.h"
#include "shell/PadSteps.h"

namespace kel {

inline constexpr int kMappedButtons = 10;  // rows 0..9: logical buttons 1..10
// Focus indices of the buttons (the rows are 0..9).
inline constexpr int kGamepadCancel = 10;  // "Weg damit"
inline constexpr int kGamepadApply = 11;   // "Übernehmen"

// Physical button index 0..9 per row.
using MappingSliders = std::array<int, kMappedButtons>;

const char* GamepadRowLabel(int row);
// Rows 4..8 stand on the left of the pad's picture, the others on the right.
bool GamepadRowOnLeft(int row);

// The sliders showing the current map.
MappingSliders MappingSlidersOf(const AppState& app);
// The first slider of the first pair that holds the same value (0 against 1..9, then 1
// against 2..9, ...); nothing when all differ.
std::optional<int> FirstDoubledRow(const MappingSliders& sliders);
// "Übernehmen": the map of logical buttons 1..10 takes the sliders unless two hold the same
// button; then the row to focus comes back and nothing changes. A new map disarms every button
// until it is released.
std::optional<int> ApplyButtonMap(AppState& app, const MappingSliders& sliders);

// One press of the direction pad: where the focus goes, or the focused slider's new value.
// Two columns, each walked round: right 0, 1, 2, 3, 9, "Übernehmen"; left 4..8, "Weg damit";
// with button 5 held left and right go to the same row of the other column.
struct MappingFocusStep {
  int focus;
  std::optional<int> value;
};
MappingFocusStep GamepadFokus(int focus, HatDir d, int sliderValue, bool button5);

}  // namespace kel
