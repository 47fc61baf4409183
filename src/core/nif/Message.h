#pragma once

// A message the converter's window shows in a message box; the core only describes it.

#include <string>

namespace kel::nif {

// The control that takes the focus after the message.
enum class FocusTarget { kNone, kFileList, kCollisionCheck, kMeshName, kFlags };

struct Message {
  std::string title;
  std::string text;  // lines joined by CR LF
  FocusTarget focus = FocusTarget::kNone;
  bool ends = false;  // the program ends after the message
};

}  // namespace kel::nif
