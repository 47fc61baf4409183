#include "files/export/TextBlocks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "model/PooledThread.h"

namespace kel {

std::size_t TextBlocks::Add(std::size_t expectedBytes, Build build) {
  blocks_.push_back({expectedBytes, std::move(build)});
  order_.push_back(blocks_.size() - 1);
  return blocks_.size() - 1;
}

void TextBlocks::Repeat(std::size_t block) {
  order_.push_back(block);
}

void TextBlocks::Run(const Take& take) {
  const std::size_t n = blocks_.size();
  // A block's room can be built into again once the block went into the file for the last
  // time.
  std::vector<std::size_t> lastUse(n, 0);
  for (std::size_t k = 0; k < order_.size(); ++k) lastUse[order_[k]] = k;

  struct Built {
    TextBuffer room;
    std::size_t size = 0;
  };
  std::vector<Built> built(n);
  // The threads meet under the lock only when one has to wait: a block that is done, the
  // block the file has come to, and who waits are seen without it. Each side sets what it did
  // before it looks whether the other waits, so that one of the two always sees the other.
  std::vector<std::atomic<bool>> done(n);
  std::atomic<std::size_t> writing{0};         // the block that goes into the file next
  std::atomic<bool> writerWaits{false};        // for a block to be built
  std::atomic<std::size_t> workersWaiting{0};  // for the file to come nearer
  constexpr std::size_t kNobody = static_cast<std::size_t>(-1);
  std::atomic<std::size_t> wakeAt{kNobody};  // the block at which the first of them goes on
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::exception_ptr failure;  // under m
  std::mutex m;
  std::condition_variable ready;    // a block is built
  std::condition_variable written;  // the file came nearer

  // A kept room that holds the block; none for a small block, which new room serves as well.
  TextBufferPool& pool = TextBufferPool::Exports();
  const auto takeRoom = [&pool](std::size_t expected) {
    return expected < kSmallBlock ? TextBuffer() : pool.Take(expected + kSpareMargin);
  };

  // Workers take the blocks in their order, so the first ones are ready first, and stay at
  // most a few blocks ahead of the file: the rooms in flight stay few.
  const std::size_t threads =
      std::min<std::size_t>(n, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
  const std::size_t ahead = kBlocksAheadPerThread * threads;
  auto work = [&] {
    for (std::size_t b = next++; b < n && !stop; b = next++) {
      if (b >= writing + ahead) {
        // Once too far ahead, a worker waits until the file has come half the way nearer, so
        // that the writer wakes the waiting ones now and then rather than for every block.
        std::unique_lock lock(m);
        ++workersWaiting;
        for (;;) {
          wakeAt = std::min<std::size_t>(wakeAt, b + 1 - ahead / 2);
          if (b < writing + ahead / 2 || stop) break;
          written.wait(lock);
        }
        --workersWaiting;
        if (stop) break;
      }
      try {
        TextLineBuilder t(takeRoom(blocks_[b].expected), blocks_[b].expected);
        blocks_[b].build(t);
        built[b].size = t.Lines().size();
        built[b].room = t.Release();
      } catch (...) {
        std::lock_guard lock(m);
        if (!failure) failure = std::current_exception();
        stop = true;
        written.notify_all();
        ready.notify_all();
        break;
      }
      done[b] = true;
      if (writerWaits) {
        std::lock_guard lock(m);
        ready.notify_one();
      }
    }
  };
  std::vector<PooledThread> workers;
  workers.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) {
    try {
      workers.emplace_back(work);
    } catch (...) {
      // No thread to be had: the workers made so far build every block (ended here, the ones
      // waiting for the file to come nearer would wait for ever).
      if (workers.empty()) throw;
      break;
    }
  }

  // The workers are joined whatever happens here, also when taking a block throws.
  std::exception_ptr taking;
  try {
    for (std::size_t k = 0; k < order_.size(); ++k) {
      const std::size_t b = order_[k];
      if (b > writing) {
        writing = b;
        if (workersWaiting > 0 && b >= wakeAt) {
          std::lock_guard lock(m);
          wakeAt = kNobody;
          written.notify_all();
        }
      }
      if (!done[b]) {
        std::unique_lock lock(m);
        writerWaits = true;
        ready.wait(lock, [&] { return done[b] || failure; });
        writerWaits = false;
      }
      if (!done[b]) break;  // a block failed
      // The bytes built already that come next, for the file to set aside room for.
      std::size_t builtAhead = 0;
      for (std::size_t j = k + 1; j < order_.size() && j <= k + kAheadLooked && done[order_[j]];
           ++j)
        builtAhead += built[order_[j]].size;
      if (!take(b, std::string_view(built[b].room.data(), built[b].size), builtAhead)) break;
      if (lastUse[b] == k && built[b].room.capacity() >= kSmallBlock)
        pool.Give(std::move(built[b].room));
    }
  } catch (...) {
    taking = std::current_exception();
  }
  {
    std::lock_guard lock(m);
    stop = true;  // the blocks not begun yet are left
    written.notify_all();
  }
  for (PooledThread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
  if (taking) std::rethrow_exception(taking);
}

bool TextBlocks::WriteTo(ReplacingFile& file) {
  bool ok = file.ok();
  // The file's room is set aside ahead of the bytes but not beyond them: room left over costs
  // its freeing at the close. Ahead of the bytes are those of the blocks built already and,
  // of the rest, a share that the expected sizes of the lines do not overstate.
  std::uint64_t rest = 0;
  for (const std::size_t b : order_) rest += blocks_[b].expected;
  std::uint64_t written = 0, reserved = 0;
  Run([&](std::size_t b, std::string_view bytes, std::size_t builtAhead) {
    rest -= blocks_[b].expected;
    written += bytes.size();
    if (written > reserved) {
      reserved = written + std::max<std::uint64_t>(builtAhead, rest - rest / kRestOverstated);
      file.file().Reserve(reserved);
    }
    return ok = ok && file.Write(bytes);
  });
  return ok;
}

std::string TextBlocks::Text() {
  std::string all;
  std::size_t expected = 0;
  for (const std::size_t b : order_) expected += blocks_[b].expected;
  all.reserve(expected);
  Run([&](std::size_t, std::string_view bytes, std::size_t) {
    all += bytes;
    return true;
  });
  return all;
}

}  // namespace kel
