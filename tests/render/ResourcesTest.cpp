// The view's resource files as the generator draws them, and start-up with files missing.

#include <QImage>

#include <cmath>
#include <fstream>
#include <set>
#include <vector>

#include "DdsImage.h"
#include "TempFolder.h"
#include "ViewFixture.h"
#include "XMeshFile.h"

namespace kel::test {
namespace {

const std::filesystem::path kResources = std::filesystem::path(KELVARI_PROGRAM_DIR) / "Reserven";

TEST(ViewResources, PointerMeshesHaveSixArmsAlongTheirAxesAndGrow) {
  const char* names[4] = {"VexoZeigerKlein.x", "VexoZeigerGross.x", "VexoZeigerXXL.x", "VexoZeiger1000.x"};
  // Subset s points along +y, +z, +x, -y, -z, -x.
  const int axis[6] = {1, 2, 0, 1, 2, 0};
  const float sign[6] = {1, 1, 1, -1, -1, -1};
  float previous = 0;
  for (const char* name : names) {
    XMeshData mesh;
    std::string error;
    ASSERT_TRUE(ReadXMesh(kResources / name, mesh, error)) << name << ": " << error;
    ASSERT_EQ(mesh.materials.size(), 6u) << name;
    ASSERT_EQ(mesh.subsets.size(), 6u) << name;
    float reach = 0;
    for (int s = 0; s < 6; ++s) {
      ASSERT_FALSE(mesh.subsets[s].empty());
      float far = 0;
      for (const RenderVertex& v : mesh.subsets[s]) {
        const float c[3] = {v.x, v.y, v.z};
        EXPECT_GT(c[axis[s]] * sign[s], 0) << name << " subset " << s;
        far = std::max(far, c[axis[s]] * sign[s]);
      }
      reach = std::max(reach, far);
    }
    EXPECT_GT(reach, previous * 5) << name;
    previous = reach;
  }
}

TEST(ViewResources, TileMeshIsOneSquareFacingTheWallCamera) {
  XMeshData mesh;
  std::string error;
  ASSERT_TRUE(ReadXMesh(kResources / "VexoTexMesh.X", mesh, error)) << error;
  ASSERT_GE(mesh.subsets.size(), 1u);
  ASSERT_EQ(mesh.subsets[0].size(), 6u);
  for (const RenderVertex& v : mesh.subsets[0]) {
    EXPECT_EQ(std::abs(v.x), 1.f);
    EXPECT_EQ(std::abs(v.y), 1.f);
    EXPECT_EQ(v.z, 0.f);
    EXPECT_EQ(v.tu, v.x > 0 ? 1.f : 0.f) << "u runs left to right";
    EXPECT_EQ(v.tv, v.y > 0 ? 0.f : 1.f) << "v runs top to bottom";
  }
}

TEST(ViewResources, PicturesFollowTheirLayouts) {
  const QImage digits(QString::fromStdString((kResources / "Digits.jpg").string()));
  ASSERT_FALSE(digits.isNull());
  // The row of the x digits holds bright glyphs inside the cell of digit 8; row 4 is empty.
  const auto bright = [&](double u0, double u1, int row) {
    int n = 0;
    for (int y = row * digits.height() / 4; y < (row + 1) * digits.height() / 4; ++y)
      for (int x = static_cast<int>(u0 * digits.width()); x < static_cast<int>(u1 * digits.width()); ++x)
        n += qGray(digits.pixel(x, y)) > 128 ? 1 : 0;
    return n;
  };
  EXPECT_GT(bright(0.0755 + 0.08433333 * 8 - 0.008, 0.0755 + 0.08433333 * 8 + 1.0 / 13, 0), 50);
  EXPECT_GT(bright(12.0 / 13 - 0.008, 1, 2), 20);
  EXPECT_EQ(bright(0, 1, 3), 0);
  const QImage labels(QString::fromStdString((kResources / "RasterSeite.jpg").string()));
  EXPECT_FALSE(labels.isNull());
}

TEST(ViewResources, SampleTexturesInEveryFormat) {
  const auto textures = std::filesystem::path(KELVARI_PROGRAM_DIR) / "Textures";
  for (const char* name : {"Ziegel.bmp", "Holz.jpg", "Schachbrett.tga"})
    EXPECT_FALSE(QImage(QString::fromStdString((textures / name).string())).isNull()) << name;
  for (const char* name : {"Kacheln.dds", "Marmor.dds"}) {
    std::ifstream in(textures / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DdsImage dds;
    std::string error;
    EXPECT_TRUE(ParseDds(bytes, dds, error)) << name << ": " << error;
  }
}

// The start reads the two pictures on a worker thread and makes their smaller levels there,
// compiles the plain shader after the 3D objects are loaded and the others when they are first
// drawn with: a frame with
// coordinate digits, guide grids and the status text looks the same as with the pictures loaded
// in place and every shader compiled first, close by and far away, where the smaller levels
// are drawn.
TEST(ViewResources, PicturesReadAheadDrawAsPicturesLoadedInPlace) {
  const auto frame = [](bool ahead, double d) {
    AppState app;
    app.programFolder = KELVARI_PROGRAM_DIR;
    Renderer renderer;
    renderer.UseOffscreenTarget(160, 160);
    renderer.SetPresentEnabled(false);
    if (ahead) renderer.PreloadFiles(app);
    std::vector<std::uint32_t> pixels(160 * 160);
    const auto shaders = ahead ? Renderer::Shaders::kLater : Renderer::Shaders::kAll;
    if (!renderer.InitDevice(app, shaders) || !renderer.LoadPointerMeshes(app) ||
        !renderer.LoadTileMesh(app))
      return pixels;
    renderer.LoadOptionalTextures(app);
    renderer.BuildScene(app);
    if (ahead && !renderer.CompileFirstFrameShaders()) return pixels;
    app.view.showCoordinates = kSet;
    app.view.guideLines = kSet;
    app.view.rasterOn = kClear;
    LookDownAtThePointer(app, d);
    app.statusText = "Testpad verfügbar";
    app.view.statusRect = {2, 2, 150, 40};
    if (renderer.DrawFrame(app).ok()) renderer.ReadPixels(pixels.data());
    renderer.Release();
    return pixels;
  };
  for (const double d : {1.5, 12.0, 60.0, 400.0}) {
    const std::vector<std::uint32_t> inPlace = frame(false, d);
    ASSERT_GT(std::set<std::uint32_t>(inPlace.begin(), inPlace.end()).size(), 8u) << d;
    EXPECT_TRUE(frame(true, d) == inPlace) << "distance " << d;
  }
}

// At start-up the first frame gets the digits only when it shows coordinates and never the
// scale labels (they show only while the camera button is held); the rest follows right
// after it. A picture that cannot be read switches the coordinates off at once.
TEST(ViewResources, TexturesTheFirstFrameCannotDrawFollowIt) {
  const struct {
    Flag showCoordinates;
    bool digitsFile;
    bool digitsFirst;  // uploaded for the first frame
    Flag coordinatesAfter;
  } cases[] = {
      {kClear, true, false, kClear},
      {kSet, true, true, kSet},
      {kSet, false, false, kClear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.showCoordinates * 10 + c.digitsFile);
    TempFolder folder;
    folder.MakeProgramFolders();
    for (const auto& e : std::filesystem::directory_iterator(kResources))
      if (c.digitsFile || e.path().filename() != "Digits.jpg")
        std::filesystem::copy(e.path(), folder.path() / "Reserven" / e.path().filename());
    AppState app;
    app.programFolder = folder.path();
    app.view.showCoordinates = c.showCoordinates;
    Renderer renderer;
    renderer.UseOffscreenTarget(64, 64);
    renderer.SetPresentEnabled(false);
    renderer.PreloadFiles(app);
    ASSERT_TRUE(renderer.InitDevice(app));
    renderer.LoadOptionalTextures(app, Renderer::Textures::kFirstFrame);
    EXPECT_EQ(app.view.digitsTexture != nullptr, c.digitsFirst);
    EXPECT_EQ(app.view.rasterTexture, nullptr);
    EXPECT_EQ(app.view.showCoordinates, c.coordinatesAfter);
    renderer.LoadRemainingTextures(app);
    EXPECT_EQ(app.view.digitsTexture != nullptr, c.digitsFile);
    EXPECT_NE(app.view.rasterTexture, nullptr);
    EXPECT_EQ(app.view.showCoordinates, c.coordinatesAfter);
    renderer.Release();
  }
}

// Start-up from a copy of the resources with one file taken away.
class MissingResource : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.MakeProgramFolders();
    for (const auto& e : std::filesystem::directory_iterator(kResources))
      std::filesystem::copy(e.path(), folder.path() / "Reserven" / e.path().filename());
    app.programFolder = folder.path();
    renderer.UseOffscreenTarget(64, 64);
    renderer.SetPresentEnabled(false);
    ASSERT_TRUE(renderer.InitDevice(app));
  }
  void Remove(const char* name) { std::filesystem::remove(folder.path() / "Reserven" / name); }
  TempFolder folder;
  AppState app;
  Renderer renderer;
};

TEST_F(MissingResource, AnyPointerMeshMissingFailsEvenWhenTheSmallerOnesLoaded) {
  Remove("VexoZeigerXXL.x");
  EXPECT_FALSE(renderer.LoadPointerMeshes(app));
}

TEST_F(MissingResource, APointerMeshWithoutSixMaterialsFails) {
  std::filesystem::copy(folder.path() / "Reserven" / "VexoTexMesh.X", folder.path() / "Reserven" / "VexoZeigerGross.x",
                        std::filesystem::copy_options::overwrite_existing);
  EXPECT_FALSE(renderer.LoadPointerMeshes(app));
}

TEST_F(MissingResource, MissingTileMeshFails) {
  ASSERT_TRUE(renderer.LoadPointerMeshes(app));
  Remove("VexoTexMesh.X");
  EXPECT_FALSE(renderer.LoadTileMesh(app));
}

TEST_F(MissingResource, MissingDigitsSwitchTheCoordinatesOff) {
  app.view.showCoordinates = kSet;
  Remove("Digits.jpg");
  Remove("RasterSeite.jpg");
  renderer.LoadOptionalTextures(app);
  EXPECT_EQ(app.view.showCoordinates, kClear);
  EXPECT_EQ(app.view.digitsTexture, nullptr);
  EXPECT_EQ(app.view.rasterTexture, nullptr);
}

TEST_F(MissingResource, PointerMaterialsBecomeTheFadedCopies) {
  ASSERT_TRUE(renderer.LoadPointerMeshes(app));
  for (int s = 0; s < 6; ++s) {
    const Material& faded = app.view.displayMaterials[7 + s];
    const Material& loaded = app.scene.pointerMaterials[s];
    EXPECT_EQ(faded.diffuse.r, loaded.diffuse.r);
    EXPECT_EQ(faded.ambient.g, loaded.diffuse.g);
    EXPECT_EQ(faded.diffuse.a, 0.2f);
    EXPECT_EQ(faded.ambient.a, 0.2f);
    EXPECT_EQ(faded.power, 0.2f);
  }
}

}  // namespace
}  // namespace kel::test
