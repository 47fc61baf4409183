/*
 * Decides how many parts a job is worth, runs them on pooled threads and the calling thread, and
 * passes on a failure only after all have ended.
 */
#include "model/WorkerParts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "model/PooledThread.h"

namespace kel {

std::size_t WorkerParts(std::size_t items, std::size_t itemsPerPart) {
  // hardware_concurrency() may return 0, which counts as one core.
  const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  // 50000 items at 16384 each give 3 parts; 10000 give 0, raised to 1 below.
  const std::size_t wanted = itemsPerPart == 0 ? 1 : items / itemsPerPart;
  return std::clamp<std::size_t>(wanted, 1, cores);
}

void RunParts(std::size_t parts, const std::function<void(std::size_t part)>& work) {
  if (parts == 0) return;
  std::vector<std::exception_ptr> failures(parts);
  auto run = [&](std::size_t part) {
    try {
      work(part);
    } catch (...) {
      // Each part writes only its own slot, so no lock is needed.
      failures[part] = std::current_exception();
    }
  };
  std::vector<PooledThread> workers;
  workers.reserve(parts - 1);
  try {
    for (std::size_t part = 1; part < parts; ++part)
      workers.emplace_back([&run, part] { run(part); });
  } catch (...) {
    // No thread to be had: the parts that did not get one run here.
    for (std::size_t part = workers.size() + 1; part < parts; ++part) run(part);
  }
  run(0);
  for (PooledThread& w : workers) w.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

PartRange RangeOfPart(std::size_t count, std::size_t part, std::size_t parts) {
  // 10 items in 3 parts give 0-3, 3-6 and 6-10; neighbours share a boundary, so nothing is skipped
  // or doubled. parts must not be 0.
  return {count * part / parts, count * (part + 1) / parts};
}

}  // namespace kel
