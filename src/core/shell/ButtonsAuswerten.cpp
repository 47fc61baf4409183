/*
 * Turns the state of the buttons into at most one command per pass. ButtonsAuswerten goes through
 * the command buttons in a fixed order and runs the handler of the first one that is held and
 * armed; a button is armed again when a pass finds it released. Without a command, button 8 may
 * act as a brake. kSet means that a command ran or the brake holds this pass back.
 * InstallCommandHooks enters these functions in the application's hooks.
 */
#include <utility>

#include "shell/Dispatch.h"
#include "shell/DispatchSupport.h"
#include "shell/FocusNavigation.h"
#include "shell/SelectionOps.h"

namespace kel {

using namespace cmd;

namespace {

void RunHandler(AppState& app, int button) {
  switch (button) {
    case 1:
      ButtonAuswahl(app);
      break;
    case 2:
      ButtonAktion(app);
      break;
    case 3:
      ButtonVertexListe(app);
      break;
    case 4:
      ButtonVerwerfen(app);
      break;
    case 9:
      ButtonMenu(app);
      break;
    case 10:
      ButtonDreiecke(app);
      break;
    default:
      break;
  }
}

}  // namespace

namespace cmd {
// Runs a handler body; a failure inside ends it with the program-fault status.
void Guarded(AppState& app, void (*body)(AppState&)) {
  try {
    body(app);
  } catch (...) {
    SetStatus(app, kProgramFault);
    // Returning to the view can fail as well; that second failure is swallowed so that it does not
    // reach the caller.
    try {
      if (app.activeWindow != "Bild") FocusView(app);
    } catch (...) {
    }
  }
}
}  // namespace cmd

Flag ButtonsAuswerten(AppState& app) {
  static constexpr int kOrder[] = {2, 1, 3, 4, 9, 10};
  CommandState& st = app.commands;
  for (int n : kOrder) {
    if (!Held(app, n)) {
      st.armed[static_cast<std::size_t>(n)] = kSet;
      continue;
    }
    // A button still held from its last command is passed over and does not block those after it.
    if (!IsSet(st.armed[static_cast<std::size_t>(n)])) continue;
    // Cleared before the handler runs, so one press gives one command however the handler ends.
    st.armed[static_cast<std::size_t>(n)] = kClear;
    RunHandler(app, n);
    // A code set by the handler is kept; 9 is filled in just for 0, and not when button 2 has
    // requested the end.
    if (app.shell.passCode == 0 && !(n == 2 && IsSet(app.shell.endRequested)))
      app.shell.passCode = 9;
    return kSet;
  }

  // The brake: with button 8 held the pointer and the camera move on one pass in 21.
  if (Held(app, 8)) {
    // The first pass after arming goes through at once. Then the counter gives kSet for 1..19,
    // kClear at 20, and the next pass wraps it to 0 with kSet again.
    if (IsSet(st.armed[8])) {
      st.armed[8] = kClear;
      return kClear;
    }
    if (++st.brakeCounter > 20) st.brakeCounter = 0;
    if (st.brakeCounter < 20) return kSet;
    return kClear;
  }
  st.brakeCounter = 0;
  st.armed[8] = kSet;
  return kClear;
}

void InstallCommandHooks(AppState& app) {
  ShellHooks& h = app.shellHooks;
  h.steuerkreuzAuswerten = [](AppState& a) { return IsSet(SteuerkreuzAuswerten(a)); };
  h.buttonsAuswerten = [](AppState& a) { return IsSet(ButtonsAuswerten(a)); };
  h.festhaltenSkalieren = FesthaltenSkalieren;
  h.festhaltenDrehen = FesthaltenDrehen;
  h.auswahlRadiusAendern = AuswahlRadiusAendern;
  h.auswahlAktualisieren = AuswahlAktualisieren;
  h.ausschnittBewegen = [](AppState& a) { return IsSet(AusschnittBewegen(a)); };
  h.begrenzungAnpassen = BegrenzungAnpassen;
  h.piecePlaced = [](const AppState& a) { return IsSet(a.piece.active); };
  h.pieceAtPointer = [](const AppState& a) {
    return IsSet(a.piece.active) && IsSet(a.piece.followsPointer);
  };
  h.markPieceMoved = [](AppState& a) { a.piece.moved = kSet; };
  h.cutBoxActive = [](const AppState& a) { return IsSet(a.cutBox.active); };
}

}  // namespace kel
