/*
 * Finds one suitable pad through SDL and turns its state into a JoyState. Find opens the first
 * device that Open accepts; Poll then reads it and reports kLost once it is detached, after which
 * Acquire searches the devices for the same GUID. Both searches go through Open, which sets the
 * handles, the name and the GUID together. SDL is reached through the function table in sdl_, and
 * sdlReady_ guards the searches and the event queue.
 */
#include "Gamepad.h"

#include "SdlJoystickApi.h"

#include "app/AppState.h"

namespace kel {

namespace {

std::string GuidText(const SdlJoystickApi& sdl, SDL_JoystickGUID guid) {
  char text[64];
  sdl.JoystickGetGUIDString(guid, text, sizeof text);
  return text;
}

// SDL's axes run -32768..32767; the standard state counts 0..65535.
std::int32_t Widen(Sint16 v) {
  // The shift by 32768 maps -32768 to 0, the centre 0 to 32768 and 32767 to 65535.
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
  sdl_ = SdlJoystick();
  // Without the library sdlReady_ stays false, so Find, Acquire and DeviceAdded return before they
  // use the null pointer.
  if (!sdl_) return;
  sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  sdlReady_ = sdl_->InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;
  if (sdlReady_) {
    // The state is polled once per pass; no event queue fills up meanwhile.
    sdl_->JoystickEventState(SDL_IGNORE);
    sdl_->GameControllerEventState(SDL_IGNORE);
    // Only the arrival and departure of devices are queued.
    sdl_->EventState(SDL_JOYDEVICEADDED, SDL_ENABLE);
    sdl_->EventState(SDL_JOYDEVICEREMOVED, SDL_ENABLE);
  }
}

Gamepad::~Gamepad() {
  // The device has to be closed while the subsystems are still running.
  Release();
  if (sdlReady_) sdl_->QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

bool Gamepad::Open(int index) {
  SDL_Joystick* j = sdl_->JoystickOpen(index);
  if (!j) return false;
  if (!Qualifies(sdl_->JoystickNumAxes(j), sdl_->JoystickNumButtons(j), sdl_->JoystickNumHats(j))) {
    sdl_->JoystickClose(j);
    return false;
  }
  joystick_ = j;
  // Without a known mapping controller_ stays null and Poll reads the raw axes 0 to 3 instead.
  controller_ = sdl_->IsGameController(index) ? sdl_->GameControllerOpen(index) : nullptr;
  const char* name = sdl_->JoystickName(j);
  name_ = name ? name : "Gamepad";
  guid_ = GuidText(*sdl_, sdl_->JoystickGetGUID(j));
  lost_ = false;
  return true;
}

bool Gamepad::Find(AppState& app) {
  app.shell.gamepadActive = kClear;
  if (!sdlReady_) return false;
  sdl_->JoystickUpdate();
  const int count = sdl_->NumJoysticks();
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
  if (joystick_ && sdl_->JoystickGetAttached(joystick_)) {
    lost_ = false;
    return true;
  }
  if (controller_) sdl_->GameControllerClose(controller_);
  if (joystick_) sdl_->JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
  sdl_->JoystickUpdate();
  for (int i = 0; i < sdl_->NumJoysticks(); ++i) {
    // Pads of the same model can share a GUID; the first match that opens is taken.
    if (GuidText(*sdl_, sdl_->JoystickGetDeviceGUID(i)) != guid_) continue;
    if (Open(i)) return true;
  }
  return false;
}

Gamepad::Read Gamepad::Poll(JoyState& s) {
  if (!joystick_) return Read::kNoDevice;
  sdl_->JoystickUpdate();
  // The handles stay set and the state is left untouched here; Acquire closes the old handles
  // before it searches.
  if (!sdl_->JoystickGetAttached(joystick_)) {
    lost_ = true;
    return Read::kLost;
  }
  if (controller_) {
    s.x = Widen(sdl_->GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
    s.y = Widen(sdl_->GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
    s.z = Widen(sdl_->GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTX));
    s.rz = Widen(sdl_->GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTY));
  } else {
    s.x = Widen(sdl_->JoystickGetAxis(joystick_, 0));
    s.y = Widen(sdl_->JoystickGetAxis(joystick_, 1));
    s.z = Widen(sdl_->JoystickGetAxis(joystick_, 2));
    s.rz = Widen(sdl_->JoystickGetAxis(joystick_, 3));
  }
  // Only the first hat is read. Up is 0 and centred is -1, so a direction must be tested with >=
  // 0.
  s.pov = {HatToPov(sdl_->JoystickGetHat(joystick_, 0)), -1, -1, -1};
  const int buttons = sdl_->JoystickNumButtons(joystick_);
  // Buttons the device lacks read as released, and those past the 32nd are ignored.
  for (int b = 0; b < 32; ++b)
    s.buttons[b] = b < buttons && sdl_->JoystickGetButton(joystick_, b) ? 0x80 : 0;
  return Read::kOk;
}

bool Gamepad::DeviceAdded() {
  if (!sdlReady_) return false;
  sdl_->JoystickUpdate();  // looks for devices and queues their events
  bool added = false;
  SDL_Event e;
  // Removals lie in the requested range too, so they leave the queue without changing the result.
  while (sdl_->PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED) > 0)
    if (e.type == SDL_JOYDEVICEADDED) added = true;
  return added;
}

void Gamepad::Release() {
  // SDL counts the openings of a device, and the controller holds one of its own, so both handles
  // are closed. The GUID is kept, which lets Acquire find the device after a release.
  if (controller_) sdl_->GameControllerClose(controller_);
  if (joystick_) sdl_->JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
}

}  // namespace kel
