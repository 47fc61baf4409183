#pragma once

// Image files in the formats that QImage does not write: uncompressed .tga, and .dds either
// block-compressed (DXT1, each 4 x 4 block one colour) or as plain 32-bit pixels.

#include <QImage>
#include <QString>

namespace kel::resources {

bool WriteTga(const QImage& image, const QString& file);
// The image's width and height must be multiples of 4; each block takes its top-left colour.
bool WriteDdsDxt1(const QImage& image, const QString& file);
bool WriteDds32(const QImage& image, const QString& file);

}  // namespace kel::resources
