// Draws the glyph bitmaps: black shapes on white, uncompressed 24-bit .bmp files. Edges run
// straight or in even steps, so the traced outlines stay short.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Side of each bitmap in pixels. The shapes below use fixed coordinates made for 96, so changing
// it alone does not scale them.
constexpr int kSize = 96;

using Inside = std::function<bool(int x, int y)>;

// Low byte first, as .bmp wants it; bits above the sixteenth are dropped.
void Put16(std::vector<unsigned char>& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Builds the file in memory, writes it under a temporary name and renames it, so an existing
// bitmap is replaced only after a complete write.
bool WriteBmp(const std::filesystem::path& file, const Inside& ink) {
  // Rows are padded to a multiple of four bytes: 96 pixels give 288 and need no padding, 97 would
  // give 291 and be rounded up to 292.
  const int rowBytes = (kSize * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * kSize);
  std::vector<unsigned char> b;
  b.push_back('B');
  b.push_back('M');
  // 14 bytes of file header and 40 of info header precede the pixels: 54 + 288 * 96 = 27702 bytes
  // in all.
  Put32(b, 54 + pixelBytes);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, kSize);
  Put32(b, kSize);  // rows bottom-up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, pixelBytes);
  Put32(b, 3780);
  Put32(b, 3780);
  Put32(b, 0);
  Put32(b, 0);
  // The last row is written first, so y = 0 is the top for the shapes.
  for (int row = kSize - 1; row >= 0; --row) {
    for (int x = 0; x < kSize; ++x) {
      const unsigned char v = ink(x, row) ? 0 : 255;
      b.insert(b.end(), {v, v, v});
    }
    for (int pad = kSize * 3; pad < rowBytes; ++pad) b.push_back(0);
  }
  const std::filesystem::path temp = file.string() + ".neu";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  // The file is closed even after a short write, and closing can itself report a failed flush.
  if (std::fclose(f) != 0 || !ok) return false;
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

// Right and bottom edges are exclusive, so boxes that share an edge do not overlap.
bool Box(int x, int y, int l, int t, int r, int bt) { return x >= l && x < r && y >= t && y < bt; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: kelvari_glyph_bitmaps ORDNER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  struct Picture {
    const char* name;
    Inside ink;
  };
  const Picture pictures[] = {
      // A house: a square body under a roof whose sides climb one pixel per pixel.
      {"Haus.bmp",
       [](int x, int y) {
         const bool body = Box(x, y, 20, 48, 76, 88) && !Box(x, y, 42, 64, 54, 88);
         // Row 16 spans x from 32 to 63, row 47 from 1 to 94.
         const bool roof = y >= 16 && y < 48 && x >= 48 - (y - 16) - 16 && x < 48 + (y - 16) + 16;
         return body || roof;
       }},
      {"Kreuz.bmp", [](int x, int y) { return Box(x, y, 38, 8, 58, 88) || Box(x, y, 8, 38, 88, 58); }},
      // An arrow pointing right: a shaft and a head with sides in steps of one.
      {"Pfeil.bmp",
       [](int x, int y) {
         const bool shaft = Box(x, y, 8, 40, 56, 56);
         const int d = std::abs(y - 48);
         // The head is 32 pixels long at row 48 and one pixel at d = 31.
         const bool head = x >= 56 && x < 88 - d && d < 32;
         return shaft || head;
       }},
      {"Ring.bmp",
       [](int x, int y) {
         // The middle of 96 pixels lies between 47 and 48, so 47.5 keeps the ring symmetric.
         const double dx = x - 47.5, dy = y - 47.5, r = std::sqrt(dx * dx + dy * dy);
         return r <= 40 && r >= 24;
       }},
  };
  // A failed bitmap does not stop the rest, so each failure gets its own message.
  int failures = 0;
  for (const Picture& p : pictures) {
    if (!WriteBmp(folder / p.name, p.ink)) {
      std::fprintf(stderr, "kelvari_glyph_bitmaps: %s nicht geschrieben\n", p.name);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
