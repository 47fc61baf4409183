/*
 * Turns the option values of the shape generators into ranges, texts and derived settings.
 * StepOption wraps a value and hands it to SetOption, which clamps it, updates what depends on it,
 * then stores value and text together in the new-triangle state. The texts come from
 * OptionValueText, so its tables and the ranges in OptionMaximum have to fit each other. The glyph
 * functions at the end convert row values to characters, bitmaps and table rows; apart from the
 * reading direction, which goes through SetOption, they keep no state.
 */
#include "create/NewTriangleOptions.h"

#include <algorithm>

#include "create/CreateText.h"
#include "files/TextCodec.h"

namespace kel {

namespace {

constexpr const char* kTextureModes[4] = {"umlaufend", "wiederholen", "rücklaufend",
                                          "wiederholt rück"};
constexpr const char* kCornerTexts[22] = {
    "3  (120°)", "4  (90°)", "5  (72°)", "6  (60°)",  "8  (45°)",  "9  (40°)",
    "10  (36°)", "12  (30°)", "15  (24°)", "18  (20°)", "20  (18°)", "24  (15°)",
    "30  (12°)", "36  (10°)", "40  (9°)",  "45  (8°)",  "60  (6°)",  "72  (5°)",
    "90  (4°)",  "120  (3°)", "180  (2°)", "360  (1°)"};

// Even values are the positive direction, odd ones the negative, two per axis: 3 gives "-" and 3 /
// 2 = 1, so "-Y".
std::string TopFaceText(int value) {
  static constexpr const char* kAxis[3] = {"X", "Y", "Z"};
  return std::string(value % 2 == 0 ? "+" : "-") + kAxis[std::clamp(value / 2, 0, 2)];
}

}  // namespace

int OptionMinimum(int row) { return row == kOptFieldsAcross || row == kOptFieldsDown ? 1 : 0; }

// The upper ends are tied to the text tables: 21 is the last index of kCornerTexts, and 19 reaches
// the same entry because the sphere skips the first two. The side group allows two fixed choices
// before the groups, hence the + 2.
int OptionMaximum(const AppState& app, int row) {
  switch (row) {
    case kOptTopTexture: return 3;
    case kOptSideTexture: return 129;
    case kOptSideGroup: return app.picture.groupCount() + 2;
    case kOptTopFace: return 5;
    case kOptCorners: return 21;
    case kOptSphereMiddle: return 1;
    case kOptSphereCorners: return 19;
    default: return 64;
  }
}

std::string OptionValueText(const AppState& app, int row, int value) {
  switch (row) {
    case kOptTopTexture: return kTextureModes[std::clamp(value, 0, 3)];
    case kOptSideTexture: {
      if (value < 4) return kTextureModes[std::clamp(value, 0, 3)];
      // From 4 on a value packs repeat count and direction: 7 gives x = 3, so 3 / 2 + 2 = 3
      // repeats, and odd means backwards. The maximum 129 gives 64 repeats.
      const int x = value - 4;
      return std::to_string(x / 2 + 2) + (x % 2 == 0 ? " * umlaufend" : " * rücklaufend");
    }
    case kOptSideGroup:
      if (value == 0) return "Gleiche nehmen";
      if (value == 1) return "Neue erstellen";
      return app.picture.groups[std::min(value - 2, app.picture.groupCount())].name;
    case kOptTopFace: return TopFaceText(value);
    case kOptCorners: return kCornerTexts[std::clamp(value, 0, 21)];
    case kOptSphereMiddle: return value == 0 ? "Gürtel" : "Äquator";
    // Spheres start at 5 corners: value 0 shows entry 2, "5  (72°)".
    case kOptSphereCorners: return kCornerTexts[std::clamp(value, 0, 19) + 2];
    default: return value == 1 ? "1 Feld" : std::to_string(value) + " Felder";
  }
}

// An unknown row is refused with false; a value outside the range is clamped, not refused.
bool SetOption(AppState& app, int row, int value) {
  NewTriangleState& s = app.newTriangle;
  if (row < 0 || row >= kOptionRows) return false;
  value = std::clamp(value, OptionMinimum(row), OptionMaximum(app, row));
  bool refresh = false;
  switch (row) {
    case kOptTopTexture:
      if (value == 1 || value == 3) {
        const char* which = value == 1 ? "'wiederholen'" : "'wiederholt'";
        if (s.shape == kShapeSphere && !IsSet(s.sphereNoteShown)) {
          s.sphereNoteShown = kSet;
          SetStatus(app, std::string("Info: Kugeln ignorieren die Einstellung ") + which);
        } else if (s.shape == kShapePolygon && !IsSet(s.polygonNoteShown)) {
          s.polygonNoteShown = kSet;
          SetStatus(app, std::string("Info: Flache Vielecke ignorieren die Einstellung ") + which);
        }
      }
      break;
    case kOptSideTexture:
      // Values 0 to 3 are plain modes without direction or repeat, so both are reset first and a
      // former choice of 4 or more leaves nothing behind.
      s.optionValue[kOptSideDirection] = 0;
      s.optionValue[kOptSideRepeat] = 0;
      if (value >= 4) {
        const int x = value - 4;
        s.optionValue[kOptSideDirection] = x % 2 == 0 ? 1 : -1;
        s.optionValue[kOptSideRepeat] = static_cast<std::int16_t>(x / 2 + 2);
      }
      break;
    case kOptSideGroup:
      if (value >= 2) {
        const Group& g = app.picture.groups[value - 2];
        SetStatus(app, g.name + "- Textur: " + g.textureFile);
        if (!IsSet(s.sideGroupNoteShown)) {
          s.sideGroupNoteShown = kSet;
          SetStatus(app,
                    "Info: Seiten-Gruppe-Einstellung wird beim Entfernen gelöschter Gruppen o.ä. "
                    "zurückgesetzt");
        }
      }
      break;
    case kOptTopFace:
      // Same coding as TopFaceText: value 4 gives sign 1 and axis 2, which reads "+Z".
      s.topSign = value % 2 == 0 ? 1 : -1;
      s.topAxis = static_cast<std::int16_t>(value / 2);
      refresh = true;
      break;
    case kOptCorners:
    case kOptSphereCorners:
      if (value != s.optionValue[row]) {
        // Stored before the call because ApplyCornerChoice receives only the state and has to find
        // the new value there. An unchanged value skips the derivation and the refresh.
        s.optionValue[row] = static_cast<std::int16_t>(value);
        ApplyCornerChoice(s);
        refresh = true;
      }
      break;
    default:
      refresh = row == kOptFieldsAcross || row == kOptFieldsDown || row == kOptSphereMiddle;
      break;
  }
  s.optionValue[row] = static_cast<std::int16_t>(value);
  s.optionText[row] = OptionValueText(app, row, value);
  // The texture and side group rows ask for a refresh even when their value did not change.
  return refresh || row <= kOptSideGroup;
}

bool StepOption(AppState& app, int row, int delta) {
  if (row < 0 || row >= kOptionRows) return false;
  const int lo = OptionMinimum(row), hi = OptionMaximum(app, row);
  int v = app.newTriangle.optionValue[row] + delta;
  // Overshooting by any amount lands on the opposite end: with a range of 1 to 64, 64 + 1 gives 1
  // and 1 - 1 gives 64.
  if (v > hi) v = lo;
  if (v < lo) v = hi;
  return SetOption(app, row, v);
}

void RepairSideGroupOption(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  // Groups may have been removed since the choice was made. With groupCount 3 the last valid value
  // is 5; 6 falls back to 1, a new group.
  if (s.optionValue[kOptSideGroup] > app.picture.groupCount() + 2) {
    s.optionValue[kOptSideGroup] = 1;
    s.optionText[kOptSideGroup] = "erstellen";
  }
}

void OptionRowFocused(AppState& app, int row) {
  NewTriangleState& s = app.newTriangle;
  if (IsSet(s.textureNoteShown)) return;
  const Picture& pic = app.picture;
  bool note = false;
  if (row == kOptTopTexture) {
    note = s.targetGroup <= pic.groupCount() && !HasTexture(pic.groups[s.targetGroup]);
  } else if (row == kOptSideTexture || row == kOptSideGroup) {
    // The choices 0 and 1 name no existing group, so g is negative and no note appears. The range
    // test has to come before the access to groups.
    const int g = s.optionValue[kOptSideGroup] - 2;
    note = g >= 0 && g <= pic.groupCount() && !HasTexture(pic.groups[g]);
  }
  if (!note) return;
  // One flag serves all three texture rows, so the first note silences the others.
  s.textureNoteShown = kSet;
  SetStatus(app,
            "Info: Verwendet man Gruppen ohne Textur dann werden keine Texturkoordinaten berechnet!");
}

std::string GlyphScaleText(int value, char decimalSign) {
  return "1 : " + FormatFixed(value * 0.01, 2, decimalSign);
}

std::string GlyphScaleTooltip(int value, char decimalSign) {
  return "Ein Pixel wird " + FormatFixed(value * 0.01, 2, decimalSign) +
         " Bildschirm-Einheiten gross sein";
}

std::string ReadingDirectionText(int value) { return "lesbar von " + TopFaceText(value); }

void SetReadingDirection(AppState& app, int value) { SetOption(app, kOptTopFace, value); }

// Bitmaps extend the row downwards from 32: five of them give a minimum of 28, none gives 33,
// leaving only characters.
int GlyphRowMinimum(int bitmapCount) { return 33 - std::clamp(bitmapCount, 0, 32); }

std::optional<int> GlyphBitmapIndex(int value, int bitmapCount) {
  if (value > 32) return std::nullopt;
  // Counts backwards: 32 is the first bitmap, and with five bitmaps 28 is index 4 and 27 is none.
  const int index = 32 - value;
  if (index < 0 || index >= std::min(bitmapCount, 32)) return std::nullopt;
  return index;
}

std::string GlyphCharacterLabel(int value) {
  if (value <= 32) return "Zeichen:\nBitmap";
  return "Zeichen:\nChr(" + std::to_string(value) + ")";
}

std::string GlyphTableRowText(int row) {
  std::string bytes;
  // The last row, 13, starts at 241 and is cut at 255, so it holds 15 characters instead of 16.
  for (int code = 33 + 16 * row; code <= std::min(48 + 16 * row, 255); ++code) {
    bytes += static_cast<char>(code);
    bytes += ' ';
  }
  return Cp1252ToUtf8(bytes);
}

// Inverse of the row layout above: 81 gives 48 / 16 = 3, the row from 81 to 96. Bitmap values have
// no row and give -1.
int GlyphTableRowOf(int value) { return value >= 33 ? (value - 33) / 16 : -1; }

}  // namespace kel
