/*
 * Carries out the action button by looking at the active window's name and the number of its
 * focused control, and passing the press on as a button press, a double click, a focus change or a
 * named call. Body reads both once and picks the branch; the 3D view and the new-triangle window
 * share AktionImBild, where held vertices, a piece or a cut box take precedence over the window
 * itself. Focus numbers without a branch do nothing. Named calls that report failure are turned
 * into a CommandFailure.
 */
#include "shell/Dispatch.h"
#include "shell/DispatchSupport.h"

namespace kel {

using namespace cmd;

namespace {

// "Bild" and "Neues Dreieck": held vertices, the piece, the cut box and the new-triangle window
// come first, in this order.
void AktionImBild(AppState& app) {
  if (IsSet(app.cursor.verticesHeld)) {
    if (WindowPort* list = Loaded(app, "Vertex-Liste")) {
      // A loaded list is pressed at once and the focus returns to the view. Otherwise the list is
      // only opened with the focus on that button, and no press is made here.
      if (!list->Press("cmdAuswahl", 2)) throw CommandFailure{"cmdAuswahl"};
      FocusView(app);
    } else {
      FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 2);
    }
  } else if (IsSet(app.piece.active)) {
    PressOrOpen(app, "Ablage", "cmdAblage", 4);
  } else if (IsSet(app.cutBox.active)) {
    PressOrOpen(app, "Ablage", "cmdAblage", 0);
  } else if (Visible(app, "Neues Dreieck")) {
    // Focus 0 is the group field and 1 inserts a corner; from 2 on the number maps to a button, so
    // focus 3 presses button 1.
    const int k = RecordFocus(app, "Neues Dreieck");
    if (k == 0)
      DoubleClick(app, "Neues Dreieck", "txtGruppe");
    else if (k == 1) {
      if (!Need(app, "Neues Dreieck").Invoke("EckeEinsetzen"))
        throw CommandFailure{"EckeEinsetzen"};
    } else if (k >= 2)
      Press(app, "Neues Dreieck", "cmdNeuDreieck", k - 2);
  } else {
    FocusOrOpen(app, "Neues Dreieck", "txtXPos", 1);
  }
}

void TexelSchliessen(AppState& app) {
  CloseWindow(app, "Texel");
  app.activeWindow = "niemand";
  // The cmdTexel buttons count from 1, so a corner of 0 falls back to the first.
  if (app.texelCorner == 0) app.texelCorner = 1;
  FocusOrOpen(app, "Dreiecks-Liste", "cmdTexel", app.texelCorner);
}

void Body(AppState& app) {
  // Copied, because the branches can change app.activeWindow while they run.
  const std::string w = app.activeWindow;
  const int k = RecordFocus(app, w);
  if (w == "Menu") {
    if (Visible(app, "Menu")) Press(app, "Menu", "cmdMenu", k);
  } else if (w == "Raster") {
    // Focus numbers 0 to 4 have no button; 5 is button 0.
    if (Visible(app, "Raster") && k > 4) Press(app, "Raster", "cmdRaster", k - 5);
  } else if (w == "Gruppen") {
    if (!Visible(app, "Gruppen")) return;
    if (k == 1)
      DoubleClick(app, w, "txtTexturfile");
    else if (k >= 2 && k <= 6)
      Press(app, w, "picMaterialA", 0);
    else if (k == 8)
      Press(app, w, "cmdGAction");
    else if (k >= 9)
      Press(app, w, "cmdGruppen", k - 9);
  } else if (w == "Materialsammlung") {
    if (k > 999)
      Press(app, w, "cmdKopieren");
    else if (!Need(app, w).Invoke("MatÜbernehmen"))
      throw CommandFailure{"MatÜbernehmen"};
  } else if (w == "Textur") {
    DoubleClick(app, w, "List1");
  } else if (w == "Dreiecks-Liste") {
    switch (k) {
      case -1:
        Press(app, w, "cmdDÜbersicht");
        break;
      case 0:
        Focus(app, w, "txtDNummer");
        break;
      case 1:
        DoubleClick(app, w, "txtGruppName");
        break;
      case 2:
        DoubleClick(app, w, "txtSichtbar");
        break;
      case 20:
        DoubleClick(app, w, "txtGelöscht");
        break;
      case 3:
        Press(app, w, "cmdUmdrehen");
        break;
      case 4:
        Press(app, w, "cmdTeilen");
        break;
      case 5:
      case 8:
      case 11:
        // The controls 5 to 13 run corner by corner in threes: 5, 6, 7 belong to corner 1, 8, 9,
        // 10 to corner 2, and 11, 12, 13 to corner 3. So k = 11 gives (11 - 5) / 3 + 1 = 3.
        Press(app, w, "cmdGeheZu", (k - 5) / 3 + 1);
        break;
      case 6:
      case 9:
      case 12:
        Press(app, w, "cmdGegenüber", (k - 6) / 3 + 1);
        break;
      case 7:
      case 10:
      case 13:
        Press(app, w, "cmdTexel", (k - 7) / 3 + 1);
        break;
      case 14:
        Press(app, w, "cmdAuswählen");
        break;
      case 15:
        DoubleClick(app, w, "List1");
        break;
      default:
        break;
    }
  } else if (w == "Vertex-Liste") {
    if (k >= 0 && k <= 8) {
      Press(app, w, "cmdAuswahl", k);
    } else if (k >= 11) {
      // From 11 on the focus is on a row, and k = 11 is row 1. The press toggles the check mark of
      // the vertex the list reports, then selects the row again.
      WindowPort& list = Need(app, w);
      const int v = list.Query("gewählterVIndex");
      app.listChosenVertex = v;
      // Vertices are numbered from 1, so 0 or a number past the end changes no mark, though the
      // list is still refreshed.
      if (v >= 1 && v <= app.picture.vertexCount()) {
        Flag& checked = app.picture.vertices[static_cast<std::size_t>(v)].checked;
        checked = ToFlag(!IsSet(checked));
      }
      list.Beschriften();
      list.Invoke("SelectRow", k - 10);
    }
  } else if (w == "Ansicht") {
    // Negative numbers name single buttons here; any other focus, -1 included, presses cmdCancel.
    if (k == -2)
      Press(app, w, "cmdClear");
    else if (k == -3)
      Press(app, w, "cmdGamepad");
    else
      Press(app, w, "cmdCancel");
  } else if (w == "Farben") {
    if (k == -2)
      Press(app, w, "cmdClear");
    else
      Press(app, w, "cmdCancel");
  } else if (w == "Datei") {
    if (k >= 0 && k <= 6)
      Press(app, w, "cmdDatei", k);
    else if (k == 8) {
      if (!Need(app, w).Invoke("SendEnter")) throw CommandFailure{"Text1"};
    } else if (k >= 10)
      DoubleClick(app, w, "List1");
  } else if (w == "Texel") {
    TexelSchliessen(app);
  } else if (w == "Ablage") {
    // Only 0 to 6 press a button. Focus 7 to 998 merely moves to button 4, and from 999 on the
    // list entry is double-clicked.
    if (k >= 0 && k <= 6)
      Press(app, w, "cmdAblage", k);
    else if (k >= 7 && k <= 998)
      Focus(app, w, "cmdAblage", 4);
    else if (k >= 999)
      DoubleClick(app, w, "List1");
  } else if (w == "Bearbeiten") {
    if (k >= 0) Press(app, w, "cmdEdit", k);
  } else if (w == "Rechner") {
    if (k > 8) Press(app, w, "cmdRechner", k - 9);
  } else if (w == "ND-Optionen") {
    Press(app, w, "cmdCancel");
  } else if (w == "Übersicht") {
    DoubleClick(app, w, "ListView1", k);
  } else if (w == "Alle Dreiecke") {
    if (k == -1) {
      if (!Need(app, w).Invoke("ToggleCheck")) throw CommandFailure{"ListView1"};
    } else {
      Press(app, w, "cmdDInfo", k);
    }
  } else if (w == "Zeichen") {
    if (k == 100) {
      // The new-triangle window takes the focus before this one is hidden.
      FocusOrOpen(app, "Neues Dreieck", "txtXPos", 1);
      HideWindow(app, "Zeichen");
    } else {
      Press(app, w, "Picture1");
    }
  } else if (w == "Gamepad") {
    if (k > 9) Press(app, w, "cmdCancel", k);
  } else if (w == "Bild" || w == "Neues Dreieck") {
    AktionImBild(app);
  }
}

}  // namespace

namespace cmd {
// Lets the other button commands close the texel window in the same way; the triangle button uses
// it.
void TexelClose(AppState& app) {
  TexelSchliessen(app);
}
}  // namespace cmd

void ButtonAktion(AppState& app) {
  Guarded(app, Body);
}

}  // namespace kel
