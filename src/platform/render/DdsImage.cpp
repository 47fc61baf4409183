/*
 * Turns the bytes of a DDS file into a format and a list of mip levels, largest first. The header
 * is checked before anything is taken from the pixel data, and its pixel format decides how many
 * bytes a level occupies. DXT blocks are copied still compressed, while 24 and 32 bit pixels are
 * unpacked through their channel masks into four bytes, red first. On failure the result is false
 * with a German message in error.
 */
#include "DdsImage.h"

#include <algorithm>
#include <bit>

namespace kel {

namespace {

constexpr std::uint32_t kHeaderSize = 124;
constexpr std::uint32_t kMipCountFlag = 0x20000;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr std::uint32_t kRgbFlag = 0x40;
constexpr std::uint32_t kAlphaPixelsFlag = 0x1;
constexpr std::uint32_t kCubeOrVolume = 0x200 | 0x200000;
constexpr int kMaxSide = 16384;

// Builds the value byte by byte, lowest first, so the host's byte order does not matter. The
// caller must make sure that four bytes are there.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint32_t FourCc(const char* s) {
  return static_cast<std::uint32_t>(s[0]) | (static_cast<std::uint32_t>(s[1]) << 8) |
         (static_cast<std::uint32_t>(s[2]) << 16) | (static_cast<std::uint32_t>(s[3]) << 24);
}

// The value of the channel under mask, scaled to 0..255.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // An absent channel has mask 0, which would otherwise shift by 32 and divide by zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t max = mask >> shift;
  const std::uint32_t v = (pixel & mask) >> shift;
  // Half of max is added to round to nearest: a 10 bit channel with v = 512 gives (130560 + 511) /
  // 1023 = 128.
  return static_cast<std::uint8_t>(max == 255 ? v : (v * 255 + max / 2) / max);
}

}  // namespace

bool ParseDds(const std::vector<std::uint8_t>& b, DdsImage& out, std::string& error) {
  out = {};
  // The size test must come first: it covers every header read below, the furthest of which ends
  // at byte 116.
  if (b.size() < 4 + kHeaderSize || Read32(b, 0) != FourCc("DDS ")) {
    error = "keine DDS-Datei";
    return false;
  }
  // Offsets count from the start of the file, so they include the four bytes of the signature.
  if (Read32(b, 4) != kHeaderSize || Read32(b, 76) != 32) {
    error = "DDS-Kopf beschädigt";
    return false;
  }
  const std::uint32_t flags = Read32(b, 8);
  const std::uint32_t height = Read32(b, 12), width = Read32(b, 16);
  const std::uint32_t mipCount = Read32(b, 28);
  const std::uint32_t pfFlags = Read32(b, 80), fourCc = Read32(b, 84), bits = Read32(b, 88);
  const std::uint32_t masks[4] = {Read32(b, 92), Read32(b, 96), Read32(b, 100), Read32(b, 104)};
  const std::uint32_t caps2 = Read32(b, 112);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    error = "DDS-Größe ungültig";
    return false;
  }
  if (caps2 & kCubeOrVolume) {
    error = "DDS-Würfel und -Volumen werden nicht gelesen";
    return false;
  }

  int blockBytes = 0;  // 0: uncompressed
  int pixelBytes = 0;
  // The four-character code takes precedence: with its flag set, the bit count and masks are not
  // used.
  if (pfFlags & kFourCcFlag) {
    if (fourCc == FourCc("DXT1")) {
      out.format = DdsImage::Format::Dxt1, blockBytes = 8;
    } else if (fourCc == FourCc("DXT3")) {
      out.format = DdsImage::Format::Dxt3, blockBytes = 16;
    } else if (fourCc == FourCc("DXT5")) {
      out.format = DdsImage::Format::Dxt5, blockBytes = 16;
    } else {
      error = "DDS-Format nicht unterstützt";
      return false;
    }
  } else if ((pfFlags & kRgbFlag) && (bits == 24 || bits == 32)) {
    out.format = DdsImage::Format::Rgba8;
    pixelBytes = static_cast<int>(bits / 8);
  } else {
    error = "DDS-Format nicht unterstützt";
    return false;
  }

  std::uint32_t levels = (flags & kMipCountFlag) && mipCount > 0 ? mipCount : 1;
  // 15 levels are enough for the largest side, since 16384 halves to 1 in 14 steps.
  levels = std::min<std::uint32_t>(levels, 15);
  std::size_t at = 4 + kHeaderSize;
  int w = static_cast<int>(width), h = static_cast<int>(height);
  for (std::uint32_t level = 0; level < levels; ++level) {
    // Blocks cover 4 x 4 pixels and partial ones count in full: 5 x 5 in DXT1 takes 2 * 2 * 8 = 32
    // bytes, and 1 x 1 still takes 8. Uncompressed rows are read without padding.
    const std::size_t size =
        blockBytes ? static_cast<std::size_t>((w + 3) / 4) * static_cast<std::size_t>((h + 3) / 4) * blockBytes
                   : static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * pixelBytes;
    // A file cut short keeps the complete levels before the gap. The subtraction cannot wrap,
    // because at only advances by sizes that passed this test.
    if (b.size() - at < size) break;
    DdsImage::Level lv;
    lv.width = w;
    lv.height = h;
    if (blockBytes) {
      lv.data.assign(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + size));
    } else {
      lv.data.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
      const bool alpha = (pfFlags & kAlphaPixelsFlag) != 0;
      for (std::size_t p = 0; p < static_cast<std::size_t>(w) * static_cast<std::size_t>(h); ++p) {
        const std::size_t src = at + p * static_cast<std::size_t>(pixelBytes);
        // Three-byte pixels are put together separately, as Read32 would run past the data at the
        // last pixel.
        const std::uint32_t px = pixelBytes == 4 ? Read32(b, src)
                                                 : (b[src] | (b[src + 1] << 8) | (b[src + 2] << 16));
        lv.data[p * 4 + 0] = Channel(px, masks[0]);
        lv.data[p * 4 + 1] = Channel(px, masks[1]);
        lv.data[p * 4 + 2] = Channel(px, masks[2]);
        // Without the alpha flag the pixel is opaque, whatever the fourth mask says.
        lv.data[p * 4 + 3] = alpha ? Channel(px, masks[3]) : 255;
      }
    }
    out.levels.push_back(std::move(lv));
    at += size;
    // A header may announce more levels than the size allows; without this stop, 1 x 1 would
    // repeat.
    if (w == 1 && h == 1) break;
    // The shorter side stays at 1 while the longer one goes on halving: 8 x 2, 4 x 1, 2 x 1, 1 x
    // 1.
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
  }
  // Reached with no level only when even the largest one is incomplete.
  if (out.levels.empty()) {
    error = "DDS-Daten zu kurz";
    return false;
  }
  return true;
}

}  // namespace kel
