// A picture exported by the editor and imported again comes back as it was: the same triangles
// in the order the export writes them (group by group), with their corner positions, normals
// and texture coordinates to four decimals, and the same groups with the materials and textures
// the format carries.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ImportFixtures.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"
#include "model/ModelOps.h"

namespace kel {
namespace {

struct Corner {
  VertexData d;
};

// The triangles of a picture in the order its exports write them: groups ascending, members in
// list order.
std::vector<std::int32_t> ExportOrder(const Picture& p) {
  std::vector<std::int32_t> order;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g)
    for (std::int32_t i = 0; i < p.groups[g].memberCount; ++i) order.push_back(p.groups[g].members[i]);
  return order;
}

std::vector<std::int32_t> ExportedGroups(const Picture& p) {
  std::vector<std::int32_t> groups;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g)
    if (p.groups[g].memberCount > 0) groups.push_back(g);
  return groups;
}

bool Textured(const Group& g) { return g.textureFile != kNoFile && !g.textureFile.empty(); }

// Four decimals, with room for the single precision the exports write.
void ExpectClose(double a, double b, const std::string& what) {
  EXPECT_LE(std::fabs(a - b), 0.00011) << what << ": " << a << " statt " << b;
}

void ExpectColour(const ColourValue& got, const ColourValue& want, bool alpha,
                  const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-6) << what;
  EXPECT_NEAR(got.g, want.g, 1e-6) << what;
  EXPECT_NEAR(got.b, want.b, 1e-6) << what;
  if (alpha) {
    EXPECT_NEAR(got.a, want.a, 1e-6) << what;
  }
}

enum class Format { kObj, kX };

// Compares the imported picture with the exported one. uvOfPlainGroups: the format keeps the
// texture coordinates of untextured groups too (.X does, .obj writes them only for textured
// groups).
void ExpectSamePicture(const Picture& original, const Picture& back, Format format) {
  const std::vector<std::int32_t> order = ExportOrder(original);
  ASSERT_EQ(back.triangleCount(), static_cast<std::int32_t>(order.size()));
  const std::vector<std::int32_t> groups = ExportedGroups(original);
  ASSERT_EQ(ExportedGroups(back).size(), groups.size());
  // Group k of the export is the k-th group of the import in order of first use.
  std::vector<std::int32_t> backGroup(static_cast<std::size_t>(original.groupCount()) + 1, -1);
  for (std::size_t t = 0; t < order.size(); ++t) {
    const Triangle& a = original.triangles[order[t]];
    const Triangle& b = back.triangles[static_cast<std::int32_t>(t) + 1];
    auto& mapped = backGroup[static_cast<std::size_t>(a.group)];
    if (mapped < 0) mapped = b.group;
    ASSERT_EQ(b.group, mapped) << "Dreieck " << t + 1;
    const Group& ga = original.groups[a.group];
    const bool uv = format == Format::kX || Textured(ga);
    for (int k = 0; k < 3; ++k) {
      const VertexData& va = original.vertices[a.corners[k]].data;
      const VertexData& vb = back.vertices[b.corners[k]].data;
      const std::string what = "Dreieck " + std::to_string(t + 1) + " Ecke " + std::to_string(k + 1);
      ExpectClose(vb.x, va.x, what + " x");
      ExpectClose(vb.y, va.y, what + " y");
      ExpectClose(vb.z, va.z, what + " z");
      ExpectClose(vb.nx, va.nx, what + " nx");
      ExpectClose(vb.ny, va.ny, what + " ny");
      ExpectClose(vb.nz, va.nz, what + " nz");
      if (uv) {
        ExpectClose(vb.tu, va.tu, what + " tu");
        ExpectClose(vb.tv, va.tv, what + " tv");
      }
    }
  }
  for (std::int32_t g : groups) {
    const Group& a = original.groups[g];
    const Group& b = back.groups[backGroup[static_cast<std::size_t>(g)]];
    const std::string what = "Gruppe " + a.name;
    EXPECT_EQ(b.memberCount, a.memberCount) << what;
    EXPECT_EQ(b.textureFile, a.textureFile) << what;
    // The .obj carries ambient, diffuse and specular colours; the .X all four with the
    // ambient alpha and the power.
    ExpectColour(b.material.ambient, a.material.ambient, format == Format::kX, what + " Ka");
    ExpectColour(b.material.diffuse, a.material.diffuse, false, what + " Kd");
    ExpectColour(b.material.specular, a.material.specular, false, what + " Ks");
    if (format == Format::kX) {
      ExpectColour(b.material.emissive, a.material.emissive, false, what + " Ke");
      EXPECT_NEAR(b.material.power, a.material.power, 1e-6) << what;
    }
  }
}

// A random picture whose first group carries a texture that "Textures" holds.
Picture TexturedRandomPicture(std::uint32_t seed, bool irregular) {
  test::RandomPictureSpec spec;
  spec.seed = seed;
  spec.triangles = 200;
  spec.groups = 3;
  spec.irregular = irregular;
  Picture p = test::MakeRandomPicture(spec);
  if (p.groupCount() >= 1) p.groups[1].textureFile = "Holz.jpg";
  return p;
}

class ImportRoundTrip : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ImportRoundTrip, ObjAndXExportsComeBackAsTheyWere) {
  test::TempFolder folder;
  folder.MakeProgramFolders();
  for (Format format : {Format::kObj, Format::kX}) {
    SCOPED_TRACE(format == Format::kObj ? "obj" : "x");
    AppState app;
    app.programFolder = folder.path();
    test::LoadIntoApp(app, TexturedRandomPicture(GetParam(), GetParam() % 2 == 0));
    app.picture.name = "Rundreise";
    for (const Group& g : app.picture.groups)
      if (Textured(g)) test::WriteText(folder.path() / "Textures" / g.textureFile, "ein Bild");
    std::filesystem::path file;
    if (format == Format::kObj) {
      ASSERT_EQ(ExportObj(app, kSet, folder.path() / "OBJ-Meshes"), kObjWritten);
      file = folder.path() / "OBJ-Meshes" / "Rundreise.obj";
    } else {
      // The .X export leaves deleted triangles out without compacting the picture.
      RemoveDeleted(app, kSet);
      file = folder.path() / "DirectX-Meshes" / "Rundreise.x";
      ASSERT_EQ(ExportX(app, file), kSet);
    }
    AppState back;
    const test::ImportRun run = test::ImportInto(back, file, folder.path() / "Textures");
    ASSERT_TRUE(run.ok) << run.message;
    EXPECT_EQ(run.notes, "");
    ExpectSamePicture(app.picture, back.picture, format);
  }
}

INSTANTIATE_TEST_SUITE_P(RandomPictures, ImportRoundTrip, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace kel
