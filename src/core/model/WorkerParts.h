#pragma once

// Splitting a large computation over a few worker threads. The work is cut into parts that
// write only what belongs to them; the calling thread takes part 0 and waits for the others.
//
//   const std::size_t parts = WorkerParts(corners, 16384);
//   RunParts(parts, [&](std::size_t part) { ... the corners of this part ... });

#include <cstddef>
#include <functional>

namespace kel {

// How many parts a job of `items` is worth: one per `itemsPerPart`, at most one per core and at
// most eight (the threads the pool keeps waiting), at least one. A job split this way lasts a
// few milliseconds, which the editor waits for anyway: the window system waits no longer.
std::size_t WorkerParts(std::size_t items, std::size_t itemsPerPart);

// Runs work(part) for every part 0..parts-1, each on its own thread, and returns when all are
// done. When parts throw, the others still run to their end and the exception of the lowest
// part comes out here.
void RunParts(std::size_t parts, const std::function<void(std::size_t part)>& work);

// The range of items 0..count that part `part` of `parts` takes: [first, last).
struct PartRange {
  std::size_t first = 0;
  std::size_t last = 0;
};
PartRange RangeOfPart(std::size_t count, std::size_t part, std::size_t parts);

}  // namespace kel
