#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "RecordingReporter.h"
#include "app/AppState.h"
#include "model/ModelOps.h"

namespace kel::test {

// A fresh program state with an empty picture and a reporter that records.
class ModelFixture : public ::testing::Test {
 protected:
  ModelFixture() {
    app.reporter = &reporter;
    NewPicture(app);
  }

  std::int32_t MakeVertex(double x, double y, double z, std::int32_t group = 0, double nz = 1,
                          double tu = 0, double tv = 0) {
    double nx = 0, ny = 0;
    return FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
  }

  // A triangle with corners at three positions, each a new vertex of the group.
  std::int32_t MakeTriangle(Vec3d a, Vec3d b, Vec3d c, std::int32_t group = 0) {
    const std::int32_t va = MakeVertex(a.x, a.y, a.z, group);
    const std::int32_t vb = MakeVertex(b.x, b.y, b.z, group);
    const std::int32_t vc = MakeVertex(c.x, c.y, c.z, group);
    return AddTriangle(app, va, vb, vc, 0, 0, 1, group);
  }

  RecordingReporter reporter;
  AppState app;
};

}  // namespace kel::test
