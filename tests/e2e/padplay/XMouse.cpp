/*
 * Sends pointer events through a private X connection, separate from the toolkit's, that the
 * object owns from Open to its destructor.
 */
#include "XMouse.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace kel::padplay {

std::unique_ptr<XMouse> XMouse::Open(std::string& error) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    error = "keine Verbindung zum X-Server";
    return nullptr;
  }
  int event = 0, err = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event, &err, &major, &minor)) {
    XCloseDisplay(d);
    error = "der X-Server kennt XTest nicht";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<XMouse>(new XMouse(d));
}

XMouse::~XMouse() {
  XCloseDisplay(display_);
}

void XMouse::MoveTo(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  // Flushing only sends the request out; Sync is the call that waits for the server.
  XFlush(display_);
}

void XMouse::Button(int button, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XFlush(display_);
}

void XMouse::Sync() {
  XSync(display_, False);
}

bool DestroyWindowFromOutside(unsigned long window, std::string& error) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    error = "keine Verbindung zum X-Server";
    return false;
  }
  XDestroyWindow(d, window);
  // The round trip means the server has dealt with the request before the caller goes on.
  XSync(d, False);
  XCloseDisplay(d);
  return true;
}

}  // namespace kel::padplay
