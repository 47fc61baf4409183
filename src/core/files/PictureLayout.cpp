// Writing and parsing the byte layout of a picture file. The reader trusts nothing: every count
// is checked against what the rest of the file can hold before anything is allocated, and every
// index is checked against the records it refers to, so a damaged file is refused with the step
// code of the part that is wrong and never reaches the program as a broken picture.

#include "files/PictureLayout.h"

#include <cmath>

#include "files/BinaryIo.h"
#include "files/FileProblem.h"
#include "files/PictureFile.h"
#include "files/TextCodec.h"

namespace kel {
namespace {

void WriteColour(BinaryWriter& w, const ColourValue& c) {
  w.F32(c.r);
  w.F32(c.g);
  w.F32(c.b);
  w.F32(c.a);
}

ColourValue ReadColour(BinaryReader& r) {
  ColourValue c;
  c.r = r.F32();
  c.g = r.F32();
  c.b = r.F32();
  c.a = r.F32();
  return c;
}

void WriteVec(BinaryWriter& w, const Vec3d& v) {
  w.F64(v.x);
  w.F64(v.y);
  w.F64(v.z);
}

Vec3d ReadVec(BinaryReader& r) {
  Vec3d v;
  v.x = r.F64();
  v.y = r.F64();
  v.z = r.F64();
  return v;
}

std::size_t TextSize(std::string_view utf8) {
  return 4 + CharCount(utf8);
}

// Step codes of the reader.
constexpr std::int32_t kTooManyTriangles = kPictureTooManyTriangles;
constexpr std::int32_t kBadMagic = 6, kBadHeader = 8, kBadGroupCount = 9, kBadGroup = 10,
                       kBadVertexCountRead = 12, kBadVertexCount = 13, kBadVertex = 14,
                       kBadTriangleCountRead = 15, kBadTriangleCount = 16, kBadTriangle = 17,
                       kBadTail = 18;

}  // namespace

PictureBytes LayOutPicture(const Picture& p, std::string_view name) {
  const std::int32_t groupCount = p.groupCount();
  std::size_t size = 3 + 24 + 2 + 24 + 4 + 4 + 4 + TextSize(name) + 3;
  for (std::int32_t g = 1; g <= groupCount; ++g) {
    const Group& gr = p.groups[g];
    size += TextSize(gr.name) + TextSize(gr.textureFile) + TextSize(gr.previewFile) + 17 * 4 + 2;
  }
  size += kVertexRecordSize * static_cast<std::size_t>(p.vertexCount());
  size += kTriangleRecordSize * static_cast<std::size_t>(p.triangleCount());

  PictureBytes out;
  BinaryWriter w;
  w.Reserve(size);
  w.Bytes(kPictureMagic);
  out.end[kSectionMagic] = w.size();

  WriteVec(w, p.pointerPosition);
  w.I16(p.viewAngle);
  WriteVec(w, p.centre);
  w.I32(groupCount);
  out.end[kSectionHeader] = w.size();

  // Group 0 is never stored; the file lists the colours ambient, diffuse, emissive, specular.
  for (std::int32_t g = 1; g <= groupCount; ++g) {
    const Group& gr = p.groups[g];
    w.Text(gr.name);
    w.Text(gr.textureFile);
    w.Text(gr.previewFile);
    WriteColour(w, gr.material.ambient);
    WriteColour(w, gr.material.diffuse);
    WriteColour(w, gr.material.emissive);
    WriteColour(w, gr.material.specular);
    w.F32(gr.material.power);
    w.I16(gr.visible);
  }
  out.end[kSectionGroups] = w.size();

  // The two large arrays are encoded record by record in place.
  w.I32(p.vertexCount());
  std::uint8_t* at = w.Grow(kVertexRecordSize * static_cast<std::size_t>(p.vertexCount()));
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const Vertex& vx = p.vertices[v];
    const VertexData& d = vx.data;
    at = StoreI32(at, vx.group);
    for (double value : {d.x, d.y, d.z, d.nx, d.ny, d.nz, d.tu, d.tv}) at = StoreF64(at, value);
  }
  out.end[kSectionVertices] = w.size();

  w.I32(p.triangleCount());
  at = w.Grow(kTriangleRecordSize * static_cast<std::size_t>(p.triangleCount()));
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tr = p.triangles[t];
    at = StoreI32(at, tr.group);
    at = StoreI16(at, tr.visible);
    at = StoreI16(at, tr.deleted);
    for (double value : {tr.normal.x, tr.normal.y, tr.normal.z}) at = StoreF64(at, value);
    for (std::int32_t c : tr.corners) at = StoreI32(at, c);
  }
  out.end[kSectionTriangles] = w.size();

  w.Text(name);
  w.Bytes(kPictureMagic);
  out.end[kSectionTail] = w.size();
  out.bytes = std::move(w.data());
  return out;
}

