// The edge display over the faces: the faces paint the edges they lie on both sides of, the rest
// of the edge list is drawn as lines. It looks as the lines over the faces do, compared pixel by
// pixel on a picture with shared edges, invisible triangles, a hidden group and a textured group,
// seen from the front and from the back.

#include <filesystem>

#include "TestPictures.h"
#include "ViewFixture.h"

namespace kel::test {
namespace {

bool Yellowish(std::uint32_t p) {
  return ((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) < 40;
}

class Edges : public ViewTest {
 protected:
  std::vector<std::uint32_t> Draw(Renderer::EdgeDrawing drawing) {
    renderer.SetEdgeDrawing(drawing);
    DrawFrame();
    return pixels;
  }
  void Look(const Vec3f& pointer, const Vec3f& eye) {
    app.pointer.renderPosition = pointer;
    app.pointer.position = ToVec3d(pointer);
    app.camera.eye = eye;
    app.camera.eyeExact = ToVec3d(eye);
  }
};

// The edge pixels of a that have no edge pixel of b within one pixel.
int Unmatched(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w,
              int h) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!Yellowish(a[static_cast<std::size_t>(y * w + x)])) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int u = x + dx, v = y + dy;
          near = u >= 0 && v >= 0 && u < w && v < h &&
                 Yellowish(b[static_cast<std::size_t>(v * w + u)]);
        }
      n += !near;
    }
  return n;
}

TEST_F(Edges, PaintedByTheFacesTheyLookAsTheLinesOverTheFaces) {
  Picture p = MakeBenchmarkPicture(2048);
  // Sheet 1: every fifth triangle invisible, and a texture; sheet 2 hidden.
  for (const std::int32_t t : p.groups[1].members)
    if (t % 5 == 0) p.triangles[static_cast<std::size_t>(t)].visible = kClear;
  p.groups[2].visible = kClear;
  LoadIntoApp(app, std::move(p));
  Group& textured = app.picture.groups[1];
  textured.texture = renderer.CreateTexture(std::filesystem::path(KELVARI_PROGRAM_DIR) /
                                            "Textures" / "Ziegel.bmp");
  ASSERT_NE(textured.texture, nullptr);
  textured.textureFile = "Ziegel.bmp";
  textured.textureLoaded = kSet;
  app.view.showEdges = kSet;

  const struct {
    const char* name;
    Vec3f pointer, eye;
  } views[] = {
      {"sheet 1 from below, facing it", {7.4f, 0.5f, 0.4f}, {7.35f, -0.5f, -0.3f}},
      {"sheet 1 from above, its back", {7.4f, 0.5f, 0.4f}, {7.35f, 1.5f, -0.3f}},
      {"the hidden sheet 2", {14.4f, 1.0f, 0.4f}, {14.35f, 0.0f, -0.3f}},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.name);
    Look(view.pointer, view.eye);
    const auto painted = Draw(Renderer::EdgeDrawing::PaintedByFaces);
    // The lines as they were: where a line and its face are at the same depth, the face may win.
    const auto lines = Draw(Renderer::EdgeDrawing::Lines);
    // The same lines with every pixel shown: the look to keep.
    const auto whole = Draw(Renderer::EdgeDrawing::LinesOverPushedBackFaces);

    int edgePixels = 0, paintedPixels = 0;
    std::uint32_t colour = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (Yellowish(whole[i])) colour = whole[i], ++edgePixels;
      paintedPixels += Yellowish(painted[i]);
    }
    ASSERT_GT(edgePixels, 2000);
    // One colour, the lines' own.
    for (std::size_t i = 0; i < painted.size(); ++i)
      if (Yellowish(painted[i]) || Yellowish(whole[i])) {
        ASSERT_EQ(Yellowish(painted[i]) ? painted[i] : colour, colour) << i;
        ASSERT_EQ(Yellowish(whole[i]) ? whole[i] : colour, colour) << i;
      }
    // Each edge pixel has one of the other drawing within a pixel, both ways, and there are as
    // many: no edge is thicker, thinner or broken.
    EXPECT_LE(Unmatched(whole, painted, kWidth, kHeight), edgePixels / 500);
    EXPECT_LE(Unmatched(painted, whole, kWidth, kHeight), edgePixels / 500);
    EXPECT_NEAR(paintedPixels, edgePixels, edgePixels / 50);
    EXPECT_EQ(Unmatched(lines, painted, kWidth, kHeight), 0) << "every pixel the lines showed";
    // Away from the edges the faces are untouched.
    int faces = 0;
    for (std::size_t i = 0; i < painted.size(); ++i)
      faces += !Yellowish(whole[i]) && painted[i] != whole[i];
    EXPECT_LE(faces, edgePixels / 50);
  }
}

TEST_F(Edges, SwitchingEdgesAndFacesShowsWhatIsSwitchedOn) {
  AddSquare(0, true);
  const auto edgePixels = [&] {
    return CountPixels([](const Rgb& c) { return c.r > 240 && c.g > 240 && c.b < 40; });
  };
  const Rgb face = LitColour(app.picture.groups[0].material, app.light, {0, 0, -1});
  DrawFrame();
  EXPECT_EQ(edgePixels(), 0);
  const std::vector<std::uint32_t> plain = pixels;

  app.view.showEdges = kSet;
  DrawFrame();
  const std::vector<std::uint32_t> edged = pixels;
  // The rim and the diagonal, each about as long as the square is wide on screen.
  const auto corner = Project(-1, 1, 0), opposite = Project(1, -1, 0);
  const int side = opposite[0] - corner[0];
  EXPECT_GT(edgePixels(), 5 * side - 10);
  EXPECT_LT(edgePixels(), 5 * side + 30);
  EXPECT_TRUE(Near(Pixel(corner[0] + side / 4, corner[1] + 3 * side / 4), face));

  app.view.showFaces = kClear;  // the wire frame in the group's colour, no edge display
  DrawFrame();
  EXPECT_EQ(edgePixels(), 0);
  EXPECT_FALSE(Near(Pixel(corner[0] + side / 4, corner[1] + 3 * side / 4), face));

  app.view.showFaces = kSet;
  DrawFrame();
  EXPECT_EQ(pixels, edged);
  app.view.showEdges = kClear;
  DrawFrame();
  EXPECT_EQ(pixels, plain);

  // From behind the faces are not drawn, their edges are.
  app.view.showEdges = kSet;
  app.camera.eye = {0, 0, 5};
  DrawFrame();
  EXPECT_GT(edgePixels(), 5 * side - 10);
  EXPECT_EQ(CountPixels([](const Rgb& c) { return c.r != 64 || c.g != 92 || c.b != 92; }),
            edgePixels());
}

}  // namespace
}  // namespace kel::test
