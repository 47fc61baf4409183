#pragma once

// Waiting for another thread that is a few microseconds away: looking again in a loop is
// quicker than being woken, which takes longer than that and costs the other thread a call
// into the system.

#include <chrono>

namespace kel {

// Tells the processor that the thread is waiting for another one in a loop, so that it spends
// less power and leaves the core's resources to its sibling meanwhile.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Looks again whether done() holds, for at most `span`: true once it holds, false when the
// time is up and the caller is to sleep until it does.
template <class Done>
bool LookAgainFor(std::chrono::microseconds span, Done&& done) {
  const auto until = std::chrono::steady_clock::now() + span;
  for (int k = 1;; ++k) {
    if (done()) return true;
    CpuRelax();
    if (k % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
  }
}

}  // namespace kel
