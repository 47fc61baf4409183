#include "SdlJoystickApi.h"

#include <dlfcn.h>

#include <memory>

namespace kel {

namespace {

// The library's name for programs built against SDL 2.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

std::unique_ptr<SdlJoystickApi> Load() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto api = std::make_unique<SdlJoystickApi>();
  bool complete = true;
#define KEL_SDL_LOAD(name)                                                           \
  api->name = reinterpret_cast<decltype(api->name)>(dlsym(library, "SDL_" #name)); \
  complete = complete && api->name;
  KEL_SDL_JOYSTICK_FUNCTIONS(KEL_SDL_LOAD)
#undef KEL_SDL_LOAD
  // The library stays loaded for the rest of the run.
  return complete ? std::move(api) : nullptr;
}

}  // namespace

const SdlJoystickApi* SdlJoystick() {
  static const std::unique_ptr<SdlJoystickApi> api = Load();
  return api.get();
}

}  // namespace kel
