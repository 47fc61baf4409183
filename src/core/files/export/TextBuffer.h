#pragma once

// Room for the bytes of a text that are all written before they are read. It is made without
// zeroing them: a buffer of a few hundred kilobytes then costs no pass over its memory before
// the first line goes in.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace kel {

class TextBuffer {
 public:
  TextBuffer() = default;
  explicit TextBuffer(std::size_t capacity)
      : bytes_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

  char* data() const { return bytes_.get(); }
  std::size_t capacity() const { return capacity_; }

  // Room for at least `capacity` bytes, keeping the first `keep`.
  void Grow(std::size_t capacity, std::size_t keep) {
    if (capacity <= capacity_) return;
    capacity = std::max(capacity, 2 * capacity_);
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (keep > 0) std::memcpy(bytes.get(), bytes_.get(), keep);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
};

// Rooms kept for the next texts, up to a few megabytes: a buffer that went back to the system
// comes back as fresh pages that each cost a fault and a clearing on their first byte.
class TextBufferPool {
 public:
  explicit TextBufferPool(std::size_t keptBytes) : keptBytes_(keptBytes) {}

  // A kept room of at least `capacity` bytes, or an empty one.
  TextBuffer Take(std::size_t capacity);
  // Keeps the room unless the pool is full.
  void Give(TextBuffer room);

  // The pool of the text exports.
  static TextBufferPool& Exports();

 private:
  std::mutex m_;
  std::vector<TextBuffer> kept_;
  std::size_t bytes_ = 0;
  const std::size_t keptBytes_;
};

}  // namespace kel
