/*
 * Gives the command handlers one way to reach windows and controls by name. Loaded is the tolerant
 * lookup and answers nullptr for a missing directory, an unknown name or an unloaded window; Need
 * and OpenWindow throw CommandFailure instead, and Check throws it when a control refuses. Hiding
 * and closing therefore accept an absent window, whereas pressing and focusing stop the handler at
 * the first step that can't be done.
 */
#include "shell/DispatchSupport.h"

#include "shell/FocusNavigation.h"
#include "shell/JoyState.h"

namespace kel::cmd {

bool Held(const AppState& app, int logicalButton) {
  return LogicalPressed(app.shell.joy, app.shell.buttonMap, logicalButton);
}

int ButtonNumber(const AppState& app, int logicalButton) {
  // The index is not checked here, so logicalButton must lie within the map. With the default map
  // button 10 reads entry 9 and shows 10.
  return app.shell.buttonMap[static_cast<std::size_t>(logicalButton)] + 1;
}

std::string ButtonText(const AppState& app, int logicalButton) {
  return std::to_string(ButtonNumber(app, logicalButton));
}

WindowPort* Loaded(AppState& app, std::string_view window) {
  WindowDirectory* d = app.commands.windows;
  WindowPort* w = d ? d->Find(window) : nullptr;
  return w && w->IsLoaded() ? w : nullptr;
}

bool Visible(AppState& app, std::string_view window) {
  WindowPort* w = Loaded(app, window);
  return w && w->IsVisible();
}

WindowPort& Need(AppState& app, std::string_view window) {
  WindowPort* w = Loaded(app, window);
  if (!w) throw CommandFailure{std::string(window) + " ist nicht geladen"};
  return *w;
}

WindowPort& OpenWindow(AppState& app, std::string_view window) {
  WindowDirectory* d = app.commands.windows;
  WindowPort* w = d ? d->Open(window) : nullptr;
  if (!w) throw CommandFailure{std::string(window) + " gibt es nicht"};
  return *w;
}

void HideWindow(AppState& app, std::string_view window) {
  if (WindowPort* w = Loaded(app, window)) w->Hide();
}

void CloseWindow(AppState& app, std::string_view window) {
  if (WindowPort* w = Loaded(app, window)) w->Close();
}

static void Check(bool ok, std::string_view window, std::string_view control) {
  if (!ok) throw CommandFailure{std::string(window) + "." + std::string(control)};
}

void Press(AppState& app, std::string_view window, std::string_view control, int index) {
  Check(Need(app, window).Press(control, index), window, control);
}

void DoubleClick(AppState& app, std::string_view window, std::string_view control, int index) {
  Check(Need(app, window).DoubleClick(control, index), window, control);
}

void Focus(AppState& app, std::string_view window, std::string_view control, int index) {
  Check(Need(app, window).Focus(control, index), window, control);
}

void PressOrOpen(AppState& app, std::string_view window, std::string_view control, int index) {
  // A loaded window is pressed as it is, hidden or not; only one that had to be opened gets the
  // focus on the control first.
  if (WindowPort* w = Loaded(app, window)) {
    Check(w->Press(control, index), window, control);
    return;
  }
  WindowPort& w = OpenWindow(app, window);
  Check(w.Focus(control, index), window, control);
  Check(w.Press(control, index), window, control);
}

void FocusOrOpen(AppState& app, std::string_view window, std::string_view control, int index) {
  WindowPort* w = Loaded(app, window);
  // OpenWindow throws rather than returning null, so w can be used without another test.
  if (!w) w = &OpenWindow(app, window);
  Check(w->Focus(control, index), window, control);
}

void OpenAndPress(AppState& app, std::string_view window, std::string_view control, int index) {
  WindowPort* w = Loaded(app, window);
  if (!w) w = &OpenWindow(app, window);
  Check(w->Press(control, index), window, control);
}

void FocusView(AppState& app) {
  // Without a registered main window the focus handler runs directly, so its changes to the state
  // still happen.
  if (WindowDirectory* d = app.commands.windows; d && d->Find("Bild")) {
    d->FocusView();
  } else {
    ViewGotFocus(app);
  }
}

std::int16_t RecordFocus(AppState& app, std::string_view window) {
  return app.commands.Record(window).focusIndex;
}

void FocusMenuButton(AppState& app) {
  const int k = RecordFocus(app, "Menu");
  // An index outside 0 to 10 falls back to the first menu button.
  Focus(app, "Menu", "cmdMenu", k >= 0 && k <= 10 ? k : 0);
}

void Beep(AppState& app) {
  app.reporter->Beep();
}

void WithdrawEndRequest(AppState& app) {
  // Without a pending request the status line keeps its text.
  if (!IsSet(app.shell.endRequested)) return;
  app.shell.endRequested = kClear;
  SetStatus(app, "abgebrochen");
}

}  // namespace kel::cmd
