#pragma once

// Numbers of the text exports. They never depend on the locale: a decimal point always, at
// least one integer digit and exactly six decimals ("0.000000", -0.500000); integers in plain
// decimal.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kel {

// Room that one number may take (the largest double written with six decimals).
inline constexpr std::size_t kMaxNumberChars = 320;

// Rounds the exact value to six decimals (a tie to the even digit). A value that rounds to zero
// is written without a sign. Writes at p and returns the end.
char* WriteFixed6(char* p, double value);
char* WriteInteger(char* p, std::int64_t value);

// WriteFixed6 for a run of single-precision values that keeps the text of the last one: in a
// run of vertices the corners of one triangle mostly share their normal and often a
// coordinate, so most values repeat the one before and are copied instead of written anew.
class RepeatedFixed6 {
 public:
  // Writes the text of value at p (with room for kMaxNumberChars) and returns its end.
  char* Write(char* p, float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    if (valid_ && bits == in_ && size_ <= kBlock) {
      std::memcpy(p, text_, kBlock);  // one block: a call of memcpy costs more than the copy
      return p + size_;
    }
    char* end = WriteFixed6(p, value);
    in_ = bits;
    valid_ = true;
    size_ = static_cast<std::size_t>(end - p);
    std::memcpy(text_, p, size_);
    return end;
  }

 private:
  static constexpr std::size_t kBlock = 16;

  std::uint32_t in_ = 0;
  bool valid_ = false;
  std::size_t size_ = 0;
  char text_[64] = {};  // the longest single-precision value and more
};

void AppendFixed6(std::string& out, double value);
std::string Fixed6(double value);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kel
