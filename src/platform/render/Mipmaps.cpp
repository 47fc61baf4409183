/*
 * Builds a mip chain by averaging pixel blocks, reading each level from the one before it, the
 * first from the caller's pixels.
 */
#include "Mipmaps.h"

#include <algorithm>

namespace kel {

std::vector<MipLevel> MakeMipLevels(const std::uint8_t* rgba, int width, int height) {
  std::vector<MipLevel> levels;
  const std::uint8_t* above = rgba;
  int w = width, h = height;
  // 5 x 3 gives 2 x 1, then 1 x 1; a 1 x 1 image gives no levels.
  while (w > 1 || h > 1) {
    MipLevel level;
    level.width = std::max(1, w / 2);
    level.height = std::max(1, h / 2);
    level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    // A level of one row or column takes the same pixel twice along that side.
    const int dx = w > 1 ? 4 : 0;
    const std::size_t dy = h > 1 ? stride : 0;
    std::uint8_t* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
      const std::uint8_t* row = above + static_cast<std::size_t>(2 * y) * (h > 1 ? stride : 0);
      for (int x = 0; x < level.width; ++x) {
        const std::uint8_t* p = row + static_cast<std::size_t>(w > 1 ? 8 * x : 0);
        // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2.
        for (int c = 0; c < 4; ++c)
          *out++ = static_cast<std::uint8_t>((p[c] + p[dx + c] + p[dy + c] + p[dy + dx + c] + 2) / 4);
      }
    }
    levels.push_back(std::move(level));
    // Taken from the stored level, as the move emptied the local one.
    above = levels.back().rgba.data();
    w = levels.back().width;
    h = levels.back().height;
  }
  return levels;
}

}  // namespace kel
