/*
 * Latches a flag when the X server reports the watched window destroyed, and passes every event
 * on.
 */
#include "DestroyWatch.h"

#include <xcb/xcb.h>

namespace kel {

bool DestroyWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (window_ == 0 || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The mask drops the bit marking events sent by a client: 0x91 still counts as 0x11.
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroy->window == window_) destroyed_ = true;
  return false;
}

}  // namespace kel
