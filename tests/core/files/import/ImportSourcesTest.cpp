// Sources of other tools: what each brings in, and the refusals that leave nothing written.

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ImportFixtures.h"
#include "CommandRun.h"
#include "TempFolder.h"
#include "files/PictureFile.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

// Two quads in two materials, the first textured with a file beside the source.
constexpr const char* kTwoMaterialsObj =
    "mtllib zwei.mtl\n"
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nv 2 1 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "vn 0 0 1\n"
    "usemtl Backstein\n"
    "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
    "usemtl Glas\n"
    "f 2//1 5//1 6//1\n";
// The texture is named with a folder, tex/ziegel.bmp, while SetUp puts ziegel.bmp straight beside
// the source. Finding it therefore depends on the bare file name being tried there.
constexpr const char* kTwoMaterialsMtl =
    "newmtl Backstein\nKa 0.1 0.2 0.3\nKd 0.5 0.25 0.125\nKs 0 0 0\nNs 8\nmap_Kd tex/ziegel.bmp\n"
    "newmtl Glas\nKa 0 0 0\nKd 0.2 0.4 0.8\nKs 1 1 1\nNs 64\n";

constexpr const char* kAsciiStl =
    "solid probe\n"
    " facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n"
    "  endloop\n endfacet\n"
    " facet normal 0 0 1\n  outer loop\n   vertex 1 0 0\n   vertex 1 1 0\n   vertex 0 1 0\n"
    "  endloop\n endfacet\n"
    "endsolid probe\n";

constexpr const char* kColouredPly =
    "ply\nformat ascii 1.0\nelement vertex 4\n"
    "property float x\nproperty float y\nproperty float z\n"
    "property uchar red\nproperty uchar green\nproperty uchar blue\n"
    "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
    "0 0 0 255 0 0\n1 0 0 0 255 0\n1 1 0 0 0 255\n0 1 0 255 255 255\n"
    "3 0 1 2\n3 0 2 3\n";

// A binary STL is an 80-byte header, a four-byte count and 50 bytes per triangle: twelve floats
// and a two-byte attribute. 32767 triangles thus give 84 + 32767 * 50 = 1638434 bytes. The numbers
// go out in the machine's byte order, which has to be little-endian for the format.
void WriteBinaryStl(const fs::path& path, std::uint32_t triangles) {
  std::ofstream out(path, std::ios::binary);
  char header[80] = {};
  out.write(header, sizeof header);
  out.write(reinterpret_cast<const char*>(&triangles), 4);
  for (std::uint32_t i = 0; i < triangles; ++i) {
    // Lays the triangles out in rows of 200, so each has its own place: i = 401 starts at x = 1, y
    // = 2. Even 32767 of them stay below 201 in x and y, so only their number can cause a refusal,
    // not their coordinates.
    const float x = static_cast<float>(i % 200), y = static_cast<float>(i / 200);
    const float f[12] = {0, 0, 1, x, y, 0, x + 1, y, 0, x, y + 1, 0};
    out.write(reinterpret_cast<const char*>(f), sizeof f);
    const std::uint16_t attr = 0;
    out.write(reinterpret_cast<const char*>(&attr), 2);
  }
}

// Gives every material a face of its own on the same three vertices, so each one is in use. 513
// materials need only 513 triangles, far from the triangle limit.
std::string ManyMaterialsObj(int materials) {
  std::string obj = "mtllib viele.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n";
  for (int m = 0; m < materials; ++m) obj += "usemtl M" + std::to_string(m) + "\nf 1 2 3\n";
  return obj;
}

// Has to be called with the same count as ManyMaterialsObj and saved as viele.mtl, the name the
// .obj refers to; the names M0, M1 and so on then match.
std::string ManyMaterialsMtl(int materials) {
  std::string mtl;
  for (int m = 0; m < materials; ++m) mtl += "newmtl M" + std::to_string(m) + "\nKd 1 1 1\n";
  return mtl;
}

