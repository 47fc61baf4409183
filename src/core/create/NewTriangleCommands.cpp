// The buttons of the new-triangle window: building a single triangle, turning it over before
// it is built, starting the shape generators with their checks, the options and closing.

#include <string>

#include "create/Generators.h"
#include "create/NewTriangleWindow.h"
#include "create/SideGroup.h"
#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// The slot positions and render vertices keep their old values; the cleared slotFilled flags are
// what marks them as unusable. With cornersActive cleared, FlipFirst just beeps until it is set
// again.
void EmptySlots(NewTriangleState& s) {
  s.slotU = {};
  s.slotV = {};
  s.slotFilled = {};
  s.cornersActive = kClear;
}

// Flat shading: the same face normal goes into every slot, narrowed from double to float.
void SetSlotNormals(NewTriangleState& s, const Vec3d& n) {
  for (RenderVertex& r : s.slotRender) {
    r.nx = static_cast<float>(n.x), r.ny = static_cast<float>(n.y), r.nz = static_cast<float>(n.z);
  }
}

// Needs all three slots filled; otherwise nothing changes and the focus goes back to the
// coordinates. k decides what follows the build: 1 closes the window and shows the new triangle in
// the list, 0 and 3 leave the window open with empty slots for the next one.
NewTriangleEffect BuildTriangle(AppState& app, int k) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  if (!IsSet(s.slotFilled[0]) || !IsSet(s.slotFilled[1]) || !IsSet(s.slotFilled[2])) {
    SetStatus(app, "Um ein Dreieck zu erstellen werden Koordinaten für alle 3 Ecken benötigt");
    fx.focus = NdFocus::Coordinates;
    app.reporter->Beep();
    return fx;
  }
  // Collinear corners are built too: their normal is the zero vector.
  Vec3d n = FaceNormal(s.slotPosition[0], s.slotPosition[1], s.slotPosition[2]);
  s.lastNormal = n;
  SetSlotNormals(s, n);
  CheckedTargetGroup(app);
  std::int32_t v[3];
  for (int j = 0; j < 3; ++j) {
    Vec3d& p = s.slotPosition[j];
    // All three vertices get the face normal, while u and v come from their own slot.
    v[j] = FindOrAddVertex(app, p.x, p.y, p.z, n.x, n.y, n.z, s.slotU[j], s.slotV[j],
                           s.targetGroup);
  }
  TakeUndoSnapshot(app);
  const std::int32_t t = AddTriangle(app, v[0], v[1], v[2], n.x, n.y, n.z, s.targetGroup);
  // Only the message differs when the picture is full: the recount, the emptying of the slots and
  // the window effects below run either way.
  if (t > kMaxTriangles - 1) {
    SetStatus(app, "DAS WAR DAS LETZTE DREIECK! DAS BILD IST VOLL!!!");
    app.reporter->Beep();
  } else {
    SetStatus(app, "Dreieck " + std::to_string(t) + " erstellt");
  }
  Recount(app.picture);
  BuildGroupMembers(app.picture, s.targetGroup);
  EmptySlots(s);
  fx.updateTriangleListMaximum = true;
  if (k == 1) {
    fx.showTriangleList = true;
    fx.focusTriangleList = true;
    fx.triangleListValue = t;
    fx.closeWindow = true;
    NeuesDreieckSchliessen(app, false);
  } else {
    fx.refresh = true;
    fx.startListTimers = true;
    fx.focus = NdFocus::Coordinates;
  }
  return fx;
}

// Swapping corners 2 and 3 reverses the winding, so the face looks the other way: 1-2-3 becomes
// 1-3-2. Only the slots are touched, not the picture, so no undo snapshot is taken.
NewTriangleEffect FlipFirst(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  if (!IsSet(s.cornersActive)) {
    app.reporter->Beep();
    return fx;
  }
  if (!IsSet(s.slotFilled[0]) || !IsSet(s.slotFilled[1]) || !IsSet(s.slotFilled[2])) {
    fx.focus = NdFocus::Coordinates;
    app.reporter->Beep();
    return fx;
  }
  std::swap(s.slotPosition[1], s.slotPosition[2]);
  std::swap(s.slotRender[1], s.slotRender[2]);
  // Texture coordinates travel with their corner; without these two swaps the picture on the
  // triangle would be mirrored against its corners.
  std::swap(s.slotU[1], s.slotU[2]);
  std::swap(s.slotV[1], s.slotV[2]);
  // Must follow the position swap, because the normal depends on the order of the corners and the
  // render vertices still carry the old one.
  const Vec3d n = FaceNormal(s.slotPosition[0], s.slotPosition[1], s.slotPosition[2]);
  s.lastNormal = n;
  SetSlotNormals(s, n);
  fx.refresh = true;
  fx.focus = NdFocus::OkNext;
  return fx;
}

