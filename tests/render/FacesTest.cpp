// The picture's faces on screen: clear colour, culling, lighting, textures, wire frame, edges.

#include <QImage>

#include <fstream>

#include "TempFolder.h"
#include "ViewFixture.h"

namespace kel::test {
namespace {

// Draws a small picture through the renderer and checks the finished frame, either by comparing
// single pixels with an expected colour or by counting pixels of a colour. A test sets up
// app.picture and the view flags, calls DrawFrame and then reads Centre, Pixel or CountPixels, so
// a change has to be followed by another DrawFrame before it is checked. The Write functions build
// 4 x 4 image files byte by byte, and the texture test loads them through CreateTexture beside
// files saved by Qt.
const Rgb kBackground{64, 92, 92};

TEST_F(ViewTest, EmptyPictureShowsTheClearColour) {
  DrawFrame();
  EXPECT_TRUE(Near(Centre(), kBackground, 0));
  EXPECT_TRUE(Near(Pixel(0, 0), kBackground, 0));
}

TEST_F(ViewTest, ClockwiseFacesAreDrawnTheOthersCulled) {
  for (const bool clockwise : {true, false}) {
    // Starts from an empty picture, so the square of the round before cannot cover a culled one.
    app.picture = Picture{};
    AddSquare(0, clockwise);
    DrawFrame();
    EXPECT_EQ(Near(Centre(), kBackground, 0), !clockwise) << (clockwise ? "clockwise" : "counter-clockwise");
  }
}

// The short normal is half of {-0.66, 1, -0.33}, and the turned one is exactly its opposite. In
// the last case diffuse, ambient and emissive red add up to more than 1, so the result has to be
// clamped.
TEST_F(ViewTest, LitColourFollowsTheLightingFormula) {
  const struct {
    const char* name;
    Vec3f normal;
    Material material;
  } cases[] = {
      {"facing the camera", {0, 0, -1}, {{0.8f, 0.6f, 0.4f, 1}, {0.2f, 0.1f, 0.3f, 1}, {}, {}, 0}},
      // Normals are used as they are: half a normal gives half the diffuse light.
      {"short normal towards the light", {-0.33f, 0.5f, -0.165f}, {{1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, {}, {}, 0}},
      {"turned from the light", {0.66f, -1, 0.33f}, {{1, 1, 1, 1}, {0.3f, 0.2f, 0.1f, 1}, {}, {}, 0}},
      {"emissive, clamped", {-0.66f, 1, -0.33f}, {{1, 1, 1, 1}, {1, 1, 1, 1}, {}, {0.2f, 0, 0, 0}, 0}},
  };
  for (const auto& c : cases) {
    app.picture = Picture{};
    AddSquare(0, true, {c.normal.x, c.normal.y, c.normal.z});
    app.picture.groups[0].material = c.material;
    DrawFrame();
    EXPECT_TRUE(Near(Centre(), LitColour(c.material, app.light, c.normal))) << c.name;
  }
}

// Image files of one colour in every format the view reads.
void WriteSolidDds32(const std::filesystem::path& file, Rgb c) {
  // Writes an uncompressed 4 x 4 file: 128 bytes of magic and header, then 16 pixels of 4 bytes.
  // The put helper stores 32-bit values with the low byte first, as the format demands.
  std::vector<std::uint8_t> b(128 + 4 * 4 * 4, 0);
  const auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(0, 0x20534444);
  put(4, 124);
  put(8, 0x100F);
  put(12, 4);
  put(16, 4);
  put(76, 32);
  put(80, 0x41);
  put(88, 32);
  // The masks for red, green, blue and alpha must match how the pixels are packed below: {200,
  // 120, 40} becomes 0xFFC87828, stored as the bytes 28 78 C8 FF.
  put(92, 0xFF0000);
  put(96, 0xFF00);
  put(100, 0xFF);
  put(104, 0xFF000000);
  for (int p = 0; p < 16; ++p) put(128 + 4 * p, 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b);
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// One 8-byte block covers the whole 4 x 4 picture. Index 0 selects colour 0, so all 16 pixels take
// colour565.
void WriteSolidDxt1(const std::filesystem::path& file, std::uint16_t colour565) {
  std::vector<std::uint8_t> b(128 + 8, 0);
  const auto put = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(0, 0x20534444);
  put(4, 124);
  put(8, 0x81007);
  put(12, 4);
  put(16, 4);
  put(76, 32);
  put(80, 0x4);
  put(84, 0x31545844);  // "DXT1"
  put(128, colour565);   // colour 0 above colour 1 (0), every index 0
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Type 2 is uncompressed true colour. Byte 17 is 0x20, which puts the top row first, and pixels
// are stored blue, green, red.
void WriteSolidTga(const std::filesystem::path& file, Rgb c) {
  std::vector<std::uint8_t> b{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 24, 0x20};
  for (int p = 0; p < 16; ++p) b.insert(b.end(), {static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.r)});
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Run-length encoded, rows from the bottom: one run of 16 pixels.
void WriteRunLengthTga(const std::filesystem::path& file, Rgb c) {
  std::vector<std::uint8_t> b{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 4, 0, 24, 0};
  // The high bit of 0x8F marks a run and the low seven bits hold its length less one: 15 + 1 = 16
  // pixels. The run therefore crosses the row ends of the 4 x 4 picture.
  b.insert(b.end(), {0x8F, static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.r)});
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST_F(ViewTest, TexturesOfEveryFormatAreModulatedByTheLitColour) {
  TempFolder folder;
  const Rgb colour{200, 120, 40};
  QImage solid(8, 8, QImage::Format_RGB32);
  solid.fill(QColor(colour.r, colour.g, colour.b));
  ASSERT_TRUE(solid.save(QString::fromStdString((folder.path() / "a.bmp").string()), "BMP"));
  ASSERT_TRUE(solid.save(QString::fromStdString((folder.path() / "a.jpg").string()), "JPG", 100));
  WriteSolidTga(folder.path() / "a.tga", colour);
  WriteRunLengthTga(folder.path() / "c.tga", colour);
  WriteSolidDds32(folder.path() / "a.dds", colour);
  // 5-6-5: red 25, green 30, blue 5 decode to about (206, 121, 41).
  WriteSolidDxt1(folder.path() / "b.dds", static_cast<std::uint16_t>((25 << 11) | (30 << 5) | 5));

  Material m{{0.8f, 0.8f, 0.8f, 1}, {0.3f, 0.3f, 0.3f, 1}, {}, {}, 0};
  const Rgb lit = LitColour(m, app.light, {0, 0, -1});
  for (const char* name : {"a.bmp", "a.jpg", "a.tga", "c.tga", "a.dds", "b.dds"}) {
    app.picture = Picture{};
    AddSquare(0, true);
    Group& g = app.picture.groups[0];
    g.material = m;
    // The group needs the texture, its file name and the loaded flag together before the frame is
    // drawn.
    g.texture = renderer.CreateTexture(folder.path() / name);
    ASSERT_NE(g.texture, nullptr) << name;
    g.textureFile = name;
    g.textureLoaded = kSet;
    DrawFrame();
    // Modulation multiplies channel by channel: a lit red of 204 would give 204 * 200 / 255 = 160.
    // The tolerance of 6 leaves room for JPEG loss and for the 5-6-5 colour, whose red is 206
    // instead of 200.
    const Rgb want{lit.r * colour.r / 255, lit.g * colour.g / 255, lit.b * colour.b / 255};
    EXPECT_TRUE(Near(Centre(), want, 6)) << name;
  }
  EXPECT_EQ(renderer.CreateTexture(folder.path() / "fehlt.bmp"), nullptr);
  // Ten bytes that begin with the right magic, so looking at the magic alone would not be enough
  // to refuse the file.
  std::ofstream(folder.path() / "kaputt.dds") << "DDS kaputt";
  EXPECT_EQ(renderer.CreateTexture(folder.path() / "kaputt.dds"), nullptr);
}

bool IsYellow(const Rgb& c) { return c.r > 240 && c.g > 240 && c.b < 40; }
bool IsBackground(const Rgb& c) { return c.r == 64 && c.g == 92 && c.b == 92; }

TEST_F(ViewTest, WireFrameDrawsOnlyTheEdgesAndTheEdgeDisplayIsYellow) {
  AddSquare(0, true);
  app.picture.groups[0].material = {{1, 1, 1, 1}, {1, 1, 1, 1}, {}, {}, 0};
  DrawFrame();
  const int filled = kWidth * kHeight - CountPixels(IsBackground);

  app.view.showFaces = kClear;
  DrawFrame();
  // The probe is off the centre because the diagonal is drawn as a wire too.
  EXPECT_TRUE(IsBackground(Pixel(kWidth / 2 + 20, kHeight / 2 - 20))) << "the inside of a wire frame is empty";
  const int wire = kWidth * kHeight - CountPixels(IsBackground);
  EXPECT_GT(wire, 4 * 80) << "four sides and the diagonal";
  EXPECT_LT(wire, filled / 4);

  app.view.showFaces = kSet;
  app.view.showEdges = kSet;
  // A dark blue face without ambient light cannot pass IsYellow, so the yellow pixels counted
  // below come from the edge display.
  app.picture.groups[0].material = {{0, 0, 0.5f, 1}, {}, {}, {}, 0};
  DrawFrame();
  EXPECT_GT(CountPixels(IsYellow), 4 * 80);
  EXPECT_FALSE(IsYellow(Pixel(kWidth / 2 + 20, kHeight / 2 - 40)));
}

// The renderer keeps what it built for a group until dirty is set. Adding 3 to x takes the square
// from -1..1 to 2..4, clear of the centre, yet the centre stays covered until the group is marked.
TEST_F(ViewTest, AChangedGroupIsDrawnAnewAnUnchangedOneAsBefore) {
  AddSquare(0, true);
  DrawFrame();
  ASSERT_FALSE(IsBackground(Centre()));
  // Moved away without marking the group: the frame still shows what the list holds.
  for (std::size_t v = 1; v < app.picture.vertices.size(); ++v) app.picture.vertices[v].render.x += 3;
  DrawFrame();
  EXPECT_FALSE(IsBackground(Centre()));
  app.picture.groups[0].dirty = kSet;
  DrawFrame();
  EXPECT_TRUE(IsBackground(Centre()));
}

}  // namespace
}  // namespace kel::test
