#pragma once

// The editor's whole life: start-up (Initialisieren), the passes of the main loop until running
// is cleared, and the shutdown that keeps the work. The program's main() and the test driver
// both run it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kel {

class Editor;

// A message box of the editor: the start-up failures ("FEHLER"), the lost or failing gamepad
// ("FEHLER!") and the drawing failure ("So ein Mist!", with Abort, Retry and Ignore).
struct MessageBoxRequest {
  enum class Buttons { kOk, kAbortRetryIgnore };
  std::string title;
  std::string text;
  Buttons buttons = Buttons::kOk;
};
enum class MessageBoxAnswer { kOk, kAbort, kRetry, kIgnore };

struct MainHooks {
  // Runs at the end of every pass, after the yield to the window system (the test driver plays
  // its script here).
  std::function<void(Editor&)> perPass;
  // Replaces the real message boxes (the test driver answers them itself).
  std::function<MessageBoxAnswer(const MessageBoxRequest&)> messageBox;
  // The steps of start-up, pass and shutdown as they run ("Initialisieren 13", "Pad",
  // "Kamera", "Zeiger", "Bild", "Ende 1", ...), for tests.
  std::function<void(std::string_view step)> trace;
};

// Runs the editor in the given program folder; returns when it has ended (0; 1 when start-up
// failed). A QApplication must exist.
int Main(const std::filesystem::path& programFolder, MainHooks hooks = {});

}  // namespace kel
