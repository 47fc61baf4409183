// Guide grids, the pointer and the status text on screen.

#include <QImage>

#include "TempFolder.h"
#include "ViewFixture.h"
#include "render/ViewPlan.h"

namespace kel::test {
namespace {

bool IsBackground(const Rgb& c) { return c.r == 64 && c.g == 92 && c.b == 92; }

// Looking down at the origin from the side at distance d, the tenths grid spans 2 units and
// the base quad 10: a point 2.5 units off the grid's lines shows only the base quad.
class GuideGrids : public ViewTest {
 protected:
  void LookFrom(double d) {
    LookDownAtThePointer(app, d);
    app.view.guideLines = kSet;
    app.view.rasterOn = kClear;
  }
};

TEST_F(GuideGrids, TheTenthsGridGivesWayToTheBaseQuadBeyond128) {
  for (const double d : {127.0, 129.0}) {
    LookFrom(d);
    DrawFrame();
    const auto p = Project(2.8f, 0, 2.8f);
    const Rgb seen = Pixel(p[0], p[1]);
    EXPECT_EQ(IsBackground(seen), d < 128) << d;
    if (d >= 128) {
      EXPECT_TRUE(Near(seen, LitColour(app.view.displayMaterials[2], app.light, {0, 1, 0})));
    }
  }
}

TEST_F(GuideGrids, LinesOfTheTenthsGridCloseBy) {
  LookFrom(0.9);
  DrawFrame();
  // The grid's line at x = 0.3 runs down the middle of the view.
  const Rgb line = LitColour(app.view.displayMaterials[2], app.light, {0, 0, 0});
  int rows = 0;
  for (int y = kHeight / 2 + 4; y < kHeight; y += 8) {
    bool hit = false;
    for (int x = kWidth / 2 - 2; x <= kWidth / 2 + 1; ++x) hit = hit || Near(Pixel(x, y), line, 4);
    rows += hit ? 1 : 0;
  }
  EXPECT_GE(rows, 12);
}

// Seen from above and to the side, each arm of the pointer shows in its own colour.
class PointerTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    app.activeWindow = "Bild";
    app.camera.eye = {-0.8f, 1.0f, -1.4f};
  }
  Rgb ArmColour(int subset, float length) {
    static const float dir[6][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}};
    const float a = 0.5f * length;
    const auto p = Project(dir[subset][0] * a, dir[subset][1] * a, dir[subset][2] * a);
    return Pixel(p[0], p[1]);
  }
};

int Dominant(const Rgb& c) { return c.r > c.g && c.r > c.b ? 0 : c.g > c.b ? 1 : 2; }

TEST_F(PointerTest, EachSubsetAlongItsAxisInItsMaterial) {
  app.shell.pointerDistance = 1;  // the small pointer
  DrawFrame();
  // Subsets 0..5 point along +y, +z, +x, -y, -z, -x; their materials are green, blue, red.
  const int channel[6] = {1, 2, 0, 1, 2, 0};
  for (int s = 0; s < 6; ++s) {
    const Rgb c = ArmColour(s, 0.06f);
    EXPECT_FALSE(IsBackground(c)) << s;
    EXPECT_EQ(Dominant(c), channel[s]) << "subset " << s;
  }
  // The storage window's direction slider marks its subset in the pulsing material.
  app.activeWindow = "Ablage";
  app.frameInputs.storageFocus = 2;
  app.frameInputs.storageDirection = 3;  // -y: subset 3
  app.view.displayMaterials[5] = {{1, 1, 0, 1}, {1, 1, 0, 1}, {}, {1, 1, 0, 1}, 1};
  DrawFrame();
  const Rgb marked = ArmColour(3, 0.06f);
  EXPECT_GT(marked.r, 200);
  EXPECT_GT(marked.g, 200);
}

TEST_F(PointerTest, TheMeshGrowsWithThePointerDistance) {
  app.camera.eye = {-1.6f, 2, -2.8f};
  // A quarter unit along +x is beyond the small pointer and on an arm of the large one.
  for (const double d : {1.0, 10.0}) {
    app.shell.pointerDistance = d;
    DrawFrame();
    const Rgb c = ArmColour(2, 0.5f);
    EXPECT_EQ(IsBackground(c), d < 1.5) << d;
    if (d >= 1.5) {
      EXPECT_EQ(Dominant(c), 0) << "the +x arm is red";
    }
  }
}

