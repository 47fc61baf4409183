/*
 * Plans one group's shape data with nested scans, numbering the group's vertices from 0 in the
 * order they are met, and generates a large picture whose triangles are dealt in turn to its
 * groups.
 */
#include "LiteralShapeData.h"

#include "PictureBuilder.h"

namespace kel::test {

nif::ShapeDataBlock LiteralShapeData(const nif::ConverterState& s, std::int32_t g) {
  const Picture& p = s.picture;
  nif::ShapeDataBlock d;
  std::vector<std::int32_t> list;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    if (p.vertices[static_cast<std::size_t>(v)].group == g) {
      list.push_back(v);
      const RenderVertex& r = p.vertices[static_cast<std::size_t>(v)].render;
      d.vertices.push_back({r.x, r.z, r.y, r.nx, r.nz, r.ny, r.tu, r.tv});
    }
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tr = p.triangles[static_cast<std::size_t>(t)];
    if (tr.group != g || IsSet(tr.deleted)) continue;
    // Storing y and z swapped mirrors the shape, so the corners are taken as 0, 2, 1 to restore
    // the winding.
    for (int k : {0, 2, 1})
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == tr.corners[k]) d.triangles.push_back(static_cast<std::int16_t>(i));
  }
  d.vertexCount = static_cast<std::int16_t>(d.vertices.size());
  d.triangleCount = static_cast<std::int16_t>(d.triangles.size() / 3);
  return d;
}

TestPicture FullSizePicture(int groups) {
  TestPicture tp;
  for (int g = 1; g <= groups; ++g) tp.groups.push_back({"G" + std::to_string(g)});
  for (int t = 0; t < 32766; ++t) {
    // 181 * 181 = 32761, so the last five triangles start again at cell (0, 0), with z from 1
    // upwards.
    const double x = t % 181, y = (t / 181) % 181, z = t / 32761.0;
    tp.AddTriangle(1 + t % groups, x, y, z, x + 1, y, z, x, y + 1, z);
  }
  return tp;
}

}  // namespace kel::test
