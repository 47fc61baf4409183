/*
 * Turns the polled pad state into at most one passCode. Evaluate picks the winning stick axis
 * first, but the camera buttons, the direction pad and the command buttons take precedence over
 * it; only when none of them takes the pass does the stick scale or rotate what is held, or set a
 * pointer step. GamepadAbfragen wraps this and turns standard exceptions into an outcome, with
 * readError remembering an earlier failure.
 */
#include "shell/PadEvaluation.h"

#include <cstdlib>
#include <exception>

namespace kel {

namespace {

std::int32_t DeadZone(std::int32_t axis) {
  // 30000 lies 2767 below the centre and becomes 0; 20000 gives -12767.
  const std::int32_t d = axis - kAxisCentre;
  return std::abs(d) < kDeadZone ? 0 : d;
}

// The part of the evaluation that may fail; returns early exactly where the pass ends.
void Evaluate(AppState& app) {
  ShellState& sh = app.shell;
  const JoyState& s = sh.joy;
  StickChoice c = ChooseStickAxis(s);
  if (c.code == 0) sh.sticksCentred = kSet;

  auto pressed = [&](int n) { return LogicalPressed(app, n); };
  std::int32_t k = c.code;
  std::int32_t v = c.v;

  if (pressed(11)) {
    k = 11;
    sh.cameraMode = kSet;
  } else if (pressed(12)) {
    k = 12;
    sh.cameraMode = kSet;
  } else {
    const ShellHooks& h = app.shellHooks;
    // A non-zero result ends the pass, so the stick is dropped and the passCode the handler left
    // stands.
    if (h.steuerkreuzAuswerten && h.steuerkreuzAuswerten(app)) return;
    if (h.buttonsAuswerten && h.buttonsAuswerten(app)) return;
    if (k > 0 && v != 0) {
      const bool held = IsSet(app.cursor.verticesHeld);
      const bool cursor = IsSet(app.cursor.active);
      if (pressed(7) && (held || cursor)) {
        if (held) {
          if (cursor)
            SetStatus(app,
                      "Skalieren ist unmöglich wenn zugleich ausgewählt wird und Vertizen "
                      "festgehalten werden");
          else if (app.shellHooks.festhaltenSkalieren)
            app.shellHooks.festhaltenSkalieren(app, k, v);
          // The deflection is spent here, so code 9 requests a pass that leaves the pointer where
          // it is.
          sh.passCode = 9;
          return;
        }
        if (app.shellHooks.auswahlRadiusAendern) app.shellHooks.auswahlRadiusAendern(app, k, v);
        return;
      }
      if (!pressed(7) && pressed(6)) {
        if (held) {
          // Rotation needs more than 7000, twice the dead zone. A weaker deflection turns nothing
          // but still uses up the pass.
          if (std::abs(v) > 7000 && app.shellHooks.festhaltenDrehen)
            app.shellHooks.festhaltenDrehen(app, k, v);
          sh.passCode = 9;
          return;
        }
        if (cursor) SetStatus(app, "Der Auswahl-Cursor kann nicht rotiert werden");
      }
      const std::int32_t a = std::abs(v);
      const double d = sh.pointerDistance;
      // With x at 65000 the deflection is 32233, which counts as full, so a pointer distance of 50
      // gives a step of 0.5. At 55000 it is 22233 and the step is 0.05.
      if (a > kFastDeflection) {
        if (a < kFullDeflection) {
          if (pressed(5))
            sh.cameraMode = kSet;
          else
            sh.stepSize = d * 0.001;
        } else {
          // At full deflection only the horizontal codes of the left stick are replaced, 1 by 14
          // and 3 by 13; the others keep their code in camera mode.
          if (pressed(5)) {
            sh.cameraMode = kSet;
            if (k == 1)
              k = 14;
            else if (k == 3)
              k = 13;
          } else {
            sh.stepSize = d * 0.01;
          }
        }
        sh.sticksCentred = kClear;
      } else if (IsSet(sh.sticksCentred)) {
        // A small deflection nudges the pointer once per return of the sticks to the centre.
        if (pressed(5))
          sh.cameraMode = kSet;
        else
          sh.stepSize = 0.00001;
        sh.sticksCentred = kClear;
      } else {
        // The nudge is already spent, so a small deflection is ignored until the sticks have been
        // centred again.
        k = 0;
        v = 0;
        sh.cameraMode = kClear;
      }
    }
  }

  app.cursor.noResize = kSet;
  // A handler that returned zero may still have set passCode; the stick does not overwrite it.
  if (sh.passCode == 0) sh.passCode = k;
  sh.readError = kClear;
}

}  // namespace

StickChoice ChooseStickAxis(const JoyState& s) {
  const std::int32_t dx = DeadZone(s.x), dy = DeadZone(s.y);
  const std::int32_t dz = DeadZone(s.z), dr = DeadZone(s.rz);
  StickChoice c;
  if (std::abs(dy) < std::abs(dx) && dx != 0) {
    c = {dx, dx < 0 ? 1 : 3};
  } else if (dy != 0) {
    c = {dy, dy < 0 ? 5 : 6};
  }
  // The right stick takes over only when the left one is centred or strictly smaller than one of
  // its axes. With dx at -12767 and dr at 20000, code 1 is replaced by 4.
  if (c.code == 0 || std::abs(c.v) < std::abs(dz) || std::abs(c.v) < std::abs(dr)) {
    if (std::abs(dz) < std::abs(dr) && dr != 0) {
      c = {dr, dr < 0 ? 2 : 4};
    } else if (dz != 0) {
      c = {dz, dz < 0 ? 7 : 8};
    }
  }
  return c;
}

bool LogicalPressed(const AppState& app, int n) {
  return LogicalPressed(app.shell.joy, app.shell.buttonMap, n);
}

PadOutcome GamepadAbfragen(AppState& app) {
  if (app.shell.passCode != 0) return PadOutcome::kDone;
  try {
    Evaluate(app);
    return PadOutcome::kDone;
  } catch (const std::exception&) {
  }
  // readError is still set from an earlier failure, so running is cleared instead of reporting in
  // the status line again.
  if (IsSet(app.shell.readError)) {
    app.shell.running = kClear;
    return PadOutcome::kRepeatedFailure;
  }
  SetStatus(app, "Fehler beim Abfragen des Gamepads aufgetreten!");
  app.shell.readError = kSet;
  return PadOutcome::kFirstFailure;
}

}  // namespace kel
