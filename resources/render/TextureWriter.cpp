/*
 * Builds each image file completely in a byte vector, then writes it in one go. The writers first
 * convert the image to a 32-bit Qt format, so that the pixel loops meet a single QRgb layout, and
 * append header and pixels in little-endian order. A failed open or a short write comes back as
 * false.
 */
#include "TextureWriter.h"

#include <QFile>

#include <cstdint>
#include <string_view>
#include <vector>

namespace kel::resources {

namespace {

// Low byte first, whatever the host's byte order: 0x1234 is stored as 34 12.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

bool Save(const std::vector<std::uint8_t>& bytes, const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

// The 128-byte header: magic, header fields, pixel format, caps.
std::vector<std::uint8_t> DdsHeader(int w, int h, bool dxt1) {
  std::vector<std::uint8_t> b{'D', 'D', 'S', ' '};
  // The size leaves out the four magic bytes before it, hence 124 and not 128.
  Put32(b, 124);
  Put32(b, 0x1 | 0x2 | 0x4 | 0x1000 | (dxt1 ? 0x80000 : 0x8));  // caps, height, width, format
  Put32(b, static_cast<std::uint32_t>(h));
  Put32(b, static_cast<std::uint32_t>(w));
  // Bytes of the whole compressed image or of one uncompressed row, matching the flag chosen
  // above: 64 x 64 pixels give 16 * 16 * 8 = 2048 or 64 * 4 = 256.
  Put32(b, dxt1 ? static_cast<std::uint32_t>((w / 4) * (h / 4) * 8) : static_cast<std::uint32_t>(w * 4));
  Put32(b, 0);  // depth
  Put32(b, 0);  // mip levels
  for (int i = 0; i < 11; ++i) Put32(b, 0);
  Put32(b, 32);
  // Both branches must append 28 bytes to complete the 32-byte pixel format; otherwise the caps
  // would shift.
  if (dxt1) {
    Put32(b, 0x4);  // four-character code
    b.insert(b.end(), {'D', 'X', 'T', '1'});
    for (int i = 0; i < 5; ++i) Put32(b, 0);
  } else {
    Put32(b, 0x40 | 0x1);  // RGB with alpha
    Put32(b, 0);
    Put32(b, 32);
    Put32(b, 0x00FF0000);
    Put32(b, 0x0000FF00);
    Put32(b, 0x000000FF);
    Put32(b, 0xFF000000);
  }
  Put32(b, 0x1000);  // texture
  for (int i = 0; i < 4; ++i) Put32(b, 0);
  return b;
}

// Keeps the top 5, 6 and 5 bits: (200, 60, 40) becomes 25, 15, 5, packed as 0xC9E5.
std::uint16_t To565(QRgb c) {
  return static_cast<std::uint16_t>(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
}

}  // namespace

bool WriteTga(const QImage& image, const QString& file) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  std::vector<std::uint8_t> b{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(b, static_cast<std::uint32_t>(img.width()));
  Put16(b, static_cast<std::uint32_t>(img.height()));
  b.push_back(24);
  b.push_back(0x20);  // rows from the top
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      b.insert(b.end(), {static_cast<std::uint8_t>(qBlue(c)), static_cast<std::uint8_t>(qGreen(c)),
                         static_cast<std::uint8_t>(qRed(c))});
    }
  // The newer footer, without which some readers refuse the file.
  Put32(b, 0);
  Put32(b, 0);
  for (const char ch : std::string_view("TRUEVISION-XFILE.")) b.push_back(static_cast<std::uint8_t>(ch));
  b.push_back(0);
  return Save(b, file);
}

bool WriteDdsDxt1(const QImage& image, const QString& file) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  if (img.width() % 4 || img.height() % 4) return false;
  std::vector<std::uint8_t> b = DdsHeader(img.width(), img.height(), true);
  for (int by = 0; by < img.height(); by += 4)
    for (int bx = 0; bx < img.width(); bx += 4) {
      // Colour 0 above colour 1 selects the four-colour mode; index 0 everywhere is colour 0.
      const std::uint16_t c0 = To565(img.pixel(bx, by));
      // Setting the lowest blue bit keeps colour 0 above the zero colour 1 even for black, where
      // c0 is 0 and 1 is stored.
      Put16(b, c0 | 1u);
      Put16(b, 0);
      Put32(b, 0);
    }
  return Save(b, file);
}

bool WriteDds32(const QImage& image, const QString& file) {
  const QImage img = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::uint8_t> b = DdsHeader(img.width(), img.height(), false);
  // QRgb holds 0xAARRGGBB, which fits the header's masks; the bytes land as blue, green, red,
  // alpha.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) Put32(b, img.pixel(x, y));
  return Save(b, file);
}

}  // namespace kel::resources
