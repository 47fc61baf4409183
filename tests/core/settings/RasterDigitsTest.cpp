/*
 * Checks that raster widths from 0.01 to 999.99 split into three whole and two decimal digits and
 * join back to the same number. It also covers reading one typed digit, switching the raster on
 * and off in the app state, and moving through the digits with the direction pad. The switching
 * test uses one state throughout, so its later checks build on the earlier calls.
 */
#include <gtest/gtest.h>

#include "shell/RasterDigits.h"

namespace kel::test {
namespace {

TEST(RasterDigits, WidthsAndTheirFiveDigits) {
  const struct {
    double width;
    RasterDigitValues digits;
  } cases[] = {
      {0.25, {0, 0, 0, 2, 5}}, {12.5, {0, 1, 2, 5, 0}}, {999.99, {9, 9, 9, 9, 9}},
      {0.29, {0, 0, 0, 2, 9}}, {100, {1, 0, 0, 0, 0}},  {0.01, {0, 0, 0, 0, 1}},
      {7.07, {0, 0, 7, 0, 7}},
  };
  for (const auto& c : cases) {
    // 0.29 shows why the split has to round: 0.29 * 100 lies slightly below 29 in binary floating
    // point, so cutting off would give the digits 2 and 8.
    EXPECT_EQ(RasterDigitsOf(c.width), c.digits) << c.width;
    EXPECT_DOUBLE_EQ(RasterWidthOf(c.digits), c.width) << c.width;
  }
  EXPECT_EQ(RasterWidthText(0.25), "0.25");
  EXPECT_EQ(RasterWidthText(12.5, ','), "12,5");
  EXPECT_EQ(RasterWidthText(3), "3");
}

TEST(RasterDigits, TypedDigitsAreSingleDigitsOnly) {
  EXPECT_EQ(TypedDigit("7"), 7);
  EXPECT_EQ(TypedDigit("0"), 0);
  for (const char* bad : {"", "a", "12", "-1", " "}) EXPECT_EQ(TypedDigit(bad), std::nullopt) << bad;
}

TEST(RasterDigits, SwitchingOnNeedsAWidthAboveZero) {
  AppState app;
  app.view.rasterOn = kClear;
  app.shell.passCode = 0;
  EXPECT_FALSE(RasterEin(app, {0, 0, 0, 0, 0}));
  EXPECT_FALSE(IsSet(app.view.rasterOn));
  EXPECT_EQ(app.view.rasterWidth, 0.25) << "the raster stays as it was";
  EXPECT_EQ(app.shell.passCode, 0);

  EXPECT_TRUE(RasterEin(app, {0, 1, 2, 5, 0}, ','));
  EXPECT_TRUE(IsSet(app.view.rasterOn));
  EXPECT_EQ(app.view.rasterWidth, 12.5);
  EXPECT_EQ(app.statusText, "Raster 12,5 ein");
  EXPECT_EQ(app.shell.passCode, 9);

  RasterAus(app);
  EXPECT_FALSE(IsSet(app.view.rasterOn));
  EXPECT_EQ(app.statusText, "Raster aus");
  EXPECT_EQ(app.view.rasterWidth, 12.5);
}

// Up and Down change the focused digit modulo ten (9 to 0, 0 to 9). Left and Right move the focus
// round a ring: Right from digit 4 reaches kRasterOff, and Left from there returns to 4. An empty
// digitAfter means that no digit changes.
TEST(RasterDigits, DirectionPadTable) {
  const struct {
    int focus;
    HatDir d;
    int digit;
    int focusAfter;
    std::optional<int> digitAfter;
    bool toMenu;
  } cases[] = {
      {2, HatDir::Up, 4, 2, 5, false},   {2, HatDir::Up, 9, 2, 0, false},
      {3, HatDir::Down, 0, 3, 9, false}, {kRasterOff, HatDir::Up, 0, kRasterOff, {}, true},
      {kRasterOn, HatDir::Down, 0, kRasterOn, {}, false},
      {4, HatDir::Right, 0, kRasterOff, {}, false},
      {kRasterOn, HatDir::Right, 0, 0, {}, false},
      {0, HatDir::Left, 0, kRasterOn, {}, false},
      {kRasterOff, HatDir::Left, 0, 4, {}, false},
  };
  for (const auto& c : cases) {
    const RasterFocusStep s = RasterFokus(c.focus, c.d, c.digit);
    EXPECT_EQ(s.focus, c.focusAfter) << c.focus << " " << static_cast<int>(c.d);
    EXPECT_EQ(s.digit, c.digitAfter) << c.focus << " " << static_cast<int>(c.d);
    EXPECT_EQ(s.toMenu, c.toMenu) << c.focus << " " << static_cast<int>(c.d);
  }
}

}  // namespace
}  // namespace kel::test
