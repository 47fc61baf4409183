/*
 * Settles width and height before top and left, because the edge tests need the final size; inside
 * the window, the text gets the full height while the tree ends where the button begins.
 */
#include "help/HelpGeometry.h"

namespace kel::help {

TwipRect ConstrainHelpWindow(TwipRect r, int screenWidth, int screenHeight) {
  r.width = kHelpWindowWidth;
  if (r.height < kHelpWindowMinHeight) {
    r.height = kHelpWindowMinHeight;
  } else if (r.height >= screenHeight) {
    r.height = screenHeight - 120;
  }
  if (r.top < 0) {
    r.top = 0;
  } else if (r.top + r.height > screenHeight) {
    r.top = screenHeight - r.height;
  }
  if (r.left < 0) {
    r.left = 0;
  } else if (r.left + r.width > screenWidth) {
    r.left = screenWidth - r.width;
  }
  return r;
}

HelpLayout LayOutHelpWindow(int innerHeight, int buttonHeight) {
  const int tree = innerHeight - buttonHeight;
  return {tree, innerHeight, tree};
}

}  // namespace kel::help
