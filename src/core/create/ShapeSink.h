#pragma once

// Where the geometry of a shape goes. A generator and its preview run the same geometry
// routine: the generator's sink adds vertices and triangles to the picture, the preview's sink
// appends drawing vertices to a list, so the two cannot drift apart.

#include <cstdint>
#include <memory>

#include "app/AppState.h"
#include "model/Geometry.h"

namespace kel {

struct ShapeCorner {
  Vec3d p;
  double u = 0, v = 0;
};

class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  // One triangle in drawing order with its face normal and group. cornerNormals, when given,
  // are the normals the preview draws at each corner instead of the face normal.
  virtual void Add(const ShapeCorner& a, const ShapeCorner& b, const ShapeCorner& c,
                   const Vec3d& normal, std::int32_t group,
                   const Vec3d* cornerNormals = nullptr) = 0;
  // The number of the last triangle added to the picture (0 before the first; previews 0).
  virtual std::int32_t LastTriangle() const { return 0; }
};

// Adds to the current picture: each corner through FindOrAddVertex with the triangle's normal
// and group, then the triangle through AddTriangle, when IsProperTriangle accepts it (or
// always, for shapes that add without the test).
class PictureSink : public ShapeSink {
 public:
  PictureSink(AppState& app, bool testProper);
  ~PictureSink() override;
  void Add(const ShapeCorner& a, const ShapeCorner& b, const ShapeCorner& c, const Vec3d& normal,
           std::int32_t group, const Vec3d* cornerNormals = nullptr) override;
  std::int32_t LastTriangle() const override { return last_; }
  // Adds one vertex; the values are rounded in place as FindOrAddVertex does.
  std::int32_t Vertex(Vec3d& p, Vec3d& n, double& u, double& v, std::int32_t group);
  std::int32_t Vertex(const ShapeCorner& c, Vec3d& n, std::int32_t group);
  // Adds the triangle of three vertices found before, subject to the proper-triangle test.
  void Triangle(std::int32_t e1, std::int32_t e2, std::int32_t e3, const Vec3d& n,
                std::int32_t group);

 private:
  struct Index;
  AppState& app_;
  bool testProper_;
  std::int32_t last_ = 0;
  std::unique_ptr<Index> index_;
};

// Appends three drawing vertices per triangle (texture coordinates 0) to a vertex list.
template <class List>
class PreviewSink : public ShapeSink {
 public:
  explicit PreviewSink(List& list) : list_(list) {}
  void Add(const ShapeCorner& a, const ShapeCorner& b, const ShapeCorner& c, const Vec3d& normal,
           std::int32_t, const Vec3d* cornerNormals = nullptr) override {
    const ShapeCorner* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      const Vec3d& n = cornerNormals ? cornerNormals[i] : normal;
      const Vec3f p = ToVec3f(corners[i]->p);
      list_.Append(RenderVertex{p.x, p.y, p.z, static_cast<float>(n.x), static_cast<float>(n.y),
                                static_cast<float>(n.z), 0, 0});
    }
  }

 private:
  List& list_;
};

}  // namespace kel
