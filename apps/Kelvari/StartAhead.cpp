#include "StartAhead.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace kel {

namespace {

// The allocator's defaults grow a heap 128 KiB at a time, each step a change of the process's
// memory map that the other threads' page faults wait for; the OpenGL driver's compiler set-up
// on the start's threads makes a great many small allocations, and so many steps. Heaps grow
// 16 MiB at a time instead (address space only: pages are taken when first written). Setting
// the step turns off the allocator's own raising of its thresholds after a large block is
// freed, so both are set where it would raise them at most: blocks up to 32 MiB come from the
// heaps, and a heap gives back what is free at its top beyond 64 MiB.
void SetAllocatorSteps() {
  mallopt(M_TOP_PAD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

StartAhead::StartAhead() {
  SetAllocatorSteps();
  // The toolkit asks for the same configuration later and finds it read.
  thread_ = std::thread([] { FcInit(); });
}

StartAhead::~StartAhead() { Finish(); }

void StartAhead::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kel
