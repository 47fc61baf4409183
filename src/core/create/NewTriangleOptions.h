#pragma once

// The options of the shape generators ("ND-Optionen"): their ranges, the texts by value, the
// change of a row with its derived values and once-per-run notes, and the stepping of the
// direction pad. Also the glyph window's scale and reading-direction rows, which share them.

#include <optional>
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
// Row 7 changes option 3 with its derived values; the row shows ReadingDirectionText.
void SetReadingDirection(AppState& app, int value);

// Row 0 of the glyph window: 33..255 a character code, 32 and below a bitmap of the folder
// "Reserven" (at most 32 of them are offered).
int GlyphRowMinimum(int bitmapCount);
// The bitmap of a row value, index into the sorted file list; none beyond the list.
std::optional<int> GlyphBitmapIndex(int value, int bitmapCount);
// "Zeichen:" + line break + "Chr(81)", or + "Bitmap".
std::string GlyphCharacterLabel(int value);
// The character table: row r shows the characters 33 + 16 r .. 48 + 16 r (up to 255), each
// followed by a blank; the row of a character code.
inline constexpr int kGlyphTableRows = 14;
std::string GlyphTableRowText(int row);
int GlyphTableRowOf(int value);

}  // namespace kel