// The two-material mesh written by Assimp's own writer in another format.
fs::path Reexported(const fs::path& obj, const fs::path& folder, const char* formatId,
                    const char* extension) {
  // The importer owns the scene and frees it when destroyed, so it has to live until the export is
  // done.
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(obj.string(), 0);
  // An empty path stands for a failed read or write; callers test for it before using the result.
  if (scene == nullptr) return {};
  const fs::path target = folder / (std::string("zwei.") + extension);
  Assimp::Exporter exporter;
  if (exporter.Export(scene, formatId, target.string()) != AI_SUCCESS) return {};
  return target;
}

// The sources lie in their own folder, apart from "Textures", so a texture found in "Textures"
// after an import was brought there by it. Everything is set up anew for each test, which may then
// remove or overwrite the files.
class ImportSources : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeProgramFolders();
    source_ = folder_.path() / "quelle";
    fs::create_directories(source_);
    test::WriteText(source_ / "zwei.obj", kTwoMaterialsObj);
    test::WriteText(source_ / "zwei.mtl", kTwoMaterialsMtl);
    // Only bytes to be copied and compared, not a picture that could be decoded.
    test::WriteText(source_ / "ziegel.bmp", "BM ein Ziegel");
  }
  fs::path Textures() const { return folder_.path() / "Textures"; }

  test::TempFolder folder_;
  fs::path source_;
};

TEST_F(ImportSources, ObjWithTwoMaterialsAndATexture) {
  AppState app;
  const test::ImportRun run = test::ImportInto(app, source_ / "zwei.obj", Textures());
  ASSERT_TRUE(run.ok) << run.message;
  const Picture& p = app.picture;
  EXPECT_EQ(p.triangleCount(), 3);  // the quad in two triangles, and one triangle
  ASSERT_EQ(p.groupCount(), 2);
  EXPECT_EQ(p.groups[1].name, "Backstein");
  EXPECT_EQ(p.groups[1].memberCount, 2);
  EXPECT_EQ(p.groups[1].textureFile, "ziegel.bmp");
  EXPECT_FLOAT_EQ(p.groups[1].material.diffuse.g, 0.25f);
  EXPECT_FLOAT_EQ(p.groups[1].material.ambient.b, 0.3f);
  EXPECT_FLOAT_EQ(p.groups[1].material.power, 8.0f);
  EXPECT_EQ(p.groups[2].name, "Glas");
  EXPECT_EQ(p.groups[2].textureFile, kNoFile);
  EXPECT_TRUE(fs::is_regular_file(Textures() / "ziegel.bmp"));
  // The .obj convention undone: y and z exchanged, the corner order 1, 3, 2, texture pairs
  // flipped. The first triangle is 1 2 3 in the file.
  const Triangle& t = p.triangles[1];
  const VertexData& c1 = p.vertices[t.corners[0]].data;
  const VertexData& c2 = p.vertices[t.corners[1]].data;
  const VertexData& c3 = p.vertices[t.corners[2]].data;
  EXPECT_EQ(c2.x, 1);  // the file's third corner (1, 1, 0) is the editor's second
  EXPECT_EQ(c2.z, 1);
  EXPECT_EQ(c3.x, 1);
  EXPECT_EQ(c3.z, 0);
  EXPECT_EQ(c1.ny, 1);  // vn 0 0 1 with y and z exchanged
  EXPECT_EQ(c1.tu, 1);  // vt 0 0 flipped
  EXPECT_EQ(c1.tv, 1);

  // A second import of the same source uses the texture that is there now; another file of the
  // same name gets a free name and the first stays as it was.
  AppState again;
  // again starts empty, so the file in "Textures" is all that the first import hands on to this
  // one.
  ASSERT_TRUE(test::ImportInto(again, source_ / "zwei.obj", Textures()).ok);
  EXPECT_EQ(again.picture.groups[1].textureFile, "ziegel.bmp");
  test::WriteText(source_ / "ziegel.bmp", "BM ein anderer Ziegel");
  AppState other;
  ASSERT_TRUE(test::ImportInto(other, source_ / "zwei.obj", Textures()).ok);
  EXPECT_EQ(other.picture.groups[1].textureFile, "ziegel[1].bmp");
}

