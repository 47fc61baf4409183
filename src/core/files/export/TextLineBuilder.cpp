/*
 * Holds the builder's slower paths: growing the room, finishing a line that the rules may change,
 * and giving the bytes away as a copy or as the room itself.
 */
#include "files/export/TextLineBuilder.h"

#include <cstring>

namespace kel {

void TextLineBuilder::Grow(std::size_t n) {
  bytes_.Grow(size_ + n, size_);
  data_ = bytes_.data();
}

void TextLineBuilder::FinishLine(Flag keepCommas) {
  const std::size_t length = size_ - lineStart_;
  if (lineIsAscii_) {
    size_ = lineStart_ + ApplyLineRules(data_ + lineStart_, length, keepCommas,
                                        firstComma_ == kNoComma ? length : firstComma_);
  } else {
    // The line is copied out first, since its converted form goes back over the same bytes and
    // Room may move the buffer.
    const std::string line(data_ + lineStart_, length);
    std::string finished;
    WriteTextLine(finished, line, keepCommas);
    size_ = lineStart_;
    std::memcpy(Room(finished.size()), finished.data(), finished.size());
    size_ += finished.size();
  }
  lineStart_ = size_;
  firstComma_ = kNoComma;
  lineIsAscii_ = true;
}

std::string TextLineBuilder::Take() {
  std::string lines(Lines());
  size_ = lineStart_ = 0;
  return lines;
}

TextBuffer TextLineBuilder::Release() {
  size_ = lineStart_ = 0;
  data_ = nullptr;
  return std::move(bytes_);
}

}  // namespace kel
