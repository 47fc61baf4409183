#pragma once

#include <QWindow>

namespace kel {

// The window the 3D view draws into; the main window embeds it in its place for the view.
// Drawing happens once per pass of the main loop, never in answer to an expose.
class GlView final : public QWindow {
 public:
  GlView();
};

}  // namespace kel
