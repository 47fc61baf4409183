/*
 * Drives the Ansicht, Farben, Raster and Gamepad windows one input at a time and checks where the
 * focus lands and what value a slider takes. A table row sets up the state: open window, focused
 * control, slider value, held buttons and pad direction. Then a button handler or one pad
 * evaluation runs on it. Results are read from the shared AppState, namely the active window and
 * the focus index recorded for it, and the slider is read from its widget. Each row gets its own
 * EditorWindows, so no row sees what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "EditorWindows.h"
#include "shell/Dispatch.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

// Through the real windows and the real routing: the window, its focused control, the buttons
// held and the pad's direction (or a command button) decide the control focused next or the
// value the focused slider takes.
struct Route {
  const char* what;
  const char* window;
  const char* control;  // focused at the start
  // Position among the controls of the same name, matched against their kelIndex property.
  int index;
  // Zero is a real start value, so a negative number has to mean that the slider is left alone.
  int startValue;  // of the focused slider; -1 leaves it
  // Logical button numbers; Hold looks up the physical button for each in the button map.
  std::vector<int> held;
  int hat;                         // the direction pad, or -1 with a command
  void (*command)(AppState&);      // a button handler
  const char* activeAfter;
  // Compared in every row. -1 is a real expectation here, as for going up from the first row of
  // Ansicht, and does not switch the check off.
  int focusAfter;
  int valueAfter = -1;  // of the slider focused at the start; -1 not checked
};

// Arms the pad first, as a centred pad would, so that the direction already held counts as a new
// press.
void Pad(AppState& app) {
  app.commands.padArmed = kSet;
  SteuerkreuzAuswerten(app);
}

// Scroll bars of a window share one object name, so the index property picks the right one. If
// none matches, the result is -1000, which no row expects, and the comparison fails instead of
// passing by chance.
int SliderValue(WindowPort* w, const char* control, int index) {
  auto* widget = dynamic_cast<QWidget*>(w);
  for (auto* s : widget->findChildren<QScrollBar*>(control))
    if (s->property("kelIndex").toInt() == index) return s->value();
  return -1000;
}

TEST(SettingsRoutes, FocusedControlPadAndHeldButtonsChooseTheNextControlOrValue) {
  // The far plane shows how values step. From 1024 left gives 1024 - 32 = 992, from the maximum
  // 8192 right gives the minimum 128, and with button 6 held the value stays 1024.
  const Route routes[] = {
      {"Ansicht: down from Weg damit", "Ansicht", "cmdCancel", 0, -1, {}, 18000, nullptr,
       "Ansicht", 0},
      {"Ansicht: up from the first row", "Ansicht", "HScroll1", 0, -1, {}, 0, nullptr, "Ansicht",
       -1},
      {"Ansicht: right toggles faces", "Ansicht", "HScroll1", 0, -1, {}, 9000, nullptr, "Ansicht",
       0, 0},
      {"Ansicht: far plane wraps", "Ansicht", "HScroll1", 7, 8192, {}, 9000, nullptr, "Ansicht",
       7, 128},
      {"Ansicht: far plane down by 32", "Ansicht", "HScroll1", 7, 1024, {}, 27000, nullptr,
       "Ansicht", 7, 992},
      {"Ansicht: button 6 moves instead", "Ansicht", "HScroll1", 7, 1024, {6}, 27000, nullptr,
       "Ansicht", 7, 1024},
      {"Ansicht: action on Farbeinstellungen", "Ansicht", "cmdClear", 0, -1, {}, -1,
       ButtonAktion, "Farben", -1},
      {"Ansicht: action on Gamepad-Belegung", "Ansicht", "cmdGamepad", 0, -1, {}, -1,
       ButtonAktion, "Gamepad", 10},
      {"Ansicht: discard goes to the menu", "Ansicht", "HScroll1", 3, -1, {}, -1,
       ButtonVerwerfen, "Menu", 2},
      {"Farben: up wraps the light column", "Farben", "HScroll1", 8, -1, {}, 0, nullptr, "Farben",
       15},
      {"Farben: button 5 to the next column", "Farben", "HScroll1", 10, -1, {5}, 9000, nullptr,
       "Farben", 18},
      {"Farben: button 7 by ten", "Farben", "HScroll1", 17, 100, {7}, 9000, nullptr, "Farben", 17,
       110},
      {"Farben: at the maximum to the minimum", "Farben", "HScroll1", 9, 1000, {}, 9000, nullptr,
       "Farben", 9, 0},
      {"Farben: discard closes to the menu", "Farben", "HScroll1", 9, -1, {}, -1,
       ButtonVerwerfen, "Menu", 2},
      {"Raster: up counts the digit up", "Raster", "txtDigit", 1, 9, {}, 0, nullptr, "Raster", 1,
       0},
      {"Raster: right from the last digit", "Raster", "txtDigit", 4, -1, {}, 9000, nullptr,
       "Raster", 5},
      {"Raster: left from the first digit", "Raster", "txtDigit", 0, -1, {}, 27000, nullptr,
       "Raster", 6},
      {"Raster: up on a button to the menu", "Raster", "cmdRaster", 0, -1, {}, 0, nullptr, "Menu",
       2},
      {"Gamepad: up from Weg damit", "Gamepad", "cmdCancel", 10, -1, {}, 0, nullptr, "Gamepad",
       8},
      {"Gamepad: button 5 to the other column", "Gamepad", "HScroll1", 2, -1, {5}, 9000, nullptr,
       "Gamepad", 6},
      {"Gamepad: right wraps the value", "Gamepad", "HScroll1", 2, 9, {}, 9000, nullptr,
       "Gamepad", 2, 0},
      {"Gamepad: left on a button to the other", "Gamepad", "cmdCancel", 11, -1, {}, 27000,
       nullptr, "Gamepad", 10},
      {"Gamepad: discard keeps the map", "Gamepad", "HScroll1", 3, -1, {}, -1, ButtonVerwerfen,
       "Menu", 2},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.what);
    EditorWindows e;
    // Leaves the menu's focus on button 2 before the window opens; the rows that discard expect to
    // come back to that button.
    e.registry->Find("Menu")->Focus("cmdMenu", 2);
    WindowPort* w = e.registry->Open(r.window);
    ASSERT_NE(w, nullptr);
    // Without this focus the handlers would act on another control and the row would test
    // something else.
    ASSERT_TRUE(w->Focus(r.control, r.index));
    ASSERT_EQ(e.app.activeWindow, r.window);
    // In Raster the focus sits on a txtDigit field while the number is held by the VScroll1 of the
    // same index, so both kinds of control count as having a value.
    const bool slider = std::string(r.control) == "HScroll1" || std::string(r.control) == "txtDigit";
    const char* sliderName = std::string(r.window) == "Raster" ? "VScroll1" : "HScroll1";
    if (r.startValue >= 0) w->SetValue(sliderName, r.index, r.startValue);
    for (int b : r.held) e.Hold(b);
    e.Hat(r.hat);
    if (r.command)
      r.command(e.app);
    else
      Pad(e.app);
    EXPECT_EQ(e.app.activeWindow, r.activeAfter);
    EXPECT_EQ(e.app.commands.Record(r.activeAfter).focusIndex, r.focusAfter);
    // Rows that leave the window give no valueAfter, so the slider is read only where the window
    // stays active.
    if (r.valueAfter >= 0 && slider) {
      EXPECT_EQ(SliderValue(w, sliderName, r.index), r.valueAfter);
    }
  }
}

}  // namespace
}  // namespace kel::test
