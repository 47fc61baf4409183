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
// Writes at p (with room for kMaxNumberChars) and returns the end.
char* WriteInteger(char* p, std::int64_t value);

inline constexpr std::uint32_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                                 100000, 1000000, 10000000, 100000000, 1000000000};

// Digits of v in decimal, 1 for 0. From the bit length the count is known to one digit; one
// comparison settles it.
constexpr unsigned DigitCount(std::uint32_t v) {
  const unsigned guess = (static_cast<unsigned>(std::bit_width(v | 1)) * 1233) >> 12;
  return guess + ((v | 1) >= kPowersOfTen[guess] ? 1 : 0);
}

// WriteFixed6 for single-precision values that keeps the texts of the values it wrote: the
// values of one column of a vertex list repeat a lot (the corners of one triangle mostly share
// their normal and often a coordinate, and a mesh holds few distinct values per axis), so most
// are copied instead of written anew. A table of texts by the value's bits, the latest text in
// each slot. Values are compared bit for bit, so a copied text is exactly the one WriteFixed6
// gives.
class Fixed6Cache {
 public:
  Fixed6Cache() {
    for (Entry& e : entries_) e.size = 0;
  }

  // Writes the text of value at p (with room for kMaxNumberChars) and returns its end.
  char* Write(char* p, float value) {
    return Write(p, value, [](float v) { return v; });
  }
  // Writes the text of change(value), kept by the bits of value: change runs only for a value
  // whose text is not kept. A table holds the texts of one change only.
  template <class Change>
  char* Write(char* p, float value, Change change) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    Entry& e = entries_[(bits * 0x9E3779B1u) >> (32 - kSlotBits)];
    if (e.bits == bits && e.size != 0) {
      std::memcpy(p, e.text, kText);  // one block: a call of memcpy costs more than the copy
      return p + e.size;
    }
    char* end = WriteFixed6(p, change(value));
    const auto size = static_cast<std::uint32_t>(end - p);
    if (size <= kText) {
      // The block again: p has room for any number, and bytes past the text are never used.
      std::memcpy(e.text, p, kText);
      e.bits = bits;
      e.size = size;
    }
    return end;
  }

 private:
  static constexpr unsigned kSlotBits = 10;
  static constexpr std::uint32_t kText = 16;
  struct Entry {
    std::uint32_t bits;
    std::uint32_t size;  // 0: empty
    char text[kText];
  };
  Entry entries_[1u << kSlotBits];
};

void AppendFixed6(std::string& out, double value);
std::string Fixed6(double value);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kel
