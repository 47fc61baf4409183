/*
 * Checks how the active window, its focus index and the held buttons together decide where a
 * button or the pad leads, mostly between the view, the menu and the file window. Table rows set
 * up fresh windows, run one handler or one pad evaluation, and compare the active window, the
 * focus index recorded for it and, where given, the status text. A second test follows the file
 * window through several steps in a row.
 */
#include <gtest/gtest.h>

#include "EditorWindows.h"
#include "shell/Dispatch.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

// Through the real windows: the active window, its focus index and the modifiers decide which
// control gets the focus next.
struct Route {
  const char* what;
  const char* active;
  // Applied when the start window is "Menu" or "Datei"; rows that start in "Bild" do not use it.
  int focus;
  std::vector<int> held;
  void (*command)(AppState&);  // a button handler, or nullptr for the pad
  int hat;
  const char* activeAfter;
  int focusAfter;  // -99: not checked
  // Left out, the status text is not checked.
  const char* status = nullptr;
};

void Pad(AppState& app) {
  // Without this the evaluation could take the direction as still held from before and do nothing.
  app.commands.padArmed = kSet;
  SteuerkreuzAuswerten(app);
}

TEST(RoutingThroughRealWindows, WindowFocusAndModifiersChooseTheControl) {
  // Held buttons change what a handler does: ButtonMenu alone opens the menu from the view, but
  // with button 6 held it undoes and the view stays active.
  const Route routes[] = {
      {"menu button from the view", "Bild", 0, {}, ButtonMenu, -1, "Menu", 0},
      {"menu button in the menu goes back", "Menu", 3, {}, ButtonMenu, -1, "Bild", 0},
      {"action on Datei opens the file window", "Menu", 0, {}, ButtonAktion, -1, "Datei", 0},
      {"discard in the menu focuses Ende", "Menu", 4, {}, ButtonVerwerfen, -1, "Menu", 10},
      {"discard on Ende goes to the view", "Menu", 10, {}, ButtonVerwerfen, -1, "Bild", 0},
      {"pad up in the view opens the menu", "Bild", 0, {}, nullptr, 0, "Menu", -99},
      {"pad left in the menu wraps", "Menu", 0, {}, nullptr, 27000, "Menu", 10},
      {"pad down in the menu goes to the view", "Menu", 5, {}, nullptr, 18000, "Bild", 0},
      {"button 3 in the menu opens the vertex list", "Menu", 0, {}, ButtonVertexListe, -1,
       "Vertex-Liste", 0},
      {"undo from the view with button 6",
       "Bild",
       0,
       {6},
       ButtonMenu,
       -1,
       "Bild",
       0,
       "Es gibt kein Bild mehr vor diesem"},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.what);
    EditorWindows e;
    if (std::string(r.active) == "Menu") e.registry->Find("Menu")->Focus("cmdMenu", r.focus);
    if (std::string(r.active) == "Datei") e.registry->Open("Datei")->Focus("cmdDatei", r.focus);
    // Rows for "Bild" need no set-up, because EditorWindows ends its constructor with the focus on
    // the view. This check catches a start window that was not reached.
    ASSERT_EQ(e.app.activeWindow, r.active);
    // Buttons and pad have to be set before the handler runs, since it reads them from the
    // joystick state.
    for (int b : r.held) e.Hold(b);
    e.Hat(r.hat);
    if (r.command)
      r.command(e.app);
    else
      Pad(e.app);
    EXPECT_EQ(e.app.activeWindow, r.activeAfter);
    if (r.focusAfter != -99) {
      EXPECT_EQ(e.app.commands.Record(r.activeAfter).focusIndex, r.focusAfter);
    }
    if (r.status) {
      EXPECT_EQ(e.app.statusText, r.status);
    }
  }
}

TEST(RoutingThroughRealWindows, FileWindowPadAndDiscard) {
  EditorWindows e;
  WindowPort* w = e.registry->Open("Datei");
  w->Focus("cmdDatei", 6);
  e.Hat(18000);
  Pad(e.app);
  EXPECT_EQ(w->FocusIndex(), 0) << "after button 6 comes button 0";
  ButtonAktion(e.app);  // "Neues 3d-Bild" on an empty picture
  EXPECT_EQ(e.app.activeWindow, "Bild");
  EXPECT_FALSE(w->IsLoaded());
  // The previous action unloaded the window, so it is opened again and the pointer taken anew.
  w = e.registry->Open("Datei");
  w->Focus("cmdDatei", 2);
  // Discards from button 2, so the window must close without the focus being on its first button.
  ButtonVerwerfen(e.app);
  EXPECT_FALSE(w->IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

}  // namespace
}  // namespace kel::test
