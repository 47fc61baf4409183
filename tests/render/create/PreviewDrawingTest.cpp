// The shape previews on screen: while corner entry is active the frame draws the outline, the
// filled triangle and the corner markers of a single triangle, or the mesh of a polygon, in
// display material 5; nothing of it while corner entry is off.

#include "ViewFixture.h"
#include "create/NewTriangleState.h"

namespace kel::test {
namespace {

bool IsBackground(const Rgb& c) { return c.r == 64 && c.g == 92 && c.b == 92; }

class PreviewDrawing : public ViewTest {
 protected:
  void Slot(int i, double x, double y, double z) {
    NewTriangleState& s = app.newTriangle;
    s.slotPosition[i] = {x, y, z};
    s.slotRender[i].x = static_cast<float>(x);
    s.slotRender[i].y = static_cast<float>(y);
    s.slotRender[i].z = static_cast<float>(z);
    s.slotFilled[i] = kSet;
    s.cornersActive = kSet;
  }
  // The camera looks at the pointer: it stays 5 units in front of it.
  void PointerAt(double x, double y, double z) {
    app.pointer.position = {x, y, z};
    app.pointer.renderPosition = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    app.camera.eye = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z - 5)};
    app.camera.eyeExact = {x, y, z - 5};
  }
  // A line is one pixel wide: any pixel of the 3 x 3 round the point.
  bool LineAt(float x, float y, float z) const {
    const auto p = Project(x, y, z);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!IsBackground(Pixel(p[0] + dx, p[1] + dy))) return true;
    return false;
  }
  Rgb At(float x, float y, float z) const {
    const auto p = Project(x, y, z);
    return Pixel(p[0], p[1]);
  }
};

// The three corners run clockwise as the camera sees them, so the filled face shows.
TEST_F(PreviewDrawing, SingleTriangleOutlineFaceAndMarkers) {
  app.newTriangle.shape = kShapeTriangle;
  Slot(0, -1, 1, 0);
  Slot(1, 1, 1, 0);
  Slot(2, 1, -1, 0);
  PointerAt(0.5, 0.5, 0);
  DrawFrame();
  EXPECT_FALSE(IsBackground(At(0.4f, 0.4f, 0))) << "inside the face";
  EXPECT_TRUE(IsBackground(At(-0.4f, -0.4f, 0))) << "beyond the long edge";
  EXPECT_TRUE(IsBackground(At(-0.8f, -0.8f, 0)));
  // The outline along the top edge.
  EXPECT_TRUE(LineAt(0, 1, 0));
  EXPECT_EQ(app.shapePreview.outlineList.count, 6 + 3 * 8);

  // Turned the other way the face is culled; the outline stays.
  Slot(1, 1, -1, 0);
  Slot(2, 1, 1, 0);
  DrawFrame();
  EXPECT_TRUE(IsBackground(At(0.4f, 0.4f, 0)));
  EXPECT_TRUE(LineAt(0, 1, 0));
  EXPECT_TRUE(LineAt(1, 0.2f, 0));
  EXPECT_FALSE(LineAt(0.5f, 0.6f, 0));

  app.newTriangle.cornersActive = kClear;
  DrawFrame();
  EXPECT_FALSE(LineAt(0, 1, 0)) << "nothing while corner entry is off";
}

TEST_F(PreviewDrawing, TwoSlotsDrawTheEdgesToThePointer) {
  app.newTriangle.shape = kShapeTriangle;
  Slot(0, -1, 1, 0);
  Slot(1, 1, 1, 0);
  PointerAt(1, -1, 0);
  DrawFrame();
  EXPECT_FALSE(IsBackground(At(0.4f, 0.4f, 0))) << "the face over slot 1, slot 2 and the pointer";
  EXPECT_TRUE(LineAt(1, 0, 0)) << "the edge from slot 2 to the pointer";
  ASSERT_TRUE(app.shapePreview.panel.has_value());
  EXPECT_EQ(*app.shapePreview.panel, "Länge: 2.0000");
}

TEST_F(PreviewDrawing, APolygonMeshAroundItsCentre) {
  NewTriangleState& s = app.newTriangle;
  s.shape = kShapePolygon;
  s.topAxis = 2;  // the polygon lies across Z, facing the camera
  s.cornerCount = 6;
  s.stepAngle = 60;
  Slot(0, 0, 0, 0);
  Slot(1, 1, 0, 0);
  PointerAt(1, 0, 0);  // no depth: the top only
  int shown = 0;
  for (int sign : {1, -1}) {
    s.topSign = static_cast<std::int16_t>(sign);
    DrawFrame();
    EXPECT_EQ(app.shapePreview.shapeList.count, 18);
    // One of the two turning directions faces the camera; the other is culled.
    if (!IsBackground(At(0.3f, 0.3f, 0))) {
      ++shown;
      EXPECT_FALSE(IsBackground(At(-0.3f, -0.3f, 0)));
      EXPECT_TRUE(IsBackground(At(1.2f, 1.2f, 0))) << "outside the polygon";
    }
  }
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace kel::test
