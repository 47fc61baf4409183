/*
 * Runs the loader on picture bytes built in memory and on files in a temporary folder, and checks
 * the return code together with the state left behind. The byte tests start from TwoGroups(),
 * change a field or cut the bytes, and load the result into a ConverterState; 0 means success,
 * other codes tell where reading stopped. The last two tests cover the calls that work on a
 * folder: loading by file name and listing the pictures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "PictureBuilder.h"
#include "TempFolder.h"
#include "nif/ConversionLoad.h"

namespace kel::nif {
namespace {

using test::TestPicture;
using test::TwoGroups;

// Offsets into the bytes of TwoGroups(): the fixed header, then the groups.
constexpr std::size_t kGroupCountAt = 53;

TEST(LoadForConversion, ReadsThePictureAndRebuildsMembers) {
  TestPicture tp = TwoGroups();
  tp.groups[0].texture = "";  // an empty texture name reads as "(keine)"
  ConverterState s;
  ASSERT_EQ(LoadForConversionBytes(s, tp.Bytes()), 0);
  const Picture& p = s.picture;
  EXPECT_EQ(p.name, "Zwei");
  // groups[0] is the slot for ungrouped triangles and is not counted, so two groups occupy indices
  // 0 to 2 and the marks below have three entries.
  EXPECT_EQ(p.groupCount(), 2);
  EXPECT_EQ(p.vertexCount(), 7);
  EXPECT_EQ(p.triangleCount(), 2);
  EXPECT_EQ(p.groups[0].name, "ungruppiert");
  EXPECT_EQ(p.groups[1].textureFile, "(keine)");
  EXPECT_EQ(p.groups[2].textureFile, "stein.bmp");
  EXPECT_EQ(p.groups[2].previewFile, "stein.jpg");
  EXPECT_EQ(p.groups[2].material, test::SampleMaterial(0.5f));
  EXPECT_EQ(p.groups[1].memberCount, 1);
  EXPECT_EQ(p.groups[2].members, std::vector<std::int32_t>{2});
  EXPECT_EQ(p.groups[0].memberCount, 0);
  // The member rebuild leaves the group centre alone; GroupBounds sets it later.
  EXPECT_EQ(p.groups[1].centre, Vec3d{});
  EXPECT_TRUE(IsSet(p.vertices[1].inUse));
  // Vertex 4 belongs to group 1 but is no triangle's corner, so its inUse flag stays clear.
  EXPECT_FALSE(IsSet(p.vertices[4].inUse));
  EXPECT_EQ(p.vertices[5].render.x, -1.0f);
  EXPECT_EQ(p.pointerPosition, (Vec3d{1.5, 2.5, 3.5}));
  ASSERT_EQ(s.marks.size(), 3u);
  for (const GroupMarks& m : s.marks) {
    EXPECT_EQ(m.collision, kClear);
    EXPECT_EQ(m.radius, 0.0f);
  }
}

TEST(LoadForConversion, EmptyNameBecomesUnbenannt) {
  TestPicture tp = TwoGroups();
  tp.name = "";
  ConverterState s;
  ASSERT_EQ(LoadForConversionBytes(s, tp.Bytes()), 0);
  EXPECT_EQ(s.picture.name, "Unbenannt");
}

TEST(LoadForConversion, NoNameCheck) {
  TestPicture tp = TwoGroups();
  tp.name = "mit Leerzeichen";
  ConverterState s;
  ASSERT_EQ(LoadForConversionBytes(s, tp.Bytes()), 0);
  EXPECT_EQ(s.picture.name, "mit Leerzeichen");
}

// Each broken file gives the code of the step where reading stopped, and the picture read
// before stays.
TEST(LoadForConversion, BrokenFilesGiveTheirStepAndKeepThePicture) {
  const std::vector<std::uint8_t> good = TwoGroups().Bytes();
  auto cut = [&](std::size_t n) {
    return std::vector<std::uint8_t>(good.begin(), good.begin() + n);
  };
  // Overwrites four bytes in a fresh copy of the good file, so nothing after them moves and no
  // case affects another.
  auto patchI32 = [&](std::size_t at, std::int32_t v) {
    auto b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  // Where the vertex count and the first triangle lie in TwoGroups().
  TestPicture noTri = TwoGroups();
  noTri.triangles.clear();
  const std::size_t triCountAt = noTri.Bytes().size() - 3 - 8 - 4;  // magic, name, T
  // Steps back over seven vertex records of 68 bytes each and then over the 4 bytes of the vertex
  // count itself.
  const std::size_t vertCountAt = triCountAt - 68 * 7 - 4;
  TestPicture badCorner = TwoGroups();
  // 8 is the first number past the seven vertices, just as group 3 below is the first past the two
  // groups.
  badCorner.triangles[1].c = 8;
  TestPicture badGroup = TwoGroups();
  badGroup.triangles[0].group = 3;
  // One group with a long texture name, cut inside its material: the count check passes.
  TestPicture oneGroup;
  oneGroup.groups.push_back({"Lang", std::string(200, 't')});
  auto longTexture = oneGroup.Bytes();
  // After the header come 4 bytes of group count, 8 for "Lang" with its length, 204 for the
  // texture name with its length and 11 for the text after it, which leaves 10 bytes of the
  // material.
  longTexture.resize(kGroupCountAt + 4 + 8 + 204 + 11 + 10);
  auto badMagic = good;
  badMagic[0] = 'W';
  auto badEnd = good;
  badEnd.back() = '4';

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::int32_t code;
  } cases[] = {
      {"empty file", {}, 6},
      {"first byte not V", badMagic, 6},
      {"header cut", cut(40), 8},
      {"negative group count", patchI32(kGroupCountAt, -1), 9},
      {"group count beyond the file", patchI32(kGroupCountAt, 1000000), 9},
      {"group records cut", cut(kGroupCountAt + 4 + 6), 9},
      {"group name longer than the file", patchI32(kGroupCountAt + 4, 100000), 10},
      {"group material cut", longTexture, 11},
      {"vertex count cut", cut(vertCountAt + 2), 12},
      {"vertex count beyond the file", patchI32(vertCountAt, 99999), 13},
      {"triangle count beyond the file", patchI32(triCountAt, 99999), 16},
      {"corner outside the vertices", badCorner.Bytes(), 17},
      {"triangle group outside the groups", badGroup.Bytes(), 17},
      {"name cut", cut(good.size() - 5), 18},
      {"closing magic missing", cut(good.size() - 3), 18},
      {"closing magic wrong", badEnd, 18},
  };
  for (const auto& c : cases) {
    ConverterState s;
    ASSERT_EQ(LoadForConversionBytes(s, good), 0);
    // The good picture is called "Zwei", so the changed name tells the picture already held from
    // one loaded again or partly overwritten.
    s.picture.name = "Vorher";
    EXPECT_EQ(LoadForConversionBytes(s, c.bytes), c.code) << c.name;
    EXPECT_EQ(s.picture.name, "Vorher") << c.name;
  }
}

TEST(LoadForConversion, ReadsFromThePictureFolderOnly) {
  test::TempFolder folder;
  folder.MakeProgramFolders();
  test::WriteFile((folder.path() / "VexoBilder" / "Zwei.Vx3").string(), TwoGroups().Bytes());
  test::WriteFile((folder.path() / "Draussen.Vx3").string(), TwoGroups().Bytes());
  ConverterState s;
  s.programFolder = folder.path();
  EXPECT_EQ(LoadForConversion(s, "Zwei.Vx3"), 0);
  EXPECT_EQ(LoadForConversion(s, "Fehlt.Vx3"), 5);
  // This file exists one level above the picture folder, so code 5 here means the path was
  // refused, not that the file was absent.
  EXPECT_EQ(LoadForConversion(s, "../Draussen.Vx3"), 5);
  EXPECT_EQ(LoadForConversion(s, ".."), 5);
}

TEST(ListPictureFiles, PatternIgnoresCaseAndListIsSorted) {
  test::TempFolder folder;
  for (const char* n : {"b.vx3", "A.Vx3", "c.VX3", "d.txt", "e.Vx3.bak"})
    test::WriteFile((folder.path() / n).string(), {1});
  // The folder's name fits the pattern, yet it must not be listed because it is no regular file.
  std::filesystem::create_directory(folder.path() / "ordner.Vx3");
  EXPECT_EQ(ListPictureFiles(folder.path()), (std::vector<std::string>{"A.Vx3", "b.vx3", "c.VX3"}));
  EXPECT_TRUE(ListPictureFiles(folder.path() / "fehlt").empty());
}

}  // namespace
}  // namespace kel::nif
