/*
 * Turns shapes into a flat triangle list and that list into .X text. AddBox splits into quads and
 * AddQuad into triangles, and AddTriangle settles the winding of each one before appending it.
 * WriteXMesh then walks the finished list several times, once per section, and relies on the same
 * corner numbering in all of them.
 */
#include "XMeshWriter.h"

#include <charconv>

namespace kel::resources {

namespace {

// std::to_chars ignores the locale, so the decimal sign stays a point; 0.5 gives 0.500000.
std::string Num(float f) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed, 6);
  return std::string(buf, r.ptr);
}

Point3 Sub(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 Cross(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void AddTriangle(std::vector<XTriangle>& out, Point3 a, Point3 b, Point3 c, std::array<float, 3> u,
                 std::array<float, 3> v, Point3 normal, int material) {
  XTriangle t;
  t.corners = {a, b, c};
  t.u = u;
  t.v = v;
  // In left-handed space a triangle whose corners run clockwise seen from outside has the
  // cross product of its edges pointing outwards; turn any other round.
  if (Dot(Cross(Sub(b, a), Sub(c, a)), normal) < 0) {
    // Texture coordinates move with their corners, or the picture would be mirrored on the turned
    // triangle. For a = (-1, 1, 0), b = (1, 1, 0), c = (1, -1, 0) and normal (0, 0, -1) the cross
    // product is (0, 0, -4), the dot product 4, and nothing is swapped.
    std::swap(t.corners[1], t.corners[2]);
    std::swap(t.u[1], t.u[2]);
    std::swap(t.v[1], t.v[2]);
  }
  t.normal = normal;
  t.material = material;
  out.push_back(t);
}

}  // namespace

void AddQuad(std::vector<XTriangle>& out, Point3 a, Point3 b, Point3 c, Point3 d, Point3 normal,
             int material) {
  AddTriangle(out, a, b, c, {0, 1, 1}, {0, 0, 1}, normal, material);
  // The second half starts at c, so both triangles share the diagonal a-c and run the same way
  // round.
  AddTriangle(out, c, d, a, {1, 0, 0}, {1, 1, 0}, normal, material);
}

// Needs lo at or below hi on each axis: the normals are fixed per face, so exchanged bounds would
// make them point inwards. Adds 12 triangles, all in subset m.
void AddBox(std::vector<XTriangle>& out, Point3 lo, Point3 hi, int m) {
  const float x = lo.x, X = hi.x, y = lo.y, Y = hi.y, z = lo.z, Z = hi.z;
  AddQuad(out, {x, Y, z}, {X, Y, z}, {X, y, z}, {x, y, z}, {0, 0, -1}, m);
  AddQuad(out, {X, Y, Z}, {x, Y, Z}, {x, y, Z}, {X, y, Z}, {0, 0, 1}, m);
  AddQuad(out, {x, Y, Z}, {X, Y, Z}, {X, Y, z}, {x, Y, z}, {0, 1, 0}, m);
  AddQuad(out, {x, y, z}, {X, y, z}, {X, y, Z}, {x, y, Z}, {0, -1, 0}, m);
  AddQuad(out, {x, Y, Z}, {x, Y, z}, {x, y, z}, {x, y, Z}, {-1, 0, 0}, m);
  AddQuad(out, {X, Y, z}, {X, Y, Z}, {X, y, Z}, {X, y, z}, {1, 0, 0}, m);
}

std::string WriteXMesh(const std::string& meshName, const std::vector<XMaterial>& materials,
                       const std::vector<XTriangle>& triangles) {
  std::string s = "xof 0303txt 0032\n\n";
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const XMaterial& m = materials[i];
    s += "Material Material" + std::to_string(i) + " {\n  ";
    s += Num(m.faceColour[0]) + ";" + Num(m.faceColour[1]) + ";" + Num(m.faceColour[2]) + ";" +
         Num(m.faceColour[3]) + ";;\n  ";
    s += Num(m.power) + ";\n  ";
    s += Num(m.specular[0]) + ";" + Num(m.specular[1]) + ";" + Num(m.specular[2]) + ";;\n  ";
    s += Num(m.emissive[0]) + ";" + Num(m.emissive[1]) + ";" + Num(m.emissive[2]) + ";;\n}\n\n";
  }
  const std::size_t n = triangles.size();
  const auto list = [&](auto&& item, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += "  " + item(i) + (i + 1 < count ? ",\n" : ";\n");
    return out;
  };
  const auto point = [](const Point3& p) { return Num(p.x) + ";" + Num(p.y) + ";" + Num(p.z) + ";"; };
  // Corner i of the file's vertex list is corner i % 3 of triangle i / 3, for the positions as
  // for the normals.
  const auto face = [](std::size_t i) {
    // Triangle 1 gives "3;3,4,5;".
    return "3;" + std::to_string(3 * i) + "," + std::to_string(3 * i + 1) + "," +
           std::to_string(3 * i + 2) + ";";
  };
  // Corners are not shared between triangles, so each keeps its own flat normal and texture
  // coordinates; a box of 12 triangles writes 36 vertices.
  s += "Mesh " + meshName + " {\n  " + std::to_string(3 * n) + ";\n";
  s += list([&](std::size_t i) { return point(triangles[i / 3].corners[i % 3]); }, 3 * n);
  s += "  " + std::to_string(n) + ";\n";
  s += list(face, n);
  s += "\n  MeshNormals {\n  " + std::to_string(3 * n) + ";\n";
  s += list([&](std::size_t i) { return point(triangles[i / 3].normal); }, 3 * n);
  s += "  " + std::to_string(n) + ";\n";
  // The normals are numbered like the positions, so the same face list serves again.
  s += list(face, n);
  s += "  }\n\n  MeshTextureCoords {\n  " + std::to_string(3 * n) + ";\n";
  s += list([&](std::size_t i) {
    const XTriangle& t = triangles[i / 3];
    return Num(t.u[i % 3]) + ";" + Num(t.v[i % 3]) + ";";
  }, 3 * n);
  s += "  }\n\n  MeshMaterialList {\n  " + std::to_string(materials.size()) + ";\n  " +
       std::to_string(n) + ";\n";
  // One index per triangle, in face order; each must name an entry of materials.
  s += list([&](std::size_t i) { return std::to_string(triangles[i].material); }, n);
  // The references must repeat the names defined at the top, in the same order, because the
  // indices above count through this list.
  for (std::size_t i = 0; i < materials.size(); ++i) s += "  {Material" + std::to_string(i) + "}\n";
  s += "  }\n}\n";
  return s;
}

}  // namespace kel::resources
