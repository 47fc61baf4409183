#include "files/export/ExportNumbers.h"

#include <charconv>
#include <cmath>

namespace kel {

namespace {

void AppendFixed6Exact(std::string& out, double value) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) {
    text.remove_prefix(1);
  }
  out.append(text);
}

}  // namespace

void AppendFixed6(std::string& out, double value) {
  // The quick way scales by a million in extended precision and rounds to an integer. For the
  // magnitudes of a picture the scaled value is off by far less than 1e-6, so it rounds exactly
  // as the exact value does unless it lies next to a tie; ties and everything unusual take the
  // exact (slower) conversion.
  if (std::isfinite(value) && std::fabs(value) < 1e12) {
    const long double scaled = static_cast<long double>(value) * 1000000.0L;
    const long double rounded = std::nearbyint(scaled);
    if (std::fabs(std::fabs(scaled - rounded) - 0.5L) > 1e-6L) {
      long long n = static_cast<long long>(rounded);
      if (n < 0) {
        out.push_back('-');
        n = -n;
      }
      char digits[24];
      auto res = std::to_chars(digits, digits + sizeof digits, n / 1000000);
      out.append(digits, res.ptr);
      out.push_back('.');
      const long long frac = n % 1000000;
      char fracDigits[6];
      long long rest = frac;
      for (int i = 5; i >= 0; --i) {
        fracDigits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
      out.append(fracDigits, 6);
      return;
    }
  }
  AppendFixed6Exact(out, value);
}

std::string Fixed6(double value) {
  std::string s;
  AppendFixed6(s, value);
  return s;
}

void AppendInteger(std::string& out, std::int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

}  // namespace kel
