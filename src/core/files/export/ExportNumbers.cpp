#include "files/export/ExportNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace kel {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* WriteFixed6Exact(char* p, double value) {
  char buf[kMaxNumberChars];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  std::memcpy(p, text.data(), text.size());
  return p + text.size();
}

}  // namespace

char* WriteFixed6(char* p, double value) {
  // The quick way scales by a million and rounds to an integer. The scaled double is off from
  // the exact product by at most half a unit in its last place, so it rounds exactly as the
  // exact value does unless it lies that close to a tie; those, and magnitudes beyond any
  // picture, take the exact (slower) conversion.
  const double scaled = value * 1000000.0;
  if (!(std::fabs(scaled) < 0x1p52)) return WriteFixed6Exact(p, value);
  // Adding and taking away 1.5 * 2^52 rounds to an integer, ties to even.
  const double rounded = (scaled + 0x1.8p52) - 0x1.8p52;
  const double margin = std::fabs(scaled) * 0x1p-51 + 0x1p-60;
  if (!(std::fabs(std::fabs(scaled - rounded) - 0.5) > margin)) return WriteFixed6Exact(p, value);

  const bool negative = rounded < 0;
  const auto n = static_cast<unsigned long long>(negative ? -rounded : rounded);
  unsigned long long whole = n / 1000000;
  const auto fraction = static_cast<unsigned>(n % 1000000);
  if (negative) *p++ = '-';
  if (whole < 10) {
    *p++ = static_cast<char>('0' + whole);
  } else if (whole < 100) {
    std::memcpy(p, kDigitPairs + 2 * whole, 2);
    p += 2;
  } else {
    std::size_t digits = 3;
    for (unsigned long long w = whole / 1000; w != 0; w /= 10) ++digits;
    char* q = p + digits;
    do {
      *--q = static_cast<char>('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    p += digits;
  }
  // The three pairs of decimals do not wait for each other.
  *p = '.';
  std::memcpy(p + 1, kDigitPairs + 2 * (fraction / 10000), 2);
  std::memcpy(p + 3, kDigitPairs + 2 * (fraction / 100 % 100), 2);
  std::memcpy(p + 5, kDigitPairs + 2 * (fraction % 100), 2);
  return p + 7;
}

char* WriteInteger(char* p, std::int64_t value) {
  // Indices of vertices and triangles are most of the integers: small and not negative.
  if (value >= 0 && value < 100000) {
    auto v = static_cast<unsigned>(value);
    const std::size_t digits = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : 5;
    char* q = p + digits;
    while (v >= 100) {
      q -= 2;
      std::memcpy(q, kDigitPairs + 2 * (v % 100), 2);
      v /= 100;
    }
    if (v >= 10) {
      std::memcpy(q - 2, kDigitPairs + 2 * v, 2);
    } else {
      q[-1] = static_cast<char>('0' + v);
    }
    return p + digits;
  }
  return std::to_chars(p, p + 24, value).ptr;
}

void AppendFixed6(std::string& out, double value) {
  char buf[kMaxNumberChars];
  out.append(buf, static_cast<std::size_t>(WriteFixed6(buf, value) - buf));
}

std::string Fixed6(double value) {
  std::string s;
  AppendFixed6(s, value);
  return s;
}

void AppendInteger(std::string& out, std::int64_t value) {
  char buf[24];
  out.append(buf, static_cast<std::size_t>(WriteInteger(buf, value) - buf));
}

}  // namespace kel