const char* MissingValuesMessage(int shape) {
  switch (shape) {
    case kShapeGrid:
      return "Es fehlen noch Werte für links oben sowie horizontale und vertikale Feldgrösse";
    case kShapeStar: return "Es fehlen die Werte für Mitte, Spitze und Kerbe";
    case kShapeRing: return "Es fehlen die Werte für Mitte, Innen und Rand";
    case kShapeGlyph: return "Es fehlt noch ein Wert für links oben und die Tiefe";
    default:
      return "Es werden die Mitte und wenigstens ein Randpunkt benötigt (Zeigerposition nehm ich "
             "zur Not auch)";
  }
}

// On refusal a generator may name a control through focus. An unknown shape counts as a refused
// run.
Flag RunGenerator(AppState& app, int shape, NdFocus* focus) {
  switch (shape) {
    case kShapePolygon: return VieleckErstellen(app, focus);
    case kShapeSphere: return KugelErstellen(app, focus);
    case kShapeRing: return RingErstellen(app, focus);
    case kShapeGrid: return GitterErstellen(app, focus);
    case kShapeStar: return SternErstellen(app, focus);
    case kShapeGlyph: return ZeichenErstellen(app, focus);
    default: return kClear;
  }
}

// The checks run from general to specific: room in the picture, filled slots, then size limits by
// shape. Each one returns before anything is built, so a refused call leaves the slots as they
// were.
NewTriangleEffect BuildShape(AppState& app, int k, const HeldButtons& held) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  const int shape = s.shape;
  if (app.picture.triangleCount() > kShapeTriangleLimit - 1) {
    SetStatus(app, "Kugeln und Vielecke sind ab 32000 Dreiecken nicht mehr möglich");
    app.reporter->Beep();
    return fx;
  }
  // Every shape needs slot 1. All but the glyph also need at least one corner, which for a glyph
  // is not asked.
  if (!IsSet(s.slotFilled[0]) || (shape != kShapeGlyph && s.cornerCount < 1)) {
    if (shape == kShapeGlyph && s.glyphCode == 0) {
      SetStatus(app, "Bitte erst ein Zeichen auswählen");
      fx.showGlyphWindow = true;
      return fx;
    }
    SetStatus(app, MissingValuesMessage(shape));
    fx.focus = NdFocus::Coordinates;
    app.reporter->Beep();
    return fx;
  }

  // A small step means many corners: 6° gives 60 and still passes, 5° gives 72 and needs button 8
  // held as confirmation.
  if (shape == kShapeSphere && s.stepAngle < 6 && !held.button8) {
    SetStatus(app, "Ernsthaft " + std::to_string(s.cornerCount) + " Ecken? (zusätzlich Button " +
                       std::to_string(held.number8) +
                       " halten) dauert SEHR lange, evtl. überlastet die Grafikkarte!");
    app.reporter->Beep();
    return fx;
  }
  if (shape == kShapeGrid) {
    const int across = s.optionValue[kOptFieldsAcross], down = s.optionValue[kOptFieldsDown];
    // The general check above only looked at slot 1; the grid also takes its two edges from slots
    // 2 and 3.
    if (!IsSet(s.slotFilled[1]) || !IsSet(s.slotFilled[2])) {
      SetStatus(app, MissingValuesMessage(shape));
      fx.focus = NdFocus::Coordinates;
      app.reporter->Beep();
      return fx;
    }
    // Each field is two triangles, so 64 * 64 fields add 8192. Reaching the limit exactly is still
    // allowed.
    if (across * down * 2 + app.picture.triangleCount() > kGridTriangleLimit) {
      SetStatus(app,
                "Zu viele Felder! Alle Dreiecke im Bild zusammen mit den Neuen wären mehr als 32700");
      fx.showOptionsWindow = true;
      // The focus goes to the larger of the two field counts, and to the fields down when both are
      // equal.
      fx.optionsFocusRow = static_cast<std::int16_t>(down < across ? kOptFieldsAcross
                                                                   : kOptFieldsDown);
      return fx;
    }
    // 40 * 50 = 2000 fields start at once, 45 * 45 = 2025 need button 8 held.
    if (across * down > 2000 && !held.button8) {
      SetStatus(app, "Ernsthaft? " + std::to_string(across) + " * " + std::to_string(down) +
                         " Felder dauern etwas...");
      app.reporter->Beep();
      return fx;
    }
  }
  // Same confirmation as for the sphere with a lower bound: 4° (90 corners) passes, 3° (120) needs
  // the button.
  if (shape == kShapeRing && s.stepAngle < 4 && !held.button8) {
    SetStatus(app, "Ernsthaft? (zusätzlich Button " + std::to_string(held.number8) +
                       " halten) - dauert lange!");
    app.reporter->Beep();
    return fx;
  }

  // The main loop's passes pause while the generator runs, whatever it returns.
  app.view.windowActive = kClear;
  app.reporter->SetBusy(true);
  Flag built = kClear;
  NdFocus focus = NdFocus::Keep;
  try {
    // An exception is turned into a refused run here, so the busy state and windowActive are
    // restored below on this path too.
    built = RunGenerator(app, shape, &focus);
  } catch (const std::exception&) {
    // The throw may have skipped the generator's own hiding of the progress display.
    app.reporter->HideProgress();
    SetStatus(app, "Programmfehler aufgetreten - Wie, schon wieder?" "?!");
    app.reporter->Beep();
    built = kClear;
  }
  app.reporter->SetBusy(false);
  app.view.windowActive = kSet;
  // The slots stay filled after a refusal, so the values can be corrected and tried again.
  if (!IsSet(built)) {
    fx.focus = focus;
    return fx;
  }

  EmptySlots(s);
  RemoveDeleted(app, kSet);
  fx.refresh = true;
  fx.focus = NdFocus::Coordinates;
  // The count is read after RemoveDeleted, so the list opens at the last remaining triangle.
  // Unlike BuildTriangle, the new-triangle window stays open.
  if (k == 1) {
    fx.showTriangleList = true;
    fx.triangleListValue = app.picture.triangleCount();
  }
  return fx;
}

}  // namespace

