#pragma once

// Numbers of the text exports. They never depend on the locale: a decimal point always, at
// least one integer digit and exactly six decimals ("0.000000", -0.500000); integers in plain
// decimal.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kel {

// Room that one number may take (the largest double written with six decimals).
inline constexpr std::size_t kMaxNumberChars = 320;

// Rounds the exact value to six decimals (a tie to the even digit). A value that rounds to zero
// is written without a sign. Writes at p and returns the end.
char* WriteFixed6(char* p, double value);
char* WriteInteger(char* p, std::int64_t value);

// The six-decimal text of the last single-precision value it was given, written anew only when
// the value changes: in a run of vertices the corners of one triangle mostly share their normal
// and often a coordinate, so most values repeat the one before.
class RepeatedFixed6 {
 public:
  // Room for the longest single-precision value, and a tail so that a short text can be copied
  // as one block of kBlock bytes.
  static constexpr std::size_t kBlock = 16;

  void Set(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    if (valid_ && bits == in_) return;
    in_ = bits;
    valid_ = true;
    size_ = static_cast<std::size_t>(WriteFixed6(text_, value) - text_);
  }
  const char* data() const { return text_; }
  std::size_t size() const { return size_; }

 private:
  std::uint32_t in_ = 0;
  bool valid_ = false;
  std::size_t size_ = 0;
  char text_[64] = {};
};

void AppendFixed6(std::string& out, double value);
std::string Fixed6(double value);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kel
