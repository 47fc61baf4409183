#include "nif/NumberText.h"

#include <cstdio>

namespace kel::nif {

namespace {

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// printf's %g is locale-dependent in its decimal point; only '.' or ',' can appear, so both
// are replaced by the sign asked for.
std::string Show(double v, int digits, char32_t decimalSign) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  std::string s(buf);
  if (s == "-0") s = "0";
  std::string out;
  for (char c : s) {
    if (c == '.' || c == ',')
      out += EncodeUtf8(decimalSign);
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string ShowNumber(double v, char32_t decimalSign) {
  return Show(v, 15, decimalSign);
}
std::string ShowNumber(float v, char32_t decimalSign) {
  return Show(v, 7, decimalSign);
}

}  // namespace kel::nif
