#include "TextureDecode.h"

#include <QFile>
#include <QImageReader>

#include <vector>

#include "TgaImage.h"

namespace kel {

namespace {

constexpr qint64 kLargestFile = qint64(1) << 30;

bool ReadAll(const QString& name, std::vector<std::uint8_t>& out) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestFile) return false;
  const QByteArray bytes = f.readAll();
  out.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace

std::shared_ptr<DecodedTexture> DecodeTextureFile(const std::filesystem::path& file) {
  auto t = std::make_shared<DecodedTexture>();
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const QString name = QString::fromStdString(file.string());
  std::string error;
  if (ext == ".tga") {
    std::vector<std::uint8_t> bytes;
    TgaImage tga;
    if (!ReadAll(name, bytes) || !ParseTga(bytes, tga, error)) return nullptr;
    t->rgba = QImage(tga.rgba.data(), tga.width, tga.height, tga.width * 4, QImage::Format_RGBA8888).copy();
  } else if (ext == ".dds") {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(name, bytes) || !ParseDds(bytes, t->dds, error)) return nullptr;
    t->isDds = true;
  } else {
    QImageReader reader(name);
    const QImage image = reader.read();
    if (image.isNull()) return nullptr;
    t->rgba = image.convertToFormat(QImage::Format_RGBA8888);
  }
  if (!t->isDds && t->rgba.isNull()) return nullptr;
  return t;
}

}  // namespace kel
