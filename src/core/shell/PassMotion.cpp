#include "shell/PassMotion.h"

#include "shell/CameraMotion.h"
#include "shell/PointerMotion.h"

namespace kel {

PassMotion MoveOnePass(AppState& app) {
  ShellState& sh = app.shell;
  if (IsSet(sh.cameraMode)) {
    KameraBewegen(app);
    return PassMotion::kCamera;
  }
  if (RollTowardsLevel(app)) return PassMotion::kLevelling;
  if (sh.passCode > 0 && !IsSet(sh.endRequested)) {
    // A camera message gives way as soon as the pointer moves again.
    if (app.statusText.size() > 5 && app.statusText.starts_with("Kamera")) SetStatus(app, "");
    ZeigerBewegen(app);
    return PassMotion::kPointer;
  }
  return PassMotion::kNone;
}

}  // namespace kel
