// The smaller levels of a texture made on the CPU: sizes down to 1 x 1 and the rounded mean of
// each 2 x 2 block.

#include <gtest/gtest.h>

#include <vector>

#include "Mipmaps.h"

namespace kel {
namespace {

// Runs MakeMipLevels on small pictures with known means and on a large checkerboard. The result
// leaves out level 0, so levels[0] is level 1, and it is empty for a single pixel. Means are
// rounded per channel with halves going up: 0, 1, 0, 1 gives 0.5 and becomes 1, while 10, 10, 11,
// 10 gives 10.25 and becomes 10.
TEST(Mipmaps, EachLevelHalvesTheSizeAndAveragesItsBlocks) {
  const struct {
    const char* name;
    int width, height;
    std::vector<std::uint8_t> rgba;       // level 0
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::uint8_t> level1;
  } cases[] = {
      {"2 x 2 to one pixel, rounded to the nearest",
       2, 2, {0, 10, 255, 255, 1, 10, 255, 255, 0, 11, 0, 255, 1, 10, 0, 255},
       {{1, 1}}, {1, 10, 128, 255}},
      {"a single row averages along it", 4, 1,
       {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 50, 50, 50, 50},
       {{2, 1}, {1, 1}}, {50, 50, 50, 50, 125, 125, 125, 125}},
      {"an odd last column has no place in the smaller level", 3, 2,
       {10, 10, 10, 10, 30, 30, 30, 30, 255, 255, 255, 255,
        10, 10, 10, 10, 30, 30, 30, 30, 255, 255, 255, 255},
       {{1, 1}}, {20, 20, 20, 20}},
      {"one pixel has no smaller levels", 1, 1, {1, 2, 3, 4}, {}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<MipLevel> levels = MakeMipLevels(c.rgba.data(), c.width, c.height);
    // Stops here on a wrong count, since the loop below indexes sizes by level.
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.name;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.name << " level " << i + 1;
      EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.name << " level " << i + 1;
      EXPECT_EQ(levels[i].rgba.size(), static_cast<std::size_t>(c.sizes[i].first * c.sizes[i].second * 4));
    }
    if (!levels.empty()) {
      EXPECT_EQ(levels[0].rgba, c.level1) << c.name;
    }
  }
}

TEST(Mipmaps, ALargeTextureEndsInItsMeanColour) {
  std::vector<std::uint8_t> rgba(256 * 64 * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    // Pixel index plus row has the parity of x + y, because a row is 256 pixels, an even number.
    const bool odd = (i / 4 + i / 4 / 256) % 2 == 1;  // a checkerboard of black and white
    rgba[i] = rgba[i + 1] = rgba[i + 2] = odd ? 255 : 0;
    rgba[i + 3] = 255;
  }
  const std::vector<MipLevel> levels = MakeMipLevels(rgba.data(), 256, 64);
  ASSERT_EQ(levels.size(), 8u);  // 128 x 32 down to 1 x 1
  // The height reaches 1 before the width does: 8 x 2, 4 x 1, 2 x 1, 1 x 1.
  EXPECT_EQ(levels[5].width, 4);
  EXPECT_EQ(levels[5].height, 1);
  // Each 2 x 2 block holds two black and two white pixels, 510 / 4 = 127.5, so level 1 is already
  // 128 throughout and later means keep it.
  EXPECT_EQ(levels.back().rgba, (std::vector<std::uint8_t>{128, 128, 128, 255}));
}

}  // namespace
}  // namespace kel
