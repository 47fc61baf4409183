#pragma once

#include <QWindow>

#include <functional>

namespace kel {

// The window the 3D view draws into; the main window embeds it in its place for the view.
// It only reports its size; drawing happens once per pass of the main loop, never on expose.
class GlView final : public QWindow {
 public:
  GlView();
  std::function<void(int width, int height)> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
};

}  // namespace kel
