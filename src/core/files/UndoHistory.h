#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Picture.h"

namespace kel {

inline constexpr int kUndoSlots = 32;

// A ring of 32 complete copies of the picture. A new snapshot goes into the slot after
// `current`, so the 33rd overwrites the oldest; `prev` and `next` link the slots that are still
// reachable, -1 where there is none.
struct UndoHistory {
  std::vector<Picture> snapshots = std::vector<Picture>(kUndoSlots);
  std::array<std::int16_t, kUndoSlots> prev = MakeUnlinked();
  std::array<std::int16_t, kUndoSlots> next = MakeUnlinked();
  std::int16_t current = -1;  // the slot the next undo restores; -1: nothing to undo

  static std::array<std::int16_t, kUndoSlots> MakeUnlinked() {
    std::array<std::int16_t, kUndoSlots> a;
    a.fill(-1);
    return a;
  }
};

}  // namespace kel