// Entry point for the buttons: k 0, 1 and 3 build, 2 turns the triangle over, 4 opens the options
// or glyph window, 5 closes. While the pointer holds vertices, only closing gets past the first
// check.
NewTriangleEffect NeuesDreieckBefehl(AppState& app, int k, const HeldButtons& held) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  if (k != 5 && IsSet(app.cursor.verticesHeld)) {
    SetStatus(app, "Unmöglich solange der Zeiger noch Teile des Bildes festhält");
    app.reporter->Beep();
    return fx;
  }
  const bool single = s.shape == kShapeTriangle;
  if (!single && k == 2) {
    SetStatus(app, "Hier lassen sich nur einzelne Dreiecke wenden");
    app.reporter->Beep();
    return fx;
  }
  if (single && held.button7) {
    SetStatus(app, "Das war sicher nicht Eure Absicht Meister...(Ihr habt Button " +
                       std::to_string(held.number7) + " gehalten)");
    app.reporter->Beep();
    fx.focus = NdFocus::Coordinates;
    return fx;
  }
  // Turning over and opening the options keep the proposals; the other commands drop them, even if
  // the build is then refused.
  if (k != 2 && k != 4) s.proposalCount = 0;

  switch (k) {
    case 0:
    case 1:
    case 3:
      return single ? BuildTriangle(app, k) : BuildShape(app, k, held);
    case 2:
      return FlipFirst(app);
    case 4:
      if (s.shape == kShapeGlyph) fx.showGlyphWindow = true;
      else {
        fx.showOptionsWindow = true;
        fx.optionsFocusRow = -1;
      }
      return fx;
    case 5:
      NeuesDreieckSchliessen(app, true);
      fx.focus3DView = true;
      fx.closeWindow = true;
      return fx;
    default:
      return fx;
  }
}

}  // namespace kel
