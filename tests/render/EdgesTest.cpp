// The edge display draws a segment that two triangles share once and looks as it did when it
// drew every segment of every triangle.

#include "TestPictures.h"
#include "ViewFixture.h"

namespace kel::test {
namespace {

TEST_F(ViewTest, EdgesDrawnOnceLookAsEverySegmentDrawn) {
  LoadIntoApp(app, MakeBenchmarkPicture(2048));
  // The second sheet from below, which it faces.
  app.pointer.position = {7.4, 0.5, 0.4};
  app.pointer.renderPosition = {7.4f, 0.5f, 0.4f};
  app.camera.eye = {7.4f, -0.5f, -0.3f};
  app.camera.eyeExact = {7.4, -0.5, -0.3};
  app.view.showEdges = kSet;
  DrawFrame();
  const std::vector<std::uint32_t> once = pixels;
  const std::size_t segments = static_cast<std::size_t>(app.scene.edgeList.count / 2);

  // Every segment of every triangle, in triangle order, as the list held them before.
  RenderList& edges = app.scene.edgeList;
  edges.vertices.clear();
  for (std::int32_t t = 1; t <= app.picture.triangleCount(); ++t) {
    const Triangle& tri = app.picture.triangles[static_cast<std::size_t>(t)];
    if (IsSet(tri.deleted)) continue;
    for (int k = 0; k < 3; ++k) {
      edges.vertices.push_back(app.picture.vertices[static_cast<std::size_t>(tri.corners[k])].render);
      edges.vertices.push_back(
          app.picture.vertices[static_cast<std::size_t>(tri.corners[(k + 1) % 3])].render);
    }
  }
  edges.Touch();
  EXPECT_LT(segments * 3, edges.vertices.size() / 2 * 2) << "well under all segments";
  DrawFrame();

  int edgePixels = 0, differ = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    edgePixels += ((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) < 40;
    differ += pixels[i] != once[i];
  }
  ASSERT_GT(edgePixels, 2000);
  EXPECT_LT(differ, edgePixels / 100) << "of " << edgePixels << " edge pixels";
}

}  // namespace
}  // namespace kel::test
