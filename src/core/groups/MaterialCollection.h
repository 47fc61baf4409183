#pragma once

// The material collection window's logic: slot 0 holds the group's own material ("Neues
// Material"), rows 1..9 show a window onto the 199 collection slots starting at firstShown + 1,
// the chosen slot is edited through 17 value boxes (value x 255), and the take-over gives the
// chosen material to the group and saves the collection.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "groups/MaterialFile.h"

namespace kel {

inline constexpr int kCollectionRows = 9;      // rows 1..9 below row 0
inline constexpr int kLastFirstShown = 190;    // slots 191..199 in rows 1..9
inline constexpr int kValueBoxes = 17;

struct MaterialCollectionState {
  MaterialSlots collection = DefaultMaterialSlots();
  std::int16_t chosenSlot = 0;
  std::int16_t focusedRow = -1;  // 0..9, -1 the top name box
  std::int32_t targetGroup = 0;
  std::int32_t firstShown = 0;   // the scroll position: row r shows slot firstShown + r
  MaterialFileStatus fileStatus = MaterialFileStatus::Missing;
};

// Opening for a group: slot 0 takes the group's material, the file is read, and when it was
// missing or read whole the first collection slot with exactly the same 17 values is chosen and
// scrolled into row 1.
void OpenCollection(AppState& app, MaterialCollectionState& s, std::int32_t targetGroup);

// The slot a row shows (row 0: slot 0).
int SlotOfRow(const MaterialCollectionState& s, int row);

// The 17 numbers of a material as the value boxes show them (ambient RGBA, diffuse RGBA,
// emissive RGBA, specular RGBA, power), each value x 255 rounded.
std::array<int, kValueBoxes> MaterialNumbers(const Material& m);
// A box's number (0..255) back into the material: boxes 0..2 store all three colour numbers of
// ambient (given in numbers), 3 its alpha, and so on; 16 the power.
void StoreValueBox(Material& m, int box, const std::array<int, kValueBoxes>& numbers);
// The d-pad step of a value box: up +1 (+16 with the scale button below 240), from 255 to 0;
// down -1 (-16 with the scale button above 15), from 0 to 255.
int ValueBoxStep(int value, bool up, bool scaleHeld);
// The grey or colour channel of a swatch: value x 255 rounded, clamped to 0..255.
int SwatchChannel(float value);

// Enter in a collection row: trimmed, cut to 32 characters, refused below three characters
// ("Bitte wenigstens 3 Zeichen...") and when another slot has the name ("Den Namen gibt es
// schon"). true when renamed.
bool RenameSlot(AppState& app, MaterialCollectionState& s, int slot, std::string_view text);

// The copy button: only with the fast button held slot 0 is copied onto the chosen slot.
bool CopyOntoChosenSlot(AppState& app, MaterialCollectionState& s, bool fastHeld, int fastNumber);

// MatÜbernehmen: the group's material := the chosen slot's; with a collection slot chosen the
// collection is saved (a failed write is ignored: the group has its material). true when saved.
bool TakeOverMaterial(AppState& app, MaterialCollectionState& s, std::int32_t group);

// The d-pad in the window. Positions: -1 the top name box (T), 100 + k the value box k,
// 0..9 the rows, 1000 the copy button (K, on the focused row).
inline constexpr int kPosTop = -1;
inline constexpr int kPosValue = 100;
inline constexpr int kPosCopy = 1000;

struct CollectionPad {
  bool up = false, down = false, left = false, right = false;
  bool focusHeld = false, scaleHeld = false, fastHeld = false;
};
struct CollectionStep {
  int position;          // focused afterwards
  int firstShown;        // scroll position afterwards
  int valueStep = 0;     // for a value box: the new number, applied when changeValue
  bool changeValue = false;
  bool refocus = false;  // the same row focused again after a scroll (the chosen slot follows)
};
CollectionStep MatSammlungFokus(const MaterialCollectionState& s, int position, int value,
                                const CollectionPad& pad);

}  // namespace kel
