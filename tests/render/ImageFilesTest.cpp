// The .dds and .tga readers on malformed and truncated files: they refuse them or keep what
// is whole.

#include <gtest/gtest.h>

#include "DdsImage.h"
#include "TgaImage.h"

namespace kel {
namespace {

// Feeds hand-made byte arrays to ParseDds and ParseTga and checks the decoded levels or pixels, or
// the refusal. Header builds the 128 bytes that precede the pixel data of a .dds file; a null
// fourCc describes uncompressed 24-bit pixels instead of a compressed format. The tests append as
// much data as a case needs, then damage or shorten it.
std::vector<std::uint8_t> Header(std::uint32_t w, std::uint32_t h, std::uint32_t mips, const char* fourCc) {
  std::vector<std::uint8_t> b(128, 0);
  const auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(0, 0x20534444);
  put(4, 124);
  put(8, 0x1007 | (mips ? 0x20000 : 0));
  put(12, h);
  put(16, w);
  put(28, mips);
  put(76, 32);
  if (fourCc) {
    put(80, 0x4);
    for (int i = 0; i < 4; ++i) b[84 + i] = static_cast<std::uint8_t>(fourCc[i]);
  } else {
    put(80, 0x40);
    put(88, 24);
    put(92, 0xFF0000);
    put(96, 0xFF00);
    put(100, 0xFF);
  }
  return b;
}

TEST(DdsImage, CompressedLevelsAreKeptWhileTheDataLasts) {
  auto b = Header(8, 8, 4, "DXT5");
  // DXT5 takes 16 bytes per 4 x 4 block: 8 x 8 is four blocks, 64 bytes, while 2 x 2 and 1 x 1
  // still need a whole block. The last level has 3 of its 16 bytes, so three of the four announced
  // levels remain.
  b.resize(128 + 64 + 16 + 16 + 3);  // 8x8, 4x4, 2x2 whole, 1x1 cut short
  DdsImage dds;
  std::string error;
  ASSERT_TRUE(ParseDds(b, dds, error)) << error;
  EXPECT_EQ(dds.format, DdsImage::Format::Dxt5);
  ASSERT_EQ(dds.levels.size(), 3u);
  EXPECT_EQ(dds.levels[2].width, 2);
  EXPECT_EQ(dds.levels[0].data.size(), 64u);
}

TEST(DdsImage, UncompressedPixelsBecomeRgba) {
  // A mip count of 0 still means one level, the picture itself.
  auto b = Header(1, 1, 0, nullptr);
  b.insert(b.end(), {0x30, 0x20, 0x10});  // blue, green, red
  DdsImage dds;
  std::string error;
  ASSERT_TRUE(ParseDds(b, dds, error)) << error;
  EXPECT_EQ(dds.levels[0].data, (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 0xFF}));
}

// Padding to 200 bytes leaves 72 after the header, enough for a 4 x 4 block, so those cases must
// fail on the header. The huge one would take 2^28 blocks of 8 bytes, 2^31 in all, just beyond a
// signed 32-bit integer.
TEST(DdsImage, RefusesWhatItCannotRead) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"no magic", std::vector<std::uint8_t>(200, 0)},
      {"header only", Header(4, 4, 0, "DXT1")},
      {"unknown code", [] { auto b = Header(4, 4, 0, "ATI2"); b.resize(200); return b; }()},
      {"huge", [] { auto b = Header(1u << 30, 4, 0, "DXT1"); b.resize(200); return b; }()},
      {"zero size", [] { auto b = Header(0, 4, 0, "DXT1"); b.resize(200); return b; }()},
      {"cube map", [] { auto b = Header(4, 4, 0, "DXT1"); b[113] = 0x2; b.resize(200); return b; }()},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so an error text left by an earlier one cannot satisfy the check.
    DdsImage dds;
    std::string error;
    EXPECT_FALSE(ParseDds(c.bytes, dds, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(TgaImage, RowsFromTheBottomUnlessTheDescriptorSaysTop) {
  // Two rows of one pixel each: red written first.
  std::vector<std::uint8_t> b{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 24, 0, 0, 0, 255, 0, 255, 0};
  TgaImage tga;
  std::string error;
  ASSERT_TRUE(ParseTga(b, tga, error)) << error;
  EXPECT_EQ(tga.rgba[0], 0) << "the bottom row came first";
  EXPECT_EQ(tga.rgba[1], 255);
  // The same bytes with the top-first bit set: red now belongs to the top row, and the second
  // parse has to replace the pixels of the first.
  b[17] = 0x20;
  ASSERT_TRUE(ParseTga(b, tga, error));
  EXPECT_EQ(tga.rgba[0], 255);
}

TEST(TgaImage, RefusesWhatItCannotRead) {
  // A 2 x 2 picture of 24 bits that lacks its 12 bytes of pixels. The cut run, 0x83, promises four
  // pixels but brings one of the three colour bytes. A width of 0 needs no pixel data, so the size
  // itself must be refused.
  const std::vector<std::uint8_t> head{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
  const auto with = [&](std::size_t at, std::uint8_t v) {
    auto b = head;
    b[at] = v;
    return b;
  };
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"pixels missing", head},
      {"run cut short", [&] { auto b = with(2, 10); b.insert(b.end(), {0x83, 1}); return b; }()},
      {"unknown kind", with(2, 4)},
      {"odd depth", with(16, 12)},
      {"zero width", with(12, 0)},
      {"mapped without a map", with(2, 1)},
  };
  for (const auto& c : cases) {
    TgaImage tga;
    std::string error;
    EXPECT_FALSE(ParseTga(c.bytes, tga, error)) << c.name;
  }
}

}  // namespace
}  // namespace kel
