#include "files/export/TextBuffer.h"

namespace kel {

TextBuffer TextBufferPool::Take(std::size_t capacity) {
  std::lock_guard lock(m_);
  for (TextBuffer& room : kept_) {
    if (room.capacity() < capacity) continue;
    TextBuffer taken = std::move(room);
    room = std::move(kept_.back());
    kept_.pop_back();
    bytes_ -= taken.capacity();
    return taken;
  }
  return {};
}

void TextBufferPool::Give(TextBuffer room) {
  std::lock_guard lock(m_);
  if (room.capacity() == 0 || bytes_ + room.capacity() > keptBytes_) return;
  bytes_ += room.capacity();
  kept_.push_back(std::move(room));
}

TextBufferPool& TextBufferPool::Exports() {
  // Enough for the blocks in flight of an export, which stay a few per worker.
  static TextBufferPool pool(4u << 20);
  return pool;
}

}  // namespace kel
