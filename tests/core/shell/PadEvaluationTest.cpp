/*
 * Feeds made-up pad states to GamepadAbfragen and checks the pass code, step size, camera mode and
 * status text it leaves. Sticks and buttons are translated into codes that a later motion step
 * consumes, so the tests reset passCode to 0 before a pass that should act. Hooks stand in for the
 * direction pad, the buttons and the work on held vertices, and record whether they were called.
 * State such as sticksCentred carries over between passes, which is why some tests run several
 * passes on one state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/AppState.h"
#include "shell/PadEvaluation.h"

namespace kel {
namespace {

// A pad state written as deflections from the centre.
JoyState Pad(int dx = 0, int dy = 0, int dz = 0, int dr = 0) {
  JoyState s;
  s.x = kAxisCentre + dx;
  s.y = kAxisCentre + dy;
  s.z = kAxisCentre + dz;
  s.rz = kAxisCentre + dr;
  return s;
}

void Press(JoyState& s, const AppState& app, int logical) {
  // Goes through the map, since the evaluation looks up logical buttons there; writing the logical
  // number directly would press a different physical button.
  s.buttons[app.shell.buttonMap[logical]] = 1;
}

struct PadCase {
  const char* name;
  int dx, dy, dz, dr;
  std::vector<int> buttons;  // logical buttons held
  bool centredBefore;        // the sticks were centred on an earlier pass
  int passCode;
  double stepSize;  // expected step, or -1 when it must stay untouched
  bool cameraMode;
};

// A deflection of 3499 still counts as centred. Larger ones give a step proportional to the
// pointer distance: with distance 10, 20000 and 32000 give 0.01, and 32001 gives 0.1. A deflection
// of 10000 gives the tiny step 0.00001, and only if the sticks were centred before.
TEST(PadEvaluation, StickStatesGiveCodeStepAndCameraMode) {
  const double d = 10;  // pointer distance
  // The larger deflection wins. On a tie, y beats x, the left stick beats the right one, and z
  // beats rz. With button 5 held the codes steer the camera and the step size stays untouched;
  // full left or right turns into 14 or 13.
  const PadCase cases[] = {
      {"all centred", 0, 0, 0, 0, {}, false, 0, -1, false},
      {"3499 on every axis is centred", 3499, -3499, 3499, -3499, {}, false, 0, -1, false},
      {"small nudge after centring", 10000, 0, 0, 0, {}, true, 3, 0.00001, false},
      {"small deflection held on", 10000, 0, 0, 0, {}, false, 0, -1, false},
      {"20000 left", -20000, 0, 0, 0, {}, false, 1, d * 0.001, false},
      {"32000 still the small fast step", 0, -32000, 0, 0, {}, false, 5, d * 0.001, false},
      {"32001 full", 0, 32001, 0, 0, {}, false, 6, d * 0.01, false},
      {"x and y equal: y wins", 20000, 20000, 0, 0, {}, false, 6, d * 0.001, false},
      {"x and y equal, negative", -20000, -20000, 0, 0, {}, false, 5, d * 0.001, false},
      {"right stick larger wins", 20000, 0, 0, 25000, {}, false, 4, d * 0.001, false},
      {"left equal to right: left wins", 20000, 0, 20000, 0, {}, false, 3, d * 0.001, false},
      {"z and rz equal: z wins", 0, 0, -20000, -20000, {}, false, 7, d * 0.001, false},
      {"rz up", 0, 0, 0, -20000, {}, false, 2, d * 0.001, false},
      {"z right", 0, 0, 20000, 0, {}, false, 8, d * 0.001, false},
      {"button 11 beats the stick", 30000, 0, 0, 0, {11}, false, 11, -1, true},
      {"button 12", 0, 0, 0, 0, {12}, false, 12, -1, true},
      {"camera: full right turns fast", 32767, 0, 0, 0, {5}, false, 13, -1, true},
      {"camera: full left turns fast", -32767, 0, 0, 0, {5}, false, 14, -1, true},
      {"camera: fast forward", 0, -20000, 0, 0, {5}, false, 5, -1, true},
      {"camera: full forward keeps code", 0, -32767, 0, 0, {5}, false, 5, -1, true},
      {"camera: nudge", 0, 0, 9000, 0, {5}, true, 8, -1, true},
      {"camera: small deflection held on", 0, 0, 9000, 0, {5}, false, 0, -1, false},
  };
  for (const PadCase& c : cases) {
    SCOPED_TRACE(c.name);
    AppState app;
    app.shell.passCode = 0;
    app.shell.pointerDistance = d;
    // No evaluated step is negative, so -1 still standing after the pass shows that the step size
    // was not written.
    app.shell.stepSize = -1;
    app.shell.sticksCentred = ToFlag(c.centredBefore);
    JoyState s = Pad(c.dx, c.dy, c.dz, c.dr);
    for (int b : c.buttons) Press(s, app, b);
    app.shell.joy = s;
    EXPECT_EQ(GamepadAbfragen(app), PadOutcome::kDone);
    EXPECT_EQ(app.shell.passCode, c.passCode);
    EXPECT_DOUBLE_EQ(app.shell.stepSize, c.stepSize);
    EXPECT_EQ(IsSet(app.shell.cameraMode), c.cameraMode);
  }
}

TEST(PadEvaluation, SmallDeflectionMovesOncePerReturnToCentre) {
  AppState app;
  std::vector<int> codes;
  // One state runs through the whole list. The first 10000 uses up the centring from the 0 before
  // it, the next two give nothing, 2000 counts as centred again and produces no code, and the last
  // 10000 moves once more.
  for (int dx : {0, 10000, 10000, 10000, 2000, 10000}) {
    app.shell.passCode = 0;
    app.shell.joy = Pad(dx);
    GamepadAbfragen(app);
    codes.push_back(app.shell.passCode);
  }
  EXPECT_EQ(codes, (std::vector<int>{0, 3, 0, 0, 0, 3}));

  // With the camera button the held small deflection also drops the camera mode.
  app.shell.cameraMode = kSet;
  app.shell.passCode = 0;
  // The loop ended on a deflection of 10000, so the sticks do not count as centred and this one is
  // a held deflection.
  JoyState s = Pad(10000);
  s.buttons[app.shell.buttonMap[5]] = 1;
  app.shell.joy = s;
  GamepadAbfragen(app);
  EXPECT_EQ(app.shell.passCode, 0);
  EXPECT_FALSE(IsSet(app.shell.cameraMode));
}

TEST(PadEvaluation, NothingWhilePassCodePending) {
  AppState app;
  app.shell.passCode = 9;
  // Without the pending code this deflection would give code 3, so an unchanged 9 shows that the
  // pass left the earlier request alone.
  app.shell.joy = Pad(30000);
  GamepadAbfragen(app);
  EXPECT_EQ(app.shell.passCode, 9);
}

TEST(PadEvaluation, ButtonsAreReadThroughTheMap) {
  AppState app;
  app.shell.passCode = 0;
  app.shell.buttonMap[11] = 20;
  JoyState s = Pad();
  s.buttons[10] = 1;  // physical 11 is no longer the near-camera button
  app.shell.joy = s;
  GamepadAbfragen(app);
  EXPECT_EQ(app.shell.passCode, 0);
  // buttons[10] is still pressed, but logical button 11 now reads entry 20, and only this press
  // gives code 11.
  s.buttons[20] = 1;
  app.shell.joy = s;
  GamepadAbfragen(app);
  EXPECT_EQ(app.shell.passCode, 11);
}

TEST(PadEvaluation, DirectionPadAndButtonsEndThePassWhenTheyAct) {
  AppState app;
  std::vector<std::string> calls;
  bool padActs = true;
  // The hook's return value decides whether the pass goes on: true ends it before the buttons and
  // sticks are looked at. The lambda captures padActs by reference, so the second half of the test
  // can switch it.
  app.shellHooks.steuerkreuzAuswerten = [&](AppState&) {
    calls.push_back("pad");
    return padActs;
  };
  app.shellHooks.buttonsAuswerten = [&](AppState&) {
    calls.push_back("buttons");
    return false;
  };
  app.cursor.noResize = kClear;
  app.shell.passCode = 0;
  app.shell.joy = Pad(30000);
  GamepadAbfragen(app);
  EXPECT_EQ(calls, (std::vector<std::string>{"pad"}));
  EXPECT_EQ(app.shell.passCode, 0);
  EXPECT_FALSE(IsSet(app.cursor.noResize));  // the pass ended before the highlight was cleared

  padActs = false;
  calls.clear();
  GamepadAbfragen(app);
  EXPECT_EQ(calls, (std::vector<std::string>{"pad", "buttons"}));
  // The stick state is the same as in the first pass; code 3 appears now because neither hook
  // ended the pass.
  EXPECT_EQ(app.shell.passCode, 3);
  EXPECT_TRUE(IsSet(app.cursor.noResize));
}

TEST(PadEvaluation, HeldVerticesScaleAndTurnInsteadOfMoving) {
  struct Case {
    const char* name;
    bool held, cursor;
    int button;
    int dx;
    const char* call;  // the hook that must run, or ""
    int passCode;
    const char* status;
  };
  const Case cases[] = {
      {"scale held", true, false, 7, 20000, "scale", 9, ""},
      {"scale refused while selecting", true, true, 7, 20000, "", 9,
       "Skalieren ist unmöglich wenn zugleich ausgewählt wird und Vertizen festgehalten werden"},
      {"radius of the cursor", false, true, 7, 20000, "radius", 0, ""},
      {"turn held", true, false, 6, 20000, "turn", 9, ""},
      {"turn needs more than 7000", true, false, 6, 5000, "", 9, ""},
      {"cursor cannot turn", false, true, 6, 20000, "", 3,
       "Der Auswahl-Cursor kann nicht rotiert werden"},
      {"button 7 alone moves", false, false, 7, 20000, "", 3, ""},
  };
  for (const Case& c : cases) {
    // A fresh state per row keeps status text and flags of one case out of the next.
    SCOPED_TRACE(c.name);
    AppState app;
    std::string called;
    app.shellHooks.festhaltenSkalieren = [&](AppState&, int k, int v) {
      called = "scale";
      // The scale hook gets the code the stick would have given, 3 for right, and the signed
      // deflection from the centre.
      EXPECT_EQ(k, 3);
      EXPECT_EQ(v, c.dx);
    };
    app.shellHooks.festhaltenDrehen = [&](AppState&, int, int) { called = "turn"; };
    app.shellHooks.auswahlRadiusAendern = [&](AppState&, int, int) { called = "radius"; };
    app.cursor.verticesHeld = ToFlag(c.held);
    app.cursor.active = ToFlag(c.cursor);
    app.shell.passCode = 0;
    // Marks the sticks as centred, so the 5000 row is a valid nudge and its missing turn comes
    // from the limit of 7000. That row still ends with code 9 instead of a pointer move.
    app.shell.sticksCentred = kSet;
    JoyState s = Pad(c.dx);
    Press(s, app, c.button);
    app.shell.joy = s;
    GamepadAbfragen(app);
    EXPECT_EQ(called, c.call);
    EXPECT_EQ(app.shell.passCode, c.passCode);
    EXPECT_EQ(app.statusText, c.status);
  }
}

// An exception from a hook must not leave GamepadAbfragen; it becomes an outcome. The first
// failure reports a text and lets the program run, and a second one directly after it clears
// running. A good pass in between starts the count again.
TEST(PadEvaluation, OneFailureWarnsTwoInARowEndTheProgram) {
  AppState app;
  app.shell.running = kSet;
  bool fail = true;
  app.shellHooks.buttonsAuswerten = [&](AppState&) -> bool {
    if (fail) throw std::runtime_error("pad");
    return false;
  };
  app.shell.passCode = 0;
  EXPECT_EQ(GamepadAbfragen(app), PadOutcome::kFirstFailure);
  EXPECT_EQ(app.statusText, "Fehler beim Abfragen des Gamepads aufgetreten!");
  fail = false;
  EXPECT_EQ(GamepadAbfragen(app), PadOutcome::kDone);  // a good pass forgives the first
  EXPECT_TRUE(IsSet(app.shell.running));
  fail = true;
  EXPECT_EQ(GamepadAbfragen(app), PadOutcome::kFirstFailure);
  // No good pass lies between this call and the one before, so it counts as the second failure in
  // a row.
  EXPECT_EQ(GamepadAbfragen(app), PadOutcome::kRepeatedFailure);
  EXPECT_FALSE(IsSet(app.shell.running));
}

}  // namespace
}  // namespace kel
