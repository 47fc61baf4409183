#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "NifFixture.h"
#include "NifStructure.h"
#include "TempFolder.h"
#include "nif/BlockDetails.h"
#include "nif/BuildMesh.h"
#include "nif/MeshWriter.h"

#ifndef KELVARI_NIF_GOLDEN_DIR
#error "KELVARI_NIF_GOLDEN_DIR must name the folder of the golden files"
#endif

namespace kel::nif {
namespace {

using test::Prepared;
using test::TestPicture;
using test::TwoGroups;

// Bytes written out by hand, field by field, independent of the writer.
struct Bytes {
  std::vector<std::uint8_t> b;
  template <class T>
  Bytes& put(T v) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.insert(b.end(), raw, raw + sizeof(T));
    return *this;
  }
  Bytes& i16(std::int16_t v) { return put(v); }
  Bytes& i32(std::int32_t v) { return put(v); }
  Bytes& f32(float v) { return put(v); }
  Bytes& text(const std::string& s) {
    i32(static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& placement(std::int16_t flags, std::vector<std::int32_t> props) {
    i16(flags);
    for (float v : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 1.f, 0.f, 0.f, 0.f})
      f32(v);
    i32(static_cast<std::int32_t>(props.size()));
    for (auto p : props) i32(p);
    return i32(0);
  }
};

TEST(WriteMesh, OneUntexturedTriangleByteForByte) {
  TestPicture tp;
  tp.groups.push_back({"Eins", "(keine)", "(keine)", test::SampleMaterial(0.25f)});
  tp.vertices.push_back({1, 0, 0, 0, 0, 1, 0, 0, 0});
  tp.vertices.push_back({1, 2, 0, 0, 0, 1, 0, 0, 0});
  tp.vertices.push_back({1, 0, 0, 2, 0, 1, 0, 0, 0});
  tp.triangles.push_back({1, 1, 2, 3});
  ConverterState s = Prepared(tp);
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Eins").planned);

  Bytes e;
  const std::string head = "NetImmerse File Format, Version 4.0.0.2";
  e.b.insert(e.b.end(), head.begin(), head.end());
  e.b.insert(e.b.end(), {0x0A, 0x02, 0x00, 0x00, 0x04});
  e.i32(4);
  // 0: root node with children -1 and the shape.
  e.text("NiNode").text("Eins").i32(-1).i32(-1).placement(10, {}).i32(2).i32(-1).i32(1).i32(0);
  // 1: the shape with its material as only property, data 3.
  e.text("NiTriShape").text("Tri Eins 0").i32(-1).i32(-1).placement(4, {2}).i32(3).i32(-1);
  // 2: the material: ambient, diffuse, specular, emissive rgb, emissive alpha, ambient alpha.
  const Material m = test::SampleMaterial(0.25f);
  e.text("NiMaterialProperty").text("Material #0001").i32(-1).i32(-1).i16(1);
  for (const ColourValue* c : {&m.ambient, &m.diffuse, &m.specular, &m.emissive})
    e.f32(c->r).f32(c->g).f32(c->b);
  e.f32(m.emissive.a).f32(m.ambient.a);
  // 3: the data. Picture (x, y, z) is stored as (x, z, y).
  e.text("NiTriShapeData").i16(3).i32(25708656);
  e.f32(0).f32(0).f32(0).f32(2).f32(0).f32(0).f32(0).f32(2).f32(0);
  e.i32(12120764);
  for (int i = 0; i < 3; ++i) e.f32(0).f32(0).f32(1);
  e.f32(1).f32(1).f32(0);  // centre x, z, y
  e.f32(1.414213f);        // sqrt(2) truncated: the two largest axes are x and z
  e.i32(0).i16(0).i32(0);  // no colours, no UV set, no texture coordinates
  e.i16(1).i32(3).i16(0).i16(2).i16(1).i16(0);
  e.i32(1).i32(0);

  EXPECT_EQ(EncodeMesh(s.plan), e.b);
}

std::string Hex(const std::vector<std::uint8_t>& b) {
  std::ostringstream o;
  for (std::size_t i = 0; i < b.size(); ++i) {
    static const char* digits = "0123456789abcdef";
    o << digits[b[i] >> 4] << digits[b[i] & 15]
      << ((i % 16 == 15 || i + 1 == b.size()) ? "\n" : " ");
  }
  return o.str();
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The worked pictures in all three collision modes against committed hex listings. Set
// KELVARI_UPDATE_GOLDEN=1 to write them anew after a deliberate change of the layout.
TEST(WriteMesh, GoldenFilesOfTheThreeModes) {
  const struct {
    const char* file;
    bool collisionGroup;
    CollisionMode mode;
  } cases[] = {
      {"zwei_keine.hex", false, CollisionMode::kNone},
      {"zwei_alle.hex", false, CollisionMode::kAllVisible},
      {"zwei_gruppen.hex", true, CollisionMode::kByGroups},
  };
  const bool update = std::getenv("KELVARI_UPDATE_GOLDEN") != nullptr;
  for (const auto& c : cases) {
    ConverterState s = Prepared(TwoGroups(c.collisionGroup));
    if (c.collisionGroup) s.marks[3].collision = kSet;
    ASSERT_TRUE(BuildMesh(s, c.mode, "Zwei").planned) << c.file;
    const auto bytes = EncodeMesh(s.plan);
    const std::string path = std::string(KELVARI_NIF_GOLDEN_DIR) + "/" + c.file;
    if (update) std::ofstream(path) << Hex(bytes);
    EXPECT_EQ(Hex(bytes), ReadText(path)) << c.file;

    const test::NifFile f = test::ReadNifStructure(bytes);
    EXPECT_TRUE(f.errors.empty()) << c.file << ": " << (f.errors.empty() ? "" : f.errors[0]);
    EXPECT_EQ(f.blockCount, s.plan.blockCount);
  }
}

TEST(WriteMesh, StructureOfTheWorkedPictures) {
  ConverterState s = Prepared(TwoGroups(true));
  s.marks[3].collision = kSet;
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kByGroups, "Zwei").planned);
  const auto bytes = EncodeMesh(s.plan);
  const test::NifFile f = test::ReadNifStructure(bytes);
  ASSERT_TRUE(f.errors.empty()) << f.errors[0];
  ASSERT_EQ(f.blocks.size(), 12u);
  EXPECT_EQ(f.blocks[9].type, "RootCollisionNode");
  EXPECT_EQ(f.blocks[9].name, "");
  // The untextured shape carries no texture coordinates, the textured one carries one set.
  EXPECT_EQ(f.blocks[3].shape.uvSets, 0);
  EXPECT_TRUE(f.blocks[3].shape.uvs.empty());
  EXPECT_EQ(f.blocks[8].shape.uvSets, 1);
  EXPECT_EQ(f.blocks[8].shape.uvMarker, 13126844);
  EXPECT_EQ(f.blocks[8].shape.uvs, (std::vector<float>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(f.blocks[6].textureFile, "stein.bmp");
  // Group 1 keeps its unused fourth vertex; its triangle (1, 2, 3) is stored as 0, 2, 1.
  EXPECT_EQ(f.blocks[3].shape.vertexCount, 4);
  EXPECT_EQ(f.blocks[3].shape.triangles, (std::vector<std::int16_t>{0, 2, 1}));
  // Vertex 3 of group 1 lies at (0, 2, 0.5): stored as 0, 0.5, 2.
  EXPECT_EQ(std::vector<float>(f.blocks[3].shape.positions.begin() + 6,
                               f.blocks[3].shape.positions.begin() + 9),
            (std::vector<float>{0, 0.5f, 2}));
  // The footer closes the file: one root, block 0.
  const std::vector<std::uint8_t> footer(bytes.end() - 8, bytes.end());
  EXPECT_EQ(footer, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(WriteMesh, ChangedFlagsAreWritten) {
  ConverterState s = Prepared(TwoGroups());
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Zwei").planned);
  ASSERT_TRUE(ChangeFlags(s, "0000", "12").changed);
  ASSERT_TRUE(ChangeFlags(s, "0004", "2").changed);
  ASSERT_TRUE(ChangeFlags(s, "0007", "-3").changed);
  const test::NifFile f = test::ReadNifStructure(EncodeMesh(s.plan));
  ASSERT_TRUE(f.errors.empty());
  EXPECT_EQ(f.blocks[0].flags, 12);
  EXPECT_EQ(f.blocks[4].flags, 2);
  EXPECT_EQ(f.blocks[7].flags, -3);
}

TEST(WriteMesh, WritesIntoTheMeshFolderAndReportsFailure) {
  test::TempFolder folder;
  ConverterState s = Prepared(TwoGroups());
  s.programFolder = folder.path();
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Zwei").planned);
  const auto path = MeshPath(s);
  EXPECT_EQ(path, folder.path() / "MW-Meshes" / "Zwei.nif");
  // The mesh folder is missing: the failure is reported, not hidden.
  ASSERT_TRUE(WriteMeshFile(s.plan, path).has_value());
  std::filesystem::create_directory(folder.path() / "MW-Meshes");
  test::WriteFile(path.string(), std::vector<std::uint8_t>(5000, 7));
  ASSERT_FALSE(WriteMeshFile(s.plan, path).has_value());
  EXPECT_EQ(std::filesystem::file_size(path), EncodeMesh(s.plan).size());
  EXPECT_EQ(SavedMessage(path).text, path.string() + "\r\ngespeichert");
}

}  // namespace
}  // namespace kel::nif

namespace kel::nif {
namespace {

// The picture file the batch command's test converts is the worked picture with its
// collision group; its mesh is the golden listing of the mode by groups.
TEST(WriteMesh, BatchFixtureIsTheWorkedPicture) {
  const std::string path = std::string(KELVARI_NIF_GOLDEN_DIR) + "/../fixtures/Zwei.Vx3";
  const auto bytes = test::TwoGroups(true).Bytes();
  if (std::getenv("KELVARI_UPDATE_GOLDEN")) test::WriteFile(path, bytes);
  std::ifstream f(path, std::ios::binary);
  const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(f)),
                                         std::istreambuf_iterator<char>());
  EXPECT_EQ(stored, bytes);
}

}  // namespace
}  // namespace kel::nif
