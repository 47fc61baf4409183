/*
 * Damages a valid picture file in one place per table row and checks that LoadPicture refuses it
 * with the expected step code. The layout of the good file supplies the section offsets at which
 * the rows write or cut. Each damaged file is loaded twice, first as the current picture and then
 * into storage slot 1, and byte images taken beforehand show whether a refused load changed
 * anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "FilePictures.h"
#include "TempFolder.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "files/PictureLayout.h"

namespace kel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites four bytes in place, so at + 4 must lie within the data. memcpy is used because the
// offset need not be aligned; the bytes land in the machine's own order, which matches the file on
// a little-endian machine.
void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
  std::memcpy(&b[at], &v, 4);
}
void PutF64(Bytes& b, std::size_t at, double v) {
  std::memcpy(&b[at], &v, 8);
}

// Every way a file can be damaged that the loader must refuse, with the step code it reports.
// The small picture has 2 groups, 4 vertices and 3 triangles (the third deleted).
TEST(DamagedPicture, IsRefusedWithItsStepCodeAndChangesNothing) {
  const Picture small = test::MakeSmallPicture();
  const PictureBytes layout = LayOutPicture(small, small.name);
  // The end of one section is the start of the next. The group count is the last field of the
  // header, at groups - 4, while the vertex and triangle sections each begin with their own count.
  const std::size_t groups = layout.end[kSectionHeader];
  const std::size_t vertices = layout.end[kSectionGroups];
  const std::size_t triangles = layout.end[kSectionVertices];
  const std::size_t tail = layout.end[kSectionTriangles];
  // Records start after the four-byte count. A triangle takes 44 bytes, so the third one starts 88
  // bytes after the first; a vertex takes 68, with its group at 0, x at 4 and z at 20.
  const std::size_t triangle1 = triangles + 4, triangle3 = triangle1 + 2 * 44;
  // The corners follow 32 bytes into a triangle record, and three corners of four bytes fill it up
  // to 44. The third corner is therefore at cornersOf + 8.
  const std::size_t cornersOf = 4 + 2 + 2 + 24;

  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
    std::int32_t code;
  } cases[] = {
      {"first byte", [](Bytes& b) { b[0] = 'W'; }, 6},
      {"only two bytes", [](Bytes& b) { b.resize(2); }, 6},
      {"cut in the header", [](Bytes& b) { b.resize(40); }, 8},
      {"negative group count", [&](Bytes& b) { PutI32(b, groups - 4, -1); }, 9},
      {"huge group count", [&](Bytes& b) { PutI32(b, groups - 4, 0x7FFFFFFF); }, 9},
      {"huge group name", [&](Bytes& b) { PutI32(b, groups, 0x7FFFFFF0); }, 10},
      {"cut in the groups", [&](Bytes& b) { b.resize(vertices - 3); }, 10},
      {"negative vertex count", [&](Bytes& b) { PutI32(b, vertices, -4); }, 13},
      {"huge vertex count", [&](Bytes& b) { PutI32(b, vertices, 0x40000000); }, 13},
      {"cut in the vertices", [&](Bytes& b) { b.resize(triangles - 10); }, 13},
      {"vertex group too high", [&](Bytes& b) { PutI32(b, vertices + 4, 3); }, 17},
      {"vertex group negative", [&](Bytes& b) { PutI32(b, vertices + 4, -1); }, 17},
      {"negative triangle count", [&](Bytes& b) { PutI32(b, triangles, -1); }, 16},
      {"huge triangle count", [&](Bytes& b) { PutI32(b, triangles, 0x7FFFFFFF); }, 16},
      {"corner zero", [&](Bytes& b) { PutI32(b, triangle1 + cornersOf, 0); }, 17},
      {"corner beyond the vertices", [&](Bytes& b) { PutI32(b, triangle1 + cornersOf + 8, 5); },
       17},
      {"deleted triangle's corner", [&](Bytes& b) { PutI32(b, triangle3 + cornersOf, 99); }, 17},
      {"triangle group too high", [&](Bytes& b) { PutI32(b, triangle1, 3); }, 17},
      {"triangle group negative", [&](Bytes& b) { PutI32(b, triangle1, -2); }, 17},
      {"huge name", [&](Bytes& b) { PutI32(b, tail, 0x7FFFFFFF); }, 18},
      {"closing magic wrong", [](Bytes& b) { b.back() = '4'; }, 18},
      {"closing magic missing", [](Bytes& b) { b.resize(b.size() - 3); }, 18},
      // Coordinates the rounding cannot take would break every later operation on the picture.
      {"coordinate out of range", [&](Bytes& b) { PutF64(b, vertices + 8, 1e300); }, 22},
      // No number at all is refused where the vertices are read, in every axis.
      {"x not a number", [&](Bytes& b) { PutF64(b, vertices + 8, std::nan("")); }, 14},
      {"z not a number", [&](Bytes& b) { PutF64(b, vertices + 4 + 3 * 68 + 20, -std::nan("")); },
       14},
  };

  test::TempFolder dir;
  dir.MakeProgramFolders();
  for (const auto& c : cases) {
    // Each row damages a fresh copy and loads into a fresh AppState, so no row sees the effects of
    // another.
    Bytes bytes = layout.bytes;
    c.damage(bytes);
    AppState app;
    app.programFolder = dir.path();
    app.picture = test::MakeSmallPicture();
    // These names differ from the \"Haus\" stored in the file, so even a load that replaced
    // nothing but the name would change the image.
    app.picture.name = "Vorher";
    app.storageSlots[1].name = "Ablage";
    const std::string before = test::FileImage(app.picture);
    const std::string slotBefore = test::FileImage(app.storageSlots[1]);
    app.pointer.position = {4, 5, 6};
    int windowCalls = 0;
    app.hooks.closeWindow = [&](std::string_view) { ++windowCalls; };

    ASSERT_TRUE(WriteFileAtomically(dir.path() / "VexoBilder" / "Kaputt.Vx3", bytes));
    EXPECT_EQ(LoadPicture(app, "Kaputt"), c.code) << c.what;
    EXPECT_EQ(test::FileImage(app.picture), before) << c.what;
    EXPECT_EQ(app.pointer.position, (Vec3d{4, 5, 6})) << c.what;
    EXPECT_EQ(windowCalls, 0) << c.what;
    EXPECT_NE(app.view.lastPictureName, "Kaputt") << c.what;

    const std::int32_t slotCode = LoadPicture(app, "Kaputt", 1);
    // The out-of-range coordinate with code 22 is the one row left out here; the other rows must
    // give a slot load the same code as a normal load.
    if (c.code < 19) {
      EXPECT_EQ(slotCode, c.code) << c.what;
      EXPECT_EQ(test::FileImage(app.storageSlots[1]), slotBefore) << c.what;
    }
  }
}

}  // namespace
}  // namespace kel
