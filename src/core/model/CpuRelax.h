#pragma once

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

}  // namespace kel
