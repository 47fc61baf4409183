/*
 * Routes the direction pad to the window that has the focus. SteuerkreuzAuswerten reads the hat,
 * acts only while padArmed is set and calls the active window's BewegeFokus; if that throws,
 * Recover brings up something usable instead. MainBewegeFokus is the table for the main window,
 * where held buttons 5, 6 and 7 change what a direction means. Two fields tie this together:
 * activeWindow picks the target and passCode requests a pass.
 */
#include "shell/FocusNavigation.h"

#include <array>
#include <string>

#include "shell/DispatchSupport.h"
#include "shell/SelectionOps.h"

namespace kel {

using namespace cmd;

namespace {

constexpr std::array<std::string_view, 21> kWindowNames = {
    "Bild",           "Menu",          "Neues Dreieck",    "ND-Optionen", "Zeichen",
    "Dreiecks-Liste", "Alle Dreiecke", "Vertex-Liste",     "Rechner",     "Texel",
    "Gruppen",        "Übersicht",     "Materialsammlung", "Textur",      "Ablage",
    "Datei",          "Bearbeiten",    "Ansicht",          "Farben",      "Raster",
    "Gamepad"};

// After a failed BewegeFokus: put the user back into a window that works.
void Recover(AppState& app) {
  const std::string& a = app.activeWindow;
  if (a == "Datei") {
    FocusOrOpen(app, "Datei", "cmdDatei", 0);
  } else if (a == "Vertex-Liste") {
    FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 0);
  } else if (a == "Ablage") {
    // The two windows replace each other: with active corners the new-triangle window stays,
    // otherwise the storage window. The one that stays gets the focus before the other is closed.
    if (IsSet(app.newTriangle.cornersActive)) {
      FocusOrOpen(app, "Neues Dreieck", "txtXPos", 1);
      CloseWindow(app, "Ablage");
    } else {
      FocusOrOpen(app, "Ablage", "cmdAblage", 0);
      CloseWindow(app, "Neues Dreieck");
    }
  } else if (a == "Farben") {
    OpenWindow(app, "Farben");
  } else if (a == "Textur") {
    // Focus throws for a window that is not loaded, so Gruppen is opened before its text field is
    // addressed.
    OpenWindow(app, "Gruppen");
    HideWindow(app, "Textur");
    Focus(app, "Gruppen", "txtTexturfile");
    Beep(app);
  } else if (a == "Texel") {
    FocusOrOpen(app, "Texel", "Picture1");
  } else {
    FocusView(app);
  }
}

}  // namespace

bool IsWindowName(std::string_view name) {
  for (auto n : kWindowNames)
    if (n == name) return true;
  return false;
}

Flag SteuerkreuzAuswerten(AppState& app) {
  const std::int32_t hat = app.shell.joy.pov[0];
  // A centred hat may arrive as -1 or with 65535 in the low word; either one re-arms the pad for
  // the next press.
  if (hat == -1 || (hat & 0xFFFF) == 0xFFFF) {
    app.commands.padArmed = kSet;
    return kClear;
  }
  if (!IsSet(app.commands.padArmed)) return kClear;
  try {
    if (!IsWindowName(app.activeWindow)) {
      FocusView(app);
    } else {
      Need(app, app.activeWindow).BewegeFokus();
    }
  } catch (...) {
    // Recover can change activeWindow, for example to "Bild" through FocusView, so the name for
    // the status text is copied first.
    const std::string named = app.activeWindow;
    // A failure during recovery is swallowed so that the original one still gets reported.
    try {
      Recover(app);
    } catch (...) {
    }
    SetStatus(app, "Fehler bei POV-Abfrage " + named + " --- " + std::to_string(hat));
    if (app.shell.passCode == 0) app.shell.passCode = 9;
    return kSet;
  }
  // A held direction acts once, because the pad stays disarmed until the hat is centred. With
  // button 8 held it stays armed and repeats on each pass.
  if (!Held(app, 8)) app.commands.padArmed = kClear;
  // Code 9 matches no movement in the pointer step, so the pass runs without shifting the pointer.
  // A code the window already set is kept.
  if (app.shell.passCode == 0) app.shell.passCode = 9;
  return kSet;
}

void ViewGotFocus(AppState& app) {
  HideWindow(app, "Raster");
  // The texel editor holds on to its place: it comes to the front and activeWindow stays "Texel",
  // so no window below is closed.
  if (app.activeWindow == "Texel") {
    if (WindowPort* t = Loaded(app, "Texel")) t->BringToFront();
    return;
  }
  for (auto w : {"Materialsammlung", "Datei", "Ansicht", "Textur", "Gamepad"}) CloseWindow(app, w);
  app.activeWindow = "Bild";
  app.shell.passCode = 9;
  app.commands.Record("Bild").focusIndex = 0;
}

