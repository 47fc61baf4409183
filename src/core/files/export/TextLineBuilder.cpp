#include "files/export/TextLineBuilder.h"

#include <algorithm>
#include <cstring>

namespace kel {

void TextLineBuilder::Grow(std::size_t n) {
  bytes_.resize(std::max(bytes_.size() * 2, size_ + n));
}

void TextLineBuilder::End(Flag keepCommas) {
  char* p = Room(2);
  p[0] = '\r';
  p[1] = '\n';
  size_ += 2;
  const std::size_t length = size_ - lineStart_;
  if (lineIsAscii_) {
    // The line ends in CR LF, so there are never blanks to trim at its end; with no blank at
    // its start and no comma that would change, the rules leave it as it is.
    const bool leaveAsItIs =
        bytes_[lineStart_] != ' ' &&
        (IsSet(keepCommas) || firstComma_ == kNoComma || firstComma_ + 6 >= length);
    if (!leaveAsItIs) {
      size_ = lineStart_ + ApplyLineRules(bytes_.data() + lineStart_, length, keepCommas,
                                          firstComma_ == kNoComma ? length : firstComma_);
    }
  } else {
    const std::string line(bytes_.data() + lineStart_, size_ - lineStart_);
    std::string finished;
    WriteTextLine(finished, line, keepCommas);
    size_ = lineStart_;
    std::memcpy(Room(finished.size()), finished.data(), finished.size());
    size_ += finished.size();
  }
  lineStart_ = size_;
  firstComma_ = kNoComma;
  lineIsAscii_ = true;
  if (sink_ && size_ >= kPiece) {
    sink_->Write(std::string_view(bytes_.data(), size_));
    size_ = lineStart_ = 0;
  }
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
