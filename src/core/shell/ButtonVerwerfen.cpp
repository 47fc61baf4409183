/*
 * Carries out the discard command for whichever window is active. Body takes the window's name and
 * its focused control, then chooses one branch by name: many branches press a button of that
 * window by control name and index, others hide or close the window and pass the focus on. Where
 * something is still in progress, one press steps back a stage and the next one leaves.
 * ButtonVerwerfen runs Body through Guarded, so a failure thrown on the way ends as a status text.
 */
#include "shell/Dispatch.h"
#include "shell/DispatchSupport.h"

namespace kel {

using namespace cmd;

namespace {

void EckeVerwerfenImFenster(AppState& app) {
  if (!Need(app, "Neues Dreieck").Invoke("EckeVerwerfen")) throw CommandFailure{"EckeVerwerfen"};
}

// A storage slot shown in the storage window's list is emptied only with buttons 6 and 8.
void AblageLeeren(AppState& app, int k) {
  // Focus 11 is slot 1, so 13 gives n = 3. Focus 7..10 gives n below 1, which counts as not
  // filled; the range is tested first because n indexes storageSlots.
  const int n = k - 10;
  const bool filled = n >= 1 && n <= kStorageSlots &&
                      (app.storageSlots[static_cast<std::size_t>(n)].triangleCount() > 0 ||
                       app.storageSlots[static_cast<std::size_t>(n)].groupCount() > 0);
  if (!filled) {
    Focus(app, "Ablage", "cmdAblage", 0);
    return;
  }
  const std::string num = std::to_string(n);
  if (Held(app, 6) && Held(app, 8)) {
    // An active piece blocks the emptying, as the slot's content counts as in use until then.
    if (IsSet(app.piece.active)) {
      SetStatus(app, "Der Inhalt von Ablageplatz " + num +
                         " wird noch verwendet und kann nicht gelöscht werden");
      Beep(app);
      return;
    }
    // The empty picture still has entry 0 in its three lists, and group 0 is taken over from the
    // old content. It has to be copied before the slot is overwritten below.
    Picture emptied;
    emptied.name = "frei";
    emptied.groups.resize(1);
    emptied.triangles.resize(1);
    emptied.vertices.resize(1);
    if (!app.storageSlots[static_cast<std::size_t>(n)].groups.empty())
      emptied.groups[0] = app.storageSlots[static_cast<std::size_t>(n)].groups[0];
    app.storageSlots[static_cast<std::size_t>(n)] = std::move(emptied);
    Need(app, "Ablage").Beschriften();
    SetStatus(app, "Ablageplatz " + num + " wurde geräumt");
  } else {
    SetStatus(app, "Buttons " + ButtonText(app, 6) + "+" + ButtonText(app, 8) +
                       " zusätzlich halten um Ablageplatz " + num + " wirklich zu entleeren!");
  }
}

void Body(AppState& app) {
  // A copy, not a reference: several branches move the focus first and then still need the old
  // name to close or hide that window.
  const std::string w = app.activeWindow;
  const int k = RecordFocus(app, w);
  if (w == "Bild") {
    // The cut box comes before the piece. With a face held, the first press just lets go of it;
    // the next one reaches the storage window's button 6.
    if (IsSet(app.cutBox.active)) {
      if (IsSet(app.cutBox.faceHeld)) {
        app.cutBox.faceHeld = kClear;
        app.cutBox.heldFace = -1;
        SetStatus(app, "Begrenzung losgelassen");
      } else {
        PressOrOpen(app, "Ablage", "cmdAblage", 6);
      }
    } else if (IsSet(app.piece.active)) {
      PressOrOpen(app, "Ablage", "cmdAblage", 6);
    } else if (IsSet(app.newTriangle.cornersActive) && RecordFocus(app, "Neues Dreieck") == 1) {
      EckeVerwerfenImFenster(app);
    }
  } else if (w == "Menu") {
    // Two stages: the first press moves the focus to menu button 10, a press there returns to the
    // view.
    if (RecordFocus(app, "Menu") == 10)
      FocusView(app);
    else
      Focus(app, "Menu", "cmdMenu", 10);
  } else if (w == "Neues Dreieck") {
    // With corners active but the focus elsewhere, the focus first goes to control 1, where the
    // next press discards the corner.
    if (k == 1)
      EckeVerwerfenImFenster(app);
    else if (IsSet(app.newTriangle.cornersActive))
      Focus(app, w, "txtXPos", 1);
    else
      Press(app, w, "cmdNeuDreieck", 5);
  } else if (w == "Gruppen") {
    Press(app, w, "cmdGruppen", 2);
  } else if (w == "Raster") {
    HideWindow(app, "Raster");
    FocusMenuButton(app);
  } else if (w == "Materialsammlung") {
    FocusOrOpen(app, "Gruppen", "picMaterialA", 1);
    CloseWindow(app, w);
  } else if (w == "Textur") {
    CloseWindow(app, w);
    if (Visible(app, "Gruppen"))
      Focus(app, "Gruppen", "txtTexturfile");
    else
      FocusView(app);
  } else if (w == "Dreiecks-Liste") {
    // At focus 15 the list control alone is hidden and the window stays open.
    if (k == 15) {
      WindowPort& list = Need(app, w);
      list.SetControlVisible("List1", 0, false);
      Focus(app, w, "txtGruppName");
    } else {
      FocusView(app);
      CloseWindow(app, w);
    }
  } else if (w == "Vertex-Liste") {
    if (k < 10) {
      // The window stays visible while the cursor is active or vertices are held; the focus
      // returns to the view in both cases.
      if (Visible(app, w) && !IsSet(app.cursor.active) && !IsSet(app.cursor.verticesHeld)) {
        app.cursor.currentVertex = -1;
        HideWindow(app, w);
      }
      FocusView(app);
    } else {
      Focus(app, w, "cmdAuswahl", 0);
    }
  } else if (w == "Ansicht" || w == "Farben" || w == "ND-Optionen") {
    Press(app, w, "cmdCancel");
  } else if (w == "Datei") {
    Press(app, w, "cmdDatei", 6);
  } else if (w == "Texel") {
    TexelClose(app);
  } else if (w == "Ablage") {
    // The test for 999 and above has to stand before the one for 7, or those indices would be
    // taken for slots. A negative focus does nothing.
    if (k >= 0 && k <= 6)
      Press(app, w, "cmdAblage", 6);
    else if (k >= 999)
      Press(app, w, "cmdAblage", 3);
    else if (k >= 7)
      AblageLeeren(app, k);
  } else if (w == "Bearbeiten") {
    FocusView(app);
    HideWindow(app, w);
  } else if (w == "Rechner") {
    Press(app, w, "cmdRechner", 4);
  } else if (w == "Übersicht") {
    FocusOrOpen(app, "Gruppen", "cmdGruppen", 1);
    CloseWindow(app, w);
  } else if (w == "Alle Dreiecke") {
    if (k < 0) {
      Focus(app, w, "cmdDInfo", 0);
    } else {
      if (app.picture.triangleCount() > 0)
        FocusOrOpen(app, "Dreiecks-Liste", "cmdDÜbersicht");
      else
        FocusView(app);
      CloseWindow(app, w);
    }
  } else if (w == "Zeichen") {
    FocusOrOpen(app, "Neues Dreieck", "txtXPos", 1);
    HideWindow(app, w);
  } else if (w == "Gamepad") {
    Press(app, w, "cmdCancel", 10);
  }
}

}  // namespace

void ButtonVerwerfen(AppState& app) {
  Guarded(app, Body);
}

}  // namespace kel
