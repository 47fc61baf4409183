/*
 * Checks the focus rules of three creation windows as plain functions: a current focus and a pad
 * direction go in, and a step with the next focus and any value change comes out. No window or
 * application state is involved, so the calls do not depend on one another.
 */
#include <gtest/gtest.h>

#include "create/CreateFocus.h"

namespace kel::test {
namespace {

using D = PadDirection;

// Left and right run in a ring over controls 0 to 7. Up and down keep the focus and step the group
// at 0 or the shape at 5 and 6, while up at 2 leaves the window and down at 3 does nothing.
TEST(CreateFocus, NewTriangleWindowRunsRoundItsControls) {
  const struct {
    int from;
    D d;
    int to, group, shape;
    bool leave;
  } cases[] = {
      {0, D::Right, 1, 0, 0, false}, {6, D::Right, 7, 0, 0, false}, {7, D::Right, 0, 0, 0, false},
      {0, D::Left, 7, 0, 0, false},  {1, D::Left, 0, 0, 0, false},  {3, D::Left, 2, 0, 0, false},
      {0, D::Down, 0, 1, 0, false},  {5, D::Down, 5, 0, 1, false},  {6, D::Up, 6, 0, -1, false},
      {0, D::Up, 0, -1, 0, false},   {2, D::Up, 2, 0, 0, true},     {3, D::Down, 3, 0, 0, false},
  };
  for (const auto& c : cases) {
    const NdFocusStep s = NeuesDreieckFokus(c.from, c.d);
    EXPECT_EQ(s.focus, c.to) << c.from;
    EXPECT_EQ(s.groupStep, c.group) << c.from;
    EXPECT_EQ(s.shapeStep, c.shape) << c.from;
    EXPECT_EQ(s.leave, c.leave) << c.from;
  }
  // Both bounds belong to the range: 6 + 1 passes the upper bound and wraps to 0, and 0 - 1 wraps
  // to 6.
  EXPECT_EQ(WrapStep(6, 1, 0, 6), 0);
  EXPECT_EQ(WrapStep(0, -1, 0, 6), 6);
}

// The button has focus -1 and closes the ring between row 8 and row 0. Left on a row changes its
// value, while right on the button closes the window.
TEST(CreateFocus, OptionsRowsAndTheirButton) {
  EXPECT_EQ(OptionenFokus(8, D::Down).focus, -1);
  EXPECT_EQ(OptionenFokus(-1, D::Down).focus, 0);
  EXPECT_EQ(OptionenFokus(0, D::Up).focus, -1);
  EXPECT_EQ(OptionenFokus(-1, D::Up).focus, 8);
  EXPECT_EQ(OptionenFokus(4, D::Up).focus, 3);
  EXPECT_EQ(OptionenFokus(4, D::Left).valueStep, -1);
  EXPECT_TRUE(OptionenFokus(-1, D::Right).close);
}

TEST(CreateFocus, GlyphWindowRowsFontListAndLargeSteps) {
  // Focus 100 lies between row 7 and row 0 in both directions, and -1 is the font list.
  EXPECT_EQ(ZeichenFokus(0, D::Up, false, false).focus, 100);
  EXPECT_EQ(ZeichenFokus(100, D::Up, false, false).focus, 7);
  EXPECT_EQ(ZeichenFokus(7, D::Down, false, false).focus, 100);
  EXPECT_EQ(ZeichenFokus(100, D::Down, false, false).focus, 0);
  EXPECT_EQ(ZeichenFokus(-1, D::Down, false, false).fontStep, 1);
  EXPECT_EQ(ZeichenFokus(100, D::Right, false, false).focus, -1);
  EXPECT_EQ(ZeichenFokus(3, D::Left, false, true).focus, -1) << "button 5 goes to the fonts";
  EXPECT_EQ(ZeichenFokus(-1, D::Left, false, true).focus, -1);
  // Already in the font list, the direction is used up without changing a value.
  EXPECT_EQ(ZeichenFokus(-1, D::Left, false, true).valueStep, 0);
  // The flag that asks for large steps takes effect on row 6 but not on row 3.
  EXPECT_TRUE(ZeichenFokus(6, D::Right, true, false).largeStep);
  EXPECT_FALSE(ZeichenFokus(3, D::Right, true, false).largeStep);
}

}  // namespace
}  // namespace kel::test
