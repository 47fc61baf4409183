#pragma once

#include <string_view>

namespace kel {

// What a core operation tells the person at the screen besides the status text: a beep, the
// progress window, the busy pointer, and the yield that keeps the window system alive during a
// long operation. The editor implements it with its windows; tests record the calls.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Beep() {}
  // Shows the progress window ("frmStatusbalken") with a caption and a percentage.
  virtual void ShowProgress(std::string_view caption, int percent) {}
  virtual void SetProgress(int percent) {}
  virtual void HideProgress() {}
  virtual void SetBusy(bool busy) {}
  // Lets the window system run (timers, repaints) in the middle of a long operation.
  virtual void Yield() {}
  // A message box with an OK button, for the few failures that the status line cannot hold.
  virtual void Message(std::string_view title, std::string_view text) {}
};

}  // namespace kel
