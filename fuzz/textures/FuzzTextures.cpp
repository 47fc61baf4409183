// Arbitrary bytes as a .dds and as a .tga file: each reader refuses them or returns an image
// whose levels hold exactly the pixels their sizes promise.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DdsImage.h"
#include "TgaImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string error;
  kel::DdsImage dds;
  if (kel::ParseDds(bytes, dds, error)) {
    for (const auto& level : dds.levels) {
      const std::size_t w = static_cast<std::size_t>(level.width), h = static_cast<std::size_t>(level.height);
      const std::size_t want = dds.format == kel::DdsImage::Format::Rgba8
                                   ? w * h * 4
                                   : ((w + 3) / 4) * ((h + 3) / 4) * (dds.format == kel::DdsImage::Format::Dxt1 ? 8 : 16);
      if (level.data.size() != want) std::abort();
    }
  }
  kel::TgaImage tga;
  if (kel::ParseTga(bytes, tga, error)) {
    if (tga.rgba.size() != static_cast<std::size_t>(tga.width) * static_cast<std::size_t>(tga.height) * 4) std::abort();
  }
  return 0;
}
