#pragma once

// Plays a pad script against the running editor, pass by pass, through a virtual SDL gamepad
// (6 axes, 32 buttons, 1 hat) and the editor's windows.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InputWatch.h"
#include "PadScript.h"
#include "XMouse.h"
#include "app/AppState.h"
#include "shell/JoyState.h"

struct _SDL_Joystick;

namespace kel {
class Editor;
class WindowRegistry;
}

namespace kel::padplay {

class PadPlayer {
 public:
  PadPlayer(std::vector<ScriptLine> script, std::filesystem::path programFolder);
  ~PadPlayer();

  // The virtual pad (6 axes, 32 buttons, 1 hat, centred) is plugged in or pulled out, as a
  // user does with a real one. false with SDL's reason when it cannot be attached.
  bool Plug(std::string& error);
  void Unplug();
  // The script begins with "unplug": the editor starts without a pad.
  bool StartsUnplugged() const;

  // Called at the end of every pass: runs the script until a command waits for passes.
  void OnPass(Editor& editor);
  // After the editor has ended: the checks of files written at the end.
  void AfterEnd();
  // A message box the editor showed.
  void NoteBox(const std::string& title, const std::string& text);

  bool failed() const { return failed_; }
  bool endAsked() const { return endAsked_; }
  bool scriptDone() const { return next_ >= script_.size() && waitPasses_ == 0; }

 private:
  enum class Step { kGoOn, kWait, kStop };
  Step Run(Editor& editor, const ScriptLine& line);
  bool Check(const ScriptLine& line);
  void Fail(const ScriptLine& line, const std::string& why);
  void AskEnd(Editor& editor);
  void SetButton(int physical, bool down);
  void SetHat(const std::string& dir, const ScriptLine& line);
  // The next passes wait (a while at most) until the pad state the editor read shows `read`.
  void AwaitRead(Editor& editor, std::function<bool(const JoyState&)> read);
  // The mouse commands: real pointer moves and button presses through the X server.
  Step RunMouse(Editor& editor, const ScriptLine& line);
  // Waits (true) while the events of the last mouse step have not arrived yet.
  bool AwaitingMouse();

  std::vector<ScriptLine> script_;
  _SDL_Joystick* pad_ = nullptr;
  int padId_ = -1;  // SDL's instance id of the attached pad
  std::filesystem::path folder_;
  size_t next_ = 0;
  int waitPasses_ = 0;
  // A command that finishes after its passes: release a pressed button or the tapped hat.
  std::vector<std::vector<std::string>> pending_;
  std::vector<std::string> boxes_;
  bool failed_ = false;
  bool endAsked_ = false;
  bool closing_ = false;  // the end was asked by closing the main window
  int passesSinceEnd_ = 0;
  bool keepRunning_ = false;  // end requests of the script's input are withdrawn
  long memoryMark_ = 0;       // resident KB at "memory mark"
  const AppState* currentApp_ = nullptr;  // the editor state the checks read
  WindowRegistry* currentRegistry_ = nullptr;  // and its windows
  std::unique_ptr<XMouse> mouse_;
  InputWatch watch_;
  int awaitMoves_ = -1;     // the move count the last mouse step waits for, or -1
  int awaitReleases_ = -1;  // likewise the release count
  int mousePatience_ = 0;   // passes the events may still take
  std::function<bool()> awaitRead_;
  int readPatience_ = 0;
  int exposeWait_ = 0;      // passes a mouse command has waited for its window to be shown
};

}  // namespace kel::padplay
