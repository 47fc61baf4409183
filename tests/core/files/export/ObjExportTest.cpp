// The .obj export: golden files, the compaction side effect, the results 1, 2 and 3 and a failed
// write.

#include <string>

#include <gtest/gtest.h>

#include "ExportFixtures.h"
#include "RecordingReporter.h"
#include "TempFolder.h"
#include "files/export/ObjExport.h"

namespace kel {
namespace {

using test::ReadFileBytes;
using test::WithCrLf;

// The golden text keeps plain line ends; WithCrLf turns them into the CR LF ends of the real file.
// The two triangles have six vertices, but equal values share an entry, so 4 positions, 3 texels
// and 2 normals remain. Compared with the same picture in kHouseX, the second and third
// coordinates change places: 1.5;-0.5;0 there is 1.5 0 -0.5 here. A texel is written as one minus
// each value, so 0.25;1 becomes 0.75 0.
const char* const kHouseObj = R"(# Mesh Haus
# Created 22.12.2026 04:08:00
# Vertices: 4
# Texels: 3
# Normals: 2
# Groups: 2

mtllib Haus.mtl

v 0.000000 0.000000 0.000000
v 1.000000 0.000000 0.000000
v 0.000000 0.000000 1.000000
v 1.500000 0.000000 -0.500000
vt 1.000000 1.000000
vt 0.000000 1.000000
vt 0.750000 0.000000
vn 0.000000 1.000000 0.000000
vn 0.000000 -1.000000 0.000000

g Gruppe001
usemtl Material001

f 1/1/1 3/3/1 2/2/1

g Gruppe002
usemtl Material002

f 2//2 3//2 4//2

# End
)";

// Ka holds the first three numbers of the group's material in kHouseX and Kd those of its fourth
// number line. Ns 0 and d 1.000000 are expected for both materials, although kHouseX has other
// numbers for each. Only the group with a texture gets a map_Kd line.
const char* const kHouseMtl = R"(# Created 22.12.2026 04:08:00

newmtl Material001
Ns 0
Ka 0.250000 0.500000 0.750000
Kd 0.500000 0.375000 0.250000
Ks 0.125000 0.062500 1.000000
d 1.000000
map_Kd ziegel.bmp

newmtl Material002
Ns 0
Ka 1.000000 1.000000 1.000000
Kd 0.750000 0.750000 0.750000
Ks 0.000000 0.000000 0.000000
d 1.000000

# End
)";

// Each test starts with the house picture, which has three triangles, one of them deleted, and an
// empty folder of its own. The app holds a bare pointer to the reporter, so the reporter is
// declared before it and outlives it.
class ObjExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.reporter = &reporter;
    app.picture = test::HousePicture();
  }
  std::int32_t Export(Flag overwrite) {
    // The fixed clock makes the "# Created" lines the same on each run; without it the golden
    // texts could not be compared byte for byte.
    return ExportObj(app, overwrite, folder.path(), [] { return test::FixedClock(); });
  }
  std::filesystem::path File(const char* name) const { return folder.path() / name; }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  AppState app;
};

TEST_F(ObjExportTest, WritesBothFilesByteForByteAndCompactsThePicture) {
  ASSERT_EQ(Export(kClear), kObjWritten);
  EXPECT_EQ(ReadFileBytes(File("Haus.obj")), WithCrLf(kHouseObj));
  EXPECT_EQ(ReadFileBytes(File("Haus.mtl")), WithCrLf(kHouseMtl));
  EXPECT_EQ(app.statusText, "Haus.obj + .mtl gespeichert");

  // The deleted triangle and its lone vertex are gone from the picture itself; the groups stay.
  EXPECT_EQ(app.picture.triangleCount(), 2);
  // Two triangles with three vertices each. The .obj lists only 4 positions because equal ones are
  // merged there, not in the picture.
  EXPECT_EQ(app.picture.vertexCount(), 6);
  EXPECT_EQ(app.picture.groupCount(), 2);
  // Compaction changes the picture itself, so an export alone marks it as unsaved.
  EXPECT_TRUE(IsSet(app.unsavedChanges));
}

TEST_F(ObjExportTest, UntexturedFaceRunsRoundTheOtherWay) {
  Picture p;
  p.name = "Keil";
  // Three different positions and three different normals give each corner its own numbers, so the
  // face line shows the corner order clearly.
  const auto a = test::AddVertex(p, {0, 0, 0, 1, 0, 0, 0, 0}, 0);
  const auto b = test::AddVertex(p, {1, 0, 0, 0, 1, 0, 0, 0}, 0);
  const auto c = test::AddVertex(p, {0, 1, 0, 0, 0, 1, 0, 0}, 0);
  test::AddTriangleRecord(p, a, b, c, 0);
  app.picture = p;
  ASSERT_EQ(Export(kClear), kObjWritten);
  const std::string obj = ReadFileBytes(File("Keil.obj"));
  // The corners a, b, c are written as a, c, b. The texel number between the slashes stays empty
  // because the face has no texture.
  EXPECT_NE(obj.find("\r\nf 1//1 3//3 2//2\r\n"), std::string::npos) << obj;
}

