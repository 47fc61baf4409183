#include <cmath>

#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/Generators.h"
#include "create/NewTriangleOptions.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class SphereTest : public CreateTest {
 protected:
  // Sphere at the origin with the corner choice of option 6 and a radius point on +X.
  void Sphere(int cornerChoice, double radius, int middle) {
    app.newTriangle.optionValue[kOptSphereCorners] = static_cast<std::int16_t>(cornerChoice);
    app.newTriangle.optionValue[kOptSphereMiddle] = static_cast<std::int16_t>(middle);
    Slots(kShapeSphere, {{0, 0, 0}, {radius, 0, 0}});
  }
};

TEST_F(SphereTest, TheRadiusCheckUsesTheNumberOfCorners) {
  const struct {
    int choice;
    double radius;
    bool built;
  } cases[] = {{0, 0.5, true}, {0, 0.49, false}, {11, 3.6, true}, {11, 3.59, false},
               {19, 36, true}, {19, 35.9, false}};
  for (const auto& c : cases) {
    NewPicture(app);
    Sphere(c.choice, c.radius, 1);
    const bool built = IsSet(KugelErstellen(app));
    EXPECT_EQ(built, c.built) << "choice " << c.choice << " radius " << c.radius;
    if (!c.built) {
      EXPECT_EQ(app.statusText, "Radius zu klein!");
      EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[1])) << "slot 2 is emptied";
      EXPECT_EQ(app.picture.triangleCount(), 0);
    }
  }
}

TEST_F(SphereTest, WithoutSlotTwoThePointerGivesTheRadius) {
  app.newTriangle.optionValue[kOptSphereCorners] = 0;
  app.newTriangle.optionValue[kOptSphereMiddle] = 1;
  Slots(kShapeSphere, {{1, 2, 3}});
  Pointer({1, 2, 5});
  ASSERT_EQ(KugelErstellen(app), kSet);
  for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v) {
    const VertexData& d = app.picture.vertices[v].data;
    EXPECT_NEAR(Distance({d.x, d.y, d.z}, {1, 2, 3}), 2.0, 2e-4);
  }
}

// Every vertex lies at the stated distance: R with the equator, the belt edge's distance
// sqrt(R^2 + h^2) with the belt (the poles at R), and the surface is closed.
TEST_F(SphereTest, VerticesAtTheirDistanceAndEveryEdgePaired) {
  const struct {
    int choice;  // 5 corners (72), 9 (40), 15 (24), 20 (18)
    int middle;
  } cases[] = {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {6, 0}, {6, 1}, {8, 1}};
  for (const auto& c : cases) {
    NewPicture(app);
    const double r = 4;
    Sphere(c.choice, r, c.middle);
    ASSERT_EQ(KugelErstellen(app), kSet);
    EXPECT_EQ(app.statusText, c.middle == 1 ? "Kugel mit Äquator erstellt" : "Kugel mit Gürtel erstellt");
    const int w = app.newTriangle.stepAngle;
    const double h = c.middle == 0 ? r * Degrees().sin[w] / 2 : 0;
    const double ring = std::sqrt(r * r + h * h);
    for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v) {
      const VertexData& d = app.picture.vertices[v].data;
      const double dist = Distance({d.x, d.y, d.z}, {});
      // A pole lies at R, or just beyond the last ring when that ring already reaches below R.
      if (d.x == 0 && d.z == 0) {
        EXPECT_GE(dist, r - 3e-4);
        EXPECT_LE(dist, ring + 3e-4);
      } else {
        EXPECT_NEAR(dist, ring, 3e-4) << "corners " << app.newTriangle.cornerCount;
      }
    }
    EXPECT_EQ(UnpairedEdge(app.picture), "") << "corners " << app.newTriangle.cornerCount
                                            << " middle " << c.middle;
  }
}

