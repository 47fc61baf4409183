/*
 * Exercises the button mapping from slider values to its effect on the application state. Slider i
 * holds the physical button of logical button i + 1. A set of sliders is first searched for
 * doubled values; only a set without any is written to the map, and the armed flags are then
 * cleared. The last test walks the direction pad through the window's rows and its two buttons.
 */
#include <gtest/gtest.h>

#include "shell/ButtonMapping.h"

namespace kel::test {
namespace {

TEST(ButtonMapping, TwoLogicalButtonsOnOnePhysicalButtonAreRefused) {
  AppState app;
  MappingSliders s = MappingSlidersOf(app);
  EXPECT_EQ(s, (MappingSliders{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  s[6] = 1;  // logical button 7 on the physical button of logical button 2
  // Sliders 1 and 6 both hold 1, and the lower index is reported.
  EXPECT_EQ(ApplyButtonMap(app, s), 1) << "the first slider of the first pair";
  EXPECT_EQ(app.shell.buttonMap, DefaultButtonMap()) << "nothing is applied";

  s = {9, 1, 2, 3, 4, 5, 6, 7, 8, 0};
  s[3] = 8;  // the pair 3/8 comes after the pair 0..: but 0 against 1..9 finds nothing
  // Sliders 3 and 8 both hold 8, so the search passes 0, 1 and 2 without a match and stops at 3.
  EXPECT_EQ(FirstDoubledRow(s), 3);
}

TEST(ButtonMapping, AnAppliedMapLeavesTheStickPressesAlone) {
  AppState app;
  // Entries 11 and 12 lie beyond the ten sliders. Unusual values show whether applying a map
  // overwrites them.
  app.shell.buttonMap[11] = 20;
  app.shell.buttonMap[12] = 21;
  const MappingSliders s = {1, 0, 2, 3, 8, 5, 6, 7, 4, 9};
  EXPECT_EQ(ApplyButtonMap(app, s), std::nullopt);
  EXPECT_EQ(app.shell.buttonMap[1], 1);
  EXPECT_EQ(app.shell.buttonMap[2], 0);
  EXPECT_EQ(app.shell.buttonMap[9], 4);
  EXPECT_EQ(app.shell.buttonMap[5], 8);
  EXPECT_EQ(app.shell.buttonMap[11], 20);
  EXPECT_EQ(app.shell.buttonMap[12], 21);
  EXPECT_EQ(MappingSlidersOf(app), s);
}

TEST(ButtonMapping, TheButtonStillHeldAfterANewMapDoesNotActForItsNewFunction) {
  AppState app;
  app.commands.armed.fill(kSet);
  // OK moves to physical button 3, the vertex list to 2, which is still held from "Übernehmen".
  ASSERT_EQ(ApplyButtonMap(app, {0, 2, 1, 3, 4, 5, 6, 7, 8, 9}), std::nullopt);
  for (int n = 1; n <= kLogicalButtons; ++n)
    EXPECT_FALSE(IsSet(app.commands.armed[static_cast<std::size_t>(n)])) << n;

  AppState refused;
  refused.commands.armed.fill(kSet);
  // The result 0 names slider 0 as doubled and is still a refusal. Success is the empty optional,
  // so callers must not test the number for zero.
  ASSERT_EQ(ApplyButtonMap(refused, {0, 0, 2, 3, 4, 5, 6, 7, 8, 9}), 0);
  EXPECT_TRUE(IsSet(refused.commands.armed[3])) << "a refused map changes nothing";
}

// An empty valueAfter means that only the focus moves. One column runs from 0 to 3, then 9 and
// Apply; the other from 4 to 8 and Cancel; both close into a ring. On a slider, left and right
// change the value and wrap between 9 and 0, but with b5 they change the column.
TEST(ButtonMapping, DirectionPadWalksTwoColumns) {
  const struct {
    int focus;
    HatDir d;
    int value;
    bool b5;
    int focusAfter;
    std::optional<int> valueAfter;
  } cases[] = {
      {0, HatDir::Up, 0, false, kGamepadApply, {}},
      {kGamepadApply, HatDir::Up, 0, false, 9, {}},
      {9, HatDir::Up, 0, false, 3, {}},
      {1, HatDir::Up, 0, false, 0, {}},
      {4, HatDir::Up, 0, false, kGamepadCancel, {}},
      {kGamepadCancel, HatDir::Up, 0, false, 8, {}},
      {5, HatDir::Up, 0, false, 4, {}},
      {3, HatDir::Down, 0, false, 9, {}},
      {kGamepadApply, HatDir::Down, 0, false, 0, {}},
      {8, HatDir::Down, 0, false, kGamepadCancel, {}},
      {kGamepadCancel, HatDir::Down, 0, false, 4, {}},
      {kGamepadCancel, HatDir::Left, 0, false, kGamepadApply, {}},
      {kGamepadApply, HatDir::Right, 0, true, kGamepadCancel, {}},
      {2, HatDir::Right, 0, true, 6, {}},
      {6, HatDir::Left, 0, true, 2, {}},
      {8, HatDir::Right, 0, true, 9, {}},
      {9, HatDir::Left, 0, true, 8, {}},
      {2, HatDir::Right, 9, false, 2, 0},
      {2, HatDir::Right, 4, false, 2, 5},
      {7, HatDir::Left, 0, false, 7, 9},
  };
  for (const auto& c : cases) {
    const MappingFocusStep s = GamepadFokus(c.focus, c.d, c.value, c.b5);
    EXPECT_EQ(s.focus, c.focusAfter) << c.focus << " " << static_cast<int>(c.d);
    EXPECT_EQ(s.value, c.valueAfter) << c.focus << " " << static_cast<int>(c.d);
  }
  EXPECT_STREQ(GamepadRowLabel(6), "+Joystick=Skalieren, +Steuerkreuz= \"");
  EXPECT_TRUE(GamepadRowOnLeft(8));
  EXPECT_FALSE(GamepadRowOnLeft(9));
}

}  // namespace
}  // namespace kel::test
