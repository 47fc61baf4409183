/*
 * Does the file, group and undo work of a picture in the plainest way, as a yardstick for the fast
 * forms: one stream call per value, one scan of the triangles per group, one assignment per field.
 * The writer and the reader share a layout without tags or padding, so a change to the order or
 * width of a field must be made in both. The file holds neither triangle centres nor group
 * members. After a read the centres must therefore be set first and the members rebuilt second,
 * because the rebuild takes each group's centre from them.
 */
#include "LiteralFileForms.h"

#include <algorithm>
#include <fstream>

#include "files/TextCodec.h"

namespace kel::bench {
namespace {

// Writes the bytes of v as they lie in memory. Where T is deduced, the type of the field decides
// its width in the file, so changing a member's type changes the format.
template <typename T>
void Put(std::ofstream& f, T v) {
  f.write(reinterpret_cast<const char*>(&v), sizeof v);
}

// Starts from zero, so once the stream has failed each further call returns zero. A count read
// then is 0 and its loop does not run.
template <typename T>
T Get(std::ifstream& f) {
  T v{};
  f.read(reinterpret_cast<char*>(&v), sizeof v);
  return v;
}

// The length counts the bytes after conversion, not those of the UTF-8 text: "ä" has two bytes in
// UTF-8 but is stored with length 1.
void PutText(std::ofstream& f, const std::string& utf8) {
  const std::string b = Utf8ToCp1252(utf8);
  Put<std::int32_t>(f, static_cast<std::int32_t>(b.size()));
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
}

std::string GetText(std::ifstream& f) {
  const auto n = Get<std::int32_t>(f);
  // An empty text is stored as its length alone, so there is nothing more to read.
  if (n <= 0 || !f) return {};
  std::string b(static_cast<std::size_t>(n), '\0');
  f.read(b.data(), n);
  return Cp1252ToUtf8(b);
}

void PutColour(std::ofstream& f, const ColourValue& c) {
  for (float v : {c.r, c.g, c.b, c.a}) Put(f, v);
}

ColourValue GetColour(std::ifstream& f) {
  ColourValue c;
  c.r = Get<float>(f);
  c.g = Get<float>(f);
  c.b = Get<float>(f);
  c.a = Get<float>(f);
  return c;
}

}  // namespace

// Scans the triangles once per group, group 0 included: 10 groups and 32766 triangles make 11 x
// 32766 = 360426 looks.
void LiteralBuildAllGroupMembers(Picture& p) {
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    Group& gr = p.groups[g];
    gr.members.clear();
    gr.memberCount = 0;
    gr.dirty = kSet;
    p.sceneDirty = kSet;
    Vec3d lo, hi;
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
      const Triangle& tr = p.triangles[t];
      if (tr.group != g || IsSet(tr.deleted)) continue;
      const Vec3d& c = tr.centre;
      // The first member sets both corners of the box. With members at x = 10 and 14 the middle is
      // 12; a box started at 0 would give 7.
      if (gr.memberCount == 0) lo = hi = c;
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
      gr.members.push_back(t);
      ++gr.memberCount;
    }
    // The middle of the box, not the mean of the members: x = 0, 1 and 8 give 4, not 3. A group
    // without members gets the default point.
    gr.centre = gr.memberCount == 0 ? Vec3d{}
                                    : Vec3d{Round4((lo.x + hi.x) / 2), Round4((lo.y + hi.y) / 2),
                                            Round4((lo.z + hi.z) / 2)};
  }
}

bool LiteralWritePicture(const Picture& p, const std::filesystem::path& file) {
  // A missing file is no error here, but a failed removal throws instead of returning false.
  std::filesystem::remove(file);
  std::ofstream f(file, std::ios::binary);
  f.write("Vx3", 3);
  for (double v : {p.pointerPosition.x, p.pointerPosition.y, p.pointerPosition.z}) Put(f, v);
  Put(f, p.viewAngle);
  for (double v : {p.centre.x, p.centre.y, p.centre.z}) Put(f, v);
  Put<std::int32_t>(f, p.groupCount());
  // Slot 0 is not stored, nor is it part of the count; the same holds for vertices and triangles.
  for (std::int32_t g = 1; g <= p.groupCount(); ++g) {
    const Group& gr = p.groups[g];
    PutText(f, gr.name);
    PutText(f, gr.textureFile);
    PutText(f, gr.previewFile);
    PutColour(f, gr.material.ambient);
    PutColour(f, gr.material.diffuse);
    PutColour(f, gr.material.emissive);
    PutColour(f, gr.material.specular);
    Put(f, gr.material.power);
    Put(f, gr.visible);
  }
  Put<std::int32_t>(f, p.vertexCount());
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const Vertex& vx = p.vertices[v];
    Put(f, vx.group);
    const VertexData& d = vx.data;
    for (double x : {d.x, d.y, d.z, d.nx, d.ny, d.nz, d.tu, d.tv}) Put(f, x);
  }
  Put<std::int32_t>(f, p.triangleCount());
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tr = p.triangles[t];
    Put(f, tr.group);
    Put(f, tr.visible);
    Put(f, tr.deleted);
    for (double x : {tr.normal.x, tr.normal.y, tr.normal.z}) Put(f, x);
    for (std::int32_t c : tr.corners) Put(f, c);
  }
  PutText(f, p.name);
  f.write("Vx3", 3);
  // Closing flushes the last buffered bytes, so a failure there still shows in the result.
  f.close();
  return static_cast<bool>(f);
}

