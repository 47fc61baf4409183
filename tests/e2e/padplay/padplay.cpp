// padplay PROGRAMMORDNER SKRIPT: runs the editor in the program folder with a virtual gamepad
// and plays the script pass by pass (tests/README.md describes the commands).

#include <QApplication>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "EndSignals.h"
#include "Main.h"
#include "PadPlayer.h"

using namespace kel;

// Exit code 2 means that the arguments, the script, SDL or the pad failed before the editor was
// started; 1 means that the player recorded a failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: padplay PROGRAMMORDNER SKRIPT\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "padplay: das Skript " << argv[2] << " lässt sich nicht lesen\n";
    return 2;
  }
  std::stringstream source;
  source << in.rdbuf();
  std::vector<padplay::ScriptLine> script;
  std::string error;
  if (!padplay::ParseScript(source.str(), script, error)) {
    std::cerr << "padplay: " << error << "\n";
    return 2;
  }
  // An absolute path stays valid even if the working directory changes later; the player and the
  // editor both get this one.
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);

  // Only the virtual pad: SDL looks at no real device.
  setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
  // This and the variable above must be set before SDL_Init, which starts the joystick drivers
  // that read them.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  // With a count of 1 Qt sees only the program name, not the folder and script. QApplication keeps
  // a reference to the count, so the variable must live as long as the application.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  InstallEndSignals();
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
    std::cerr << "padplay: SDL: " << SDL_GetError() << "\n";
    return 2;
  }
  padplay::PadPlayer player(std::move(script), folder);
  std::string padError;
  // The pad is attached before Main runs, so it is already there when the editor starts.
  if (!player.StartsUnplugged() && !player.Plug(padError)) {
    std::cerr << "padplay: kein virtuelles Gamepad: " << padError << "\n";
    return 2;
  }

  MainHooks hooks;
  hooks.perPass = [&](Editor& e) { player.OnPass(e); };
  hooks.messageBox = [&](const MessageBoxRequest& box) {
    // Boxes are answered at once, so none waits for a person; one with more than an OK button gets
    // kAbort.
    player.NoteBox(box.title, box.text);
    return box.buttons == MessageBoxRequest::Buttons::kOk ? MessageBoxAnswer::kOk
                                                          : MessageBoxAnswer::kAbort;
  };
  const int result = Main(folder, std::move(hooks));
  player.AfterEnd();
  // The virtual pad belongs to SDL's joystick system, so it goes before SDL_Quit.
  player.Unplug();
  SDL_Quit();
  if (result != 0 && !player.failed()) std::cerr << "padplay: der Editor ist nicht gestartet\n";
  return player.failed() ? 1 : 0;
}
