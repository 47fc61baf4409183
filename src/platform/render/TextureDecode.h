#pragma once

// A texture file read and decoded apart from its upload: the decoding touches no GL and no
// program state, so it may run on a worker thread; the upload then runs on the GL thread.

#include <QImage>

#include <filesystem>
#include <memory>

#include "DdsImage.h"
#include "model/Picture.h"

namespace kel {

struct DecodedTexture final : DecodedImage {
  QImage rgba;     // .bmp .jpg .tga (and anything else the toolkit reads), RGBA8888
  DdsImage dds;    // .dds, when isDds
  bool isDds = false;
};

// Reads and decodes .bmp .jpg .tga .dds; empty when the file cannot be read or decoded.
std::shared_ptr<DecodedTexture> DecodeTextureFile(const std::filesystem::path& file);

}  // namespace kel
