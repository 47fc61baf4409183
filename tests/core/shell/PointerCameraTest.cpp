/*
 * Drives the pointer and the camera with pass codes and compares positions, angles and limits with
 * worked-out values. ZeigerBewegen consumes a code and step size to move the pointer,
 * KameraBewegen changes distance, height, roll or orbit, and KameraNachfuehren derives the eye,
 * light and up vector from both. MoveOnePass chooses between these motions in a fixed order. The
 * fixture helpers Step and Camera set the code before the call, because a motion resets it to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppState.h"
#include "shell/CameraMotion.h"
#include "shell/PassMotion.h"
#include "shell/PointerMotion.h"
#include "shell/StartupSteps.h"

namespace kel {
namespace {

// An editor state right after start-up: the rotations are filled, the camera follows.
struct Motion : ::testing::Test {
  // The rotation steps and a first camera update have to be in place before the tests, since
  // several of them take the eye, offset or pointer distance as their starting values.
  Motion() {
    app.shell.rotationSteps = MakeRotationSteps();
    app.shell.passCode = 0;
    KameraNachfuehren(app);
  }
  void Step(int code, double size) {
    app.shell.passCode = code;
    app.shell.stepSize = size;
    ZeigerBewegen(app);
  }
  void Camera(int code) {
    app.shell.passCode = code;
    // Set on each call because a camera step clears the mode again when it is done.
    app.shell.cameraMode = kSet;
    KameraBewegen(app);
  }
  AppState app;
};

// The exact position keeps the unsnapped sum while the shown one is snapped. With width 0.25,
// 0.125 is half a step and goes to the even multiple 0, 0.375 is one and a half and goes to 2 *
// 0.25 = 0.5, and 0.1251 is just past the half and gives 0.25.
TEST_F(Motion, RasterSnapsToTheNearestMultipleWithHalvesToEven) {
  app.pointer.viewAngle = 0;  // forward is +x
  struct {
    double exact, shown;
  } rows[] = {
      {0.1, 0}, {0.125, 0}, {0.1251, 0.25}, {0.375, 0.5}, {-0.125, 0}, {-0.375, -0.5},
  };
  for (auto r : rows) {
    SCOPED_TRACE(r.exact);
    // Steps add up in the exact position, so it has to return to the origin before each row.
    app.pointer.exactPosition = {};
    Step(5, r.exact);
    EXPECT_DOUBLE_EQ(app.pointer.exactPosition.x, r.exact);
    EXPECT_DOUBLE_EQ(app.pointer.position.x, r.shown);
    EXPECT_FLOAT_EQ(app.pointer.renderPosition.x, static_cast<float>(r.shown));
    EXPECT_EQ(app.shell.passCode, 0);
  }
}

TEST_F(Motion, WithoutRasterThePositionIsRoundedToFourDecimals) {
  app.view.rasterOn = kClear;
  app.pointer.viewAngle = 0;
  Step(5, 0.123456);
  EXPECT_DOUBLE_EQ(app.pointer.position.x, 0.1235);
  // The drawn position keeps the unrounded value when the raster is off; only the shown one is cut
  // to 0.1235.
  EXPECT_FLOAT_EQ(app.pointer.renderPosition.x, 0.123456f);
}

TEST_F(Motion, StickCodesMoveRelativeToTheViewingDirection) {
  app.view.rasterOn = kClear;
  struct {
    int angle, code;
    double x, y, z;
  } rows[] = {
      {0, 5, 1, 0, 0},  {0, 6, -1, 0, 0},  {0, 1, 0, 0, 1}, {0, 3, 0, 0, -1},
      {90, 5, 0, 0, 1}, {90, 1, -1, 0, 0}, {0, 2, 0, 1, 0}, {0, 4, 0, -1, 0},
  };
  for (auto r : rows) {
    SCOPED_TRACE(::testing::Message() << r.angle << " code " << r.code);
    app.pointer.exactPosition = {};
    app.pointer.viewAngle = static_cast<std::int16_t>(r.angle);
    // The angle was set directly, so the camera must be brought behind the pointer again before
    // its height is taken as a reference.
    KameraNachfuehren(app);
    const float eyeY = app.camera.eye.y;
    Step(r.code, 1);
    EXPECT_NEAR(app.pointer.position.x, r.x, 1e-4);
    EXPECT_NEAR(app.pointer.position.y, r.y, 1e-4);
    EXPECT_NEAR(app.pointer.position.z, r.z, 1e-4);
    EXPECT_NEAR(app.camera.eye.y - eyeY, r.y, 1e-5);  // up and down carry the camera along
  }
}

// Turning up goes 359, 360, 1 and skips 0, while turning down goes 1, 0, 359 and skips 360. Both 0
// and 360 can therefore occur for the same direction.
TEST_F(Motion, TurningPassesThroughThreeHundredSixtyOnTheWayUp) {
  struct {
    int start, code;
    std::vector<int> seen;
  } rows[] = {
      {358, 7, {359, 360, 1, 2}},
      {2, 8, {1, 0, 359, 358}},
      {360, 8, {359}},
  };
  for (auto& r : rows) {
    app.pointer.viewAngle = static_cast<std::int16_t>(r.start);
    std::vector<int> seen;
    for (size_t i = 0; i < r.seen.size(); ++i) {
      Step(r.code, 0);
      seen.push_back(app.pointer.viewAngle);
    }
    EXPECT_EQ(seen, r.seen);
  }
}

TEST_F(Motion, TurningSwingsThePointerRoundTheStandingCamera) {
  app.view.rasterOn = kClear;
  const Vec3d eye = app.camera.eyeExact;
  const double distance = app.shell.pointerDistance;
  // Code 8 turns down one degree per step, from 111 to 66. The pointer moves on a circle around
  // the eye, so the eye and the distance must stay the same.
  for (int i = 0; i < 45; ++i) Step(8, 0);
  EXPECT_NEAR(app.camera.eyeExact.x, eye.x, 1e-4);
  EXPECT_NEAR(app.camera.eyeExact.z, eye.z, 1e-4);
  EXPECT_NEAR(app.shell.pointerDistance, distance, 1e-4);
  EXPECT_EQ(app.pointer.viewAngle, 111 - 45);
}

TEST_F(Motion, TypedPositionStandsUntilTheNextMotionSnapsIt) {
  app.view.rasterWidth = 0.4;
  app.pointer.viewAngle = 0;
  KameraNachfuehren(app);
  app.pointer.exactPosition = {1.5, 0, 0};
  // Taken before the step, because the eye is expected at the typed position minus this unchanged
  // offset.
  const Vec3f offset = app.camera.offset;
  Step(10, 0);
  EXPECT_DOUBLE_EQ(app.pointer.position.x, 1.5);
  EXPECT_FLOAT_EQ(app.camera.eye.x, 1.5f - offset.x);
  // A tiny step is enough to snap: 1.50001 / 0.4 is about 3.75, which rounds to 4, and 4 * 0.4 =
  // 1.6.
  Step(5, 0.00001);
  EXPECT_DOUBLE_EQ(app.pointer.position.x, 1.6);
}

TEST_F(Motion, SelectionCodeOnlyUpdatesTheSelection) {
  int updates = 0;
  app.shellHooks.auswahlAktualisieren = [&](AppState&) { ++updates; };
  const Vec3d before = app.pointer.exactPosition;
  Step(18, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(app.pointer.exactPosition, before);
  EXPECT_EQ(app.shell.passCode, 0);
}

// The letters record the order in which the hooks run. With cut mode alone the step ends in B. An
// active cursor takes precedence and gives A, although cut mode is still set. With a placed piece
// at the pointer, only P runs.
TEST_F(Motion, FollowUpTakesTheFirstThatApplies) {
  std::string calls;
  app.shellHooks.auswahlAktualisieren = [&](AppState&) { calls += "A"; };
  app.shellHooks.ausschnittBewegen = [&](AppState&) {
    calls += "P";
    return true;
  };
  app.shellHooks.begrenzungAnpassen = [&](AppState&) { calls += "B"; };
  app.shellHooks.markPieceMoved = [&](AppState&) { calls += "m"; };
  bool placed = false;
  // Both piece hooks read the same local variable by reference, so setting it later changes their
  // answer without installing them again.
  app.shellHooks.piecePlaced = [&](const AppState&) { return placed; };
  app.shellHooks.pieceAtPointer = [&](const AppState&) { return placed; };

  app.cutMode = kSet;
  Step(5, 1);
  EXPECT_EQ(calls, "mB");
  calls.clear();
  app.cursor.active = kSet;
  Step(5, 1);
  EXPECT_EQ(calls, "mA");
  calls.clear();
  app.cursor.active = kClear;
  placed = true;
  Step(5, 1);
  EXPECT_EQ(calls, "P");  // translated after the pointer moved

  // Button 6 held: the piece turns instead and the pointer stays.
  calls.clear();
  app.shell.joy.buttons[app.shell.buttonMap[6]] = 1;
  const Vec3d before = app.pointer.exactPosition;
  Step(5, 1);
  EXPECT_EQ(calls, "PB");
  EXPECT_EQ(app.pointer.exactPosition, before);
}

TEST_F(Motion, AFailedStepStillUpdatesTheCamera) {
  app.view.rasterOn = kClear;
  app.pointer.viewAngle = 0;
  // The rounding fails at this size, yet the code must be consumed and the camera must follow the
  // exact position. The tolerance of 1e9 shows that it went along, not its precise distance.
  Step(5, 1e12);  // Round4 overflows
  EXPECT_EQ(app.shell.passCode, 0);
  EXPECT_NEAR(app.camera.eyeExact.x, 1e12 - app.camera.distance, 1e-3 * 1e12);
}

TEST_F(Motion, ZoomingInStopsAtHalfAUnitOrAtTheRasterWidth) {
  struct {
    bool raster;
    double width;
    float stop;
    bool alarm;
  } rows[] = {{false, 0.25, 0.5f, true}, {true, 2, 2.0f, false}, {true, 0.25, 0.5f, true}};
  for (auto r : rows) {
    SCOPED_TRACE(r.width);
    app.view.rasterOn = ToFlag(r.raster);
    app.view.rasterWidth = r.width;
    app.camera.distance = 2.5f;
    app.shell.limitHit = kClear;
    // Far more steps than the way from 2.5 to the stop needs, so the distance also has to hold
    // still once it is there.
    for (int i = 0; i < 200; ++i) Camera(5);
    EXPECT_FLOAT_EQ(app.camera.distance, r.stop);
    EXPECT_EQ(IsSet(app.shell.limitHit), r.alarm);
    EXPECT_EQ(app.statusText, "Kamera");
    EXPECT_FALSE(IsSet(app.shell.cameraMode));
    EXPECT_EQ(app.shell.passCode, 0);
  }
}

TEST_F(Motion, CameraLimitsAndJumps) {
  Camera(12);
  // One less than 384, half the far plane, which is also the height limit checked below.
  EXPECT_FLOAT_EQ(app.camera.distance, 383);
  EXPECT_EQ(app.statusText, "Kamera weit weg");
  EXPECT_TRUE(IsSet(app.shell.limitHit));

  Camera(11);
  EXPECT_FLOAT_EQ(app.camera.distance, 1);
  EXPECT_FLOAT_EQ(app.camera.eye.y, 1);
  EXPECT_EQ(app.statusText, "Kamera ganz nah");

  for (int i = 0; i < 3000; ++i) Camera(2);
  EXPECT_FLOAT_EQ(app.camera.eye.y, 384);  // half the far plane above the pointer
  // Cleared so that the flag can come only from the one further step at the limit.
  app.shell.limitHit = kClear;
  Camera(2);
  EXPECT_TRUE(IsSet(app.shell.limitHit));

  app.shell.limitHit = kClear;
  for (int i = 0; i < 2000; ++i) Camera(6);
  EXPECT_TRUE(IsSet(app.shell.limitHit));
  // The bound is 404.2, which allows the distance to end a little above 384 but not to keep
  // growing over 2000 steps.
  EXPECT_LT(app.camera.distance, 384 * 1.05 + 1);
}

TEST_F(Motion, RollStopsAtNinetyEitherWay) {
  for (int i = 0; i < 100; ++i) Camera(7);
  EXPECT_EQ(app.camera.roll, 90);
  // More steps than before, because the roll has to cross the whole range from 90 to -90.
  for (int i = 0; i < 300; ++i) Camera(8);
  EXPECT_EQ(app.camera.roll, -90);
  EXPECT_TRUE(IsSet(app.shell.limitHit));
}

TEST_F(Motion, OrbitWrapsAtZeroAndThreeHundredSixty) {
  struct {
    // The fast codes 13 and 14 turn by five degrees, as 100 to 105 shows. Past an end they land on
    // the other end and drop the remainder: 357 + 5 gives 0 and not 2, and 2 - 5 gives 359 and not
    // 357.
    int start, code, end;
  } rows[] = {{0, 1, 359}, {359, 3, 0}, {2, 14, 359}, {357, 13, 0}, {100, 13, 105}};
  for (auto r : rows) {
    app.pointer.viewAngle = static_cast<std::int16_t>(r.start);
    Camera(r.code);
    EXPECT_EQ(app.pointer.viewAngle, r.end) << r.start << " code " << r.code;
  }
}

TEST_F(Motion, NoCameraStepWhileAnEndRequestIsPending) {
  app.shell.endRequested = kSet;
  const float d = app.camera.distance;
  Camera(5);
  EXPECT_FLOAT_EQ(app.camera.distance, d);
}

TEST_F(Motion, CameraUpdateTurnsLightParkingWorldAndUpVector) {
  app.pointer.viewAngle = 0;
  app.camera.distance = 3;
  app.camera.eye.y = 1;
  KameraNachfuehren(app);
  // Offset (3, 1, 0): the light divides by the sum of the magnitudes.
  EXPECT_NEAR(app.light.direction.x, 0.75f, 1e-6);
  EXPECT_NEAR(app.light.direction.y, -0.25f, 1e-6);
  EXPECT_NEAR(app.light.direction.z, 0, 1e-6);
  EXPECT_FLOAT_EQ(app.camera.eye.x, -3);
  // The distance includes the camera height: the square root of 3 * 3 + 1 * 1.
  EXPECT_NEAR(app.shell.pointerDistance, std::sqrt(10.0), 1e-6);
  EXPECT_FLOAT_EQ(app.shell.parkingWorld[13], 0);  // pointer on the plane y = 0

  app.pointer.position.y = -2;
  app.camera.roll = 90;  // looking along x: rolled about x
  KameraNachfuehren(app);
  // The value is 0 while the pointer lies on the plane y = 0 and becomes 32767 once it is at y =
  // -2.
  EXPECT_FLOAT_EQ(app.shell.parkingWorld[13], 32767);
  EXPECT_NEAR(app.shell.upVector.y, 0, 1e-5);
  // A roll of 90 degrees lays the up vector flat, along z when looking along x. The magnitude is
  // compared, so the test leaves the direction of the roll open.
  EXPECT_NEAR(std::fabs(app.shell.upVector.z), 1, 1e-5);

  app.pointer.viewAngle = 90;  // looking along z: rolled about z
  KameraNachfuehren(app);
  EXPECT_NEAR(std::fabs(app.shell.upVector.x), 1, 1e-5);
}

// A camera step comes first, then levelling by one degree per pass, and the pointer moves only at
// roll 0. The roll of 2 is down to 1 after the first pass, stays there during the camera pass and
// reaches 0 in the third.
TEST_F(Motion, PassTakesCameraThenLevellingThenPointer) {
  app.view.rasterOn = kClear;
  app.camera.roll = 2;
  app.shell.passCode = 5;
  app.shell.stepSize = 1;
  EXPECT_EQ(MoveOnePass(app), PassMotion::kLevelling);
  EXPECT_EQ(app.camera.roll, 1);
  app.shell.cameraMode = kSet;
  EXPECT_EQ(MoveOnePass(app), PassMotion::kCamera);
  EXPECT_EQ(app.camera.roll, 1);
  EXPECT_EQ(MoveOnePass(app), PassMotion::kLevelling);

  SetStatus(app, "Kamera ganz nah");
  app.shell.passCode = 5;
  app.shell.endRequested = kSet;
  EXPECT_EQ(MoveOnePass(app), PassMotion::kNone);
  app.shell.endRequested = kClear;
  // The code is not set again here, so the pass with the end request must have left it in place.
  EXPECT_EQ(MoveOnePass(app), PassMotion::kPointer);
  // A pointer move clears a status text that begins with "Kamera". The shorter "Kamer" below does
  // not match and stays.
  EXPECT_EQ(app.statusText, "");
  SetStatus(app, "Kamer");
  app.shell.passCode = 5;
  MoveOnePass(app);
  EXPECT_EQ(app.statusText, "Kamer");
}

}  // namespace
}  // namespace kel
