/*
 * Runs the material collection window on a state the caller owns. OpenCollection resets that state
 * and loads the file; the focus and step functions only compute results, which the caller applies.
 * Renaming and copying change the collection in memory, and TakeOverMaterial is what puts a
 * material on a group and writes the collection to disk.
 */
#include "groups/MaterialCollection.h"

#include <algorithm>
#include <cmath>

#include "groups/GroupNames.h"
#include "model/TextCase.h"

namespace kel {

namespace {

// Not limited to 0..255: a material value of 2 gives 510. For n in 0..255, Number(Value(n)) gives
// n again, so storing a box does not shift its number.
int Number(float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v) * 255)); }
float Value(int n) { return static_cast<float>(n) / 255.0f; }

// The first characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count) {
  // A lead byte and its continuation bytes (10xxxxxx) count as one character, so the cut never
  // falls inside one: three characters of "Grün" are "Grü", four bytes.
  std::size_t i = 0, seen = 0;
  while (i < text.size() && seen < count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++seen;
  }
  return std::string(text.substr(0, i));
}

}  // namespace

void OpenCollection(AppState& app, MaterialCollectionState& s, std::int32_t targetGroup) {
  s = MaterialCollectionState{};
  if (targetGroup < 0 || targetGroup > app.picture.groupCount()) targetGroup = 0;
  s.targetGroup = targetGroup;
  s.collection[0].material = app.picture.groups[targetGroup].material;
  // Slot 0 can be filled beforehand because reading touches slots 1..199 only.
  s.fileStatus = ReadMaterialFile(MaterialFilePath(app.programFolder), s.collection);
  // After a wrong magic or a short file no match is looked for, and slot 0 stays chosen.
  if (s.fileStatus != MaterialFileStatus::Missing && s.fileStatus != MaterialFileStatus::Read)
    return;
  for (int i = 1; i <= kCollectionSlots; ++i) {
    if (s.collection[static_cast<std::size_t>(i)].material == s.collection[0].material) {
      s.chosenSlot = static_cast<std::int16_t>(i);
      // Slot 5 gives firstShown 4 and appears in row 1. Near the end the limit holds: slot 195
      // gives 190 and appears in row 5.
      s.firstShown = std::min(i - 1, kLastFirstShown);
      break;
    }
  }
}

int SlotOfRow(const MaterialCollectionState& s, int row) {
  return row <= 0 ? 0 : s.firstShown + row;
}

std::array<int, kValueBoxes> MaterialNumbers(const Material& m) {
  std::array<int, kValueBoxes> n{};
  const ColourValue* colours[4] = {&m.ambient, &m.diffuse, &m.emissive, &m.specular};
  for (int c = 0; c < 4; ++c) {
    n[static_cast<std::size_t>(4 * c)] = Number(colours[c]->r);
    n[static_cast<std::size_t>(4 * c + 1)] = Number(colours[c]->g);
    n[static_cast<std::size_t>(4 * c + 2)] = Number(colours[c]->b);
    n[static_cast<std::size_t>(4 * c + 3)] = Number(colours[c]->a);
  }
  n[16] = Number(m.power);
  return n;
}

void StoreValueBox(Material& m, int box, const std::array<int, kValueBoxes>& n) {
  if (box == 16) {
    m.power = Value(n[16]);
    return;
  }
  if (box < 0 || box > 15) return;
  ColourValue* colours[4] = {&m.ambient, &m.diffuse, &m.emissive, &m.specular};
  ColourValue& c = *colours[box / 4];
  // The number of the colour's red box. Box 6 belongs to colour 1, diffuse, with base 4, so
  // numbers 4, 5 and 6 are stored together and the two unedited channels are rounded to steps of
  // 1/255 as well.
  const int base = box / 4 * 4;
  if (box % 4 == 3) {
    c.a = Value(n[static_cast<std::size_t>(box)]);
  } else {
    c.r = Value(n[static_cast<std::size_t>(base)]);
    c.g = Value(n[static_cast<std::size_t>(base + 1)]);
    c.b = Value(n[static_cast<std::size_t>(base + 2)]);
  }
}

int ValueBoxStep(int value, bool up, bool scaleHeld) {
  if (up) {
    // A step of 16 is taken only where it fits: 239 goes to 255, while 240 goes to 241. The wrap
    // to 0 therefore happens from 255 alone.
    const int step = scaleHeld && value < 240 ? 16 : 1;
    return value + step > 255 ? 0 : value + step;
  }
  const int step = scaleHeld && value > 15 ? 16 : 1;
  return value - step < 0 ? 255 : value - step;
}

int SwatchChannel(float value) {
  // Only NaN differs from itself. It must be caught before Number, whose conversion to int is
  // undefined for it.
  if (value != value) return 0;
  return std::clamp(Number(value), 0, 255);
}

bool RenameSlot(AppState& app, MaterialCollectionState& s, int slot, std::string_view typed) {
  if (slot < 1 || slot > kCollectionSlots) return false;
  // Trimmed before the cut, so leading blanks do not use up any of the 32 characters.
  const std::string text = FirstCharacters(TrimBlanks(typed), 32);
  if (CharacterCount(text) < 3) {
    SetStatus(app, "Bitte wenigstens 3 Zeichen...");
    app.reporter->Beep();
    return false;
  }
  // Slot 0 is compared too, so its name cannot be given to a collection slot. The slot itself is
  // skipped, which lets a name change its letter case.
  for (int i = 0; i <= kCollectionSlots; ++i) {
    if (i != slot && EqualsIgnoringCase(s.collection[static_cast<std::size_t>(i)].name, text)) {
      SetStatus(app, "Den Namen gibt es schon");
      app.reporter->Beep();
      return false;
    }
  }
  s.collection[static_cast<std::size_t>(slot)].name = text;
  return true;
}