class StatusText : public ViewTest {
 protected:
  static constexpr ScreenRect kRect{20, 65, 236, 110};
  void SetUp() override {
    ViewTest::SetUp();
    app.view.statusRect = kRect;
  }
  // Pixels of the text colour inside and outside the rectangle.
  std::pair<int, int> TextPixels(Rgb colour) const {
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (!Near(Pixel(x, y), colour, 40)) continue;
        const bool in = x >= kRect.left && x < kRect.right && y >= kRect.top && y < kRect.bottom;
        (in ? inside : outside) += 1;
      }
    return {inside, outside};
  }
};

TEST_F(StatusText, DrawnInItsRectangleAndPulsingInTheAlarmColour) {
  app.statusText = "WWWWWWWW";
  DrawFrame();
  auto [inside, outside] = TextPixels({192, 192, 208});
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);

  app.shell.endRequested = kSet;
  DrawFrame();
  const auto alarm = static_cast<std::uint32_t>(app.view.colours[kColourAlarm]);
  const Rgb red{static_cast<int>((alarm >> 16) & 0xFF), static_cast<int>((alarm >> 8) & 0xFF),
                static_cast<int>(alarm & 0xFF)};
  EXPECT_GT(TextPixels(red).first, 100);
  EXPECT_EQ(TextPixels({192, 192, 208}).first, 0);
}

TEST_F(StatusText, FadesCharacterByCharacter) {
  app.statusText = "WWWW";
  int frames = 0;
  DrawFrame();
  const int full = TextPixels({192, 192, 208}).first;
  for (; frames < 170; ++frames) DrawFrame();
  const int three = TextPixels({192, 192, 208}).first;
  EXPECT_LT(three, full);
  EXPECT_GT(three, full / 2);
  for (; frames < 215; ++frames) DrawFrame();
  EXPECT_EQ(TextPixels({192, 192, 208}).first, 0);
}

TEST_F(ViewTest, TextureWallShowsTheTilesTexturesAndNoPicture) {
  TempFolder folder;
  QImage half(8, 8, QImage::Format_RGB32);
  half.fill(QColor(250, 250, 250));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) half.setPixel(x, y, qRgb(200, 40, 40));  // the top half red
  ASSERT_TRUE(half.save(QString::fromStdString((folder.path() / "w.bmp").string()), "BMP"));
  AddSquare(0, true);  // the picture, which the wall replaces
  app.activeWindow = "Textur";
  app.scene.tileTextures[0] = renderer.CreateTexture(folder.path() / "w.bmp");
  app.scene.tileLoaded[0] = kSet;
  // The chooser puts the pointer beside the tile and the camera 12 units in front of it.
  app.pointer.renderPosition = {-3.25f, 35.75f, 0};
  app.camera.eye = {-3.25f, 35.75f, -12};
  DrawFrame();
  const auto top = Project(-2.25f, 38.5f, 0), bottom = Project(-2.25f, 37.5f, 0);
  const Rgb lit = LitColour(app.view.displayMaterials[14], app.light, {0, 0, -1});
  EXPECT_TRUE(Near(Pixel(top[0], top[1]), {lit.r * 200 / 255, lit.g * 40 / 255, lit.b * 40 / 255}, 8));
  EXPECT_TRUE(Near(Pixel(bottom[0], bottom[1]), {lit.r * 250 / 255, lit.g * 250 / 255, lit.b * 250 / 255}, 8));
  const auto empty = Project(0, 38, 0);  // tile 20 has no texture
  EXPECT_TRUE(IsBackground(Pixel(empty[0], empty[1])));
}

TEST_F(ViewTest, CoordinateDigitsShowBesideThePointer) {
  ASSERT_NE(app.view.digitsTexture, nullptr);
  app.camera.eye = {0, 0.05f, -1.2f};
  app.shell.pointerDistance = 1.2;
  DrawFrame();
  const int without = kWidth * kHeight - CountPixels(IsBackground);
  app.view.showCoordinates = kSet;
  DrawFrame();
  const int with = kWidth * kHeight - CountPixels(IsBackground);
  EXPECT_GT(with, without + 200);
  // The x value lies left of the pointer in the plane z = 0.
  const auto p = Project(-8.5f * 1.2f / 48, 1.5f * 1.2f / 48, 0);
  EXPECT_FALSE(IsBackground(Pixel(p[0], p[1])));
}

}  // namespace
}  // namespace kel::test
