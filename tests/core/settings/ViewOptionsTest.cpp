/*
 * Exercises the rows of the view options: setting a row changes the app state, the row's value can
 * be read back, and a text describes it. Rows that affect the camera must also act at once, either
 * by asking for a camera update or by rebuilding the projection. The last test covers the
 * direction pad, whose step function works on plain numbers and returns the new focus and value
 * without an app state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/ViewOptions.h"

namespace kel::test {
namespace {

TEST(ViewOptions, EachRowSetsItsSettingAndShowsItsText) {
  const struct {
    int row;
    int value;
    const char* text;
    // A pointer to member lets one loop check different flags of the view settings.
    Flag ViewSettings::*flag;
    Flag expected;
  } cases[] = {
      {kViewFaces, 0, "keine", &ViewSettings::showFaces, kClear},
      {kViewEdges, 1, "einblenden", &ViewSettings::showEdges, kSet},
      {kViewGuides, 0, "keine", &ViewSettings::guideLines, kClear},
      {kViewCoordinates, 1, "einblenden", &ViewSettings::showCoordinates, kSet},
      {kViewTextures, 0, "keine", &ViewSettings::showTextures, kClear},
      {kViewTextures, 1, "zeigen", &ViewSettings::showTextures, kSet},
      {kViewRender, 1, "optimiert", &ViewSettings::sortGroups, kSet},
      {kViewRender, 0, "Reihenfolge", &ViewSettings::sortGroups, kClear},
  };
  for (const auto& c : cases) {
    AppState app;
    // Starts from the opposite of the expected flag, so a call that does nothing fails the row
    // even if the default already matches.
    app.view.*c.flag = ToFlag(c.expected == kClear);
    SetViewRow(app, c.row, c.value);
    EXPECT_EQ(app.view.*c.flag, c.expected) << c.row << " " << c.value;
    EXPECT_EQ(ViewValueText(c.row, c.value), c.text);
    EXPECT_EQ(ViewRowValue(app, c.row, 1), c.value) << "the fill shows the setting again";
    EXPECT_EQ(app.shell.passCode, 9);
  }
  EXPECT_EQ(ViewValueText(kViewWindowSize, 0), "Minimiert");
  EXPECT_EQ(ViewValueText(kViewWindowSize, 1), "Fenster");
  EXPECT_EQ(ViewValueText(kViewWindowSize, 2), "Maximiert");
  EXPECT_EQ(ViewValueText(kViewFar, 1024), "1024");
  EXPECT_EQ(ViewValueText(kViewWidth, 0), "Pi / 3");
}

TEST(ViewOptions, OptimisedDrawingAsksForACameraUpdateWithoutStickInput) {
  AppState app;
  SetViewRow(app, kViewRender, 1);
  EXPECT_TRUE(IsSet(app.shell.cameraMode));
  // A second state is needed because the first one already has cameraMode set.
  AppState plain;
  SetViewRow(plain, kViewRender, 0);
  EXPECT_FALSE(IsSet(plain.shell.cameraMode));
}

TEST(ViewOptions, FarPlaneAndFieldOfViewRebuildTheProjectionAtOnce) {
  AppState app;
  app.camera.eye = {0, 0, -5};
  SetViewRow(app, kViewFar, 2048);
  EXPECT_EQ(app.view.farPlane, 2048);
  // The left-handed projection: m33 = far / (far - near), m22 = cot(fov / 2).
  EXPECT_NEAR(app.view.projection[10], 2048 / (2048 - 0.1), 1e-6);
  // The field of view is pi divided by fovDivisor. The starting divisor 4 gives half an angle of
  // pi / 8 and a factor of about 2.414; row value 0 selects divisor 3, hence pi / 6 and about
  // 1.732.
  EXPECT_NEAR(app.view.projection[5], 1 / std::tan(3.141592 / 8), 1e-4);
  SetViewRow(app, kViewWidth, 0);
  EXPECT_EQ(app.view.fovDivisor, 3);
  EXPECT_NEAR(app.view.projection[5], 1 / std::tan(3.141592 / 6), 1e-4);
  // The row shows an index and not the divisor: divisor 3 reads back as 0.
  EXPECT_EQ(ViewRowValue(app, kViewWidth, 1), 0);
  EXPECT_EQ(ViewRowValue(app, kViewFar, 1), 2048);
}

TEST(ViewOptions, DirectionPadWalksTheRowsAndButtonsRoundAndChangesValues) {
  const struct {
    int focus;
    HatDir d;
    int value;
    int focusAfter;
    // Empty when the press moves the focus or has no effect. The far plane moves in steps of 32,
    // as in 768 to 800 and 160 to 128, and wraps between 128 and 8192, while the window size stops
    // at its ends.
    std::optional<int> valueAfter;
  } cases[] = {
      {3, HatDir::Up, 0, 2, {}},
      {0, HatDir::Up, 0, kViewCancel, {}},
      {kViewCancel, HatDir::Up, 0, kViewGamepad, {}},
      {kViewGamepad, HatDir::Up, 0, kViewColours, {}},
      {kViewColours, HatDir::Up, 0, 8, {}},
      {8, HatDir::Down, 0, kViewColours, {}},
      {kViewColours, HatDir::Down, 0, kViewGamepad, {}},
      {kViewGamepad, HatDir::Down, 0, kViewCancel, {}},
      {kViewCancel, HatDir::Down, 0, 0, {}},
      {2, HatDir::Right, 1, 2, 0},  // switches toggle either way
      {2, HatDir::Left, 0, 2, 1},
      {kViewWidth, HatDir::Right, 0, kViewWidth, 1},
      {kViewWindowSize, HatDir::Right, 2, kViewWindowSize, 2},  // stops at its maximum
      {kViewWindowSize, HatDir::Left, 1, kViewWindowSize, 0},
      {kViewWindowSize, HatDir::Left, 0, kViewWindowSize, 0},
      {kViewFar, HatDir::Right, 768, kViewFar, 800},
      {kViewFar, HatDir::Right, 8192, kViewFar, 128},  // wraps to the minimum
      {kViewFar, HatDir::Left, 128, kViewFar, 8192},
      {kViewFar, HatDir::Left, 160, kViewFar, 128},
      {kViewCancel, HatDir::Right, 0, kViewCancel, {}},
  };
  for (const auto& c : cases) {
    const ViewFocusStep s = AnsichtFokus(c.focus, c.d, c.value);
    EXPECT_EQ(s.focus, c.focusAfter) << c.focus << " " << static_cast<int>(c.d);
    EXPECT_EQ(s.value, c.valueAfter) << c.focus << " " << static_cast<int>(c.d);
  }
}

}  // namespace
}  // namespace kel::test
