// The line writer and the number form shared by both text exports.

#include <charconv>
#include <clocale>
#include <cstdint>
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

// Integers go out as eight digits at once less their leading zeros: every width, the edges of
// that form and random values of every size read as std::to_chars writes them.
TEST(AppendInteger, PlainDecimalAtEveryWidth) {
  std::vector<std::int64_t> values = {
      0,       7,        9,        10,        99,         100, 4096,   32766,     99999,    100000,
      9999999, 10000000, 99999999, 100000000, 2147483647, -1,  -32766, INT64_MAX, INT64_MIN};
  for (std::int64_t p = 1; p <= 100000000; p *= 10) values.insert(values.end(), {p - 1, p, p + 1});
  std::mt19937_64 rng(11);
  for (int i = 0; i < 100000; ++i) {
    std::uint64_t below = 10;  // one to ten digits
    for (int d = 0; d < i % 10; ++d) below *= 10;
    values.push_back(static_cast<std::int64_t>(rng() % below));
  }
  for (const std::int64_t v : values) {
    std::string s;
    AppendInteger(s, v);
    ASSERT_EQ(s, std::to_string(v)) << v;
  }
}

// The cache of a column copies the text it wrote for the same bits: values that share a slot,
// that repeat far apart, that are too long to keep and both zeros all read as WriteFixed6
// writes them.
TEST(Fixed6Cache, CopiesExactlyWhatWriteFixed6Writes) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> fewValues(-40, 40), anyValue(-2000000000, 2000000000);
  std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 1e12f, -3e15f, 1e12f, 0.5f, -0.0f};
  for (int i = 0; i < 200000; ++i) {
    // Mostly a few values again and again, as a column of a mesh holds them, among many.
    values.push_back(i % 4 == 0 ? static_cast<float>(anyValue(rng) / 10000.0)
                                : static_cast<float>(fewValues(rng) * 0.25));
  }
  // A table that keeps the texts of a changed value changes only the values it has not seen.
  const auto change = [](float v) { return v * 0.375f - 1; };
  Fixed6Cache cache, changedCache;
  std::string cached, written, changedCached, changedWritten;
  char buf[kMaxNumberChars];
  for (const float v : values) {
    cached.append(buf, cache.Write(buf, v));
    written.append(buf, WriteFixed6(buf, v));
    changedCached.append(buf, changedCache.Write(buf, v, change));
    changedWritten.append(buf, WriteFixed6(buf, change(v)));
  }
  EXPECT_EQ(cached, written);
  EXPECT_EQ(changedCached, changedWritten);
}

}  // namespace
}  // namespace kel
