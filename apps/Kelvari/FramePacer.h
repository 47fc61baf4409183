#pragma once

#include <chrono>
#include <thread>

namespace kel {

// Keeps the passes at no more than 60 a second. Presenting normally waits for the display's
// retrace; where it does not (a virtual X server, a minimised window, a view not yet exposed)
// the pacer waits out the rest of the frame so that the loop never burns a core.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kFrame = std::chrono::microseconds(16667);

  void Wait() {
    const Clock::time_point now = Clock::now();
    if (next_ < now - 4 * kFrame) next_ = now;  // fell behind: start again, no catching up
    next_ += kFrame;
    if (next_ > now) std::this_thread::sleep_until(next_);
  }

 private:
  Clock::time_point next_ = Clock::now();
};

}  // namespace kel
