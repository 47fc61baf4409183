#pragma once

// Readies the OpenGL driver beside the start's other work. Loading the driver (its libraries
// are large) and the first compilation of a shader program (the compiler sets itself up once
// per process) are the longest single steps before the first frame; a thread does both on a
// connection to the X server of its own, in a small off-screen context, while the main thread
// makes the windows. The driver keeps what it has loaded and set up for the whole process, so
// the view's own context, made after the windows, finds it ready.
//
// Nothing of the program's state is touched; where the thread cannot do its work (another
// window system, no GLX, no OpenGL 3.3) it ends quietly and the view's own set-up does all as
// before.

#include <memory>

namespace kel {

class GlDriverWarmUp {
 public:
  // Starts the thread on the X11 platform of the toolkit (a QGuiApplication must exist).
  GlDriverWarmUp();
  ~GlDriverWarmUp();  // finishes
  GlDriverWarmUp(const GlDriverWarmUp&) = delete;
  GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

  // Waits for the thread and lets go of its connection and context.
  void Finish();
  // True when the thread ran to its end and compiled its program (for tests).
  bool Completed() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kel
