#pragma once

// The help viewer's topic tree: every node with its key, caption and parent, in the order the
// nodes are added (node numbers run from 1 in this order).

#include <span>
#include <string_view>

namespace kel::help {

enum class TopicKind {
  File,     // the text is read from "Reserven\" + key + ".txt"
  Builtin,  // the text is part of the program
  GamePad,  // opens the pad window; text and caption stay
};

struct Topic {
  std::string_view key;
  std::string_view caption;  // UTF-8
  std::string_view parent;   // key of the parent node, empty for a top node
  bool open;                 // shown expanded at start
  TopicKind kind;
};

std::span<const Topic> Topics();

// The node number (1..52) of a key, 0 for an unknown key.
int NodeOfKey(std::string_view key);

// The built-in texts of the nodes that read no file.
inline constexpr std::string_view kButton11Text =
    "Den linken Joystick niederdrücken um die Kamera ganz nah an den Zeiger zu setzen";
inline constexpr std::string_view kButton12Text =
    "Den rechten Joystick niederdrücken um die Kamera weit weg vom Zeiger zu setzen";
inline constexpr std::string_view kWindowsText = "Bitte einen der Unterpunkte auswählen";

}  // namespace kel::help
