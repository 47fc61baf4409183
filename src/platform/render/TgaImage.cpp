/*
 * Decodes a TGA file held in memory into RGBA rows, top row first. The header is read and checked
 * first, then the colour table, then the pixels are unpacked in file order, and a last pass turns
 * them the right way round. Sizes are checked against the bytes present before the large buffers
 * are allocated. The output is emptied at the start and filled only at the end, so a failure
 * leaves it empty with a text in error.
 */
#include "TgaImage.h"

namespace kel {

namespace {

constexpr int kMaxSide = 16384;

// Reading past the end gives 0 and clears ok for good, so the whole header can be read first and
// checked once.
struct Reader {
  const std::vector<std::uint8_t>& b;
  std::size_t at = 0;
  bool ok = true;
  std::uint8_t U8() {
    if (at >= b.size()) {
      ok = false;
      return 0;
    }
    return b[at++];
  }
  std::uint32_t U16() {
    const std::uint32_t lo = U8();
    return lo | (static_cast<std::uint32_t>(U8()) << 8);
  }
};

// One pixel of bits size into RGBA; 8-bit values are grey.
void Decode(const std::uint8_t* p, int bits, std::uint8_t* out) {
  switch (bits) {
    case 8:
      out[0] = out[1] = out[2] = p[0];
      out[3] = 255;
      break;
    case 15:
    case 16: {
      const unsigned v = p[0] | (p[1] << 8);
      // Repeats the top bits at the bottom so that the full range is reached: 31 becomes 255, 16
      // becomes 132 and 0 stays 0.
      const auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
      out[0] = five((v >> 10) & 31);
      out[1] = five((v >> 5) & 31);
      out[2] = five(v & 31);
      out[3] = 255;
      break;
    }
    case 24:
      out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = 255;
      break;
    default:
      out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = p[3];
      break;
  }
}

}  // namespace

bool ParseTga(const std::vector<std::uint8_t>& bytes, TgaImage& out, std::string& error) {
  out = {};
  Reader r{bytes};
  const std::uint8_t idLength = r.U8();
  const std::uint8_t mapType = r.U8();
  const std::uint8_t type = r.U8();
  const std::uint32_t mapFirst = r.U16(), mapLength = r.U16();
  const std::uint8_t mapBits = r.U8();
  r.U16();
  r.U16();
  const int width = static_cast<int>(r.U16()), height = static_cast<int>(r.U16());
  const int bits = r.U8();
  const std::uint8_t descriptor = r.U8();
  if (!r.ok) {
    error = "TGA-Kopf zu kurz";
    return false;
  }
  const bool mapped = type == 1 || type == 9;
  const bool grey = type == 3 || type == 11;
  // Only types 9, 10 and 11 of this range pass the next check; they are the run-length forms of 1,
  // 2 and 3.
  const bool rle = type >= 9;
  if (!(mapped || grey || type == 2 || type == 10) || (mapped && mapType != 1)) {
    error = "TGA-Art nicht unterstützt";
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = "TGA-Größe ungültig";
    return false;
  }
  const bool bitsOk = mapped || grey ? bits == 8 : (bits == 15 || bits == 16 || bits == 24 || bits == 32);
  if (!bitsOk || (mapped && !(mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32))) {
    error = "TGA-Farbtiefe nicht unterstützt";
    return false;
  }
  // Skips the optional text between header and colour table. It may lead past the end, so each
  // later use compares r.at with the size before subtracting.
  r.at += idLength;

  std::vector<std::uint8_t> palette;  // RGBA per entry
  if (mapType == 1) {
    const std::size_t entryBytes = (static_cast<std::size_t>(mapBits) + 7) / 8;
    if (bytes.size() < r.at || bytes.size() - r.at < mapLength * entryBytes) {
      error = "TGA-Farbtabelle zu kurz";
      return false;
    }
    // A true-colour or grey picture may carry a table too; its bytes are skipped but not decoded.
    if (mapped) {
      // Entries below mapFirst stay zero, so pixel values index directly: first 16 and length 240
      // give 256 entries, or 1024 bytes.
      palette.resize(static_cast<std::size_t>(mapFirst + mapLength) * 4, 0);
      for (std::uint32_t i = 0; i < mapLength; ++i)
        Decode(&bytes[r.at + i * entryBytes], mapBits, &palette[(mapFirst + i) * 4]);
    }
    r.at += mapLength * entryBytes;
  }

  const std::size_t pixelBytes = (static_cast<std::size_t>(bits) + 7) / 8;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The fewest bytes that can hold that many pixels: runs of 128 repeated pixels when encoded.
  const std::size_t least = rle ? (count + 127) / 128 * (1 + pixelBytes) : count * pixelBytes;
  if (r.at > bytes.size() || bytes.size() - r.at < least) {
    error = "TGA-Daten zu kurz";
    return false;
  }
  std::vector<std::uint8_t> file(count * 4);  // in file order
  const auto emit = [&](std::size_t index, const std::uint8_t* p) {
    std::uint8_t* dst = &file[index * 4];
    if (mapped) {
      const std::size_t e = p[0];
      // An index beyond the table leaves the pixel at zero, transparent black, and decoding goes
      // on.
      if (e * 4 + 3 < palette.size()) {
        for (int c = 0; c < 4; ++c) dst[c] = palette[e * 4 + static_cast<std::size_t>(c)];
      }
    } else {
      Decode(p, bits, dst);
    }
  };
  std::size_t done = 0;
  while (done < count) {
    std::size_t run = 1;
    bool repeat = false;
    if (rle) {
      if (r.at >= bytes.size()) break;
      const std::uint8_t head = bytes[r.at++];
      // The low seven bits hold the count less one and the top bit means repeat: 0x85 is one pixel
      // repeated six times, 0x05 six separate pixels.
      run = (head & 0x7F) + 1u;
      repeat = (head & 0x80) != 0;
    }
    // A run may reach past the last pixel; it is cut so that emit stays inside the buffer.
    run = std::min(run, count - done);
    const std::size_t need = repeat ? pixelBytes : run * pixelBytes;
    // Breaking off leaves done below count, which is reported as too little data after the loop.
    if (r.at > bytes.size() || bytes.size() - r.at < need) break;
    for (std::size_t i = 0; i < run; ++i) emit(done + i, &bytes[r.at + (repeat ? 0 : i * pixelBytes)]);
    r.at += need;
    done += run;
  }
  if (done < count) {
    error = "TGA-Daten zu kurz";
    return false;
  }

  // Rows run from the bottom unless the descriptor says otherwise; pixels from the left
  // unless it says right to left.
  const bool fromTop = (descriptor & 0x20) != 0;
  const bool fromRight = (descriptor & 0x10) != 0;
  out.width = width;
  out.height = height;
  out.rgba.resize(count * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // For a picture 4 rows high stored from the bottom, output row 0 comes from file row 3.
      const int sy = fromTop ? y : height - 1 - y;
      const int sx = fromRight ? width - 1 - x : x;
      const std::size_t src = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)) * 4;
      const std::size_t dst = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      for (int c = 0; c < 4; ++c) out.rgba[dst + static_cast<std::size_t>(c)] = file[src + static_cast<std::size_t>(c)];
    }
  return true;
}

}  // namespace kel