bool LiteralReadPicture(const std::filesystem::path& file, Picture& out) {
  std::ifstream f(file, std::ios::binary);
  char magic[3];
  f.read(magic, 3);
  // Filled on the side and moved to out at the very end, so a failed read leaves out as it was.
  Picture p;
  // Braces fix the order of the three reads from left to right; as arguments of an ordinary call
  // they could run in any order.
  p.pointerPosition = {Get<double>(f), Get<double>(f), Get<double>(f)};
  p.viewAngle = Get<std::int16_t>(f);
  p.centre = {Get<double>(f), Get<double>(f), Get<double>(f)};
  const auto groups = Get<std::int32_t>(f);
  for (std::int32_t g = 1; g <= groups && f; ++g) {
    Group gr;
    gr.name = GetText(f);
    gr.textureFile = GetText(f);
    gr.previewFile = GetText(f);
    gr.material.ambient = GetColour(f);
    gr.material.diffuse = GetColour(f);
    gr.material.emissive = GetColour(f);
    gr.material.specular = GetColour(f);
    gr.material.power = Get<float>(f);
    gr.visible = Get<std::int16_t>(f);
    // Group g lands at index g only because a new Picture already holds slot 0.
    p.groups.push_back(gr);
  }
  const auto vertices = Get<std::int32_t>(f);
  for (std::int32_t v = 1; v <= vertices && f; ++v) {
    Vertex vx;
    vx.group = Get<std::int32_t>(f);
    VertexData& d = vx.data;
    for (double* x : {&d.x, &d.y, &d.z, &d.nx, &d.ny, &d.nz, &d.tu, &d.tv}) *x = Get<double>(f);
    // The render form is not in the file and is worked out from the values just read.
    vx.render = ToRenderVertex(d);
    p.vertices.push_back(vx);
  }
  const auto triangles = Get<std::int32_t>(f);
  for (std::int32_t t = 1; t <= triangles && f; ++t) {
    Triangle tr;
    tr.group = Get<std::int32_t>(f);
    tr.visible = Get<std::int16_t>(f);
    tr.deleted = Get<std::int16_t>(f);
    tr.normal = {Get<double>(f), Get<double>(f), Get<double>(f)};
    for (std::int32_t& c : tr.corners) c = Get<std::int32_t>(f);
    p.triangles.push_back(tr);
  }
  p.name = GetText(f);
  f.read(magic, 3);
  // A failed stream stays failed, so this one test also catches a short read anywhere above.
  if (!f) return false;
  out = std::move(p);
  return true;
}

void FieldByFieldCopy(const Picture& from, Picture& to) {
  to.name = from.name;
  to.fileName = from.fileName;
  to.sceneDirty = from.sceneDirty;
  to.centre = from.centre;
  to.sharedPositionCount = from.sharedPositionCount;
  to.positionCount = from.positionCount;
  to.pointerPosition = from.pointerPosition;
  to.viewAngle = from.viewAngle;
  // Leaves just a default slot 0, and the copying starts at 1. from and to must be two different
  // pictures, since this empties the target before the source is read.
  to.triangles.assign(1, Triangle{});
  for (std::size_t t = 1; t < from.triangles.size(); ++t) {
    const Triangle& s = from.triangles[t];
    Triangle d;
    for (int k = 0; k < 3; ++k) d.corners[k] = s.corners[k];
    d.deleted = s.deleted;
    d.group = s.group;
    d.visible = s.visible;
    d.centre = s.centre;
    d.normal = s.normal;
    to.triangles.push_back(d);
  }
  to.vertices.assign(1, Vertex{});
  for (std::size_t v = 1; v < from.vertices.size(); ++v) {
    const Vertex& s = from.vertices[v];
    Vertex d;
    d.render = s.render;
    d.data = s.data;
    d.checked = s.checked;
    d.selected = s.selected;
    d.inUse = s.inUse;
    d.firstAtPosition = s.firstAtPosition;
    d.group = s.group;
    to.vertices.push_back(d);
  }
  // Unlike the two lists above, groups are copied from slot 0 on, because group 0 has members and
  // a centre too.
  to.groups.clear();
  for (const Group& s : from.groups) {
    Group d;
    d.dirty = s.dirty;
    d.name = s.name;
    d.memberCount = s.memberCount;
    d.material = s.material;
    for (std::int32_t m : s.members) d.members.push_back(m);
    d.centre = s.centre;
    d.visible = s.visible;
    d.textureLoaded = s.textureLoaded;
    d.textureFile = s.textureFile;
    d.texture = s.texture;
    d.previewFile = s.previewFile;
    to.groups.push_back(d);
  }
}

}  // namespace kel::bench
