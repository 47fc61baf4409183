#pragma once

// The storage slots ("Ablageplätze") and the operations behind the storage window: copying a
// part of the current picture into a slot, preparing a slot's contents as a piece that follows
// the pointer, taking the placed piece over into the picture and merging a slot's groups into
// the picture's groups.
//
// A slot is a whole Picture whose positions are relative to the centre of the cut box it was
// copied with; its member lists stay empty.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"

namespace kel {

inline constexpr const char* kFreeSlotName = "frei";

// Which part of the picture CopyToSlot takes.
struct CopyRegion {
  bool halfSpace = false;  // false: inside the cut box; true: one side of the pointer
  int copyMode = 0;        // half-space: 1 x <= p.x, 2 x >= p.x, 3 y <=, 4 y >=, 5 z <=, 6 z >=
  bool cut = false;        // box only: mark the copied triangles deleted (with an undo snapshot)
};

// "belegt": the slot has a group besides group 0, a triangle or a vertex.
bool SlotInUse(const Picture& slot);
// The slot 1..30, or nullptr for any other number.
Picture* SlotAt(AppState& app, std::int32_t slot);

// Copies the live triangles of the region into the slot, replacing what it held (its name
// stays; the caller names it). Triangles, vertices and groups other than 0 are numbered in the
// order of first use; positions become relative to the cut box's centre. Returns kSet when at
// least one triangle was copied, else kClear with nothing changed.
Flag CopyToSlot(AppState& app, std::int32_t slot, const CopyRegion& region);

// Makes the selected slot's live triangles the piece, centred at the pointer, and sets the
// piece's slot: the slot, -1 when it has no live triangle, -2 when the picture could not take
// them (together 32767 triangles or more). The caller switches the piece on.
void PreparePiece(AppState& app);

// Adds the placed piece to the picture with flat normals from its placed positions, its groups
// merged into the picture's (the caller has taken the undo snapshot). Reports through the status
// text and the progress window.
void TakeOverPiece(AppState& app);

// Maps each group of the selected slot to a picture group with the same material and texture
// file, adding the groups that have none; element g is the picture group of slot group g.
std::vector<std::int32_t> MergeSlotGroups(AppState& app);

// The name a filled slot gets: prefix ("Ausschnitt v. ", "Abschnitt v. ", "Bild v. ") + the
// time and date as "HH:MM:SS, DD.MMMM YYYY" (German month name).
std::string SlotNameNow(std::string_view prefix);
// True when a filled slot takes the automatic name: it was overwritten on purpose, or its name
// is still "frei" or "Unbenannt".
bool SlotTakesAutomaticName(const Picture& slot, bool overwritten);

}  // namespace kel
