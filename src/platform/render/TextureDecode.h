#pragma once

// A texture file read and decoded apart from its upload: the decoding touches no GL and no
// program state, so it may run on a worker thread; the upload then runs on the GL thread.

#include <QImage>

#include <filesystem>
#include <memory>
#include <vector>

#include "DdsImage.h"
#include "model/Picture.h"

namespace kel {

struct DecodedTexture final : DecodedImage {
  QImage rgba;     // .bmp .jpg .tga (and anything else the toolkit reads), RGBA8888
  // The smaller mip levels of rgba, halving down to 1 x 1, when they were made with it; empty:
  // the card makes them.
  std::vector<QImage> mips;
  DdsImage dds;    // .dds, when isDds
  bool isDds = false;
};

// Reads and decodes .bmp .jpg .tga .dds; empty when the file cannot be read or decoded.
// maxSide > 0: a picture larger than that on either side is decoded at a size that fits it
// (keeping its proportions), a .dds starts at its first level that fits, and the mip levels of
// a picture are made here too, so that nothing of the picture's size is left for the GL thread.
std::shared_ptr<DecodedTexture> DecodeTextureFile(const std::filesystem::path& file, int maxSide = 0);

}  // namespace kel
