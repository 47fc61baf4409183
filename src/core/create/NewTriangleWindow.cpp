// The corner slots of the new-triangle window: inserting and discarding corners, choosing the
// shape and the group, typed coordinates, opening, closing and the shown values.

#include "create/NewTriangleWindow.h"

#include <string>

#include "create/CreateText.h"
#include "files/TextCodec.h"
#include "shell/JoyState.h"

namespace kel {

namespace {

struct ShapeTexts {
  std::string_view caption, corners;
};
constexpr ShapeTexts kShapeTexts[7] = {
    {"Dreieck", "Ecke 1 Ecke 2 Ecke 3"}, {"Vieleck", "Mitte Radius Tiefe"},
    {"Kugel", "Mitte Radius"},           {"Ring", "Mitte Innen Rand"},
    {"Gitter", "Ecke 1 Ecke 2 Ecke 3"},  {"Stern", "Mitte Spitze Kerbe"},
    {"Zeichen", "Ecke 1 Tiefe"},
};

// A shape outside 0..6 gets the triangle's texts, so the table is not read out of bounds.
const ShapeTexts& TextsOf(int shape) { return kShapeTexts[shape >= 0 && shape <= 6 ? shape : 0]; }

// Keeps the exact position and its float drawing copy in step and marks the slot filled. It leaves
// cornersActive alone, and slots are shown only while that is set, so a caller starting corner
// entry must set it too.
void FillSlot(NewTriangleState& s, int i, const Vec3d& p) {
  s.slotPosition[i] = p;
  RenderVertex& r = s.slotRender[i];
  r.x = static_cast<float>(p.x), r.y = static_cast<float>(p.y), r.z = static_cast<float>(p.z);
  s.slotFilled[i] = kSet;
}

bool PointerHolds(const AppState& app) { return IsSet(app.cursor.verticesHeld); }

}  // namespace

HeldButtons HeldButtonsOf(const AppState& app) {
  HeldButtons h;
  h.button7 = LogicalPressed(app.shell.joy, app.shell.buttonMap, 7);
  h.button8 = LogicalPressed(app.shell.joy, app.shell.buttonMap, 8);
  h.number7 = app.shell.buttonMap[7] + 1;
  h.number8 = app.shell.buttonMap[8] + 1;
  return h;
}

std::string_view ShapeCaption(int shape) { return TextsOf(shape).caption; }
std::string_view ShapeCornerLabel(int shape) { return TextsOf(shape).corners; }

// The slots and cornersActive are not touched here; NeuesDreieckSchliessen is what clears them.
void NeuesDreieckOeffnen(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  s.stepAngle = 0;
  s.cornerCount = 0;
  s.shape = kShapeTriangle;
  s.proposalSecond.clear();
  s.proposalThird.clear();
  s.proposalCount = 0;
  s.proposalIndex = 0;
}

// The proposals survive closing and are emptied at the next opening. The target group and the
// options stay as well, even with wegDamit.
void NeuesDreieckSchliessen(AppState& app, bool wegDamit) {
  NewTriangleState& s = app.newTriangle;
  s.cornersActive = kClear;
  s.slotFilled = {};
  if (wegDamit) {
    s.cornerCount = 0;
    s.stepAngle = 0;
    s.shape = kShapeTriangle;
  }
}

void FormWaehlen(AppState& app, int shape) {
  NewTriangleState& s = app.newTriangle;
  // Filled slots survive the change and take on the new shape's meaning: a second point entered as
  // a polygon's radius becomes the tip of a star.
  s.shape = static_cast<std::int16_t>(shape >= 0 && shape <= 6 ? shape : 0);
  ApplyCornerChoice(s);
}

std::string GruppeWaehlen(AppState& app, std::int32_t group) {
  NewTriangleState& s = app.newTriangle;
  const Picture& pic = app.picture;
  // groupCount() is itself a valid index, the last group, which is why the loops over groups run
  // up to and including it.
  if (group < 0 || group > pic.groupCount()) group = group < 0 ? 0 : pic.groupCount();
  s.targetGroup = group;
  // Value 0 keeps side walls in the target group, so there is no side group to look for.
  if (s.optionValue[kOptSideGroup] <= 0) return {};
  // A group named like the chosen one with "_S" or "_S1" appended takes the side walls.
  const std::string& chosen = pic.groups[group].name;
  // Lengths are counted in characters rather than bytes, because umlauts take more than one byte
  // in UTF-8.
  const std::size_t length = CharacterCount(chosen);
  for (std::int32_t g = 0; g <= pic.groupCount(); ++g) {
    if (g == group) continue;
    const std::string& name = pic.groups[g].name;
    // Two extra characters are the least that "_S" needs. Without this test a second group also
    // named "Dach_S" would match a chosen "Dach_S", as its own ending would pass for the suffix.
    if (CharacterCount(name) < length + 2 || !StartsWithNoCase(name, chosen)) continue;
    if (!EndsWithNoCase(name, "_S") && !EndsWithNoCase(name, "_S1")) continue;
    // Values 0 and 1 are taken by "same group" and "create one", so group 3 is stored as 5. The
    // first match in index order wins.
    s.optionValue[kOptSideGroup] = static_cast<std::int16_t>(g + 2);
    s.optionText[kOptSideGroup] = name;
    return "Seite: " + name;
  }
  return {};
}

std::optional<std::int32_t> GruppeNachAnfang(const AppState& app, std::string_view typed) {
  const Picture& pic = app.picture;
  if (pic.groupCount() == 0) return 0;
  if (typed.empty()) return std::nullopt;
  std::optional<std::int32_t> found;
  // All groups are counted rather than stopping at the first hit, because an ambiguous start must
  // select nothing: "wa" with both "Wand" and "Wagen" present returns no group.
  int matches = 0;
  for (std::int32_t g = 0; g <= pic.groupCount(); ++g) {
    if (StartsWithNoCase(pic.groups[g].name, typed)) {
      ++matches;
      found = g;
    }
  }
  if (matches == 1) return found;
  return std::nullopt;
}

std::optional<double> KoordinateEingeben(AppState& app, int slot, int axis,
                                         std::optional<double> number) {
  NewTriangleState& s = app.newTriangle;
  if (slot < 1 || slot > 3 || axis < 0 || axis > 2) return std::nullopt;
  const int i = slot - 1;
  // A refused entry leaves the stored coordinate as it was; only the return value tells the box to
  // go empty.
  if (!number || !IsSet(s.slotFilled[i])) {  // empty slots cannot be filled by typing
    app.reporter->Beep();
    return std::nullopt;
  }
  // The position and the drawing copy are both written, otherwise the drawn corner would stay
  // behind the value used for building.
  Vec3d& p = s.slotPosition[i];
  RenderVertex& r = s.slotRender[i];
  const float f = static_cast<float>(*number);
  switch (axis) {
    case 0: p.x = *number, r.x = f; break;
    case 1: p.y = *number, r.y = f; break;
    default: p.z = *number, r.z = f; break;
  }
  return number;
}

// Puts a point into the first empty slot. The slots are tested from the third down to the first,
// so each branch can rely on the later ones being empty. A refusal returns before any slot has
// changed, and the returned effect tells the window what to focus, show or refresh.
NewTriangleEffect EckeEinsetzen(AppState& app, double x, double y, double z,
                                const HeldButtons& held) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  const Vec3d p{x, y, z};
  const int shape = s.shape;
  if (PointerHolds(app)) {
    SetStatus(app, "Unmöglich solange der Zeiger noch Teile des Bildes festhält");
    app.reporter->Beep();
    return fx;
  }
  if (shape == kShapeGlyph && s.glyphCode == 0) {
    SetStatus(app, "Bitte erst ein Zeichen auswählen");
    fx.showGlyphWindow = true;
    return fx;
  }
  // With slot 1 filled, button 7 means "next proposal" and the passed coordinates are ignored.
  // With slot 1 empty, the same button makes the proposals at the end of this function.
  if (shape == kShapeTriangle && held.button7 && IsSet(s.slotFilled[0])) {
    // Cycling through the fill proposals.
    if (s.proposalCount < 2) {
      SetStatus(app, "Es gibt keine weiteren Vorschläge");
      fx.focus = NdFocus::Coordinates;
      return fx;
    }
    // Wraps round to the start: with three proposals, index 2 goes to 3 and then back to 0.
    if (++s.proposalIndex >= s.proposalCount) s.proposalIndex = 0;
    // Slot 1 stays, as the proposals share it. Both vectors are read at the same index, so each
    // must hold at least proposalCount entries.
    FillSlot(s, 1, s.proposalSecond[s.proposalIndex]);
    FillSlot(s, 2, s.proposalThird[s.proposalIndex]);
    s.cornersActive = kSet;
    SetStatus(app, "Ist das besser so?");
    fx.refresh = true;
    fx.focus = NdFocus::OkNext;
    return fx;
  }
  // A full set is not overwritten; a corner has to be discarded first with EckeVerwerfen.
  if (IsSet(s.slotFilled[2])) {
    fx.focus = NdFocus::OkNext;
    return fx;
  }
  if (IsSet(s.slotFilled[1])) {
    if (shape == kShapeSphere || shape == kShapeGlyph) {
      SetStatus(app, shape == kShapeSphere ? "Für Kugeln brauch ich nur Mitte und Radius..."
                                           : "Es wird nur eine Ecke und die Tiefe benötigt");
      fx.focus = NdFocus::ShapeButton;
      return fx;
    }
    // Equal to one of the earlier slots is accepted, equal to both is not.
    if (p == s.slotPosition[1] && p == s.slotPosition[0]) {
      SetStatus(app, "Position bereits zweimal vorhanden!");
      return fx;
    }
    FillSlot(s, 2, p);
    switch (shape) {
      case kShapeStar: SetStatus(app, "Kerbe festgelegt"); break;
      case kShapeRing: SetStatus(app, "Rand festgelegt"); break;
      case kShapePolygon: SetStatus(app, "Tiefe festgelegt"); break;
      default: SetStatus(app, "Ecke 3 eingesetzt"); break;
    }
    fx.focus = NdFocus::OkNext;
    fx.refresh = true;
    return fx;
  }
  if (IsSet(s.slotFilled[0])) {
    // A second point equal to the first is accepted here. For the polygon it is VieleckErstellen
    // that refuses a radius of zero.
    FillSlot(s, 1, p);
    switch (shape) {
      case kShapeStar: SetStatus(app, "Spitze festgelegt"); break;
      case kShapeRing: SetStatus(app, "Innen festgelegt"); break;
      case kShapeGlyph:
        SetStatus(app, "Tiefe festgelegt");
        fx.focus = NdFocus::ShapeButton;
        break;
      case kShapePolygon: SetStatus(app, "Radius festgelegt"); break;
      case kShapeSphere:
        SetStatus(app, "Radius festgelegt");
        fx.focus = NdFocus::ShapeButton;
        break;
      default: SetStatus(app, "Ecke 2 eingesetzt"); break;
    }
    fx.refresh = true;
    return fx;
  }