TEST_F(ObjExportTest, InvalidNameGivesTheBaseNameUnbenannt) {
  app.picture.name = "Mein Haus";
  ASSERT_EQ(Export(kClear), kObjWritten);
  const std::string obj = ReadFileBytes(File("Unbenannt.obj"));
  // The comment line keeps the picture's real name; only the file names and the mtllib line use
  // the replacement. Finding the text at position 0 means that the file starts with it.
  EXPECT_EQ(obj.rfind("# Mesh Mein Haus\r\n", 0), 0u);
  EXPECT_NE(obj.find("\r\nmtllib Unbenannt.mtl\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(File("Unbenannt.mtl")));
  EXPECT_EQ(app.statusText, "Unbenannt.obj + .mtl gespeichert");
}

// Without overwrite, one existing file is enough to refuse the export, and when both exist the
// .obj decides the result.
TEST_F(ObjExportTest, ExistingFilesWithoutOverwriteTouchNothing) {
  const struct {
    const char* name;
    const char* obj;  // content of an existing .obj, nullptr for none
    const char* mtl;
    std::int32_t expected;
  } cases[] = {
      {"the .obj exists", "alt", nullptr, kObjFileExists},
      {"only the .mtl exists", nullptr, "alt", kMtlFileExists},
      {"both exist", "alt", "alt", kObjFileExists},
  };
  for (const auto& c : cases) {
    // The cases share one folder, so files of the case before must go first.
    std::filesystem::remove(File("Haus.obj"));
    std::filesystem::remove(File("Haus.mtl"));
    if (c.obj) test::WriteFileBytes(File("Haus.obj"), c.obj);
    if (c.mtl) test::WriteFileBytes(File("Haus.mtl"), c.mtl);
    app.picture = test::HousePicture();
    app.statusText.clear();

    EXPECT_EQ(Export(kClear), c.expected) << c.name;
    // Three triangles, the deleted one included, show that the refusal comes before the
    // compaction.
    EXPECT_EQ(app.picture.triangleCount(), 3) << c.name << ": not compacted";
    EXPECT_EQ(app.statusText, "") << c.name;
    // The file that was missing must not appear either, so a refusal never leaves half a pair.
    EXPECT_EQ(std::filesystem::exists(File("Haus.obj")), c.obj != nullptr) << c.name;
    EXPECT_EQ(std::filesystem::exists(File("Haus.mtl")), c.mtl != nullptr) << c.name;
    if (c.obj) {
      EXPECT_EQ(ReadFileBytes(File("Haus.obj")), c.obj) << c.name;
    }
    if (c.mtl) {
      EXPECT_EQ(ReadFileBytes(File("Haus.mtl")), c.mtl) << c.name;
    }
  }
}

TEST_F(ObjExportTest, OverwriteReplacesAndEmptyFilesCountAsAbsent) {
  // Ten zero bytes count as no file, so the export succeeds although overwrite is clear.
  test::WriteFileBytes(File("Haus.obj"), std::string(10, '\0'));  // zero bytes only
  test::WriteFileBytes(File("Haus.mtl"), std::string(10, '\0'));
  ASSERT_EQ(Export(kClear), kObjWritten);
  EXPECT_EQ(ReadFileBytes(File("Haus.obj")), WithCrLf(kHouseObj));

  // Real content this time: with overwrite clear this would be refused, so success shows that kSet
  // is what lets both files be replaced.
  test::WriteFileBytes(File("Haus.obj"), "alt");
  test::WriteFileBytes(File("Haus.mtl"), "alt");
  app.picture = test::HousePicture();
  ASSERT_EQ(Export(kSet), kObjWritten);
  EXPECT_EQ(ReadFileBytes(File("Haus.obj")), WithCrLf(kHouseObj));
  EXPECT_EQ(ReadFileBytes(File("Haus.mtl")), WithCrLf(kHouseMtl));
}

TEST_F(ObjExportTest, NothingLeftAfterCompaction) {
  // Triangles are numbered from 1, so the loop leaves slot 0 alone.
  for (std::size_t t = 1; t < app.picture.triangles.size(); ++t)
    app.picture.triangles[t].deleted = kSet;
  EXPECT_EQ(Export(kClear), kObjNothingLeft);
  // The compaction has already run when the export finds nothing to write, so the picture is
  // emptied even though no file appears.
  EXPECT_EQ(app.picture.triangleCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(File("Haus.obj")));
  EXPECT_FALSE(std::filesystem::exists(File("Haus.mtl")));
}

TEST_F(ObjExportTest, FailedWriteGivesStepFive) {
  // The subfolder does not exist, so the write fails. The same number is returned and shown at the
  // end of the status text.
  EXPECT_EQ(ExportObj(app, kSet, folder.path() / "fehlt", [] { return test::FixedClock(); }), 5);
  EXPECT_EQ(app.statusText, "Fehler beim Speichern! #5");
}

TEST_F(ObjExportTest, DefaultFolderIsObjMeshes) {
  // The folders must exist before the export, since a missing target folder ends in a failed
  // write.
  folder.MakeProgramFolders();
  app.programFolder = folder.path();
  // Without a folder argument the target is OBJ-Meshes below the program folder. The clock is left
  // at its default too, so only the presence of the files is checked.
  ASSERT_EQ(ExportObj(app, kClear), kObjWritten);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "OBJ-Meshes" / "Haus.obj"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "OBJ-Meshes" / "Haus.mtl"));
}

}  // namespace
}  // namespace kel
