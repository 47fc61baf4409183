#include "Gamepad.h"

#include <SDL.h>

#include "app/AppState.h"

namespace kel {

namespace {

std::string GuidText(SDL_JoystickGUID guid) {
  char text[64];
  SDL_JoystickGetGUIDString(guid, text, sizeof text);
  return text;
}

// SDL's axes run -32768..32767; the standard state counts 0..65535.
std::int32_t Widen(Sint16 v) {
  return static_cast<std::int32_t>(v) + 32768;
}

}  // namespace

std::int32_t HatToPov(std::uint8_t hat) {
  switch (hat) {
    case SDL_HAT_UP:
      return 0;
    case SDL_HAT_RIGHTUP:
      return 4500;
    case SDL_HAT_RIGHT:
      return 9000;
    case SDL_HAT_RIGHTDOWN:
      return 13500;
    case SDL_HAT_DOWN:
      return 18000;
    case SDL_HAT_LEFTDOWN:
      return 22500;
    case SDL_HAT_LEFT:
      return 27000;
    case SDL_HAT_LEFTUP:
      return 31500;
    default:
      return -1;
  }
}

bool Gamepad::Qualifies(int axes, int buttons, int hats) {
  return axes > 3 && buttons > 11 && hats >= 1;
}

Gamepad::Gamepad() {
  // The device is read in the background as well, while another program has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  sdlReady_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;
  if (sdlReady_) {
    // The state is polled once per pass; no event queue fills up meanwhile.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    // Only the arrival and departure of devices are queued.
    SDL_EventState(SDL_JOYDEVICEADDED, SDL_ENABLE);
    SDL_EventState(SDL_JOYDEVICEREMOVED, SDL_ENABLE);
  }
}

Gamepad::~Gamepad() {
  Release();
  if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Open(int index) {
  SDL_Joystick* j = SDL_JoystickOpen(index);
  if (!j) return false;
  if (!Qualifies(SDL_JoystickNumAxes(j), SDL_JoystickNumButtons(j), SDL_JoystickNumHats(j))) {
    SDL_JoystickClose(j);
    return false;
  }
  joystick_ = j;
  controller_ = SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr;
  const char* name = SDL_JoystickName(j);
  name_ = name ? name : "Gamepad";
  guid_ = GuidText(SDL_JoystickGetGUID(j));
  lost_ = false;
  return true;
}

bool Gamepad::Find(AppState& app) {
  app.shell.gamepadActive = kClear;
  if (!sdlReady_) return false;
  SDL_JoystickUpdate();
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (!Open(i)) continue;
    SetStatus(app, name_ + " verfügbar");
    app.shell.gamepadActive = kSet;
    return true;
  }
  return false;
}

bool Gamepad::Acquire() {
  if (!sdlReady_) return false;
  if (joystick_ && SDL_JoystickGetAttached(joystick_)) {
    lost_ = false;
    return true;
  }
  if (controller_) SDL_GameControllerClose(controller_);
  if (joystick_) SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
  SDL_JoystickUpdate();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (GuidText(SDL_JoystickGetDeviceGUID(i)) != guid_) continue;
    if (Open(i)) return true;
  }
  return false;
}

Gamepad::Read Gamepad::Poll(JoyState& s) {
  if (!joystick_) return Read::kNoDevice;
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(joystick_)) {
    lost_ = true;
    return Read::kLost;
  }
  if (controller_) {
    s.x = Widen(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
    s.y = Widen(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
    s.z = Widen(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTX));
    s.rz = Widen(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTY));
  } else {
    s.x = Widen(SDL_JoystickGetAxis(joystick_, 0));
    s.y = Widen(SDL_JoystickGetAxis(joystick_, 1));
    s.z = Widen(SDL_JoystickGetAxis(joystick_, 2));
    s.rz = Widen(SDL_JoystickGetAxis(joystick_, 3));
  }
  s.pov = {HatToPov(SDL_JoystickGetHat(joystick_, 0)), -1, -1, -1};
  const int buttons = SDL_JoystickNumButtons(joystick_);
  for (int b = 0; b < 32; ++b)
    s.buttons[b] = b < buttons && SDL_JoystickGetButton(joystick_, b) ? 0x80 : 0;
  return Read::kOk;
}

bool Gamepad::DeviceAdded() {
  if (!sdlReady_) return false;
  SDL_JoystickUpdate();  // looks for devices and queues their events
  bool added = false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED) > 0)
    if (e.type == SDL_JOYDEVICEADDED) added = true;
  return added;
}

void Gamepad::Release() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (joystick_) SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
}

}  // namespace kel
