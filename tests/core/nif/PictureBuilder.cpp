/*
 * Builds tiny pictures in memory and turns them into file bytes. AddTriangle appends three
 * vertices and the triangle that refers to them, TwoGroups assembles whole pictures from such
 * calls, and Bytes writes header, groups, vertices, triangles and name in a fixed order, with a
 * count before each of the three lists. Group and vertex numbers in the data count from 1, unlike
 * the vector indices.
 */
#include "PictureBuilder.h"

#include <fstream>

#include "files/BinaryIo.h"

namespace kel::test {

void TestPicture::AddTriangle(std::int32_t group, double x0, double y0, double z0, double x1,
                              double y1, double z1, double x2, double y2, double z2) {
  // Taken before the pushes change the size: with four vertices present, the new triangle gets
  // corners 5, 6 and 7.
  const std::int32_t first = static_cast<std::int32_t>(vertices.size()) + 1;
  vertices.push_back({group, x0, y0, z0, 0, 1, 0, 0, 0});
  vertices.push_back({group, x1, y1, z1, 0, 1, 0, 1, 0});
  vertices.push_back({group, x2, y2, z2, 0, 1, 0, 0, 1});
  triangles.push_back({group, first, first + 1, first + 2, 0, -1, 0, 1, 0});
}

std::vector<std::uint8_t> TestPicture::Bytes() const {
  BinaryWriter w;
  w.Bytes("Vx3");
  for (double v : {1.5, 2.5, 3.5}) w.F64(v);
  w.I16(111);
  for (double v : {0.0, 0.0, 0.0}) w.F64(v);
  w.I32(static_cast<std::int32_t>(groups.size()));
  for (const TestGroup& g : groups) {
    w.Text(g.name);
    w.Text(g.texture);
    w.Text(g.preview);
    const Material& m = g.material;
    // Emissive goes out before specular; the order of this list is the order in the file.
    for (const ColourValue* c : {&m.ambient, &m.diffuse, &m.emissive, &m.specular}) {
      w.F32(c->r);
      w.F32(c->g);
      w.F32(c->b);
      w.F32(c->a);
    }
    w.F32(m.power);
    w.I16(g.visible);
  }
  w.I32(static_cast<std::int32_t>(vertices.size()));
  for (const TestVertex& v : vertices) {
    w.I32(v.group);
    for (double d : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv}) w.F64(d);
  }
  w.I32(static_cast<std::int32_t>(triangles.size()));
  for (const TestTriangle& t : triangles) {
    w.I32(t.group);
    // Visible precedes deleted in the file, the reverse of their order in TestTriangle.
    w.I16(t.visible);
    w.I16(t.deleted);
    for (double d : {t.nx, t.ny, t.nz}) w.F64(d);
    for (std::int32_t c : {t.a, t.b, t.c}) w.I32(c);
  }
  w.Text(name);
  w.Bytes("Vx3");
  return w.data();
}

// Only ambient and the red of diffuse depend on base. With base 0.25 the ambient colour is 0.25,
// 0.375, 0.5, all exact as 32-bit floats, so writing them loses nothing.
Material SampleMaterial(float base) {
  Material m;
  m.ambient = {base, base + 0.125f, base + 0.25f, 0.5f};
  m.diffuse = {base + 0.0625f, 0.25f, 0.75f, 1.0f};
  m.specular = {0.125f, 0.375f, 0.625f, 1.0f};
  m.emissive = {0.0f, 0.03125f, 0.0625f, 0.875f};
  m.power = 12.5f;
  return m;
}

TestPicture TwoGroups(bool collisionGroup) {
  TestPicture p;
  p.groups.push_back({"Wand", "(keine)", "(keine)", SampleMaterial(0.25f)});
  p.groups.push_back({"Dach", "stein.bmp", "stein.jpg", SampleMaterial(0.5f)});
  p.AddTriangle(1, 0, 0, 0, 1, 0, 0, 0, 2, 0.5);
  p.vertices.push_back({1, 9, 9, 9, 0, 0, 1, 0.5, 0.5});  // vertex 4: used by no triangle
  p.AddTriangle(2, -1, 1, 1, 1, 1, 1, 1, 4, -1);
  if (collisionGroup) {
    p.groups.push_back({"Kollision", "(keine)", "(keine)", SampleMaterial(0.0f)});
    p.AddTriangle(3, 0, 0, 0, 2, 0, 0, 0, 0, 2);
  }
  return p;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kel::test
