#pragma once

// The options of the shape generators ("ND-Optionen"): their ranges, the texts by value, the
// change of a row with its derived values and once-per-run notes, and the stepping of the
// direction pad. Also the glyph window's scale and reading-direction rows, which share them.

#include <string>

#include "app/AppState.h"

namespace kel {

inline constexpr int kOptionRows = 9;

int OptionMinimum(int row);
int OptionMaximum(const AppState& app, int row);  // row 2 follows the number of groups
// The text of a row for a value, as the options window shows it.
std::string OptionValueText(const AppState& app, int row, int value);

// Change of row i to a value: the text, the derived values (options 9 and 10, the top axis and
// sign, the corner choice of the chosen shape) and the notes of the status text. True when the
// new-triangle window must refresh its labels.
bool SetOption(AppState& app, int row, int value);
// The direction pad on a row: one step up or down, wrapping round at the ends.
bool StepOption(AppState& app, int row, int delta);
// Painting the options window: a side group beyond the last group becomes "erstellen".
void RepairSideGroupOption(AppState& app);
// Focus on a row: once per run a note when the texture options do not apply for lack of a
// texture.
void OptionRowFocused(AppState& app, int row);

// The glyph window: row 6 (scale, one pixel is value x 0.01 units) and row 7 (reading
// direction, option 3).
std::string GlyphScaleText(int value, char decimalSign = '.');
std::string GlyphScaleTooltip(int value, char decimalSign = '.');
std::string ReadingDirectionText(int value);

}  // namespace kel
