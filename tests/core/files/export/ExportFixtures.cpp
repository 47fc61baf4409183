/*
 * Builds small pictures by appending vertex and triangle records, and reads and writes files byte
 * for byte for comparison. The append helpers return the index of the new record, counted from 1,
 * and the picture builders pass these on as triangle corners. Order matters: groups come first,
 * then vertices, then triangles, because a triangle copies its normal from its first corner and a
 * live one enters itself in its group.
 */
#include "ExportFixtures.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

namespace kel::test {

// firstAtPosition is set before the append, so count plus one is the vertex's own index. No search
// for equal positions is made: in HousePicture v4 lies where v2 does, yet names itself, 4.
std::int32_t AddVertex(Picture& p, const VertexData& d, std::int32_t group) {
  Vertex v;
  v.data = d;
  v.render = ToRenderVertex(d);
  v.inUse = kSet;
  v.group = group;
  v.firstAtPosition = p.vertexCount() + 1;
  p.vertices.push_back(v);
  return p.vertexCount();
}

std::int32_t AddTriangleRecord(Picture& p, std::int32_t a, std::int32_t b, std::int32_t c,
                               std::int32_t group, bool deleted) {
  Triangle t;
  t.corners[0] = a;
  t.corners[1] = b;
  t.corners[2] = c;
  t.group = group;
  t.deleted = deleted ? kSet : kClear;
  const VertexData& d = p.vertices[a].data;
  t.normal = {d.nx, d.ny, d.nz};
  p.triangles.push_back(t);
  // A deleted triangle keeps its group number but is neither listed nor counted as a member.
  if (!deleted) {
    Group& g = p.groups[group];
    g.members.push_back(p.triangleCount());
    ++g.memberCount;
  }
  return p.triangleCount();
}

Group MakeGroup(std::string name, const Material& m, std::string textureFile) {
  Group g;
  g.name = std::move(name);
  g.material = m;
  g.textureFile = std::move(textureFile);
  return g;
}

// The four colours all differ, so an export that mixes up two slots is noticed.
Material RoofMaterial() {
  Material m;
  m.ambient = {0.25f, 0.5f, 0.75f, 1.0f};
  m.diffuse = {0.5f, 0.375f, 0.25f, 1.0f};
  m.specular = {0.125f, 0.0625f, 1.0f, 1.0f};
  m.emissive = {0.0f, 0.0f, 0.5f, 1.0f};
  m.power = 8.0f;
  return m;
}

Material WallMaterial() {
  Material m;
  m.ambient = {1.0f, 1.0f, 1.0f, 0.5f};
  m.diffuse = {0.75f, 0.75f, 0.75f, 1.0f};
  m.specular = {0.0f, 0.0f, 0.0f, 1.0f};
  m.emissive = {0.25f, 0.0f, 0.0f, 1.0f};
  m.power = 1.5f;
  return m;
}

Picture HousePicture() {
  Picture p;
  p.name = "Haus";
  // A new picture already has group 0, so it is overwritten, and the two groups appended next
  // become 1 and 2.
  p.groups[0] = MakeGroup("ungruppiert", Material{});
  p.groups.push_back(MakeGroup("Dach", RoofMaterial(), "ziegel.bmp"));
  p.groups.push_back(MakeGroup("Wand", WallMaterial()));
  const auto v1 = AddVertex(p, {0, 0, 0, 0, 0, 1, 0, 0}, 1);
  const auto v2 = AddVertex(p, {1, 0, 0, 0, 0, 1, 1, 0}, 1);
  const auto v3 = AddVertex(p, {0, 1, 0, 0, 0, 1, 0.25, 1}, 1);
  const auto v4 = AddVertex(p, {1, 0, 0, 0, 0, -1, 0, 0}, 2);
  const auto v5 = AddVertex(p, {1.5, -0.5, 0, 0, 0, -1, 0, 0}, 2);
  const auto v6 = AddVertex(p, {0, 1, 0, 0, 0, -1, 0, 0}, 2);
  const auto v7 = AddVertex(p, {5, 5, 5, 0, 0, 1, 0, 0}, 0);
  AddTriangleRecord(p, v1, v2, v3, 1);
  // The deleted record sits between the live ones, at index 2, so an export must step over it and
  // still reach index 3.
  AddTriangleRecord(p, v1, v2, v7, 0, /*deleted=*/true);
  AddTriangleRecord(p, v4, v5, v6, 2);
  return p;
}

Picture PlainPicture() {
  Picture p;
  p.name = "Platte";
  p.groups[0] = MakeGroup("ungruppiert", Material{});
  const auto a = AddVertex(p, {0, 0, 0, 0, 0, 0, 0, 0}, 0);
  const auto b = AddVertex(p, {2, 0, 0, 0, 0, 0, 0, 0}, 0);
  const auto c = AddVertex(p, {0, 0, 2, 0, 0, 0, 0, 0}, 0);
  AddTriangleRecord(p, a, b, c, 0);
  return p;
}

std::chrono::system_clock::time_point FixedClock() {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // 2026-12-22 04:08:00 UTC
  return std::chrono::system_clock::time_point(std::chrono::seconds(1797912480));
}

// Expects bare LF line ends; text that already has CR LF would come out with a doubled CR.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

// Binary mode keeps CR LF visible to the comparison. A file that cannot be opened reads as an
// empty string.
std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kel::test
