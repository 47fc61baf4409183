/*
 * Checks the path of a colour from the sliders into the application state and back. Sliders 8 to
 * 15 hold the light in thousandths, 16 to 27 hold colour components up to 255. SetColourSlider
 * takes the whole set and uses the index to choose the group it writes, so the tests change
 * several sliders and then make one call. Other tests cover the conversions between colour
 * formats, the defaults and the direction pad.
 */
#include <gtest/gtest.h>

#include "shell/ColourSettings.h"

namespace kel::test {
namespace {

TEST(ColourConversions, ThreeDColoursWindowColoursAndColourValues) {
  // Window colours keep red in the lowest byte and 3D colours keep blue there, so 10 20 30 becomes
  // 30 20 10 and the alpha byte is dropped.
  EXPECT_EQ(WindowColourOf3D(0xFF102030u), 0x302010);
  EXPECT_EQ(WindowColourOf3D(0x00FFFFFFu), 0xFFFFFF);

  const ColourValue v = ColourValueOf3D(0x80FF4000u);
  EXPECT_FLOAT_EQ(v.a, 0.501960f);  // 128 / 255 truncated to six decimals
  EXPECT_FLOAT_EQ(v.r, 1);
  EXPECT_FLOAT_EQ(v.g, 0.250980f);
  EXPECT_FLOAT_EQ(v.b, 0);

  AppState app;
  const ColourValue w = ColourValueOfWindow(app, 0x0000FF40);  // red 64, green 255, blue 0
  EXPECT_FLOAT_EQ(w.r, 0.250980f);
  EXPECT_FLOAT_EQ(w.g, 1);
  EXPECT_FLOAT_EQ(w.b, 0);
  // A window colour has no alpha of its own, so the result is opaque.
  EXPECT_FLOAT_EQ(w.a, 1);
  EXPECT_TRUE(app.statusText.empty());

  // The high bit marks an index into the system colours, not components. Nothing is converted: the
  // value is zero throughout and the status text tells the user.
  const ColourValue system = ColourValueOfWindow(app, static_cast<std::int32_t>(0x80000005u));
  EXPECT_FLOAT_EQ(system.r + system.g + system.b + system.a, 0);
  EXPECT_EQ(app.statusText, kSystemColourText);
}

TEST(ColourSettings, TheFillShowsTheDefaultsAndTheirTexts) {
  AppState app;
  const ColourSliders s = ColourSlidersOf(app);
  EXPECT_EQ(s, DefaultColourSliders());
  // Light sliders show thousandths with three decimals and the chosen separator, colour sliders a
  // plain number. The change lies between 15 and 16.
  EXPECT_EQ(ColourValueText(8, 450), "0.450");
  EXPECT_EQ(ColourValueText(11, 1000, ','), "1,000");
  EXPECT_EQ(ColourValueText(16, 64), "64");
  EXPECT_EQ(ColourSliderMaximum(15), 1000);
  EXPECT_EQ(ColourSliderMaximum(16), 255);
}

TEST(ColourSettings, EachGroupOfSlidersSetsItsColours) {
  AppState app;
  ColourSliders s = ColourSlidersOf(app);

  s[10] = 800;  // diffuse blue
  s[15] = 500;  // specular alpha
  // Slider 10 is named, but the specular alpha from slider 15 is applied too: the light is written
  // as one group.
  SetColourSlider(app, 10, s);
  EXPECT_FLOAT_EQ(app.light.diffuse.b, 0.8f);
  EXPECT_FLOAT_EQ(app.light.specular.a, 0.5f);
  // 800 thousandths of 255 are 204, placed in the blue byte by the factor 65536.
  EXPECT_EQ(LightSwatch(0, s), 115 + 256 * 115 + 65536 * 204) << "the diffuse swatch's blue";
  EXPECT_EQ(LightSwatch(3, s), 128 * 0x010101);

  // The background: the 3D colour with alpha 0, the window background, and a window text
  // that stands 16 away from it in each component.
  s[16] = 10;
  s[17] = 100;
  s[18] = 16;
  SetColourSlider(app, 16, s);
  EXPECT_EQ(static_cast<std::uint32_t>(app.view.colours[kColourBackground]), 0x000A6410u);
  EXPECT_EQ(app.view.colours[kColourWindowBack], 10 + 256 * 100 + 65536 * 16);
  // Red 10 has no room for 16 below it and rises to 26. Green 100 falls to 84 and blue 16 falls to
  // 0, so the text differs from the background in each component without leaving 0 to 255.
  EXPECT_EQ(app.view.colours[kColourWindowText], 26 + 256 * 84 + 65536 * 0);
  EXPECT_EQ(app.statusText, kColourTestText);
  EXPECT_EQ(ColourSwatch(0, s), app.view.colours[kColourWindowBack]);

  s[19] = 1;
  s[20] = 2;
  s[21] = 3;
  SetColourSlider(app, 21, s);
  // Sliders 19 to 21 feed two targets with different byte orders: the status colour with red above
  // blue and full alpha, and the caption with red lowest.
  EXPECT_EQ(app.view.statusColour, 0xFF010203u);
  EXPECT_EQ(app.view.colours[kColourCaption], 1 + 256 * 2 + 65536 * 3);

  s[23] = 7;
  SetColourSlider(app, 23, s);
  // Slider 23 is the green of its group. Red 255 and blue 225 come from the defaults read at the
  // start.
  EXPECT_EQ(app.view.colours[kColourFocus], 255 + 256 * 7 + 65536 * 225);
  s[27] = 9;
  SetColourSlider(app, 27, s);
  EXPECT_EQ(app.view.colours[kColourControlBack], 212 + 256 * 208 + 65536 * 9);

  // Filling the window again shows exactly what was set.
  EXPECT_EQ(ColourSlidersOf(app), s);
}

TEST(ColourSettings, DefaultsRestoreTheLightAllColoursAndTheStatusColour) {
  AppState changed;
  changed.light.diffuse = {0, 0, 0, 0};
  changed.view.colours[kColourBackground] = 0;
  changed.view.colours[kColourFocus] = 0;
  changed.view.statusColour = 0;
  const ColourSliders d = DefaultColourSliders();
  // Running through the full slider range reaches each group. The window text has no slider and is
  // derived from the background, so comparing the whole colour table also shows that it is back at
  // its default.
  for (int i = kFirstColourSlider; i <= kLastColourSlider; ++i) SetColourSlider(changed, i, d);
  const AppState fresh;
  EXPECT_EQ(changed.view.colours, fresh.view.colours);
  EXPECT_EQ(changed.view.statusColour, fresh.view.statusColour);
  EXPECT_FLOAT_EQ(changed.light.diffuse.r, fresh.light.diffuse.r);
  EXPECT_FLOAT_EQ(changed.light.diffuse.a, fresh.light.diffuse.a);
  EXPECT_FLOAT_EQ(changed.light.specular.g, fresh.light.specular.g);
}

// Sliders 8 to 15 form one column, 16 to 21 and 22 to 27 two more, with Defaults and Cancel below
// both of these. With b5, left and right change the column within the same row, so 27 leads to 13.
// Otherwise they change the value, which wraps at its ends. With b7 the step is ten where it fits:
// 500 becomes 510, but 995 becomes 996 and 5 becomes 4.
TEST(ColourSettings, DirectionPadTable) {
  const struct {
    int focus;
    HatDir d;
    int value;
    bool b5, b7;
    int focusAfter;
    std::optional<int> valueAfter;
  } cases[] = {
      {8, HatDir::Up, 0, false, false, 15, {}},
      {9, HatDir::Up, 0, false, false, 8, {}},
      {16, HatDir::Up, 0, false, false, kColoursCancel, {}},
      {22, HatDir::Up, 0, false, false, kColoursCancel, {}},
      {kColoursCancel, HatDir::Up, 0, false, false, kColoursDefaults, {}},
      {kColoursDefaults, HatDir::Up, 0, false, false, 21, {}},
      {15, HatDir::Down, 0, false, false, 8, {}},
      {21, HatDir::Down, 0, false, false, kColoursDefaults, {}},
      {27, HatDir::Down, 0, false, false, kColoursDefaults, {}},
      {kColoursDefaults, HatDir::Down, 0, false, false, kColoursCancel, {}},
      {kColoursCancel, HatDir::Down, 0, false, false, 16, {}},
      {13, HatDir::Right, 0, true, false, 21, {}},
      {14, HatDir::Right, 0, true, false, kColoursDefaults, {}},
      {15, HatDir::Right, 0, true, false, kColoursCancel, {}},
      {16, HatDir::Right, 0, true, false, 22, {}},
      {27, HatDir::Right, 0, true, false, 13, {}},
      {22, HatDir::Left, 0, true, false, 16, {}},
      {16, HatDir::Left, 0, true, false, 8, {}},
      {8, HatDir::Left, 0, true, false, 22, {}},
      {kColoursDefaults, HatDir::Left, 0, false, false, 14, {}},
      {kColoursCancel, HatDir::Right, 0, true, false, 15, {}},
      {9, HatDir::Right, 1000, false, false, 9, 0},  // at its maximum: to the minimum
      {9, HatDir::Right, 500, false, true, 9, 510},
      {9, HatDir::Right, 995, false, true, 9, 996},  // ten would pass the maximum
      {20, HatDir::Left, 0, false, false, 20, 255},
      {20, HatDir::Left, 5, false, true, 20, 4},
      {20, HatDir::Left, 50, false, true, 20, 40},
  };
  for (const auto& c : cases) {
    const ColourFocusStep s = FarbenFokus(c.focus, c.d, c.value, c.b5, c.b7);
    EXPECT_EQ(s.focus, c.focusAfter) << c.focus << " " << static_cast<int>(c.d);
    EXPECT_EQ(s.value, c.valueAfter) << c.focus << " " << static_cast<int>(c.d);
  }
}

}  // namespace
}  // namespace kel::test
