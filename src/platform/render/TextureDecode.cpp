/*
 * Turns an image file into pixels ready for upload, choosing the decoder by the file's extension.
 * TGA and DDS go through the program's own parsers, and everything else through Qt's reader. Each
 * path applies the size limit in its own way, and a failure gives an empty pointer. Nothing is
 * shared between calls.
 */
#include "TextureDecode.h"

#include <QFile>
#include <QImageReader>

#include <vector>

#include "TgaImage.h"

namespace kel {

namespace {

// One GiB; larger files are refused before any memory is taken for them.
constexpr qint64 kLargestFile = qint64(1) << 30;

bool ReadAll(const QString& name, std::vector<std::uint8_t>& out) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestFile) return false;
  const QByteArray bytes = f.readAll();
  out.assign(bytes.begin(), bytes.end());
  return true;
}

QSize Fitted(QSize size, int maxSide) {
  if (maxSide <= 0 || (size.width() <= maxSide && size.height() <= maxSide)) return size;
  // With a limit of 256, 1024 x 512 becomes 256 x 128. A very thin picture could round to zero on
  // one side, so each side is kept at 1 or more.
  return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void MakeMips(DecodedTexture& t) {
  QImage level = t.rgba;
  while (level.width() > 1 || level.height() > 1) {
    // Each side halves, rounding down, and stops at 1: 5 x 2 gives 2 x 1, then 1 x 1.
    level = level.scaled(std::max(1, level.width() / 2), std::max(1, level.height() / 2),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    t.mips.push_back(level);
  }
}

}  // namespace

std::shared_ptr<DecodedTexture> DecodeTextureFile(const std::filesystem::path& file, int maxSide) {
  auto t = std::make_shared<DecodedTexture>();
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const QString name = QString::fromStdString(file.string());
  std::string error;
  if (ext == ".tga") {
    std::vector<std::uint8_t> bytes;
    TgaImage tga;
    if (!ReadAll(name, bytes) || !ParseTga(bytes, tga, error)) return nullptr;
    // Only wraps the parser's buffer, which ends with this block; copy() or scaled() below makes
    // pixels that last.
    const QImage image(tga.rgba.data(), tga.width, tga.height, tga.width * 4, QImage::Format_RGBA8888);
    const QSize size = Fitted(image.size(), maxSide);
    t->rgba = size == image.size() ? image.copy()
                                   : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else if (ext == ".dds") {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(name, bytes) || !ParseDds(bytes, t->dds, error)) return nullptr;
    t->isDds = true;
    auto& levels = t->dds.levels;
    // Drops the largest levels until one fits, but keeps the last even if it is too large.
    while (maxSide > 0 && levels.size() > 1 && (levels[0].width > maxSide || levels[0].height > maxSide))
      levels.erase(levels.begin());
    return t;
  } else {
    QImageReader reader(name);
    // The reader decodes large pictures straight at the smaller size (JPEG scales while it
    // decodes).
    if (const QSize size = reader.size(); size.isValid() && Fitted(size, maxSide) != size)
      reader.setScaledSize(Fitted(size, maxSide));
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    t->rgba = image.convertToFormat(QImage::Format_RGBA8888);
  }
  if (t->rgba.isNull()) return nullptr;
  if (maxSide > 0) MakeMips(*t);
  return t;
}

}  // namespace kel
