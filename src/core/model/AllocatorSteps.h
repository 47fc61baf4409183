#pragma once

// The memory allocator's settings that the programs working on pictures start with, before
// they make any thread; the benchmarks run with them too, so that they measure the work as the
// programs do it.
//
// The allocator's defaults grow a heap 128 KiB at a time, each step a change of the process's
// memory map that the other threads' page faults wait for: the OpenGL driver's compiler set-up
// at the editor's start makes a great many small allocations, and so many steps. Heaps grow
// 16 MiB at a time instead (address space only: pages are taken when first written). Setting
// the step turns off the allocator's own raising of its thresholds after a large block is
// freed, so both are set where it would raise them at most: blocks up to 32 MiB come from the
// heaps, and a heap gives back what is free at its top beyond 64 MiB. The picture's large
// arrays (the compaction's and the exports' lists) then reuse pages that are written already
// instead of being mapped afresh and given back on every run.

namespace kel {

void SetAllocatorSteps();

}  // namespace kel
