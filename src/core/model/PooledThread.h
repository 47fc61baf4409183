#pragma once

// A thread for a short piece of bulk work, taken from threads the process keeps waiting: making
// a thread and ending it costs about as much as the work of a compaction's worker (the stack
// is mapped and unmapped, and every core is told of it), and the bulk work of one edit starts
// several. Used as std::thread is:
//
//   PooledThread worker([&] { ... });
//   ...
//   worker.join();
//
// A kept thread that is free takes the work; when none is, one more is made and kept, up to a
// few; beyond them the work gets a thread of its own, as with std::thread. Kept threads wait
// without using the processor; a process made by fork starts without any. An exception that
// leaves the work ends the program, as it does on a std::thread.

#include <functional>
#include <memory>

namespace kel {

class PooledThread {
 public:
  PooledThread() = default;
  // Throws std::system_error when no thread can be had, as std::thread does.
  explicit PooledThread(std::function<void()> work);
  PooledThread(PooledThread&& other) noexcept;
  PooledThread& operator=(PooledThread&& other) noexcept;  // joins the work it had first
  ~PooledThread();                                         // joins

  bool joinable() const { return slot_ != nullptr; }
  // Waits for the work to return.
  void join();

  struct Slot;

 private:
  Slot* slot_ = nullptr;
};

}  // namespace kel
