// The settings windows drive the 3D view: a change made through a window shows in the pixels of
// the next frame.

#include <QImage>

#include "EditorWindows.h"
#include "HandPicture.h"
#include "Renderer.h"
#include "TempFolder.h"
#include "ViewFixture.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

// Joins the settings windows and a renderer on one state: the windows change e.app, and DrawFrame
// renders that same object. A test opens a window through the registry, focuses a control, changes
// it by SetValue or Pad, then draws again and reads the copied pixels.
class SettingsDrawing : public ::testing::Test {
 protected:
  static constexpr int kSize = 128;

  void SetUp() override {
    AppState& app = e.app;
    app.programFolder = KELVARI_PROGRAM_DIR;
    renderer.UseOffscreenTarget(kSize, kSize);
    renderer.SetPresentEnabled(false);
    ASSERT_TRUE(renderer.InitDevice(app));
    ASSERT_TRUE(renderer.LoadPointerMeshes(app));
    ASSERT_TRUE(renderer.LoadTileMesh(app));
    renderer.BuildScene(app);
    app.view.guideLines = kClear;
    app.camera.eye = {0, 0, -5};
    app.camera.eyeExact = {0, 0, -5};
    app.shell.pointerDistance = 5;
    // Pixel indexes this buffer by rows of kSize without a range check, and ReadPixels writes into
    // it through a raw pointer, so its size must match the offscreen target.
    pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
  }
  void TearDown() override { renderer.Release(); }

  // A frame without the status text (the colours window puts its test text there).
  void DrawFrame() {
    SetStatus(e.app, "");
    const FrameResult r = renderer.DrawFrame(e.app);
    ASSERT_TRUE(r.ok()) << r.failedStep << " " << r.detail;
    ASSERT_TRUE(renderer.ReadPixels(pixels.data()));
  }
  Rgb Pixel(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }
  // Inside the square, beside the pointer at the origin.
  Rgb Centre() const { return Pixel(kSize / 2 + 15, kSize / 2 + 15); }
  int Count(bool (*test)(const Rgb&)) const {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) n += test(Pixel(x, y)) ? 1 : 0;
    return n;
  }
  // A square from -1 to 1 facing the camera.
  void AddSquare(const Material& m) {
    // Both triangles run clockwise as the camera sees them and share the diagonal from upper left
    // to lower right.
    std::array<Corner, 3> a{{{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}};
    std::array<Corner, 3> b{{{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}}};
    AddHandTriangle(e.app.picture, 0, a, kSet, {0, 0, -1});
    AddHandTriangle(e.app.picture, 0, b, kSet, {0, 0, -1});
    e.app.picture.groups[0].material = m;
    e.app.picture.sceneDirty = kSet;
  }
  // One press of the direction pad through the routing.
  void Pad(int hat) {
    e.Hat(hat);
    // The pad is armed by hand before the evaluation, so each call counts as a fresh press; the
    // hat then returns to -1, its released position.
    e.app.commands.padArmed = kSet;
    SteuerkreuzAuswerten(e.app);
    e.Hat(-1);
  }

  EditorWindows e;
  Renderer renderer;
  std::vector<std::uint32_t> pixels;
};

bool IsYellow(const Rgb& c) { return c.r > 240 && c.g > 240 && c.b < 40; }

TEST_F(SettingsDrawing, TheBackgroundAndTheLightChosenInTheColoursWindowShowInTheNextFrame) {
  DrawFrame();
  // A tolerance of 0 demands the exact background colour, so that the one-step change of blue
  // below can be told apart.
  ASSERT_TRUE(Near(Centre(), {64, 92, 92}, 0));
  WindowPort* w = e.registry->Open("Farben");
  w->Focus("HScroll1", 16);  // the background's red
  w->SetValue("HScroll1", 16, 200);
  w->Focus("HScroll1", 18);
  Pad(27000);  // blue 92 - 1
  DrawFrame();
  // Red is the 200 set directly, green keeps its 92, and blue went from 92 to 91 by the pad.
  EXPECT_TRUE(Near(Centre(), {200, 92, 91}, 0));

  const Material m{{1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, {}, {}, 0};
  AddSquare(m);
  w->Focus("HScroll1", 8);  // the diffuse light's red
  // The control counts in thousandths here: 1000 becomes a diffuse red of 1.
  w->SetValue("HScroll1", 8, 1000);
  EXPECT_FLOAT_EQ(e.app.light.diffuse.r, 1);
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), LitColour(m, e.app.light, {0, 0, -1})));
  // The default light serves as the baseline: matching LitColour alone would not prove that the
  // window made the light brighter.
  EXPECT_GT(Centre().r, LitColour(m, Light{}, {0, 0, -1}).r + 30);
}

TEST_F(SettingsDrawing, EdgesSwitchedOnInTheViewOptionsDrawOverTheFaces) {
  // The material has no red or green, so a face pixel can't pass IsYellow and the count starts at
  // 0.
  AddSquare({{0, 0, 0.5f, 1}, {}, {}, {}, 0});
  DrawFrame();
  ASSERT_EQ(Count(IsYellow), 0);
  WindowPort* w = e.registry->Open("Ansicht");
  w->Focus("HScroll1", 1);  // " Kanten"
  Pad(9000);
  ASSERT_TRUE(IsSet(e.app.view.showEdges));
  DrawFrame();
  EXPECT_GT(Count(IsYellow), 4 * 30) << "four sides and the diagonal";
  // This pixel, (74, 44), lies above the diagonal, which runs where column and row are equal.
  // Centre() reads (79, 79), on that diagonal, and would not show a plain face here.
  EXPECT_FALSE(IsYellow(Pixel(kSize / 2 + 10, kSize / 2 - 20))) << "inside a face: the face";
}

TEST_F(SettingsDrawing, TexturesSwitchedOffInTheViewOptionsLeaveTheMaterialColour) {
  TempFolder folder;
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  ASSERT_TRUE(red.save(QString::fromStdString((folder.path() / "rot.bmp").string()), "BMP"));
  const Material m{{0.8f, 0.8f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1}, {}, {}, 0};
  AddSquare(m);
  Group& g = e.app.picture.groups[0];
  // The texture is put into the group directly, together with its file name and loaded flag,
  // without going through a texture window.
  g.texture = renderer.CreateTexture(folder.path() / "rot.bmp");
  ASSERT_NE(g.texture, nullptr);
  g.textureFile = "rot.bmp";
  g.textureLoaded = kSet;
  const Rgb lit = LitColour(m, e.app.light, {0, 0, -1});
  DrawFrame();
  // Pure red multiplies the lit colour by (1, 0, 0), so only lit.r remains.
  ASSERT_TRUE(Near(Centre(), {lit.r, 0, 0}, 6)) << "the texture modulates the lit colour";

  WindowPort* w = e.registry->Open("Ansicht");
  w->Focus("HScroll1", 4);  // " Texturen"
  // Direction 27000 switches the option off, as 9000 switched the edges on in the test above.
  Pad(27000);
  ASSERT_FALSE(IsSet(e.app.view.showTextures));
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), lit));
}

}  // namespace
}  // namespace kel::test
