#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "RecordingReporter.h"
#include "app/AppState.h"
#include "model/ModelOps.h"

namespace kel::test {

// A fresh program state with an empty picture, a group "Wand" and a recording reporter.
class EditFixture : public ::testing::Test {
 protected:
  EditFixture() {
    app.reporter = &reporter;
    NewPicture(app);
    std::string name = "Wand";
    AddGroup(app, name);
    app.frame.decimalSeparator = ',';
  }

  std::int32_t Vertex(Vec3d p, std::int32_t group, Vec3d n = {0, 0, 1}, double tu = 0,
                      double tv = 0) {
    return FindOrAddVertex(app, p.x, p.y, p.z, n.x, n.y, n.z, tu, tv, group);
  }

  // A triangle whose corners are new vertices of the group with the face normal.
  std::int32_t Triangle(Vec3d a, Vec3d b, Vec3d c, std::int32_t group = 1) {
    const Vec3d n = FaceNormal(a, b, c);
    const std::int32_t va = Vertex(a, group, n, 0, 0);
    const std::int32_t vb = Vertex(b, group, n, 1, 0);
    const std::int32_t vc = Vertex(c, group, n, 0, 1);
    const std::int32_t t = AddTriangle(app, va, vb, vc, n.x, n.y, n.z, group);
    Recount(app.picture);
    BuildAllGroupMembers(app.picture);
    return t;
  }

  const kel::Triangle& Tri(std::int32_t t) const {
    return app.picture.triangles[static_cast<std::size_t>(t)];
  }
  const kel::Vertex& Vx(std::int32_t v) const {
    return app.picture.vertices[static_cast<std::size_t>(v)];
  }

  RecordingReporter reporter;
  AppState app;
};

}  // namespace kel::test
