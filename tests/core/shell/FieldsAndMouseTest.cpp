/*
 * Covers two ways of steering the pointer without a pad: typed text in the direction and
 * coordinate fields, and mouse moves. Accepted input changes the app state and leaves a pass code
 * behind for the motion step, 9 for a direction and 10 for a coordinate. Refused input must leave
 * both alone.
 */
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "shell/CoordinateFields.h"

namespace kel {
namespace {

TEST(DirectionField, TakesWholeNumbersReducedBelowThreeHundredSixtyOne) {
  struct {
    const char* text;
    bool taken;
    int angle;
  } rows[] = {
      {"725", true, 5},   {"360", true, 360}, {"361", true, 1},
      {"0", true, 0},     {"45", true, 45},   {"", false, 111},
      {"4a", false, 111}, {"-5", false, 111}, {"1,5", false, 111},
  };
  // Angles above 360 are reduced by full turns, so 725 gives 5 and 361 gives 1, but 360 itself
  // stays 360. Refused texts leave the starting angle of 111.
  for (auto r : rows) {
    AppState app;
    app.shell.passCode = 0;
    EXPECT_EQ(DirectionFieldLeft(app, r.text), r.taken) << r.text;
    EXPECT_EQ(app.pointer.viewAngle, r.angle) << r.text;
    EXPECT_EQ(app.shell.passCode, r.taken ? 9 : 0) << r.text;
  }
}

TEST(CoordinateFields, ATypedNumberMovesPointerAndCameraOnItsAxis) {
  AppState app;
  app.shell.passCode = 0;
  app.pointer.position = {0.25, 0.5, 0.75};
  // Differs slightly from the shown position on each axis, to tell which of the two the untouched
  // axes take over. The result is 0.25 and 0.75, the shown values.
  app.pointer.exactPosition = {0.26, 0.49, 0.77};
  app.camera.eye = {-2, 3, 1};
  EXPECT_TRUE(CoordinateFieldLeft(app, 1, "1,5"));
  EXPECT_EQ(app.pointer.exactPosition, (Vec3d{0.25, 1.5, 0.75}));
  EXPECT_EQ(app.pointer.position, (Vec3d{0.25, 1.5, 0.75}));
  // The camera moves by the change of the shown position: 1.5 - 0.5 = 1, so 3 becomes 4.
  EXPECT_FLOAT_EQ(app.camera.eye.y, 4);
  EXPECT_FLOAT_EQ(app.camera.eye.x, -2);
  EXPECT_EQ(app.shell.passCode, 10);

  app.shell.passCode = 0;
  // Parses to the 1.5 already set, so it counts as no input and sets no pass code.
  EXPECT_FALSE(CoordinateFieldLeft(app, 1, "1,5000"));  // unchanged
  EXPECT_FALSE(CoordinateFieldLeft(app, 0, "x"));
  EXPECT_FALSE(CoordinateFieldLeft(app, 0, ""));
  EXPECT_FALSE(CoordinateFieldLeft(app, 0, "1,2,3"));
  EXPECT_EQ(app.shell.passCode, 0);
  EXPECT_TRUE(CoordinateFieldLeft(app, 2, "-3"));
  EXPECT_DOUBLE_EQ(app.pointer.position.z, -3);
}

TEST(CoordinateFields, FormatHasFourDecimalsAndTheGivenSign) {
  EXPECT_EQ(FormatCoordinate(1.5, ','), "1,5000");
  EXPECT_EQ(FormatCoordinate(-0.25, ','), "-0,2500");
  EXPECT_EQ(FormatCoordinate(12345.67891, '.'), "12345.6789");
  // A value that rounds to zero must lose its minus sign as well.
  EXPECT_EQ(FormatCoordinate(-0.00001, ','), "0,0000");
  EXPECT_EQ(ParseCoordinate("-12,5"), -12.5);
  EXPECT_EQ(ParseCoordinate("3.25"), 3.25);
}

TEST(MouseControl, TheLargerMoveDecidesTheCode) {
  struct {
    double dx, dy;
    bool left, ctrl;
    int code;
  } rows[] = {
      {-3, 1, false, false, 1}, {3, 1, false, false, 3}, {1, -3, false, false, 5},
      {1, 3, false, false, 6},  {-3, 1, false, true, 7}, {3, 1, false, true, 8},
      {1, -3, true, true, 11},  {1, 3, true, true, 12},  {1, -3, false, true, 2},
      {1, 3, false, true, 4},   {2, 2, false, false, 0}, {0, 0, true, true, 0},
  };
  // The axis with the larger magnitude decides, so (-3, 1) is a horizontal move and gives 1. Equal
  // magnitudes, including no move at all, give 0.
  for (auto r : rows) {
    MouseReport m{r.dx, r.dy, r.left, false, r.ctrl};
    EXPECT_EQ(MouseCode(m), r.code) << r.dx << "," << r.dy;
  }
  AppState app;
  app.shell.passCode = 0;
  app.shell.pointerDistance = 20;
  // The fourth field is set here, unlike in the rows above, and the drag also turns on the camera
  // mode. The step of 0.2 is a hundredth of the pointer distance 20.
  EXPECT_TRUE(MouseDrag(app, MouseReport{0, 4, false, true, false}));
  EXPECT_EQ(app.shell.passCode, 6);
  EXPECT_TRUE(IsSet(app.shell.cameraMode));
  EXPECT_DOUBLE_EQ(app.shell.stepSize, 0.2);
}

}  // namespace
}  // namespace kel
