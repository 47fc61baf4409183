#pragma once

// The smaller levels of a texture, made on the CPU: a software rasteriser generates mipmaps by
// drawing each level, which costs more than the whole upload of a small texture.

#include <cstdint>
#include <vector>

namespace kel {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// Levels 1.. of an RGBA8 image of width x height (rows packed, 4 bytes a pixel), down to 1 x 1.
// Each is half the size of the one above, rounded down, and each of its pixels the rounded mean
// of the 2 x 2 pixels above it; an odd last row or column of the larger level is left out, as
// the sizes of the levels leave it no place.
std::vector<MipLevel> MakeMipLevels(const std::uint8_t* rgba, int width, int height);

}  // namespace kel
