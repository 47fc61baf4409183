#pragma once

#include <QWindow>

namespace kel {

// The window the 3D view draws into; the main window embeds it in its place for the view.
// Drawing happens once per pass of the main loop, never in answer to an expose; an expose only
// notes that what the window shows may be gone, so that the next pass draws the frame in full.
class GlView final : public QWindow {
 public:
  GlView();

  // True once after the window was exposed or resized since the last call.
  bool TakeShownFrameLost() {
    const bool lost = shownFrameLost_;
    shownFrameLost_ = false;
    return lost;
  }

 protected:
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool shownFrameLost_ = true;
};

}  // namespace kel
