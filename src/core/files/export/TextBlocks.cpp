#include "files/export/TextBlocks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace kel {

std::size_t TextBlocks::Add(std::size_t expectedBytes, Build build) {
  blocks_.push_back({expectedBytes, std::move(build)});
  order_.push_back(blocks_.size() - 1);
  return blocks_.size() - 1;
}

void TextBlocks::Repeat(std::size_t block) {
  order_.push_back(block);
}

void TextBlocks::Run(const std::function<bool(const std::string&)>& take) {
  const std::size_t n = blocks_.size();
  std::vector<std::string> text(n);
  std::vector<char> done(n, 0);
  std::exception_ptr failure;
  std::mutex m;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};

  // Workers take the blocks in their order, so the first ones are ready first.
  auto work = [&] {
    for (std::size_t b = next++; b < n && !stop; b = next++) {
      std::string bytes;
      std::exception_ptr error;
      try {
        TextLineBuilder t(blocks_[b].expected);
        blocks_[b].build(t);
        bytes = t.Take();
      } catch (...) {
        error = std::current_exception();
      }
      std::lock_guard lock(m);
      text[b] = std::move(bytes);
      done[b] = 1;
      if (error && !failure) failure = error;
      if (error) stop = true;
      ready.notify_all();
    }
  };
  const std::size_t threads =
      std::min<std::size_t>(n, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
  std::vector<std::thread> workers;
  workers.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);

  // The workers are joined whatever happens here, also when taking a block throws.
  std::exception_ptr taking;
  try {
    for (const std::size_t b : order_) {
      std::unique_lock lock(m);
      ready.wait(lock, [&] { return done[b] || failure; });
      if (failure) break;
      lock.unlock();
      if (!take(text[b])) break;
    }
  } catch (...) {
    taking = std::current_exception();
  }
  stop = true;  // the blocks not begun yet are left
  for (std::thread& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
  if (taking) std::rethrow_exception(taking);
}

bool TextBlocks::WriteTo(ReplacingFile& file) {
  bool ok = file.ok();
  // The file's room is set aside from the expected sizes, with a margin: most lines are a
  // little longer or shorter than expected.
  std::uint64_t expected = 0;
  for (const std::size_t b : order_) expected += blocks_[b].expected;
  file.file().Reserve(expected + expected / 8);
  Run([&](const std::string& bytes) { return ok = ok && file.Write(bytes); });
  return ok;
}

std::string TextBlocks::Text() {
  std::string all;
  Run([&](const std::string& bytes) {
    all += bytes;
    return true;
  });
  return all;
}

}  // namespace kel
