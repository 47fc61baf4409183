#pragma once

// Counts the mouse events that reach the program's windows, so that a driver of the real mouse
// waits until the toolkit has taken the events it sent.

#include <QEvent>
#include <QObject>

namespace kel::padplay {

class InputWatch : public QObject {
 public:
  int moves = 0;     // pointer moves and entries into a window
  int releases = 0;  // button releases

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every event of the X server reaches one window first; the widgets see it after that.
    if (watched->isWindowType()) {
      const QEvent::Type t = event->type();
      if (t == QEvent::MouseMove || t == QEvent::Enter) ++moves;
      if (t == QEvent::MouseButtonRelease) ++releases;
    }
    return false;
  }
};

}  // namespace kel::padplay
