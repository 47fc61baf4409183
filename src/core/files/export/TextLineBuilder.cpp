#include "files/export/TextLineBuilder.h"

#include <algorithm>
#include <cstring>

namespace kel {

void TextLineBuilder::Grow(std::size_t n) {
  bytes_.resize(std::max(bytes_.size() * 2, size_ + n));
}

void TextLineBuilder::FinishLine(Flag keepCommas) {
  const std::size_t length = size_ - lineStart_;
  if (lineIsAscii_) {
    size_ = lineStart_ + ApplyLineRules(bytes_.data() + lineStart_, length, keepCommas,
                                        firstComma_ == kNoComma ? length : firstComma_);
  } else {
    const std::string line(bytes_.data() + lineStart_, length);
    std::string finished;
    WriteTextLine(finished, line, keepCommas);
    size_ = lineStart_;
    std::memcpy(Room(finished.size()), finished.data(), finished.size());
    size_ += finished.size();
  }
  lineStart_ = size_;
  firstComma_ = kNoComma;
  lineIsAscii_ = true;
  if (sink_ && size_ >= kPiece) Pass();
}

void TextLineBuilder::Pass() {
  sink_->Write(std::string_view(bytes_.data(), size_));
  size_ = lineStart_ = 0;
}

void TextLineBuilder::AppendFinished(std::string_view lines) {
  std::memcpy(Room(lines.size()), lines.data(), lines.size());
  size_ += lines.size();
  lineStart_ = size_;
}

bool TextLineBuilder::Finish() {
  const bool ok = sink_->Write(std::string_view(bytes_.data(), lineStart_));
  size_ = lineStart_ = 0;
  return ok;
}

std::string TextLineBuilder::Take() {
  bytes_.resize(lineStart_);
  size_ = lineStart_ = 0;
  return std::move(bytes_);
}

}  // namespace kel