  // Written by hand instead of through FillSlot, because slot 1 must not count as filled yet:
  // EckeFuellen needs its position, but if it finds no proposal the slot has to remain empty.
  s.slotPosition[0] = p;
  RenderVertex& r = s.slotRender[0];
  r.x = static_cast<float>(x), r.y = static_cast<float>(y), r.z = static_cast<float>(z);
  if (!(shape == kShapeTriangle && held.button7)) {
    const bool centred = shape == kShapePolygon || shape == kShapeSphere || shape == kShapeRing ||
                         shape == kShapeStar;
    SetStatus(app, centred ? "Mitte festgelegt" : "Ecke 1 eingesetzt");
    s.slotFilled[0] = kSet;
    s.cornersActive = kSet;
    fx.refresh = true;
    return fx;
  }
  // Without proposals all three slots stay unfilled, and the next point is again taken as the
  // first.
  if (!IsSet(EckeFuellen(app))) return fx;
  if (s.proposalCount == 1)
    SetStatus(app, "Ausfüllen?");
  else if (s.proposalCount == 2)
    SetStatus(app, "Ausfüllen? (ich hab' einen weiteren Vorschlag)");
  else
    SetStatus(app, "Ausfüllen? (ich hab' " + std::to_string(s.proposalCount - 1) +
                       " weitere Vorschläge)");
  // EckeFuellen has already put the first proposal into slots 2 and 3, so only the flags are left
  // to set here.
  s.slotFilled = {kSet, kSet, kSet};
  s.cornersActive = kSet;
  fx.refresh = true;
  fx.focus = NdFocus::OkNext;
  return fx;
}

