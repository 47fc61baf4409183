/*
 * Takes numbers, text and whole files through the binary layer: a BinaryWriter collects bytes, a
 * BinaryReader takes them back, and two file functions move byte vectors to and from disk. The
 * bytes carry no type marks, so reads must follow the order of the writes. A reader that is asked
 * for more than it holds stays failed and hands out zeros, so a caller can do a run of reads and
 * check ok() at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TempFolder.h"
#include "files/BinaryIo.h"

namespace kel {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> v) {
  std::vector<std::uint8_t> out;
  for (int b : v) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

TEST(BinaryIo, WritesLittleEndianAndReadsItBack) {
  BinaryWriter w;
  w.I16(-2);
  w.I32(0x01020304);
  w.F32(1.5f);
  w.F64(-0.1);
  w.U8(0xAB);
  // The first six bytes are spelled out: -2 is 0xFFFE and gives FE FF, then 0x01020304 gives 04 03
  // 02 01. The float and the double are checked by reading them back.
  EXPECT_EQ(std::vector<std::uint8_t>(w.data().begin(), w.data().begin() + 6),
            Bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01}));
  BinaryReader r(w.data());
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.I32(), 0x01020304);
  EXPECT_EQ(r.F32(), 1.5f);
  EXPECT_EQ(r.F64(), -0.1);
  EXPECT_EQ(r.U8(), 0xAB);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinaryIo, ReadingPastTheEndFailsForGood) {
  const auto data = Bytes({1, 2, 3});
  BinaryReader r(data);
  EXPECT_EQ(r.I32(), 0);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.U8(), 0);  // once failed, nothing more is read
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinaryIo, TextIsACharacterCountAndCodePageBytes) {
  BinaryWriter w;
  w.Text("Grün");
  w.Text("");
  // With true as the last argument the text goes out without its count, so the two letters stand
  // bare at the end of the data.
  WriteText(w, "ab", true);
  EXPECT_EQ(w.data(), Bytes({4, 0, 0, 0, 'G', 'r', 0xFC, 'n', 0, 0, 0, 0, 'a', 'b'}));
  BinaryReader r(w.data());
  EXPECT_EQ(ReadText(r), "Grün");
  EXPECT_EQ(r.Text(), "");
  EXPECT_TRUE(r.ok());
}

TEST(BinaryIo, TextLengthsThatHoldNothingOrTooMuch) {
  const struct {
    std::vector<std::uint8_t> data;
    std::string text;
    bool ok;
    std::size_t position;
  } cases[] = {
      {Bytes({0, 0, 0, 0, 'x'}), "", true, 4},               // zero: nothing read
      {Bytes({0xFB, 0xFF, 0xFF, 0xFF, 'x'}), "", true, 4},   // negative: nothing read
      {Bytes({5, 0, 0, 0, 'a', 'b'}), "", false, 4},         // more than the data holds
      {Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a'}), "", false, 4},  // huge: no allocation
      {Bytes({2, 0}), "", false, 0},                         // the length itself cut short
  };
  for (const auto& c : cases) {
    BinaryReader r(c.data);
    EXPECT_EQ(r.Text(), c.text);
    EXPECT_EQ(r.ok(), c.ok);
    if (c.ok) {
      EXPECT_EQ(r.position(), c.position);
    }
  }
}

TEST(BinaryIo, CanHoldChecksCountsAgainstWhatRemains) {
  const std::vector<std::uint8_t> data(100);
  BinaryReader r(data);
  r.I32();
  EXPECT_TRUE(r.CanHold(0, 68));
  EXPECT_TRUE(r.CanHold(1, 96));
  EXPECT_FALSE(r.CanHold(1, 97));
  EXPECT_FALSE(r.CanHold(-1, 1));
  // As a signed 32-bit product 2147483647 * 44 would wrap to -44 and seem to fit into the 96 bytes
  // left after the read.
  EXPECT_FALSE(r.CanHold(std::numeric_limits<std::int32_t>::max(), 44));
}

TEST(BinaryIo, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
  test::TempFolder dir;
  const auto target = dir.path() / "datei.bin";
  ASSERT_TRUE(WriteFileAtomically(target, Bytes({1, 2, 3})));
  ASSERT_TRUE(WriteFileAtomically(target, Bytes({9})));
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(ReadWholeFile(target, back));
  EXPECT_EQ(back, Bytes({9}));
  // The second write must leave just the target behind, so a count of one also rules out a
  // forgotten helper file.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);

  EXPECT_FALSE(WriteFileAtomically(dir.path() / "fehlt" / "datei.bin", Bytes({1})));
  EXPECT_FALSE(ReadWholeFile(dir.path() / "fehlt.bin", back));
  EXPECT_FALSE(ReadWholeFile(dir.path(), back));  // a folder is no file
}

}  // namespace
}  // namespace kel