// A missing texture does not stop the import: the mesh is built, the group stays without a
// texture, and the note names the file.
TEST_F(ImportSources, TextureNeitherBesideTheSourceNorInTexturesIsLeftOut) {
  fs::remove(source_ / "ziegel.bmp");
  AppState app;
  const test::ImportRun run = test::ImportInto(app, source_ / "zwei.obj", Textures());
  ASSERT_TRUE(run.ok) << run.message;
  EXPECT_EQ(app.picture.groups[1].textureFile, kNoFile);
  EXPECT_NE(run.notes.find("ziegel.bmp"), std::string::npos) << run.notes;
}

TEST_F(ImportSources, FormatsOfOtherTools) {
  test::WriteText(source_ / "probe.stl", kAsciiStl);
  test::WriteText(source_ / "farben.ply", kColouredPly);
  // groups is compared with groupCount(), which does not count group 0. A file without materials
  // therefore expects 0 although its triangles do belong to a group.
  struct Case {
    fs::path file;
    std::int32_t triangles;
    std::int32_t groups;
  };
  std::vector<Case> cases = {
      {source_ / "probe.stl", 2, 0},   // no material: everything in "ungruppiert"
      {source_ / "farben.ply", 2, 0},  // vertex colours only
  };
  // The two-material mesh through Assimp's writers of other formats.
  for (auto [id, ext] : {std::pair{"glb2", "glb"}, std::pair{"collada", "dae"},
                         std::pair{"3ds", "3ds"}}) {
    // All results are called zwei and lie beside zwei.obj, told apart only by their extension.
    const fs::path f = Reexported(source_ / "zwei.obj", source_, id, ext);
    ASSERT_FALSE(f.empty()) << id;
    // Whatever the format, the mesh has to arrive with the counts of the .obj: two triangles from
    // the quad plus one, in two materials.
    cases.push_back({f, 3, 2});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    AppState app;
    const test::ImportRun run = test::ImportInto(app, c.file, Textures());
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_EQ(app.picture.triangleCount(), c.triangles);
    EXPECT_EQ(app.picture.groupCount(), c.groups);
    for (std::int32_t t = 1; t <= app.picture.triangleCount(); ++t)
      EXPECT_EQ(app.picture.triangles[t].deleted, kClear);
  }
}

TEST_F(ImportSources, RefusalsSayWhy) {
  // This file is one triangle over the limit and the next exactly at it. Together they pin the
  // limit from both sides: the first must be refused, the second accepted at the end of the test.
  WriteBinaryStl(source_ / "gross.stl", kMaxTriangles + 1);
  WriteBinaryStl(source_ / "passt.stl", kMaxTriangles);
  test::WriteText(source_ / "viele.obj", ManyMaterialsObj(kMaxGroups + 1));
  test::WriteText(source_ / "viele.mtl", ManyMaterialsMtl(kMaxGroups + 1));
  test::WriteText(source_ / "weit.obj", "v 0 0 0\nv 300000 0 0\nv 0 1 0\nf 1 2 3\n");
  // The length 10 is given because the text contains zero bytes; without it the string would end
  // after the fifth character. The start is that of a binary glTF file, and what follows is
  // broken.
  test::WriteText(source_ / "kaputt.glb", std::string("glTF\x02\0\0\0\xff\xff", 10) + "Unsinn");
  // why is searched for as a part of the message. The numbers are the amounts found, kMaxTriangles
  // + 1 = 32767 and kMaxGroups + 1 = 513, so a change of either limit has to be followed here.
  // fehlt.obj is never written.
  const struct {
    const char* file;
    const char* why;
  } cases[] = {
      {"gross.stl", "Zu viele Dreiecke: 32767"},
      {"viele.obj", "Zu viele Materialien: 513"},
      {"weit.obj", "Koordinaten ausserhalb"},
      {"fehlt.obj", "nicht gefunden"},
      {"kaputt.glb", "kann nicht gelesen werden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    AppState app;
    const test::ImportRun run = test::ImportInto(app, source_ / c.file, Textures());
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.message.find(c.why), std::string::npos) << run.message;
    // A refusal must leave the fresh picture empty, not half built.
    EXPECT_EQ(app.picture.triangleCount(), 0);
  }
  AppState full;
  const test::ImportRun run = test::ImportInto(full, source_ / "passt.stl", Textures());
  ASSERT_TRUE(run.ok) << run.message;
  EXPECT_EQ(full.picture.triangleCount(), kMaxTriangles);
}