// Takes back the last filled slot, one per call. A call with nothing left to discard asks for the
// window to be closed.
NewTriangleEffect EckeVerwerfen(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  NewTriangleEffect fx;
  // n ends as the number of the highest filled slot, 1 to 3, or 0 when all are empty. The test n
  // >= 1 has to come first to keep the index from reaching -1.
  int n = 3;
  while (n >= 1 && !IsSet(s.slotFilled[n - 1])) --n;
  if (n == 0) {
    if (!IsSet(s.cornersActive)) {
      fx.focus3DView = true;
      fx.closeWindow = true;
    }
    return fx;
  }
  // The position itself stays in the slot; only the flag decides whether it counts.
  s.slotFilled[n - 1] = kClear;
  s.slotU[n - 1] = 0;
  s.slotV[n - 1] = 0;
  // The proposals are dropped only along with slot 1, the corner they belong to. After discarding
  // just slot 3 or slot 2, button 7 can still cycle through them.
  if (n == 1) {
    s.proposalCount = 0;
    s.cornersActive = kClear;
    fx.clearStatusPanel = true;
  }
  // Columns follow the slot number, n - 1. The sphere's third text can be reached although
  // EckeEinsetzen refuses a third point for it, since FormWaehlen keeps the slots filled under
  // another shape.
  static const char* const kNames[4][3] = {
      {"Mitte verworfen", "Radius verworfen", "Tiefe verworfen"},                           // polygon
      {"Mitte verworfen", "Radius verworfen", "Ein dritter Wert war sowieso überflüssig..."},  // sphere
      {"Mitte verworfen", "Innen verworfen", "Rand verworfen"},                             // ring
      {"Mitte verworfen", "Spitze verworfen", "Kerbe verworfen"},                           // star
  };
  switch (s.shape) {
    case kShapePolygon: SetStatus(app, kNames[0][n - 1]); break;
    case kShapeSphere: SetStatus(app, kNames[1][n - 1]); break;
    case kShapeRing: SetStatus(app, kNames[2][n - 1]); break;
    case kShapeStar: SetStatus(app, kNames[3][n - 1]); break;
    default: SetStatus(app, "Ecke " + std::to_string(n) + " verworfen"); break;
  }
  fx.refresh = true;
  return fx;
}

