#include "model/PooledThread.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "model/SpinWait.h"

namespace kel {

namespace {

// Enough for the bulk work of one edit (a compaction's five workers, an export's block
// builders); beyond them a work gets a thread of its own.
constexpr std::size_t kKept = 8;

// The work is short: the one waiting for it looks again for a while before it sleeps.
constexpr std::chrono::microseconds kLookAgainFor{50};

}  // namespace

// A kept thread, or one of the work's own. `state` goes kFree -> kTaken (by PooledThread) ->
// kGiven (the work is in `work`) -> kDone (the work returned) -> kFree (joined), or to kQuit.
struct PooledThread::Slot {
  static constexpr int kFree = 0, kTaken = 1, kGiven = 2, kDone = 3, kQuit = 4;

  std::function<void()> work;
  std::atomic<int> state{kFree};
  std::thread thread;
  bool kept = true;

  void Run() {
    for (;;) {
      int s = state.load(std::memory_order_acquire);
      while (s != kGiven && s != kQuit) {
        state.wait(s, std::memory_order_acquire);
        s = state.load(std::memory_order_acquire);
      }
      if (s == kQuit) return;
      try {
        work();
      } catch (...) {
        std::terminate();
      }
      work = nullptr;
      state.store(kDone, std::memory_order_release);
      state.notify_all();
      if (!kept) return;
    }
  }

  void AwaitDone() {
    const auto done = [this] { return state.load(std::memory_order_acquire) == kDone; };
    if (LookAgainFor(kLookAgainFor, done)) return;
    for (int s = state.load(std::memory_order_acquire); s != kDone;
         s = state.load(std::memory_order_acquire))
      state.wait(s, std::memory_order_acquire);
  }
};

namespace {

class Pool {
 public:
  Pool() { pthread_atfork(&LockForFork, &UnlockAfterFork, &ForgetAfterFork); }

  // The free threads end; one still working as the process ends is let go.
  ~Pool() {
    std::lock_guard lock(m_);
    for (auto& slot : slots_) {
      int free = PooledThread::Slot::kFree;
      if (!slot->state.compare_exchange_strong(free, PooledThread::Slot::kQuit)) {
        slot->thread.detach();
        static_cast<void>(slot.release());
        continue;
      }
      slot->state.notify_all();
      slot->thread.join();
    }
  }

  // A free kept thread, taken; nullptr when there is none and no more are kept.
  PooledThread::Slot* Take() {
    std::lock_guard lock(m_);
    for (auto& slot : slots_) {
      int free = PooledThread::Slot::kFree;
      if (slot->state.compare_exchange_strong(free, PooledThread::Slot::kTaken)) return slot.get();
    }
    if (slots_.size() >= kKept) return nullptr;
    auto slot = std::make_unique<PooledThread::Slot>();
    slot->state.store(PooledThread::Slot::kTaken, std::memory_order_relaxed);
    PooledThread::Slot* s = slot.get();
    s->thread = std::thread([s] { s->Run(); });  // may throw; then nothing is kept
    slots_.push_back(std::move(slot));
    return s;
  }

 private:
  // A process made by fork has only the thread that called it: the kept threads are not
  // there, and their records are let go without being ended (which would wait for them).
  static void LockForFork();
  static void UnlockAfterFork();
  static void ForgetAfterFork();

  std::mutex m_;
  std::vector<std::unique_ptr<PooledThread::Slot>> slots_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

void Pool::LockForFork() {
  ThePool().m_.lock();
}

void Pool::UnlockAfterFork() {
  ThePool().m_.unlock();
}

void Pool::ForgetAfterFork() {
  Pool& pool = ThePool();
  for (auto& slot : pool.slots_) static_cast<void>(slot.release());
  pool.slots_.clear();
  pool.m_.unlock();
}

}  // namespace

PooledThread::PooledThread(std::function<void()> work) {
  Slot* slot = ThePool().Take();
  if (slot == nullptr) {
    auto own = std::make_unique<Slot>();
    own->kept = false;
    own->work = std::move(work);
    own->state.store(Slot::kGiven, std::memory_order_relaxed);
    Slot* s = own.get();
    own->thread = std::thread([s] { s->Run(); });
    slot_ = own.release();
    return;
  }
  slot->work = std::move(work);
  slot->state.store(Slot::kGiven, std::memory_order_release);
  slot->state.notify_all();
  slot_ = slot;
}

PooledThread::PooledThread(PooledThread&& other) noexcept
    : slot_(std::exchange(other.slot_, nullptr)) {}

PooledThread& PooledThread::operator=(PooledThread&& other) noexcept {
  if (this != &other) {
    if (joinable()) join();
    slot_ = std::exchange(other.slot_, nullptr);
  }
  return *this;
}

PooledThread::~PooledThread() {
  if (joinable()) join();
}

void PooledThread::join() {
  Slot* slot = std::exchange(slot_, nullptr);
  if (slot == nullptr) return;
  slot->AwaitDone();
  if (!slot->kept) {
    slot->thread.join();
    delete slot;
    return;
  }
  slot->state.store(Slot::kFree, std::memory_order_release);
}

}  // namespace kel
