/*
 * Carries out four controller buttons: the selection, the vertex list, the menu and the triangle
 * list. Each body looks at the active window first, then at the other buttons held as modifiers
 * and at the running modes (cursor, held vertices, cut box, piece), and the first match decides.
 * What cannot be done is answered with a status text, often with a beep, and changes nothing else.
 * The bodies share the state in AppState and are started through Guarded.
 */
#include "model/ModelOps.h"
#include "shell/Dispatch.h"
#include "shell/DispatchSupport.h"
#include "shell/SelectionOps.h"

namespace kel {

using namespace cmd;

namespace {

constexpr const char* kNoTriangles = "Es gibt noch keine Dreiecke";
constexpr const char* kReleaseFirst = "Bitte erst die Vertizen loslassen!";

bool OneOf(const std::string& w, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (w == n) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Button 1: the selection cursor, or holding a face of the cut box.

void AuswahlBody(AppState& app) {
  // In the 3D view an active cut box claims the button, so the selection cannot be started or
  // ended there until the box is gone. With no face chosen the press does nothing.
  const std::string& w = app.activeWindow;
  if (w == "Bild" && IsSet(app.cutBox.active)) {
    if (IsSet(app.cutBox.faceHeld)) {
      app.cutBox.faceHeld = kClear;
      // Letting go also forgets the face, so one has to be chosen again before the next press can
      // hold it.
      app.cutBox.heldFace = -1;
      SetStatus(app, "Begrenzung losgelassen");
    } else if (app.cutBox.heldFace >= 0) {
      app.cutBox.faceHeld = kSet;
      SetStatus(app, "Begrenzung wird festgehalten");
    }
    return;
  }
  if (OneOf(w, {"Bild", "Neues Dreieck", "Dreiecks-Liste", "Vertex-Liste"})) {
    // The order matters: a piece being placed blocks the cursor first, then held vertices do, and
    // only with neither does the button switch the cursor on or off.
    if (IsSet(app.piece.active)) {
      SetStatus(app, "Bitte zuerst den Ausschnitt verwerfen oder übernehmen");
      Beep(app);
    } else if (IsSet(app.cursor.verticesHeld)) {
      SetStatus(app, kReleaseFirst);
      Beep(app);
    } else if (IsSet(app.cursor.active)) {
      AuswahlBeenden(app);
    } else {
      AuswahlStarten(app);
    }
    return;
  }
  // From any other window a running selection can be ended but none can be started.
  if (!IsSet(app.cursor.active)) {
    SetStatus(app,
              "Die Auswahl kann nicht gestartet werden solange das " + w + "-Fenster aktiv ist");
  } else if (IsSet(app.cursor.verticesHeld)) {
    SetStatus(app, kReleaseFirst);
    Beep(app);
  } else {
    AuswahlBeenden(app);
  }
}

// ---------------------------------------------------------------------------------------------
// Button 3: the vertex list, holding and releasing.

void VertexListeBody(AppState& app) {
  const std::string w = app.activeWindow;
  const bool b7 = Held(app, 7);
  if (OneOf(w, {"Bild", "Neues Dreieck", "Ablage"})) {
    // The storage window takes this path only together with button 7; without it, it is treated
    // like the 3D view below.
    if ((IsSet(app.cutBox.active) || IsSet(app.piece.active) || w == "Ablage") && b7) {
      Press(app, "Ablage", "cmdAblage", 1);
    } else if (IsSet(app.cursor.verticesHeld)) {
      if (b7)
        OpenAndPress(app, "Vertex-Liste", "cmdAuswahl", 2);
      else
        FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 2);
    } else if (IsSet(app.cursor.active)) {
      // The list must be loaded before it can be asked for its view; when that is 0, button 6 is
      // pressed before anything else.
      WindowPort* list = Loaded(app, "Vertex-Liste");
      if (!list) list = &OpenWindow(app, "Vertex-Liste");
      if (list->Query("WelcheAnsicht") == 0) OpenAndPress(app, "Vertex-Liste", "cmdAuswahl", 6);
      if (app.cursor.selectedCount > 0) {
        // With 7 held, buttons 3 and 2 are pressed in one go, in that order. HScroll1 is put to 0
        // beforehand unless 8 is held as well, which keeps its present value. Without 7 only the
        // focus moves to button 1.
        if (b7) {
          if (!Held(app, 8)) list->SetValue("HScroll1", 0, 0);
          Press(app, "Vertex-Liste", "cmdAuswahl", 3);
          Press(app, "Vertex-Liste", "cmdAuswahl", 2);
        } else {
          Focus(app, "Vertex-Liste", "cmdAuswahl", 1);
        }
      } else {
        Focus(app, "Vertex-Liste", "cmdAuswahl", 0);
      }
    } else {
      FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 0);
    }
  } else if (w == "Vertex-Liste") {
    // While corners are being entered the way back leads to the new-triangle window and not to the
    // view: to its button 0 when slot 2 is filled, otherwise to the position field.
    if (IsSet(app.newTriangle.cornersActive) && Visible(app, "Neues Dreieck")) {
      if (IsSet(app.newTriangle.slotFilled[2]))
        Focus(app, "Neues Dreieck", "cmdNeuDreieck", 0);
      else
        Focus(app, "Neues Dreieck", "txtXPos", 1);
    } else {
      FocusView(app);
    }
  } else if (w == "Dreiecks-Liste") {
    if (Visible(app, "Vertex-Liste")) {
      const int k = RecordFocus(app, "Vertex-Liste");
      // The last focus is taken up again only from 0 to 9. A row of the list, say 12, or a
      // negative number falls back to button 0.
      Focus(app, "Vertex-Liste", "cmdAuswahl", k > 9 || k < 0 ? 0 : k);
    } else {
      FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 0);
    }
  } else if (OneOf(w, {"Raster", "Datei", "Ansicht", "Materialsammlung", "Textur", "Texel",
                       "Bearbeiten", "Rechner", "ND-Optionen", "Farben", "Alle Dreiecke", "Zeichen",
                       "Gamepad"})) {
    SetStatus(app, "");
    Beep(app);
  } else {
    FocusOrOpen(app, "Vertex-Liste", "cmdAuswahl", 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Button 9: between the 3D view and the menu; with a modifier a view switch or undo.

void MenuStep3(AppState& app) {
  // Reads the active window anew, since the caller may have closed a window and moved the focus in
  // the meantime.
  if (app.activeWindow != "Menu") {
    WindowPort* tri = Loaded(app, "Dreiecks-Liste");
    // An open List1 uses up the press: it is folded away and the other windows stay. The next
    // press then goes on to the menu.
    if (tri && tri->IsVisible() && tri->ControlVisible("List1")) {
      tri->SetControlVisible("List1", 0, false);
      Focus(app, "Dreiecks-Liste", "txtGruppName");
      return;
    }
    // The vertex list stays as long as a selection runs or vertices are held, and the storage
    // window below as long as a cut box or a piece is active, because those modes are still
    // operated from them.
    if (!IsSet(app.cursor.active) && !IsSet(app.cursor.verticesHeld))
      HideWindow(app, "Vertex-Liste");
    HideWindow(app, "Raster");
    for (auto n :
         {"Texel", "Gruppen", "Materialsammlung", "Textur", "Datei", "Ansicht", "Bearbeiten"})
      CloseWindow(app, n);
    HideWindow(app, "Rechner");
    if (!IsSet(app.cutBox.active) && !IsSet(app.piece.active)) CloseWindow(app, "Ablage");
    FocusMenuButton(app);
  } else {
    // Leaving the menu counts as a no to a pending request to end the program, so it is withdrawn
    // before the view gets the focus.
    if (IsSet(app.shell.endRequested)) {
      WithdrawEndRequest(app);
      if (WindowPort* menu = Loaded(app, "Menu")) menu->InvokeText("Panel2", "abgebrochen");
    }
    FocusView(app);
  }
}

// Modifiers count only when none of the windows named here is active. Their branches return, while
// the window branches and a press without a modifier run on into MenuStep3. The texel window goes
// there directly.
void MenuBody(AppState& app) {
  const std::string w = app.activeWindow;
  if (w != "Texel") {
    if (OneOf(w, {"Rechner", "Textur", "Materialsammlung", "Raster", "Ansicht", "Farben",
                  "ND-Optionen", "Zeichen"})) {
      if (w == "Raster" || w == "Zeichen")
        HideWindow(app, w);
      else
        CloseWindow(app, w);
      FocusMenuButton(app);
    } else if (w == "Gamepad") {
      Press(app, w, "cmdCancel", 10);
    } else if (Held(app, 5)) {
      app.view.showFaces = ToFlag(!IsSet(app.view.showFaces));
      SetStatus(app, IsSet(app.view.showFaces) ? "Flächen zeigen" : "Kanten zeigen");
      return;
    } else if (Held(app, 6)) {
      Press(app, "Menu", "cmdMenu", 3);
      return;
    } else if (Held(app, 7)) {
      app.view.guideLines = ToFlag(!IsSet(app.view.guideLines));
      SetStatus(app, IsSet(app.view.guideLines) ? "Hilfslinien ein" : "Hilfslinien aus");
      return;
    } else if (Held(app, 8)) {
      app.view.rasterOn = ToFlag(!IsSet(app.view.rasterOn));
      SetStatus(app, IsSet(app.view.rasterOn) ? "Raster eingeschaltet" : "Raster ausgeschaltet");
      return;
    }
  }
  MenuStep3(app);
}

// ---------------------------------------------------------------------------------------------
// Button 10: the triangle list; with modifiers splitting, cycling a vertex's triangles, and the
// remembered position.

// The corner (1..3) of triangle t that is vertex v, 0 when none.
int CornerOf(const Picture& p, std::int32_t t, std::int32_t v) {
  // Triangles are numbered from 1; the check keeps a stale or zero number from reaching the table.
  // If v fills several corners, the first one is returned.
  if (t < 1 || t > p.triangleCount()) return 0;
  for (int c = 0; c < 3; ++c)
    if (p.triangles[static_cast<std::size_t>(t)].corners[c] == v) return c + 1;
  return 0;
}

void TrianglesOfCurrentVertex(AppState& app) {
  if (app.picture.triangleCount() < 1) {
    SetStatus(app, kNoTriangles);
    return;
  }
  const std::int32_t v = app.cursor.currentVertex;
  TrianglesOfVertex(app, v);
  // A copy, so that the window calls below cannot change the list while it is being used.
  const std::vector<std::int32_t> using_ = app.vertexTriangles;
  if (using_.empty()) {
    SetStatus(app, "Der Vertex scheint unbenutzt zu sein");
    return;
  }
  std::int32_t t = using_.front();
  WindowPort* tri = Loaded(app, "Dreiecks-Liste");
  if (tri && tri->IsVisible() && using_.size() > 1) {
    const int shown = tri->Query("shownTriangle");
    // Steps to the triangle after the one shown. With 4, 9, 12 in the list, 9 leads to 12; the
    // last one, 12, or a triangle not in the list leaves t at the first, 4, so repeated presses go
    // round.
    for (std::size_t i = 0; i + 1 < using_.size(); ++i)
      if (using_[i] == shown) t = using_[i + 1];
    if (!tri->Invoke("ShowTriangle", t)) throw CommandFailure{"ShowTriangle"};
  } else {
    if (!tri)
      tri = &OpenWindow(app, "Dreiecks-Liste");
    else
      tri->Open();
    if (!tri->Invoke("ShowTriangle", t)) throw CommandFailure{"ShowTriangle"};
  }
  // Puts the focus on the button of the corner where the vertex sits, so the user sees which of
  // the three it is.
  Focus(app, "Dreiecks-Liste", "cmdGeheZu", CornerOf(app.picture, t, v));
}

// The checks run from the special to the general: splitting with 7, a vertex's triangles with 5,
// the remembered position with 8 and 6, then the active window. The plain opening of the list
// comes last and needs at least one triangle.
void DreieckeBody(AppState& app) {
  const std::string w = app.activeWindow;
  const bool triangles = app.picture.triangleCount() > 0;
  if (w == "Bild" && Held(app, 7)) {
    if (!triangles) {
      SetStatus(app, kNoTriangles);
    } else if (Visible(app, "Dreiecks-Liste")) {
      PressOrOpen(app, "Dreiecks-Liste", "cmdTeilen");
    } else {
      SetStatus(app, "Erst muss das zu teilende Dreieck geöffnet werden!");
      Beep(app);
      FocusOrOpen(app, "Dreiecks-Liste", "cmdTeilen");
    }
    return;
  }
  // Without a current vertex, or while List1 is open, button 5 is ignored and the press is handled
  // by the checks below.
  if (Held(app, 5) && OneOf(w, {"Bild", "Vertex-Liste", "Dreiecks-Liste", "Neues Dreieck"}) &&
      app.cursor.currentVertex >= 1) {
    WindowPort* tri = Loaded(app, "Dreiecks-Liste");
    if (!(tri && tri->ControlVisible("List1"))) {
      TrianglesOfCurrentVertex(app);
      return;
    }
  }
  if (Held(app, 8)) {
    // The jump moves the pointer in one step, so it is refused while vertices, a face, the cut box
    // or a piece are attached to it.
    if (IsSet(app.cursor.verticesHeld) || IsSet(app.cutBox.faceHeld) ||
        IsSet(app.cutBox.followsPointer) ||
        (IsSet(app.piece.active) && IsSet(app.piece.followsPointer))) {
      SetStatus(app, "Bitte erst loslassen!");
      Beep(app);
      return;
    }
    SetStatus(app, "Zurück zur gemerkten Position");
    const Vec3d r = app.shell.rememberedPosition;
    // Taken before the pointer is overwritten, because the camera is moved by the difference. From
    // x = 2 to a remembered x = 10 the eye moves by 8 too, so its distance and direction to the
    // pointer stay the same.
    const Vec3d p = app.pointer.position;
    CameraState& cam = app.camera;
    cam.eyeExact = {cam.eyeExact.x + (r.x - p.x), cam.eyeExact.y + (r.y - p.y),
                    cam.eyeExact.z + (r.z - p.z)};
    // The float eye is derived from the exact one and must be set again after every change to it.
    cam.eye = ToVec3f(cam.eyeExact);
    app.pointer.exactPosition = r;
    app.pointer.position = r;
    app.shell.limitHit = kSet;
    app.shell.passCode = 9;
    return;
  }
  // Tested after button 8, so holding both jumps back and does not overwrite the remembered
  // position.
  if (Held(app, 6)) {
    app.shell.rememberedPosition = app.pointer.position;
    SetStatus(app, "Position gemerkt");
    return;
  }
  if (w == "Dreiecks-Liste") {
    if (!triangles) {
      SetStatus(app, kNoTriangles);
      return;
    }
    WindowPort& tri = Need(app, w);
    if (tri.ControlVisible("List1")) Focus(app, w, "txtGruppName");
    tri.SetControlVisible("List1", 0, false);
    FocusView(app);
    return;
  }
  if (w == "Texel") {
    // Closing leads on to the triangle list, so without triangles the texel window stays open and
    // only the message appears.
    if (triangles)
      TexelClose(app);
    else
      SetStatus(app, kNoTriangles);
    return;
  }
  if (!triangles) {
    SetStatus(app, kNoTriangles);
    return;
  }
  HideWindow(app, "Raster");
  for (auto n : {"Textur", "Materialsammlung", "Gruppen", "Datei", "Ansicht", "ND-Optionen",
                 "Farben", "Gamepad"})
    CloseWindow(app, n);
  HideWindow(app, "Zeichen");
  if (!IsSet(app.cutBox.active) && !IsSet(app.piece.active)) CloseWindow(app, "Ablage");
  // Read before the window is opened, since afterwards it could not be told apart. Only a list
  // that was hidden gets the focus on HScrollDNr; one already visible is not sent there.
  const bool wasVisible = Visible(app, "Dreiecks-Liste");
  OpenWindow(app, "Dreiecks-Liste");
  if (!wasVisible) Focus(app, "Dreiecks-Liste", "HScrollDNr");
}

}  // namespace

void ButtonAuswahl(AppState& app) {
  Guarded(app, AuswahlBody);
}
void ButtonVertexListe(AppState& app) {
  Guarded(app, VertexListeBody);
}
void ButtonMenu(AppState& app) {
  Guarded(app, MenuBody);
}
// DreieckeBody can throw CommandFailure when the list refuses to show a triangle, so it is run
// through Guarded and not called directly.
void ButtonDreiecke(AppState& app) {
  Guarded(app, DreieckeBody);
}

}  // namespace kel