// Collects what the window shows, repairing stale group numbers in the state on the way, so it is
// not a pure read.
NewTriangleLabels NeuesDreieckBeschriften(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  const Picture& pic = app.picture;
  NewTriangleLabels l;
  for (int i = 0; i < 3; ++i) l.slotShown[i] = IsSet(s.cornersActive) && IsSet(s.slotFilled[i]);
  l.groupMaximum = pic.groupCount();
  // Has to happen before groups is indexed below; a target group beyond the last one would read
  // outside the list.
  if (l.groupMaximum < s.targetGroup) s.targetGroup = 0;
  l.group = s.targetGroup;
  const Group& g = pic.groups[s.targetGroup];
  l.groupName = g.name;
  l.shape = s.shape;
  l.shapeCaption = ShapeCaption(s.shape);
  l.cornerLabel = ShapeCornerLabel(s.shape);
  // A stored value n stands for group n - 2, so the highest valid value is groupCount() + 2: with
  // last group 4, value 6 is kept and 7 falls back to "erstellen".
  if (pic.groupCount() + 2 < s.optionValue[kOptSideGroup]) {
    s.optionValue[kOptSideGroup] = 1;
    s.optionText[kOptSideGroup] = "erstellen";
  }
  const int shape = s.shape;
  // The three shapes that use the polygon corner table and can have side walls; they share the top
  // and side controls.
  const bool flat = shape == kShapePolygon || shape == kShapeRing || shape == kShapeStar;
  l.sideGroupLabel = "Seite:" + s.optionText[kOptSideGroup];
  l.topTextureLabel = "Oben: " + s.optionText[kOptTopTexture];
  l.sideTextureLabel = "Seite:" + s.optionText[kOptSideTexture];
  l.sideFramesVisible = flat;
  l.topTextureVisible = flat || shape == kShapeSphere || shape == kShapeGrid;
  l.textureName = g.textureFile;
  l.textureVisible = g.textureFile != kNoFile;
  l.topLabel = s.optionText[kOptTopFace];
  l.topLabelVisible = flat || shape == kShapeGlyph;
  if (shape == kShapeGlyph) {
    if (s.glyphCode >= 33)
      l.cornersLabel = Cp1252ToUtf8(std::string(1, static_cast<char>(s.glyphCode)));
    else
      l.cornersLabel = s.glyphCode == 32 ? "BMP" : "???";
  } else {
    l.cornersLabel = std::to_string(s.cornerCount);
  }
  l.cornersVisible = flat || shape == kShapeSphere || shape == kShapeGlyph;
  l.fieldsLabel = std::to_string(s.optionValue[kOptFieldsAcross]) + "*" +
                  std::to_string(s.optionValue[kOptFieldsDown]);
  l.fieldsVisible = shape == kShapeGrid;
  l.beltLabel = s.optionText[kOptSphereMiddle];
  l.beltVisible = shape == kShapeSphere;
  return l;
}

}  // namespace kel
