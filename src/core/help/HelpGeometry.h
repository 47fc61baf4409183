#pragma once

// The help window's size and place rules, applied on every resize (all values in twips): the
// width is fixed, the height kept between a minimum and the screen, and the window kept on the
// screen.

namespace kel::help {

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipRect&) const = default;
};

inline constexpr int kHelpWindowWidth = 14175;
inline constexpr int kHelpWindowMinHeight = 3000;

TwipRect ConstrainHelpWindow(TwipRect r, int screenWidth, int screenHeight);

// The places of the controls inside a window of the given inner height.
struct HelpLayout {
  int treeHeight;
  int textHeight;
  int buttonTop;
};
HelpLayout LayOutHelpWindow(int innerHeight, int buttonHeight);

}  // namespace kel::help
