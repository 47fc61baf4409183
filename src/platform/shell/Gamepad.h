#pragma once

// The gamepad through the SDL joystick API (no SDL video): the device search at start-up and
// one read per pass into a JoyState. A device qualifies with more than 3 axes, more than 11
// buttons and at least one hat; the first qualifying one is used. A detached device reads as
// "input lost" and is looked for again by the next read. SDL's device-added events tell when a
// pad was plugged in while the program runs, so that one can be searched for again.

#include <cstdint>
#include <string>

#include "shell/JoyState.h"

struct _SDL_Joystick;
struct _SDL_GameController;

namespace kel {

struct AppState;
struct SdlJoystickApi;

class Gamepad {
 public:
  Gamepad();  // loads SDL and initialises its joystick and game controller subsystems
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // The device search of start-up: the first qualifying device is opened. Sets gamepadActive
  // and, with a device, the status text to its name + " verfügbar".
  bool Find(AppState& app);

  enum class Read {
    kOk,        // state holds this pass's input
    kLost,      // not acquired or detached: acquired again when possible, no input this pass
    kNoDevice,  // the handle is gone
  };
  // Polls the device and fills the state as the standard joystick state.
  Read Poll(JoyState& state);

  // Opens the device again after its input was lost; false when it is not attached.
  bool Acquire();

  // Closes the device (unacquire); the handle becomes empty.
  void Release();

  // Takes SDL's device events of the passes since the last call: true when a device was
  // plugged in meanwhile. Called once per pass, so that the queue never fills.
  bool DeviceAdded();

  bool HasDevice() const { return joystick_ != nullptr; }
  const std::string& Name() const { return name_; }

  // The device rule, for the search and for tests.
  static bool Qualifies(int axes, int buttons, int hats);

 private:
  bool Open(int deviceIndex);

  const SdlJoystickApi* sdl_ = nullptr;  // null when SDL cannot be loaded
  bool sdlReady_ = false;
  _SDL_Joystick* joystick_ = nullptr;
  _SDL_GameController* controller_ = nullptr;  // set when SDL knows a mapping for the device
  std::string name_;
  std::string guid_;  // to find the same device again after it was detached
  bool lost_ = false;
};

// The direction pad in hundredths of a degree clockwise from up, -1 when centred.
std::int32_t HatToPov(std::uint8_t hat);

}  // namespace kel
