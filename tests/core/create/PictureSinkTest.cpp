// The generators add through a vertex index; adding the same triangles through the plain
// vertex search must give the same picture, also on pictures with unused vertices to reuse and
// positions shared across groups.

#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "TestPictures.h"
#include "create/ShapeGeometry.h"
#include "create/ShapeSink.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

// The literal form: every corner through the plain FindOrAddVertex.
class LiteralSink : public ShapeSink {
 public:
  explicit LiteralSink(AppState& app) : app_(app) {}
  void Add(const ShapeCorner& a, const ShapeCorner& b, const ShapeCorner& c, const Vec3d& normal,
           std::int32_t group, const Vec3d*) override {
    Vec3d n = normal;
    std::int32_t e[3];
    const ShapeCorner* k[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      Vec3d p = k[i]->p;
      double u = k[i]->u, v = k[i]->v;
      e[i] = FindOrAddVertex(app_, p.x, p.y, p.z, n.x, n.y, n.z, u, v, group);
    }
    if (!IsSet(IsProperTriangle(app_.picture, e[0], e[1], e[2]))) return;
    AddTriangle(app_, e[0], e[1], e[2], n.x, n.y, n.z, group);
  }

 private:
  AppState& app_;
};

TEST(PictureSink, IndexedAddingMatchesThePlainVertexSearch) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.irregular = seed % 2 == 0;
    const Picture start = MakeRandomPicture(spec);
    AppState fast, literal;
    LoadIntoApp(fast, start);
    LoadIntoApp(literal, start);

    auto shapes = [&](ShapeSink& sink) {
      PolygonInput poly;  // a square on the picture's grid positions, facing up, with walls
      poly.centre = {0, 0, 0};
      poly.radius = {0.5, 0, 0};
      poly.depth = {0.5, -0.25, 0};
      poly.pointer = {0.75, -0.25, 0.75};
      poly.form = 7;
      poly.corners = 4;
      poly.step = 90;
      poly.axis = 1;
      poly.group = static_cast<std::int32_t>(seed % 4);
      poly.sideGroup = 1;
      PolygonGeometry(poly, sink, false);

      StarInput star;
      star.centre = {0.25, 0.25, 0};
      star.tip = {0.5, 0, 0};
      star.notch = {0.25, -0.25, 0};
      star.hasNotch = true;
      star.corners = 4;
      star.step = 90;
      star.axis = 1;
      star.group = 2;
      star.sideGroup = 3;
      StarGeometry(star, sink, false);

      RingInput ring;
      ring.centre = {0, 0, 0};
      ring.inner = {0.25, 0.25, 0};
      ring.rim = {0.75, 0.25, 0};
      ring.fourth = {0.75, 0, 0};
      ring.points = 4;
      ring.corners = 4;
      ring.step = 90;
      ring.axis = 1;
      ring.group = ring.innerGroup = ring.outerGroup = 0;
      RingGeometry(ring, sink, false);
    };
    PictureSink indexed(fast, true);
    shapes(indexed);
    LiteralSink plain(literal);
    shapes(plain);
    EXPECT_EQ(PictureDifference(fast.picture, literal.picture), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace kel::test