void MainBewegeFokus(AppState& app, MainFrame& frame) {
  const int hat = app.shell.joy.pov[0];
  const bool b5 = Held(app, 5), b6 = Held(app, 6), b7 = Held(app, 7);
  const bool pieceAtPointer = IsSet(app.piece.active) && IsSet(app.piece.followsPointer);
  const bool held = IsSet(app.cursor.verticesHeld);
  const bool triangles = app.picture.triangleCount() > 0;
  const bool newVisible = Visible(app, "Neues Dreieck");
  const bool storageVisible = Visible(app, "Ablage");
  const int ndFocus = RecordFocus(app, "Neues Dreieck");
  auto focusNew = [&](int k) {
    // The new-triangle window's order: txtGruppe (0), the position fields (1), cmdNeuDreieck
    // 0..5 (2..7).
    if (k == 0)
      Focus(app, "Neues Dreieck", "txtGruppe");
    else if (k == 1)
      Focus(app, "Neues Dreieck", "txtXPos", 1);
    else
      Focus(app, "Neues Dreieck", "cmdNeuDreieck", k - 2);
  };
  const int sw = frame.ScreenWidth(), sh = frame.ScreenHeight();
  switch (hat) {
    case 0:
      // The order of the tests decides: with button 7 a piece at the pointer goes before held
      // vertices, and button 6 resizes only while 7 is released.
      if (b7 && pieceAtPointer) {
        app.shell.passCode = 16;
      } else if (b7 && held) {
        FesthaltenSkalierenAlle(app, 1.005);
      } else if (b6 && !b7) {
        if (frame.IsMaximised())
          frame.Restore();
        else if (frame.Height() > sh / 5)
          frame.Resize(frame.Width(), frame.Height() - 120);
      } else {
        OpenWindow(app, "Menu");
        FocusMenuButton(app);
      }
      break;
    case 9000:
      if (b6) {
        if (!frame.IsMaximised() && !frame.IsMinimised()) {
          // From this width on the window is maximised instead of growing by another 120. On a
          // screen 15000 wide the limit is 12000 + 135 = 12135.
          if (frame.Width() >= sw * 4 / 5 + 135)
            frame.Maximise();
          else
            frame.Resize(frame.Width() + 120, frame.Height());
        }
      } else if (b5 && triangles) {
        OpenWindow(app, "Dreiecks-Liste");
      } else if (newVisible && !storageVisible) {
        // Right walks the index from 0 up to 7 and then back to 0.
        focusNew(ndFocus == 0 ? 1 : ndFocus == 7 ? 0 : ndFocus + 1);
      } else if (triangles) {
        OpenWindow(app, "Dreiecks-Liste");
      }
      break;
    case 18000:
      if (b6) {
        if (!frame.IsMaximised() && !frame.IsMinimised()) {
          if (frame.Height() > sh * 4 / 5 + 90)
            frame.Maximise();
          else
            frame.Resize(frame.Width(), frame.Height() + 120);
        }
      } else if (IsSet(app.cutBox.active)) {
        // An active cut box claims Down before pieces, held vertices and the new-triangle window
        // are considered.
        FocusOrOpen(app, "Ablage", "cmdAblage", 0);
      } else if (IsSet(app.piece.active)) {
        if (b7 && pieceAtPointer)
          app.shell.passCode = 17;
        else
          FocusOrOpen(app, "Ablage", "cmdAblage", 4);
      } else if (b7 && held) {
        FesthaltenSkalierenAlle(app, 0.995);
      } else if (IsSet(app.newTriangle.cornersActive)) {
        // A negative index falls back to the position field; any other index is focused again
        // unchanged.
        focusNew(ndFocus < 0 ? 1 : ndFocus);
      } else if (b5) {
        CloseWindow(app, "Neues Dreieck");
        FocusOrOpen(app, "Ablage", "cmdAblage", 6);
      } else {
        CloseWindow(app, "Ablage");
        FocusOrOpen(app, "Neues Dreieck", "txtXPos", 1);
      }
      break;
    case 27000:
      if (b5) {
        FocusOrOpen(app, "Gruppen", "txtGruppName");
      } else if (b6) {
        if (frame.IsMaximised())
          frame.Restore();
        else if (frame.Width() - 120 >= sw / 5)  // no step below one fifth of the screen
          frame.Resize(frame.Width() - 120, frame.Height());
      } else if (newVisible && !storageVisible) {
        // The reverse of the cycle for Right: 0 jumps to 7, and from there it walks down to 0.
        focusNew(ndFocus == 1 ? 0 : ndFocus == 0 ? 7 : ndFocus == 2 ? 1 : ndFocus - 1);
      }
      break;
    // Diagonals such as 4500 end here and change nothing.
    default:
      break;
  }
}

}  // namespace kel
