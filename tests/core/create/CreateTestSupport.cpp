/*
 * Prepares pictures, corner slots and ink for the creation tests and examines the triangles that
 * result. The fixture starts from a new picture, its helpers write the state the creation code
 * reads, and the free functions inspect a picture afterwards. Triangles and vertices are counted
 * from 1.
 */
#include "CreateTestSupport.h"

#include <map>
#include <random>
#include <sstream>
#include <utility>

#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel::test {

CreateTest::CreateTest() {
  app.reporter = &rec;
  NewPicture(app);
}

std::int32_t CreateTest::TexturedGroup(const std::string& name) {
  std::string n = name;
  const std::int32_t g = AddGroup(app, n);
  app.picture.groups[g].textureFile = "holz.bmp";
  return g;
}

void CreateTest::Slots(int shape, std::initializer_list<Vec3d> positions) {
  // The shape is chosen before the slots are written, so the positions given here are what
  // remains.
  FormWaehlen(app, shape);
  NewTriangleState& s = app.newTriangle;
  int i = 0;
  for (const Vec3d& p : positions) {
    s.slotPosition[i] = p;
    s.slotRender[i].x = static_cast<float>(p.x);
    s.slotRender[i].y = static_cast<float>(p.y);
    s.slotRender[i].z = static_cast<float>(p.z);
    s.slotFilled[i] = kSet;
    ++i;
  }
  // Slots without a position are emptied, so that a corner from an earlier call does not count as
  // filled.
  for (int k = i; k < 3; ++k) s.slotFilled[k] = kClear;
  if (i > 0) s.cornersActive = kSet;
}

void CreateTest::Pointer(const Vec3d& p) {
  app.pointer.position = p;
  // The double and single precision positions must agree, as code under test may read either.
  app.pointer.renderPosition = ToVec3f(p);
}

std::vector<std::int32_t> LiveTriangles(const Picture& p) {
  std::vector<std::int32_t> out;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
    if (!IsSet(p.triangles[t].deleted)) out.push_back(t);
  return out;
}

Vec3d CornerPosition(const Picture& p, std::int32_t t, int k) {
  const VertexData& d = p.vertices[p.triangles[t].corners[k]].data;
  return {d.x, d.y, d.z};
}

std::string UnpairedEdge(Picture& p) {
  Recount(p);
  std::map<std::pair<std::int32_t, std::int32_t>, int> edges;
  for (std::int32_t t : LiveTriangles(p)) {
    const auto& c = p.triangles[t].corners;
    for (int e = 0; e < 3; ++e) {
      // Edges run between positions, not vertex numbers, so neighbours with separate vertices at a
      // shared corner still pair. Triangles 1, 2, 3 and 3, 2, 4 give 2->3 and 3->2, which match.
      const std::int32_t a = p.vertices[c[e]].firstAtPosition;
      const std::int32_t b = p.vertices[c[(e + 1) % 3]].firstAtPosition;
      ++edges[{a, b}];
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto it = edges.find({edge.second, edge.first});
    // The counts must be equal too: an edge used twice in one direction needs two in the other.
    if (it == edges.end() || it->second != count) {
      std::ostringstream s;
      s << "edge " << edge.first << "->" << edge.second << " x" << count << " has "
        << (it == edges.end() ? 0 : it->second) << " opposite";
      return s.str();
    }
  }
  return {};
}

InkPicture BlankInk() {
  InkPicture pic;
  std::fill(pic.pixels.begin(), pic.pixels.end(), 0xFFFFFFu);
  return pic;
}

void FillInk(InkPicture& pic, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) pic.Set(x, y, 0x000000u);
}

}  // namespace kel::test
