/*
 * Keeps the rules behind the window that assigns physical buttons to logical ones; slider row r
 * stands for entry r + 1 of app.shell.buttonMap. MappingSlidersOf copies the map into sliders,
 * GamepadFokus turns a press of the direction pad into a new focus or slider value and hands it
 * back without storing it, and ApplyButtonMap checks the sliders and writes them to the map.
 */
#include "shell/ButtonMapping.h"

#include <algorithm>

namespace kel {

namespace {

constexpr const char* kLabels[kMappedButtons] = {
    "Auswahl, Seiten der Ausschneidbox greifen",
    "OK, Ausführen, Bestätigen",
    "Vertex-Liste, +Skalieren=Halten",
    "Abbrechen, Verwerfen, Fenster schliessen",
    "+Joystick=Kamera, +Steuerkreuz=Fokus",
    "+Joystick=Rotieren, +Steuerkreuz=Fenster",
    "+Joystick=Skalieren, +Steuerkreuz= \"",  // the double quote is a ditto mark
    "+Joystick=Langsam, +Steuerkreuz=Schnell",
    "Menu-Aufruf",
    "Dreiecke auflisten"};

// The two columns from top to bottom, the button last.
constexpr std::array<int, 6> kRightColumn = {0, 1, 2, 3, 9, kGamepadApply};
constexpr std::array<int, 6> kLeftColumn = {4, 5, 6, 7, 8, kGamepadCancel};

// Adding n before the remainder keeps a step of -1 from going negative: from focus 0 in the right
// column, (0 - 1 + 6) % 6 is 5, the button at the bottom. A focus outside the column stays.
int StepInColumn(const std::array<int, 6>& column, int focus, int delta) {
  const auto it = std::find(column.begin(), column.end(), focus);
  if (it == column.end()) return focus;
  const int n = static_cast<int>(column.size());
  const int at = static_cast<int>(it - column.begin());
  return column[static_cast<std::size_t>((at + delta + n) % n)];
}

}  // namespace

const char* GamepadRowLabel(int row) {
  return row >= 0 && row < kMappedButtons ? kLabels[row] : "";
}

bool GamepadRowOnLeft(int row) { return row >= 4 && row <= 8; }

MappingSliders MappingSlidersOf(const AppState& app) {
  MappingSliders s{};
  // Clamped so that an entry outside 0..9 still gives a slider position; 12 shows as 9.
  for (int r = 0; r < kMappedButtons; ++r)
    s[static_cast<std::size_t>(r)] =
        std::clamp<int>(app.shell.buttonMap[static_cast<std::size_t>(r + 1)], 0, 9);
  return s;
}

std::optional<int> FirstDoubledRow(const MappingSliders& s) {
  for (int a = 0; a < kMappedButtons; ++a)
    for (int b = a + 1; b < kMappedButtons; ++b)
      if (s[static_cast<std::size_t>(a)] == s[static_cast<std::size_t>(b)]) return a;
  return std::nullopt;
}

std::optional<int> ApplyButtonMap(AppState& app, const MappingSliders& s) {
  // Checked before the first write, so a refused map stays whole.
  if (auto row = FirstDoubledRow(s)) return row;
  for (int r = 0; r < kMappedButtons; ++r)
    app.shell.buttonMap[static_cast<std::size_t>(r + 1)] =
        static_cast<std::int16_t>(s[static_cast<std::size_t>(r)]);
  // The button that pressed "Übernehmen" may now stand for another function: every button
  // acts again only after it was seen released.
  app.commands.armed.fill(kClear);
  return std::nullopt;
}

MappingFocusStep GamepadFokus(int f, HatDir d, int value, bool button5) {
  const bool onRow = f >= 0 && f < kMappedButtons;
  const auto& column = GamepadRowOnLeft(f) || f == kGamepadCancel ? kLeftColumn : kRightColumn;
  switch (d) {
    case HatDir::Up:
      return {StepInColumn(column, f, -1), {}};
    case HatDir::Down:
      return {StepInColumn(column, f, 1), {}};
    case HatDir::Right:
    case HatDir::Left:
      if (f == kGamepadCancel) return {kGamepadApply, {}};
      if (f == kGamepadApply) return {kGamepadCancel, {}};
      if (!onRow) return {f, {}};
      if (button5) {
        // Rows 0..3 face rows 4..7, four apart, so 2 goes to 6 and 6 back to 2; 8 and 9 swap with
        // each other.
        if (f <= 3) return {f + 4, {}};
        if (f <= 7) return {f - 4, {}};
        return {f == 8 ? 9 : 8, {}};
      }
      return {f, WrapValue(value, d == HatDir::Right ? 1 : -1, 0, 9)};
  }
  return {f, {}};
}

}  // namespace kel
