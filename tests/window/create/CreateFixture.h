#pragma once

// The editor's windows with a fresh picture, and small helpers to build pictures for the
// creation windows.

#include <gtest/gtest.h>

#include "EditorWindows.h"
#include "model/ModelOps.h"

namespace kel::test {

inline std::int32_t Vertex(AppState& app, double x, double y, double z, std::int32_t group = 0) {
  double nx = 0, ny = 1, nz = 0, tu = 0, tv = 0;
  return FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
}

inline std::int32_t Triangle(AppState& app, const Vec3d& a, const Vec3d& b, const Vec3d& c) {
  const std::int32_t va = Vertex(app, a.x, a.y, a.z), vb = Vertex(app, b.x, b.y, b.z),
                     vc = Vertex(app, c.x, c.y, c.z);
  return AddTriangle(app, va, vb, vc, 0, 1, 0, 0);
}

struct CreateWindows : ::testing::Test {
  CreateWindows() { NewPicture(e.app); }
  template <class T>
  T& Open(const char* name) {
    e.registry->Open(name);
    return e.Get<T>(name);
  }
  void PointerAt(double x, double y, double z) { e.app.pointer.position = {x, y, z}; }
  EditorWindows e;
};

}  // namespace kel::test
