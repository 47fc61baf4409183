#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "shell/JoyState.h"

namespace kel::test {

inline void HoldButton(AppState& app, int logical, bool down = true) {
  app.shell.joy
      .buttons[static_cast<std::size_t>(app.shell.buttonMap[static_cast<std::size_t>(logical)])] =
      down ? 1 : 0;
}

inline void ReleaseAll(AppState& app) {
  app.shell.joy.buttons.fill(0);
}

// True when the expected lines occur in the log in this order (other lines may lie between).
inline bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
  auto it = log.begin();
  for (const auto& e : expected) {
    it = std::find(it, log.end(), e);
    if (it == log.end()) return false;
    ++it;
  }
  return true;
}

inline std::string Joined(const std::vector<std::string>& log) {
  std::string s;
  for (const auto& l : log) s += l + "\n";
  return s;
}

}  // namespace kel::test
