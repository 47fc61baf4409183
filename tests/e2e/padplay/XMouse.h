#pragma once

// The mouse of the X server the editor runs on, driven through the XTest extension: pointer
// moves and button presses enter the server as if they came from a real mouse, so the toolkit
// receives them exactly as a user's (the window under the pointer, the window manager's
// handling, double-click timing).

#include <memory>
#include <string>

struct _XDisplay;

namespace kel::padplay {

class XMouse {
 public:
  // The display of $DISPLAY; nullptr with a message when there is none or it lacks XTest.
  static std::unique_ptr<XMouse> Open(std::string& error);
  ~XMouse();
  XMouse(const XMouse&) = delete;
  XMouse& operator=(const XMouse&) = delete;

  // Screen coordinates in pixels; buttons 1 left, 2 middle, 3 right.
  void MoveTo(int x, int y);
  void Button(int button, bool down);
  // Waits until the server has taken every event sent so far.
  void Sync();

 private:
  explicit XMouse(_XDisplay* display) : display_(display) {}
  _XDisplay* display_;
};

// Destroys a window on a connection of its own, as a window manager or another program does
// that destroys a window instead of asking it to close. False with a message when there is no
// X server.
bool DestroyWindowFromOutside(unsigned long window, std::string& error);

}  // namespace kel::padplay