TEST_F(SphereTest, TriangleCountsOfBeltBandsAndCaps) {
  // 9 corners at 40 degrees with the equator: bands at 40 and 80 degrees, the next ring would
  // pass the pole. Two bands of 4n and two caps of n each.
  Sphere(3, 4, 1);
  ASSERT_EQ(KugelErstellen(app), kSet);
  EXPECT_EQ(app.picture.triangleCount(), 2 * 4 * 9 + 2 * 9);
  // With the belt: 2n in the middle, and the bands start from the belt's edge, so one band
  // fewer fits before the pole.
  NewPicture(app);
  Sphere(3, 4, 0);
  ASSERT_EQ(KugelErstellen(app), kSet);
  EXPECT_EQ(app.picture.triangleCount(), 2 * 9 + 1 * 4 * 9 + 2 * 9);
}

TEST_F(SphereTest, ASquareBeltIsFollowedByTheCapsDirectly) {
  app.newTriangle.stepAngle = 90;  // 4 corners, not in the sphere table
  Slots(kShapeSphere, {{0, 0, 0}, {4, 0, 0}});
  app.newTriangle.stepAngle = 90;
  app.newTriangle.cornerCount = 4;
  app.newTriangle.optionValue[kOptSphereMiddle] = 0;
  ASSERT_EQ(KugelErstellen(app), kSet);
  EXPECT_EQ(app.picture.triangleCount(), 2 * 4 + 2 * 4);
}

TEST_F(SphereTest, TextureCoordinates) {
  const std::int32_t g = TexturedGroup();
  Sphere(0, 2, 1);
  app.newTriangle.targetGroup = g;
  ASSERT_EQ(KugelErstellen(app), kSet);
  const Picture& p = app.picture;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const VertexData& d = p.vertices[v].data;
    EXPECT_GE(d.tu, -1e-9);
    EXPECT_LE(d.tu, 1 + 1e-9);
    // V runs from 0 at the top pole through 0.5 at the middle to 1 at the bottom pole.
    if (d.y > 1e-6) {
      EXPECT_LT(d.tv, 0.5);
    } else if (d.y < -1e-6) {
      EXPECT_GT(d.tv, 0.5);
    } else {
      EXPECT_DOUBLE_EQ(d.tv, 0.5);
    }
  }
  // Without texture: all 0 in the normal mode, U 1 in the mirrored mode; the top pole (0.5, 0).
  NewPicture(app);
  Sphere(0, 2, 1);
  app.newTriangle.optionValue[kOptTopTexture] = 2;
  ASSERT_EQ(KugelErstellen(app), kSet);
  for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v) {
    const VertexData& d = app.picture.vertices[v].data;
    const bool top = d.x == 0 && d.z == 0 && d.y > 0;
    const bool bottom = d.x == 0 && d.z == 0 && d.y < 0;
    if (top) {
      EXPECT_EQ(d.tu, 0.5);
    } else if (!bottom) {
      EXPECT_EQ(d.tu, 1);
    }
  }
}

TEST_F(SphereTest, NoStepAngleIsAnError) {
  Slots(kShapeSphere, {{0, 0, 0}, {4, 0, 0}});
  app.newTriangle.stepAngle = 0;
  EXPECT_EQ(KugelErstellen(app), kClear);
  EXPECT_EQ(app.statusText, "Fehler KugelErstellen: Keine Rotation!!!");
  EXPECT_EQ(rec.beeps, 1);
}

TEST_F(SphereTest, TheLimitStopsAfterTheCurrentBandWithoutCaps) {
  Sphere(19, 40, 1);  // 360 corners at 1 degree: far beyond the picture limit
  ASSERT_EQ(KugelErstellen(app), kSet);
  EXPECT_EQ(app.statusText, "Platzmangel: vermutlich ist die Kugel nicht komplett!");
  EXPECT_GE(app.picture.triangleCount(), kShapeTriangleLimit);
  EXPECT_LE(app.picture.triangleCount(), kMaxTriangles);
  EXPECT_EQ(rec.beeps, 1);
}

}  // namespace
}  // namespace kel::test
