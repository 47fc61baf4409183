#include "create/ShapeSink.h"

#include "model/ModelOps.h"
#include "model/VertexIndex.h"

namespace kel {

struct PictureSink::Index {
  explicit Index(Picture& p) : vertices(p) {}
  VertexIndex vertices;
};

PictureSink::PictureSink(AppState& app, bool testProper)
    : app_(app), testProper_(testProper), index_(std::make_unique<Index>(app.picture)) {}

PictureSink::~PictureSink() = default;

std::int32_t PictureSink::Vertex(Vec3d& p, Vec3d& n, double& u, double& v, std::int32_t group) {
  return index_->vertices.FindOrAddVertex(app_, p.x, p.y, p.z, n.x, n.y, n.z, u, v, group);
}

std::int32_t PictureSink::Vertex(const ShapeCorner& c, Vec3d& n, std::int32_t group) {
  Vec3d p = c.p;
  double u = c.u, v = c.v;
  return Vertex(p, n, u, v, group);
}

void PictureSink::Triangle(std::int32_t e1, std::int32_t e2, std::int32_t e3, const Vec3d& n,
                           std::int32_t group) {
  if (testProper_ && !IsSet(IsProperTriangle(app_.picture, e1, e2, e3))) return;
  last_ = AddTriangle(app_, e1, e2, e3, n.x, n.y, n.z, group);
}

void PictureSink::Add(const ShapeCorner& a, const ShapeCorner& b, const ShapeCorner& c,
                      const Vec3d& normal, std::int32_t group, const Vec3d*) {
  // The normal is passed on as one variable, so it is rounded by the first vertex search and
  // the triangle receives the rounded values, as the corners do.
  Vec3d n = normal;
  const std::int32_t e1 = Vertex(a, n, group);
  const std::int32_t e2 = Vertex(b, n, group);
  const std::int32_t e3 = Vertex(c, n, group);
  Triangle(e1, e2, e3, n, group);
}

}  // namespace kel
