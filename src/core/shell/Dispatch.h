#pragma once

// The six command buttons of the gamepad (logical 1, 2, 3, 4, 9, 10). Each press becomes exactly
// one command, chosen by the active window, its focus index, the editing state and the
// modifier buttons held with it; most commands press or focus a control of a tool window as a
// click would. Button 8 also brakes the pointer.

#include <cstdint>

#include "app/AppState.h"
#include "model/Flag.h"

namespace kel {

inline constexpr const char* kProgramFault =
    "Programmfehler aufgetreten! Tamo hat was übersehen...";

// One pass: the buttons in the order 2, 1, 3, 4, 9, 10, each armed again only after release, at
// most one command; then the brake. -1 when a command ran or the brake swallowed the pass.
Flag ButtonsAuswerten(AppState& app);

// The handlers, also called by the command frame of the main window. A failure inside ends the
// handler with the program-fault status and gives the 3D view the focus (unless it has it).
void ButtonAuswahl(AppState& app);      // 1
void ButtonAktion(AppState& app);       // 2
void ButtonVertexListe(AppState& app);  // 3
void ButtonVerwerfen(AppState& app);    // 4
void ButtonMenu(AppState& app);         // 9
void ButtonDreiecke(AppState& app);     // 10

// Fills app.shellHooks with the button dispatch, the direction pad and the held-object
// operations of this library.
void InstallCommandHooks(AppState& app);

}  // namespace kel
