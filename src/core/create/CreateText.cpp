/*
 * Implements the text and number helpers. The comparisons decode both texts through FoldCase
 * first, so lengths count characters and not bytes, while FirstCharacters works on the UTF-8 bytes
 * directly.
 */
#include "create/CreateText.h"

#include <charconv>
#include <cmath>

namespace kel {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string FirstCharacters(std::string_view text, int n) {
  std::size_t i = 0;
  int count = 0;
  while (i < text.size()) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Stops at the first byte of character n + 1, so character n keeps all its bytes: one
      // character of "äb" is two bytes.
      if (count == n) break;
      ++count;
    }
    ++i;
  }
  return std::string(text.substr(0, i));
}

std::u32string FoldCase(std::string_view text) {
  std::u32string out = DecodeUtf8(text);
  for (char32_t& ch : out) ch = LowerChar(ch);
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  const std::u32string t = FoldCase(text), p = FoldCase(prefix);
  return t.size() >= p.size() && t.compare(0, p.size(), p) == 0;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  const std::u32string t = FoldCase(text), s = FoldCase(suffix);
  return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
}

std::string FormatFixed(double v, int decimals, char decimalSign) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  // Must run before the decimal sign is replaced, because the search looks for a point.
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
    s.erase(0, 1);  // no "-0.0000"
  for (char& c : s)
    if (c == '.') c = decimalSign;
  return s;
}

// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundToEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

bool HasTexture(const Group& g) { return g.textureFile != kNoFile; }

bool HasTextureOrName(const Group& g) { return !g.textureFile.empty() && g.textureFile != kNoFile; }

}  // namespace kel
