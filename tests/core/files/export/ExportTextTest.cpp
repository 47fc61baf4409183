// The line writer and the number form shared by both text exports.

#include <charconv>
#include <clocale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/export/ExportNumbers.h"
#include "files/export/TextLineBuilder.h"
#include "files/export/TextLineWriter.h"

namespace kel {
namespace {

struct LineCase {
  const char* name;
  std::string text;
  Flag keepCommas;
  std::string expected;
};

TEST(WriteTextLine, TrimsConvertsAndTurnsDecimalCommas) {
  const LineCase cases[] = {
      {"blanks at both ends go", "  Mesh Haus {  ", kClear, "Mesh Haus {"},
      {"blanks inside a block stay", "Header {\r\n 1;\r\n", kClear, "Header {\r\n 1;\r\n"},
      {"decimal commas become points", "1,500000;-0,250000;,\r\n", kClear,
       "1.500000;-0.250000;,\r\n"},
      {"five characters after a comma keep it", "a,bcdef", kClear, "a,bcdef"},
      {"six characters after a comma turn it", "a,bcdefg", kClear, "a.bcdefg"},
      {"a face line without keep commas is spoiled", "3;0,1,2;,\r\n", kClear, "3;0.1,2;,\r\n"},
      {"keep commas leaves every comma", "3;0,1,2;,\r\n", kSet, "3;0,1,2;,\r\n"},
      {"one byte per character in Windows-1252", "Schräg € ß\r\n", kClear,
       "Schr\xE4g \x80 \xDF\r\n"},
      {"characters, not UTF-8 bytes, are counted", "x,äöüÄÖ", kClear, "x,\xE4\xF6\xFC\xC4\xD6"},
      {"blanks only", "   ", kClear, ""},
  };
  for (const LineCase& c : cases) {
    std::string bytes = "vorher|";
    WriteTextLine(bytes, c.text, c.keepCommas);
    EXPECT_EQ(bytes, "vorher|" + c.expected) << c.name;

    std::ostringstream out;
    WriteTextLine(out, c.text, c.keepCommas);
    EXPECT_EQ(out.str(), c.expected) << c.name << " (stream)";
  }
}

// The exports build their lines in place and skip the rules where they change nothing; the
// result must be the line writer's, whatever pieces a line is made of.
TEST(TextLineBuilder, GivesWhatTheLineWriterGives) {
  const std::vector<std::vector<std::string>> lines = {
      {"1.500000", ";", "2,000000", ";,"},
      {" ", "3;", "0", ",", "1", ",", "2", ";,"},
      {"  führend und hinten  "},
      {"x", ",", "abc"},   // five characters after the comma, CR LF included: it stays
      {"x", ",", "abcd"},  // six: it turns
      {"lang genug für memcpy,", "1"},
      {"Gruppe", ",000"},
      {""},
  };
  for (Flag keep : {kClear, kSet}) {
    TextLineBuilder built(16);
    std::string expected;
    for (const auto& pieces : lines) {
      std::string text;
      for (const std::string& piece : pieces) {
        built << piece;
        text += piece;
      }
      built.End(keep);
      WriteTextLine(expected, text + "\r\n", keep);
    }
    EXPECT_EQ(built.Take(), expected) << "keep commas " << keep;
  }
}

TEST(Fixed6, SixDecimalsWithAPointAndALeadingDigit) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0.000000"},
      {-0.5, "-0.500000"},
      {0.5f, "0.500000"},
      {-0.0, "0.000000"},
      {-1e-7, "0.000000"},  // rounds to zero: no sign
      {0.1f, "0.100000"},
      {1234.5678f, "1234.567749"},  // the single-precision value itself is written
      {-214748.3647, "-214748.364700"},
      {0.0078125, "0.007812"},  // an exact tie goes to the even digit
      {0.0234375, "0.023438"},
      {1e15, "1000000000000000.000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed6(c.value), c.expected) << c.value;
}

TEST(Fixed6, AgreesWithTheExactConversionAndIgnoresTheLocale) {
  // Under a locale with a decimal comma the numbers keep their point.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");

  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> any(-300000, 300000);
  std::uniform_int_distribution<int> fourDecimals(-2000000000, 2000000000);
  for (int i = 0; i < 200000; ++i) {
    double v;
    switch (i % 3) {
      case 0:
        v = any(rng);
        break;
      case 1:
        v = static_cast<float>(fourDecimals(rng) / 10000.0);
        break;
      default:
        v = fourDecimals(rng) / 10000.0;
        break;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string exact(buf, res.ptr);
    if (exact == "-0.000000") exact = "0.000000";
    ASSERT_EQ(Fixed6(v), exact) << i;
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(AppendInteger, PlainDecimal) {
  for (std::int64_t v : {0LL, 7LL, 10LL, 99LL, 100LL, 4096LL, 32766LL, 99999LL, 100000LL,
                         2147483647LL, -1LL, -32766LL}) {
    std::string s;
    AppendInteger(s, v);
    EXPECT_EQ(s, std::to_string(v));
  }
}

}  // namespace
}  // namespace kel
