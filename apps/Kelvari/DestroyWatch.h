#pragma once

// Notices when the window system destroys a window of the editor from outside (a window
// manager or another program destroying the main window instead of asking it to close), so
// that the editor stops drawing into it and ends through its normal shutdown.

#include <QAbstractNativeEventFilter>
#include <QByteArray>

namespace kel {

class DestroyWatch : public QAbstractNativeEventFilter {
 public:
  // Watches the native window `window` (its id on the X server).
  void Watch(unsigned long window) { window_ = window; }
  bool destroyed() const { return destroyed_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  unsigned long window_ = 0;
  bool destroyed_ = false;
};

}  // namespace kel
