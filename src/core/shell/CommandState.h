#pragma once

// The state of the command layer: the armed flags of the gamepad buttons and the direction pad,
// the brake, the window records by window name, the window directory, and the module state of
// the selection cursor and the held objects.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "model/Flag.h"
#include "model/Geometry.h"
#include "shell/WindowPort.h"
#include "shell/WindowRecord.h"

namespace kel {

struct CommandState {
  // Per logical button 1..12 (entry 0 unused): -1 when the button was seen released since its
  // last command. All start clear, so a button held at start-up does nothing until released.
  std::array<Flag, 13> armed{};
  std::int16_t brakeCounter = 0;  // 0..20
  Flag padArmed = kClear;         // the direction pad was seen centred

  // Window records by window name ("Bild", "Vertex-Liste", "Datei", ...). Records of windows
  // that are not built yet are kept, so the settings file writes back what it read.
  std::map<std::string, WindowRecord, std::less<>> records;
  WindowDirectory* windows = nullptr;  // the editor's windows; none in tests and tools
  // A window place of the settings file that no window uses; written back as read.
  std::array<std::int32_t, 2> reservedPlace{};

  // Selection cursor and held objects.
  Flag selectionDone = kClear;  // the selection was recomputed for the standing cursor
  Vec3d lastPiecePointer;       // the pointer position the piece last saw
  Vec3d lastBoxPointer;         // the pointer position the cut box last saw
  std::int16_t boxSettleCounter = 0;
  std::int16_t scaleCounter = 0;   // slow-down of scaling held vertices
  std::int16_t rotateCounter = 0;  // slow-down of rotating held vertices

  WindowRecord& Record(std::string_view window) {
    auto it = records.find(window);
    if (it == records.end()) it = records.emplace(std::string(window), WindowRecord{}).first;
    return it->second;
  }
};

}  // namespace kel
