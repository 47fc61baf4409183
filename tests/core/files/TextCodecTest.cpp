#include <gtest/gtest.h>

#include "files/TextCodec.h"

namespace kel {
namespace {

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(CharCount(utf8), 256u);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(TextCodec, MapsTheCodePageBothWays) {
  const struct {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {0x41, "A"},
      {0x80, "\u20AC"},
      {0x8A, "\u0160"},
      {0x9F, "\u0178"},
      {0xE4, "\u00E4"},
      {0xDF, "\u00DF"},
      {0xA0, "\u00A0"},
      // The five undefined bytes stand for the code points of the same number.
      {0x81, "\u0081"},
      {0x8D, "\u008D"},
      {0x8F, "\u008F"},
      {0x90, "\u0090"},
      {0x9D, "\u009D"},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
  }
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  const struct {
    const char* utf8;
    const char* bytes;
    std::size_t count;
  } cases[] = {
      {"Gr\u00FC\u00DFe \u20AC",
       "Gr\xFC\xDF"
       "e \x80",
       7},
      {"\u4E2D", "?", 1},            // outside the code page
      {"\u0080", "?", 1},            // a control the code page gives to the euro sign
      {"\xF0\x9F\x98\x80", "?", 1},  // four-byte sequence
      {"a\xFF"
       "b",
       "a?b", 3},             // a byte that starts no sequence
      {"\xC3", "?", 1},       // a sequence cut short
      {"\xC0\xAF", "??", 2},  // overlong form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(CharCount(c.utf8), c.count) << c.utf8;
  }
}

}  // namespace
}  // namespace kel
