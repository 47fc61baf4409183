#pragma once

// The common layouts of .dds texture files: DXT1, DXT3 and DXT5 blocks (kept compressed for the
// graphics card) and uncompressed 24- or 32-bit pixels (turned into RGBA bytes), with their mip
// levels. Cube maps, volumes and the extended header are refused.

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct DdsImage {
  enum class Format { Dxt1, Dxt3, Dxt5, Rgba8 };
  struct Level {
    int width = 0, height = 0;
    std::vector<std::uint8_t> data;  // blocks, or RGBA rows from the top
  };
  Format format = Format::Rgba8;
  std::vector<Level> levels;  // at least one after a successful parse
};

// false with a message when the bytes are not a .dds file of a supported layout or are cut
// short; mip levels beyond the end of the data are dropped.
bool ParseDds(const std::vector<std::uint8_t>& bytes, DdsImage& out, std::string& error);

}  // namespace kel
