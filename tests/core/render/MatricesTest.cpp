// The transforms against glm's left-handed forms with a depth range of 0..1.

#include <gtest/gtest.h>

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/gtc/matrix_transform.hpp>

#include "render/Matrices.h"

namespace kel {
namespace {

// glm holds column vectors column by column; the same numbers read row by row are the
// row-vector matrix.
void ExpectSame(const Matrix4& m, const glm::mat4& g) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m[r * 4 + c], g[r][c], 1e-5) << r << "," << c;
}

TEST(Matrices, LookAtAndPerspectiveMatchTheLeftHandedForms) {
  const Vec3f eye{3, 2.5f, -4}, at{0.5f, 0, 1}, up{0, 1, 0};
  ExpectSame(LookAtLH(eye, at, up), glm::lookAtLH(glm::vec3(3, 2.5f, -4), glm::vec3(0.5f, 0, 1), glm::vec3(0, 1, 0)));
  ExpectSame(PerspectiveFovLH(3.141592f / 4, 1, 0.1f, 768), glm::perspectiveLH_ZO(3.141592f / 4, 1.f, 0.1f, 768.f));
}

TEST(Matrices, NearAndFarPlanesLandOnDepthZeroAndOne) {
  const Matrix4 p = PerspectiveFovLH(3.141592f / 3, 1, 0.1f, 500);
  const auto near = TransformPoint(p, 0, 0, 0.1f);
  const auto far = TransformPoint(p, 0, 0, 500);
  EXPECT_NEAR(near[2] / near[3], 0, 1e-5);
  EXPECT_NEAR(far[2] / far[3], 1, 1e-5);
}

TEST(Matrices, RowVectorsTranslateAfterTheWorld) {
  const Matrix4 m = Multiply(Scaling(2, 2, 2), Translation(1, 0, 0));
  const auto p = TransformPoint(m, 1, 1, 1);
  EXPECT_FLOAT_EQ(p[0], 3);
  EXPECT_FLOAT_EQ(p[1], 2);
  EXPECT_FLOAT_EQ(p[3], 1);
}

}  // namespace
}  // namespace kel