bool CopyOntoChosenSlot(AppState& app, MaterialCollectionState& s, bool fastHeld, int fastNumber) {
  if (!fastHeld) {
    SetStatus(app, "Button " + std::to_string(fastNumber) + " halten - sonst ignorier ich das...");
    app.reporter->Beep();
    return false;
  }
  if (s.chosenSlot < 1 || s.chosenSlot > kCollectionSlots) return false;
  s.collection[static_cast<std::size_t>(s.chosenSlot)].material = s.collection[0].material;
  return true;
}

bool TakeOverMaterial(AppState& app, MaterialCollectionState& s, std::int32_t group) {
  Picture& p = app.picture;
  if (group < 0 || group > p.groupCount()) group = 0;
  s.targetGroup = group;
  const int chosen = std::clamp<int>(s.chosenSlot, 0, kCollectionSlots);
  Group& g = p.groups[group];
  // An equal material leaves the picture without an unsaved change, but the collection is still
  // written below when a slot is chosen.
  if (!(g.material == s.collection[static_cast<std::size_t>(chosen)].material)) {
    g.material = s.collection[static_cast<std::size_t>(chosen)].material;
    g.dirty = kSet;
    p.sceneDirty = kSet;
    app.unsavedChanges = kSet;
  }
  // With slot 0 chosen the group has its material, yet the result is false because nothing was
  // saved; false alone does not mean a failure.
  if (chosen == 0) return false;
  return WriteMaterialFile(MaterialFilePath(app.programFolder), s.collection);
}

CollectionStep MatSammlungFokus(const MaterialCollectionState& s, int pos, int value,
                                const CollectionPad& pad) {
  // Starts as "nothing moves", so a press that matches no case returns the position and scroll
  // unchanged.
  CollectionStep st{pos, s.firstShown};
  if (pos == kPosCopy) {
    // The copy button stands on the focused row and moves as that row would.
    const int row = std::max<int>(0, s.focusedRow);
    // The call for up and down passes a row number, never kPosCopy, so it goes one level deep.
    // Right does nothing here.
    if (pad.left) st.position = row;
    else if (pad.up || pad.down) return MatSammlungFokus(s, row, value, pad);
    return st;
  }
  if (pos == kPosTop) {
    if (pad.up) st.position = kCollectionRows;
    else if (pad.down && pad.focusHeld && s.chosenSlot > 0) {
      // The row showing the chosen slot; scrolled out of rows 1..9, it comes into row 1.
      if (s.chosenSlot - s.firstShown < 1 || s.chosenSlot - s.firstShown > kCollectionRows)
        st.firstShown = std::min(s.chosenSlot - 1, kLastFirstShown);
      // Slot 150 brought into view sits in row 1, but slot 195 ends in row 5 because firstShown
      // stops at 190.
      st.position = s.chosenSlot - st.firstShown;
    } else if (pad.down) st.position = 0;
    else if (pad.right) st.position = kPosValue;
    else if (pad.left) st.position = kPosValue + 16;
    return st;
  }
  if (pos >= kPosValue && pos < kPosValue + kValueBoxes) {
    const int k = pos - kPosValue;
    if (pad.up) {
      st.changeValue = true;
      st.valueStep = ValueBoxStep(value, true, pad.scaleHeld);
    } else if (pad.down) {
      // Treated as the same press on the top box, so it jumps straight to the row of the chosen
      // slot, if there is one.
      if (pad.focusHeld) return MatSammlungFokus(s, kPosTop, value, pad);
      st.changeValue = true;
      st.valueStep = ValueBoxStep(value, false, pad.scaleHeld);
    } else if (pad.right) {
      // The top box and the 17 value boxes form a ring: right from box 16 and left from box 0 both
      // lead to the top box.
      st.position = k == 16 ? kPosTop : pos + 1;
    } else if (pad.left) {
      st.position = k == 0 ? kPosTop : pos - 1;
    }
    return st;
  }
  // The rows.
  if ((pad.up || pad.down) && pad.focusHeld) {
    st.position = kPosTop;
    return st;
  }
  if (pad.right) {
    // Row 0 has no way to the copy button, as slot 0 is the source of the copy.
    if (pos >= 1 && !pad.fastHeld) st.position = kPosCopy;
    return st;
  }
  if (pad.up) {
    if (pos == 0) st.position = kPosTop;
    else if (pos >= 2) st.position = pos - 1;
    else if (s.firstShown == 0) {
      st.firstShown = kLastFirstShown;
      st.position = kCollectionRows;
    } else {
      // In row 1 the focus stays and the list moves under it. A jump of 9 needs firstShown of at
      // least 9, so the result never drops below 0.
      st.firstShown = pad.scaleHeld && s.firstShown >= 9 ? s.firstShown - 9 : s.firstShown - 1;
      st.refocus = true;
    }
  } else if (pad.down) {
    if (pos <= 8) st.position = pos + 1;
    else if (s.firstShown >= kLastFirstShown) {
      st.firstShown = 0;
      st.position = 1;
    } else {
      // The last jump of 9 starts at 181 and reaches exactly 190; from 182 on single steps keep
      // within the limit.
      st.firstShown = pad.scaleHeld && s.firstShown < 182 ? s.firstShown + 9 : s.firstShown + 1;
      st.refocus = true;
    }
  }
  return st;
}

}  // namespace kel
