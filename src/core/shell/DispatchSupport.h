#pragma once

// What the command handlers share: finding windows by name, pressing and focusing their
// controls with the fallbacks for a window that is not open, and the modifier buttons.

#include <string>
#include <string_view>

#include "app/AppState.h"
#include "shell/WindowPort.h"

namespace kel::cmd {

// Thrown when a command names a window that is not open, or a control it does not have.
struct CommandFailure {
  std::string what;
};

bool Held(const AppState& app, int logicalButton);
// The number the user sees for a logical button (physical index + 1).
int ButtonNumber(const AppState& app, int logicalButton);
std::string ButtonText(const AppState& app, int logicalButton);

// The window when it is loaded, else nullptr.
WindowPort* Loaded(AppState& app, std::string_view window);
bool Visible(AppState& app, std::string_view window);
// The loaded window, or CommandFailure.
WindowPort& Need(AppState& app, std::string_view window);
// Opens (loading when needed) and shows the window, or CommandFailure when it is not built.
WindowPort& OpenWindow(AppState& app, std::string_view window);
void HideWindow(AppState& app, std::string_view window);
void CloseWindow(AppState& app, std::string_view window);

// Strict forms: the window must be open.
void Press(AppState& app, std::string_view window, std::string_view control, int index = 0);
void DoubleClick(AppState& app, std::string_view window, std::string_view control, int index = 0);
void Focus(AppState& app, std::string_view window, std::string_view control, int index = 0);

// With the fallback for a window that is not open: open it, focus the control and (for
// PressOrOpen) press it.
void PressOrOpen(AppState& app, std::string_view window, std::string_view control, int index = 0);
void FocusOrOpen(AppState& app, std::string_view window, std::string_view control, int index = 0);
// Open and press without focusing first ("open and press").
void OpenAndPress(AppState& app, std::string_view window, std::string_view control, int index = 0);

// The 3D view gets the focus.
void FocusView(AppState& app);
// The menu button with the menu's focus index gets the focus.
void FocusMenuButton(AppState& app);
std::int16_t RecordFocus(AppState& app, std::string_view window);

void Beep(AppState& app);

// A pending end request is withdrawn: statusText "abgebrochen".
void WithdrawEndRequest(AppState& app);

}  // namespace kel::cmd

namespace kel::cmd {
void Guarded(AppState& app, void (*body)(AppState&));
}  // namespace kel::cmd

namespace kel::cmd {
// Button 2 in the texel editor: it closes itself towards the triangle list.
void TexelClose(AppState& app);
}  // namespace kel::cmd
