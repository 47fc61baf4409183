/*
 * Checks the shape preview at two levels. VorschauBerechnen turns the slots, options and pointer
 * in the app state into vertex lists, draw entries and an optional panel text, which the tests
 * inspect directly; DrawShapePreview is checked through a sink that records the order of its
 * calls. The panel has three states that callers must keep apart: no value leaves the shown text
 * alone, an empty string clears it, and other text replaces it. The last test compares preview
 * vertices with the triangles the generators put into the picture.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleWindow.h"
#include "create/CreateText.h"
#include "create/Generators.h"
#include "create/ShapePreview.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class PreviewTest : public CreateTest {
 protected:
  // Computes into the same lists each time, so a test can call it repeatedly and see what a second
  // run changes.
  ShapePreviewLists& Run() {
    VorschauBerechnen(app, lists);
    return lists;
  }
  ShapePreviewLists lists;
};

TEST_F(PreviewTest, SingleTriangleWithTwoSlots) {
  Slots(kShapeTriangle, {{0, 0, 0}, {1, 0, 0}});
  Pointer({1, 2, 0});
  Run();
  // The 6 are the triangle's three edges as line pairs. Vertices 2 and 3 are thus the second edge,
  // from slot 2 at (1, 0, 0) to the pointer at (1, 2, 0), whose length 2 is the one in the panel.
  EXPECT_EQ(lists.outlineList.count, 6 + 2 * 8);
  EXPECT_EQ(lists.fillList.count, 3);
  EXPECT_EQ(lists.outlineList.vertices[2].x, 1.0f);  // slot 2 to the pointer
  EXPECT_EQ(lists.outlineList.vertices[3].y, 2.0f);
  ASSERT_EQ(lists.draws.size(), 2u);
  EXPECT_EQ(lists.draws[0].list, ShapePreviewLists::Source::Fill);
  EXPECT_EQ(lists.draws[1].primitive, Primitive::Lines);
  EXPECT_EQ(lists.panel, "Länge: 2.0000");
  Run();
  EXPECT_FALSE(lists.panel.has_value()) << "unchanged values leave the panel alone";
  Pointer({1, 0, 0});
  Run();
  EXPECT_EQ(lists.panel, "") << "the pointer on the corner clears the panel";
}

TEST_F(PreviewTest, GridLinesAndArea) {
  app.newTriangle.optionValue[kOptFieldsAcross] = 3;
  app.newTriangle.optionValue[kOptFieldsDown] = 2;
  Slots(kShapeGrid, {{0, 0, 0}, {1, 0, 0}});
  Pointer({0, 0, 1});
  Run();
  // 3 by 2 fields need 4 + 3 = 7 lines with two vertices each.
  EXPECT_EQ(lists.shapeList.count, 14);
  // The three points span a single field, not the whole grid. This is the measure of half a field,
  // and 3 * 2 fields of two triangles make the 12 below.
  const double cell = TriangleMeasure({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  EXPECT_EQ(lists.panel, "Fläche: " + FormatFixed(12 * cell, 4));
}

TEST_F(PreviewTest, SphereRadiusLine) {
  Slots(kShapeSphere, {{0, 0, 0}});
  Pointer({0, 3, 0});
  Run();
  EXPECT_EQ(lists.shapeList.count, 2);
  EXPECT_EQ(lists.panel, "Radius: 3.0000");
  Pointer({0, 0, 0});
  Run();
  EXPECT_EQ(lists.panel, "");
  // The same radius as in the first run must be written again, because the panel was cleared in
  // between; comparing only with the last nonzero radius would leave it empty.
  Pointer({0, 3, 0});
  Run();
  EXPECT_EQ(lists.panel, "Radius: 3.0000");
}

TEST_F(PreviewTest, PolygonRefusedInputsDrawNothingAndKeepThePanel) {
  Slots(kShapePolygon, {{1, 1, 1}, {1, 1, 1}});
  Run();
  EXPECT_TRUE(lists.draws.empty());
  EXPECT_FALSE(lists.panel.has_value());
  // Only the centre with the pointer on it: n degenerate triangles, the panel stays.
  Slots(kShapePolygon, {{1, 1, 1}});
  Pointer({1, 1, 1});
  Run();
  EXPECT_EQ(lists.shapeList.count, 3 * 3);
  EXPECT_FALSE(lists.panel.has_value());
}

TEST_F(PreviewTest, PolygonPyramidAndCounts) {
  app.newTriangle.optionValue[kOptCorners] = 3;  // 6 corners
  Slots(kShapePolygon, {{0, 0, 0}, {1, 0, 0}});
  Pointer({0, 2, 0});
  Run();
  // The preview draws 6 triangles round the centre and 6 to the apex. The generator needs only 4
  // for the same flat top, so the panel's count is approximate.
  EXPECT_EQ(lists.shapeList.count, 3 * 12);  // a fan round the centre and the apex cone
  EXPECT_EQ(lists.panel, "ca. 12 Dreiecke");
}

TEST_F(PreviewTest, RingWith360CornersInnerWallAndFourthPointFitsTheList) {
  app.newTriangle.optionValue[kOptCorners] = 21;
  Slots(kShapeRing, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}});
  Pointer({2, 0, 0});
  Run();
  // Inner wall, band, outer wall and bottom take 2n triangles each: 8 * 360 = 2880 triangles, or
  // 8640 vertices.
  EXPECT_EQ(lists.shapeList.count, 8640);
  EXPECT_LE(lists.shapeList.count, kShapeListCapacity);
  EXPECT_EQ(lists.panel, "ca. 2880 Dreiecke");
  ASSERT_EQ(lists.draws.size(), 1u);
  EXPECT_TRUE(lists.draws[0].mesh);
}

TEST_F(PreviewTest, ARingWithoutRimOrInnerWallShowsTheRadiusLine) {
  Slots(kShapeRing, {{0, 0, 0}, {2, 0, 0}});
  Pointer({2, 0, 0});  // on slot 2: no rim
  Run();
  EXPECT_EQ(lists.shapeList.count, 2);
  EXPECT_EQ(lists.panel, "Radius: 2.0000");
}

TEST_F(PreviewTest, StarWithoutNotchIsLinesFromTheCentre) {
  app.newTriangle.optionValue[kOptCorners] = 3;
  Slots(kShapeStar, {{0, 0, 0}});
  Pointer({0, 0, 2});
  Run();
  // One line from the centre to each of the 6 tips, two vertices per line.
  EXPECT_EQ(lists.shapeList.count, 12);
  EXPECT_EQ(lists.draws[0].primitive, Primitive::Lines);
  EXPECT_EQ(lists.panel, "1.Radius: 2.0000");
  Pointer({0, 0, 0});
  Run();
  EXPECT_EQ(lists.panel, "");
}

TEST_F(PreviewTest, GlyphBandOf1500SegmentsAndItsDepthFallback) {
  std::vector<GlyphSegment> segs;
  // Fills the list to its limit. Each segment becomes a quad of two triangles, so 1500 segments
  // give 3000 triangles and 9000 vertices.
  for (int i = 0; i < kMaxGlyphSegments; ++i) segs.push_back({i * 100LL, i * 100LL + 50, 0, 0});
  app.newTriangle.glyphSegments = segs;
  app.newTriangle.glyphCode = 65;
  Slots(kShapeGlyph, {{0, 0, 0}});
  Pointer({1, 0, 0});  // no depth along Y: the band is 0.1 deep
  Run();
  EXPECT_EQ(lists.shapeList.count, 9000);
  EXPECT_EQ(lists.panel, "3000 Dreiecke");
  EXPECT_FLOAT_EQ(lists.shapeList.vertices[2].y, 0.1f);
}

// Writes each call of interest as a short word, so that a whole draw sequence can be compared as
// one list. Scene, camera and text calls are dropped.
class RecordingSink : public DrawSink {
 public:
  void BeginScene(std::uint32_t) override {}
  void SetCamera(const Matrix4&, const Matrix4&, const Light&) override {}
  // Any matrix other than the identity counts as the parking position.
  void SetWorld(const Matrix4& w) override { calls.push_back(w == kIdentity4 ? "world" : "parking"); }
  void SetMaterial(const Material&) override { calls.push_back("material"); }
  void SetTexture(const std::shared_ptr<TextureHandle>& t) override {
    calls.push_back(t ? "texture" : "no texture");
  }
  void Draw(RenderList& list, Primitive p) override {
    calls.push_back((p == Primitive::Lines ? "lines " : "triangles ") + std::to_string(list.count));
  }
  void DrawMeshSubset(int mesh, int subset) override {
    calls.push_back(mesh == kTileMesh && subset == 0 ? "tile" : "mesh");
  }
  void DrawText(const std::string&, const ScreenRect&, std::uint32_t) override {}
  std::vector<std::string> calls;
};

TEST_F(PreviewTest, AMeshDrawPutsTheTileOutOfSightFirst) {
  app.newTriangle.optionValue[kOptCorners] = 0;
  Slots(kShapePolygon, {{0, 0, 0}});
  Pointer({1, 0, 0});
  RecordingSink sink;
  DrawShapePreview(app, sink);
  // The order matters: the parking matrix has to be set before the tile is drawn, and the identity
  // restored before the shape, or the shape would be moved away as well. The 9 vertices are three
  // triangles round the centre.
  const std::vector<std::string> expected = {"no texture", "material", "parking", "tile",
                                             "world",      "triangles 9"};
  EXPECT_EQ(sink.calls, expected);
  // DrawShapePreview works on the lists in the app state, not on the fixture's own.
  EXPECT_EQ(app.shapePreview.panel, "Radius 1.0000");

  app.newTriangle.cornersActive = kClear;
  sink.calls.clear();
  DrawShapePreview(app, sink);
  EXPECT_TRUE(sink.calls.empty()) << "nothing while corner entry is not active";
}

// The previews run the generators' geometry: where the generator skips nothing, the preview's
// triangles are the generator's, corner for corner.
TEST_F(PreviewTest, RingAndStarPreviewsMatchTheirGenerators) {
  struct Case {
    int shape;
    std::vector<Vec3d> slots;
    Vec3d pointer;
  };
  const Case cases[] = {
      {kShapeRing, {{0.5, 0, 0.5}, {1.5, 1, 0.5}, {2.5, 1, 0.5}}, {2.5, 0, 0.5}},
      {kShapeStar, {{0, 0, 0}, {2, 0, 0}, {0.8, -1, 0.2}}, {9, 9, 9}},
  };
  for (const Case& c : cases) {
    NewPicture(app);
    app.newTriangle.optionValue[kOptCorners] = 6;  // 9 corners
    app.newTriangle.optionValue[kOptSideGroup] = 0;
    FormWaehlen(app, c.shape);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      app.newTriangle.slotPosition[i] = c.slots[i];
      app.newTriangle.slotRender[i] = RenderVertex{};
      app.newTriangle.slotFilled[i] = kSet;
    }
    app.newTriangle.cornersActive = kSet;
    Pointer(c.pointer);
    Run();
    ASSERT_EQ(c.shape == kShapeRing ? RingErstellen(app) : SternErstellen(app), kSet);
    const Picture& p = app.picture;
    // Equal counts come first, since the loop below pairs triangles by position. The ring has all
    // four surfaces: 8 * 9 = 72 triangles, 216 vertices.
    ASSERT_EQ(lists.shapeList.count, 3 * p.triangleCount()) << "shape " << c.shape;
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
      for (int k = 0; k < 3; ++k) {
        // Picture triangles count from 1 and list vertices from 0: corner 1 of triangle 2 is
        // vertex 3 * (2 - 1) + 1 = 4.
        const RenderVertex& v = lists.shapeList.vertices[3 * (t - 1) + k];
        const Vec3d q = CornerPosition(p, t, k);
        EXPECT_NEAR(v.x, q.x, 1e-4);
        EXPECT_NEAR(v.y, q.y, 1e-4);
        EXPECT_NEAR(v.z, q.z, 1e-4);
      }
    }
  }
}

}  // namespace
}  // namespace kel::test
