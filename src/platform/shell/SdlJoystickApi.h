#pragma once

// The SDL functions the gamepad uses, taken from the library when the gamepad is first set up
// (right after the first frame). Linked at process start, SDL and the thirty libraries it pulls
// in (sound, Wayland, X extensions the program never uses) would be loaded and relocated before
// anything is on screen; the program needs only its joystick part, and only then.

#include <SDL.h>

namespace kel {

#define KEL_SDL_JOYSTICK_FUNCTIONS(X)                                                         \
  X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(JoystickEventState)                          \
  X(GameControllerEventState) X(EventState) X(PeepEvents) X(NumJoysticks) X(JoystickUpdate)   \
  X(JoystickOpen) X(JoystickClose) X(JoystickNumAxes) X(JoystickNumButtons) X(JoystickNumHats) \
  X(JoystickName) X(JoystickGetGUID) X(JoystickGetDeviceGUID) X(JoystickGetGUIDString)        \
  X(JoystickGetAttached) X(JoystickGetAxis) X(JoystickGetHat) X(JoystickGetButton)            \
  X(IsGameController) X(GameControllerOpen) X(GameControllerClose) X(GameControllerGetAxis)

// One pointer per function, named as the function without its "SDL_".
struct SdlJoystickApi {
#define KEL_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
  KEL_SDL_JOYSTICK_FUNCTIONS(KEL_SDL_MEMBER)
#undef KEL_SDL_MEMBER
};

// The functions of the library loaded on the first call; null when it cannot be loaded or
// lacks one of them (the program then runs without a gamepad). A process that has SDL linked
// already (the tests with their virtual joysticks) gets that same library.
const SdlJoystickApi* SdlJoystick();

}  // namespace kel