// The command-line tool: one line and exit 1 on a refusal, and the target untouched. Its output
// and error are read as one text.
struct Result {
  int status;
  std::string out;
};

// vx3 copies textures into the "Textures" beside itself: the test runs a copy of it in its own
// program folder.
Result RunVx3(const fs::path& programFolder, const std::string& args) {
  const fs::path copy = programFolder / "vx3";
  // The first call in a test makes the copy and later calls use it again, as
  // CommandWritesOnlyWhatItCouldImport does with its five runs.
  if (!fs::exists(copy)) fs::copy_file(KELVARI_VX3, copy);
  const test::CommandOutcome r = test::RunCommand("'" + copy.string() + "' " + args, programFolder);
  return {r.status, r.out + r.err};
}

TEST_F(ImportSources, CommandWritesOnlyWhatItCouldImport) {
  const fs::path target = folder_.path() / "VexoBilder" / "Ziel.Vx3";
  test::WriteText(source_ / "weit.obj", "v 0 0 0\nv 300000 0 0\nv 0 1 0\nf 1 2 3\n");
  // Known content in the target makes a write visible: after each refused run the file must still
  // read "alt".
  test::WriteText(target, "alt");
  // q opens a quote that every use closes after the file name: q + "weit.obj'" becomes the quoted
  // path of weit.obj in the source folder.
  const std::string q = "'" + source_.string() + "/";
  const std::string t = " '" + target.string() + "'";
  // The refusals have different causes: coordinates out of range, a missing source, a name of two
  // words and a scale of 0. The last two use a good mesh, so the option alone is at fault.
  for (const std::string& args :
       {"import " + q + "weit.obj'" + t, "import " + q + "fehlt.obj'" + t,
        "import " + q + "zwei.obj'" + t + " --name 'zwei Wörter'",
        "import " + q + "zwei.obj'" + t + " --skalieren 0"}) {
    SCOPED_TRACE(args);
    const Result r = RunVx3(folder_.path(), args);
    EXPECT_EQ(r.status, 1);
    // Counts line ends over output and error together, so a second message on either would fail
    // here.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "alt");
  }
  const Result ok = RunVx3(folder_.path(), "import " + q + "zwei.obj'" + t + " --skalieren 2,5 --name Zweier");
  ASSERT_EQ(ok.status, 0) << ok.out;
  EXPECT_NE(ok.out.find("3 Dreiecke"), std::string::npos) << ok.out;
  AppState app;
  ASSERT_EQ(LoadPictureFile(app, target), 0);
  EXPECT_EQ(app.picture.name, "Zweier");
  double largest = 0;
  for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v)
    largest = std::max(largest, app.picture.vertices[v].data.x);
  // The largest x in zwei.obj is 2, and 2 * 2.5 = 5. Reading "2,5" only up to the comma would give
  // 4. Both 2.5 and 5 are exact in binary, so the comparison needs no tolerance.
  EXPECT_EQ(largest, 5.0);
  EXPECT_TRUE(fs::is_regular_file(Textures() / "ziegel.bmp"));
}

}  // namespace
}  // namespace kel