std::vector<std::uint8_t> SerializePicture(const Picture& p) {
  return LayOutPicture(p, p.name).bytes;
}

std::int32_t ParsePicture(std::span<const std::uint8_t> bytes, const Material& defaultMaterial,
                          Picture& out) {
  BinaryReader r(bytes);
  Picture p;
  p.groups[0] = MakeUngroupedGroup(defaultMaterial);

  if (r.Bytes(3) != kPictureMagic || !r.ok()) return kBadMagic;

  p.pointerPosition = ReadVec(r);
  p.viewAngle = r.I16();
  p.centre = ReadVec(r);
  const std::int32_t groupCount = r.I32();
  if (!r.ok()) return kBadHeader;

  if (!r.CanHold(groupCount, kSmallestGroupRecord)) return kBadGroupCount;
  p.groups.resize(static_cast<std::size_t>(groupCount) + 1);
  for (std::int32_t g = 1; g <= groupCount; ++g) {
    Group& gr = p.groups[g];
    gr.dirty = kSet;
    gr.name = r.Text();
    gr.textureFile = r.Text();
    gr.previewFile = r.Text();
    gr.material.ambient = ReadColour(r);
    gr.material.diffuse = ReadColour(r);
    gr.material.emissive = ReadColour(r);
    gr.material.specular = ReadColour(r);
    gr.material.power = r.F32();
    gr.visible = r.I16();
    if (!r.ok()) return kBadGroup;
  }

  const std::int32_t vertexCount = r.I32();
  if (!r.ok()) return kBadVertexCountRead;
  if (!r.CanHold(vertexCount, kVertexRecordSize)) return kBadVertexCount;
  // Records are built once each (no cleared array to overwrite): the arrays are large.
  p.vertices.reserve(static_cast<std::size_t>(vertexCount) + 1);
  const std::uint8_t* at = r.Take(kVertexRecordSize * static_cast<std::size_t>(vertexCount));
  if (at == nullptr) return kBadVertex;
  // Every index must name an existing record, deleted triangles included: the rest of the
  // program relies on it and would read outside the arrays otherwise. The indices are checked
  // as the records are read; a wrong one is reported once the triangles are read too.
  bool indicesFit = true;
  for (std::int32_t v = 1; v <= vertexCount; ++v, at += kVertexRecordSize) {
    Vertex vx;
    vx.group = LittleI32(at);
    indicesFit &= vx.group >= 0 && vx.group <= groupCount;
    vx.data = {LittleF64(at + 4),  LittleF64(at + 12), LittleF64(at + 20), LittleF64(at + 28),
               LittleF64(at + 36), LittleF64(at + 44), LittleF64(at + 52), LittleF64(at + 60)};
    // A position that is no number could neither be rounded nor written into an export.
    if (std::isnan(vx.data.x) || std::isnan(vx.data.y) || std::isnan(vx.data.z)) return kBadVertex;
    vx.render = ToRenderVertex(vx.data);
    p.vertices.push_back(vx);
  }

  const std::int32_t triangleCount = r.I32();
  if (!r.ok()) return kBadTriangleCountRead;
  if (!r.CanHold(triangleCount, kTriangleRecordSize)) return kBadTriangleCount;
  // More triangles than the program can hold would be cut off by the next operation.
  if (triangleCount > kMaxTriangles) {
    NoteFileProblem(FileProblem::kTooManyTriangles);
    return kTooManyTriangles;
  }
  p.triangles.reserve(static_cast<std::size_t>(triangleCount) + 1);
  at = r.Take(kTriangleRecordSize * static_cast<std::size_t>(triangleCount));
  if (at == nullptr) return kBadTriangle;
  for (std::int32_t t = 1; t <= triangleCount; ++t, at += kTriangleRecordSize) {
    Triangle& tr = p.triangles.emplace_back();
    tr.group = LittleI32(at);
    tr.visible = LittleI16(at + 4);
    tr.deleted = LittleI16(at + 6);
    tr.normal = {LittleF64(at + 8), LittleF64(at + 16), LittleF64(at + 24)};
    tr.corners[0] = LittleI32(at + 32);
    tr.corners[1] = LittleI32(at + 36);
    tr.corners[2] = LittleI32(at + 40);
    indicesFit &= tr.group >= 0 && tr.group <= groupCount;
    for (std::int32_t c : tr.corners) indicesFit &= c >= 1 && c <= vertexCount;
  }
  if (!r.ok() || !indicesFit) return kBadTriangle;

  p.name = r.Text();
  if (p.name.empty()) p.name = kUntitled;
  if (r.Bytes(3) != kPictureMagic || !r.ok()) return kBadTail;

  out = std::move(p);
  return 0;
}

}  // namespace kel
