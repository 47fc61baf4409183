/*
 * Checks the texel editor, which keeps each texture coordinate as a whole part and a fraction.
 * TexelZerlegen splits a stored coordinate, TexelSchritt changes the parts in the editor state,
 * and TexelSchreiben puts their sum back into the vertex. Until that last call the picture is not
 * involved.
 */
#include "EditFixture.h"
#include "edit/TexelEditor.h"

namespace kel::test {
namespace {

TEST(TexelEditor, StoredCoordinatesSplitIntoWholeAndFraction) {
  const struct {
    double t, whole, fraction;
  } cases[] = {{1, 0, 1}, {0.9995, 0, 0.9995}, {-0.25, -1, 0.75}, {2.5, 2, 0.5}, {0, 0, 0},
               {-1, -1, 0}};
  for (const auto& c : cases) {
    const TexelValue v = TexelZerlegen(c.t);
    EXPECT_DOUBLE_EQ(v.whole, c.whole) << c.t;
    EXPECT_DOUBLE_EQ(v.fraction, c.fraction) << c.t;
    EXPECT_DOUBLE_EQ(v.Value(), c.t);
  }
}

TEST(TexelEditor, PressesStepOnePixelWrapAndClampTheWholePart) {
  TexelEditorState s;
  s.u = TexelZerlegen(1);
  s.u.step = 1.0 / 256;
  TexelSchritt(s, -1, 0, false);
  EXPECT_DOUBLE_EQ(s.u.Value(), 1 - 1.0 / 256);

  s.u = TexelZerlegen(0);
  s.u.step = 1.0 / 256;
  for (int i = 0; i < 256; ++i) TexelSchritt(s, 1, 0, false);
  // 256 steps of 1/256 end at 1 without wrapping; only the next step carries into the whole part.
  EXPECT_NEAR(s.u.Value(), 1, 1e-12);
  TexelSchritt(s, 1, 0, false);  // past 1: the fraction wraps into the next whole
  EXPECT_DOUBLE_EQ(s.u.whole, 1);
  EXPECT_NEAR(s.u.fraction, 1.0 / 256, 1e-12);

  s.v.whole = 32767;
  // With the last argument true, the step changes the whole part, which stops at 32767.
  TexelSchritt(s, 0, 1, true);
  EXPECT_DOUBLE_EQ(s.v.whole, 32767);
  TexelSchritt(s, 0, -1, true);
  EXPECT_DOUBLE_EQ(s.v.whole, 32766);
}

class TexelEditorWrite : public EditFixture {};

TEST_F(TexelEditorWrite, WritingChangesTheSharedVertexOfBothTriangles) {
  const std::int32_t t = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const kel::Triangle& a = Tri(t);
  const Vec3d n = a.normal;
  // The second triangle takes over two vertices of the first, so its corner 0 is the vertex edited
  // below.
  AddTriangle(app, a.corners[1], Vertex({1, 1, 0}, 1, n), a.corners[2], n.x, n.y, n.z, 1);
  TexelEditorState s;
  s.vertex = Tri(1).corners[1];
  s.group = 1;
  s.u = TexelZerlegen(0.5);
  s.v = TexelZerlegen(0.25);
  app.picture.groups[1].dirty = kClear;
  TexelSchreiben(app, s);
  EXPECT_DOUBLE_EQ(Vx(Tri(2).corners[0]).data.tu, 0.5);
  EXPECT_DOUBLE_EQ(Vx(Tri(1).corners[1]).data.tv, 0.25);
  EXPECT_TRUE(IsSet(app.picture.groups[1].dirty));
  const TexelPlace at = TexelBildLage(s, 200, 100, 256, 64);
  // The texel sits in the middle of the 200 x 100 view: 0.5 of 256 is 128 left of 100, and 0.25 of
  // 64 is 16 above 50.
  EXPECT_EQ(at.left, 100 - 128);
  EXPECT_EQ(at.top, 50 - 16);
}

}  // namespace
}  // namespace kel::test
