// A group drawn with the texture chosen for it, and the texture wall's tiles drawn with the
// textures decoded for the page.

#include <QImage>

#include <fstream>

#include "TempFolder.h"
#include "TileLoader.h"
#include "ViewFixture.h"
#include "groups/TextureList.h"
#include "model/ModelOps.h"
#include "render/GuideGeometry.h"
#include "render/Matrices.h"
#include "shell/CameraMotion.h"

namespace kel::test {
namespace {

struct TexturedGroup : ViewTest {
  void SetUp() override {
    ViewTest::SetUp();
    // The resources are loaded; the textures come from a folder of the test's own.
    folder.MakeProgramFolders();
    app.programFolder = folder.path();
  }
  void Solid(const std::string& name, QColor c) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(c);
    ASSERT_TRUE(img.save(QString::fromStdString((folder.path() / "Textures" / name).string())));
  }
  TempFolder folder;
};

TEST_F(TexturedGroup, TheChosenTextureIsDrawn) {
  Solid("Gras.bmp", QColor(40, 200, 60));
  NewPicture(app);
  app.camera.eye = {0, 0, -5};
  app.camera.eyeExact = {0, 0, -5};
  app.pointer = PointerState{};
  AddGroup(app);
  AddSquare(1, true);
  Recount(app.picture);
  BuildAllGroupMembers(app.picture);
  const Material m{{0.8f, 0.8f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1}, {}, {}, 0};
  app.picture.groups[1].material = m;
  DrawFrame();
  const Rgb lit = LitColour(m, app.light, {0, 0, -1});
  EXPECT_TRUE(Near(Centre(), lit));

  TextureListState list;
  FillTextureList(list, {"Gras.bmp"}, "");
  list.chosenIndex = 1;
  ASSERT_TRUE(ChooseTexture(app, list, 1));
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), {lit.r * 40 / 255, lit.g * 200 / 255, lit.b * 60 / 255}, 6));
  // "(keine)" draws the group without a texture again.
  list.chosenIndex = 0;
  ASSERT_TRUE(ChooseTexture(app, list, 1));
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), lit));
}

TEST_F(TexturedGroup, TheWallShowsTheDecodedTilesOfThePage) {
  Solid("a.bmp", QColor(230, 30, 30));
  Solid("b.jpg", QColor(30, 30, 230));
  std::ofstream(folder.path() / "Textures" / "kaputt.jpg") << "keine Textur";
  TileLoader tiles(app);
  const std::filesystem::path t = folder.path() / "Textures";
  tiles.Start({t / "a.bmp", t / "kaputt.jpg", t / "b.jpg"});
  tiles.Finish();
  EXPECT_TRUE(IsSet(app.scene.tileLoaded[0]));
  EXPECT_FALSE(IsSet(app.scene.tileLoaded[1]));
  EXPECT_TRUE(IsSet(app.scene.tileLoaded[2]));
  app.activeWindow = "Textur";
  PointerToTile(app, 1);  // the camera looks at the empty tile between the two
  app.scene.chosenTile = -1;
  DrawFrame();
  auto at = [&](int tile) {
    const Matrix4 w = TileWorld(tile);
    const auto p = Project(w[12], w[13], w[14]);
    return Pixel(p[0], p[1]);
  };
  const Rgb red = at(0), empty = at(1), blue = at(2);
  EXPECT_GT(red.r, 150);
  EXPECT_LT(red.b, 80);
  EXPECT_GT(blue.b, 150);
  EXPECT_LT(blue.r, 80);
  EXPECT_FALSE(empty.r > 150 || empty.b > 150);
}

}  // namespace
}  // namespace kel::test
