#pragma once

// Builds the lines of an export straight into the file's bytes and hands each finished line to
// the line writer's rules in place. Numbers and plain words skip the codec; a line that got a
// non-ASCII text goes through the whole line writer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "files/export/ExportNumbers.h"
#include "files/export/TextBuffer.h"
#include "files/export/TextLineWriter.h"
#include "model/Flag.h"

namespace kel {

class TextLineBuilder {
 public:
  // Keeps every line until Take.
  explicit TextLineBuilder(std::size_t expectedBytes)
      : TextLineBuilder(TextBuffer(), expectedBytes) {}
  // Builds into `room` when it holds expectedBytes, else into new room.
  TextLineBuilder(TextBuffer room, std::size_t expectedBytes) : bytes_(std::move(room)) {
    bytes_.Grow(expectedBytes + 1024, 0);
    data_ = bytes_.data();
  }

  TextLineBuilder& operator<<(std::string_view s) {
    char* p = Room(s.size());
    // Most pieces are a separator or two; a call of memcpy costs more than they do.
    if (s.size() <= 8) {
      unsigned char all = 0;
      for (std::size_t i = 0; i < s.size(); ++i) {
        all |= static_cast<unsigned char>(s[i]);
        if (s[i] == ',' && firstComma_ == kNoComma) firstComma_ = size_ - lineStart_ + i;
        p[i] = s[i];
      }
      lineIsAscii_ = lineIsAscii_ && all < 0x80;
    } else {
      std::memcpy(p, s.data(), s.size());
      if (firstComma_ == kNoComma) {
        const auto at = s.find(',');
        if (at != std::string_view::npos) firstComma_ = size_ - lineStart_ + at;
      }
      lineIsAscii_ = lineIsAscii_ && IsAsciiText(s);
    }
    size_ += s.size();
    return *this;
  }
  TextLineBuilder& Int(std::int64_t v) {
    char* p = Room(kMaxNumberChars);
    size_ += static_cast<std::size_t>(WriteInteger(p, v) - p);
    return *this;
  }
  TextLineBuilder& Num(double v) {  // "0.000000"
    char* p = Room(kMaxNumberChars);
    size_ += static_cast<std::size_t>(WriteFixed6(p, v) - p);
    return *this;
  }
  // A whole line written by `write` straight into the buffer: write(p) gets room for `most`
  // bytes at p and returns the end of what it wrote. Only for lines of numbers and separators
  // that the line rules leave as they are (End's quick case): ASCII, no blank at the start,
  // and no comma that would turn into a point. Keeps the write position out of memory for the
  // whole line.
  template <class Write>
  void PlainLine(std::size_t most, Write&& write) {
    char* end = write(Room(most + 2));
    end[0] = '\r';
    end[1] = '\n';
    size_ = static_cast<std::size_t>(end + 2 - data_);
    lineStart_ = size_;
  }
  // Ends the line with CR LF and applies the line writer to it. Most lines are numbers and
  // separators that the rules leave as they are; those end here without a call.
  void End(Flag keepCommas = kClear) {
    char* p = Room(2);
    p[0] = '\r';
    p[1] = '\n';
    size_ += 2;
    // The line ends in CR LF, so there are never blanks to trim at its end; with no blank at
    // its start and no comma that would change, the rules leave it as it is.
    if (lineIsAscii_ && data_[lineStart_] != ' ' &&
        (IsSet(keepCommas) || firstComma_ == kNoComma || firstComma_ + 6 >= size_ - lineStart_)) {
      lineStart_ = size_;
      firstComma_ = kNoComma;
      return;
    }
    FinishLine(keepCommas);
  }
  // The bytes of all ended lines.
  std::string_view Lines() const { return {data_, lineStart_}; }
  // A copy of Lines; the builder starts again empty.
  std::string Take();
  // The room, for another builder; this one is left empty.
  TextBuffer Release();

 private:
  char* Room(std::size_t n) {
    if (size_ + n > bytes_.capacity()) Grow(n);
    return data_ + size_;
  }
  void Grow(std::size_t n);
  // End for a line that the rules may change; the CR LF is already in place.
  void FinishLine(Flag keepCommas);

  static constexpr std::size_t kNoComma = static_cast<std::size_t>(-1);

  TextBuffer bytes_;
  char* data_ = nullptr;               // bytes_.data()
  std::size_t size_ = 0;               // bytes in use; bytes_ is larger
  std::size_t lineStart_ = 0;          // where the open line begins
  std::size_t firstComma_ = kNoComma;  // in the open line; numbers never hold one
  bool lineIsAscii_ = true;
};

}  // namespace kel
