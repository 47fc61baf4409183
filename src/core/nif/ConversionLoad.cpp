/*
 * Turns the bytes of a picture file into the converter's picture. A chosen list entry is resolved
 * below the picture folder, the file is read whole, and the bytes are parsed field by field into a
 * local picture. That local picture is then recounted and given its member lists, and it replaces
 * the one in the state together with fresh marks as the last step. Each stage that fails returns
 * its own step number, so the caller can report how far the reading got while the old picture
 * stays in use.
 */
#include "nif/ConversionLoad.h"

#include <algorithm>
#include <cctype>

#include "files/BinaryIo.h"
#include "model/Geometry.h"
#include "model/ModelOps.h"

namespace kel::nif {

namespace {

// The smallest possible sizes of one record in bytes, used to test a count against the bytes left.
// A group needs at least 12 + 64 + 4 + 2 = 82, a vertex takes 4 + 64 = 68 and a triangle 4 + 4 +
// 24 + 12 = 44. They must follow any change to the fields read in Parse.
constexpr std::size_t kGroupRecordMin = 3 * 4 + 16 * 4 + 4 + 2;  // three empty texts
constexpr std::size_t kVertexRecord = 4 + 8 * 8;
constexpr std::size_t kTriangleRecord = 4 + 2 + 2 + 3 * 8 + 3 * 4;

bool ReadMagic(BinaryReader& r) {
  return r.Bytes(3) == "Vx3" && r.ok();
}

ColourValue ReadColour(BinaryReader& r) {
  ColourValue c;
  c.r = r.F32();
  c.g = r.F32();
  c.b = r.F32();
  c.a = r.F32();
  return c;
}

// The empty picture the reading starts from: group 0 only.
Picture StartPicture() {
  Picture p;
  p.groups[0] = Group{};
  p.groups[0].name = kUngrouped;
  p.groups[0].memberCount = 0;
  p.groups[0].textureFile = kNoFile;
  p.groups[0].previewFile = kNoFile;
  p.groups[0].visible = kSet;
  return p;
}

// Reads the fields strictly in file order and returns 0 or the number of the step that failed. On
// failure p is left half filled, so the caller has to throw it away.
std::int32_t Parse(BinaryReader& r, Picture& p) {
  if (!ReadMagic(r)) return 6;

  p.pointerPosition.x = r.F64();
  p.pointerPosition.y = r.F64();
  p.pointerPosition.z = r.F64();
  p.viewAngle = r.I16();
  p.centre.x = r.F64();
  p.centre.y = r.F64();
  p.centre.z = r.F64();
  const std::int32_t g = r.I32();
  if (!r.ok()) return 8;

  // A count the rest of the file cannot hold is refused before anything is allocated.
  if (g < 0 || !r.CanHold(g, kGroupRecordMin)) return 9;
  // Slot 0 keeps the ungrouped entry from StartPicture and the file's records fill 1 to g. The
  // cast comes before the addition so that the largest count cannot overflow.
  p.groups.resize(static_cast<std::size_t>(g) + 1);
  for (std::int32_t i = 1; i <= g; ++i) {
    Group& gr = p.groups[static_cast<std::size_t>(i)];
    gr.name = r.Text();
    gr.textureFile = r.Text();
    gr.previewFile = r.Text();
    if (!r.ok()) return 10;
    gr.material.ambient = ReadColour(r);
    gr.material.diffuse = ReadColour(r);
    gr.material.emissive = ReadColour(r);
    gr.material.specular = ReadColour(r);
    gr.material.power = r.F32();
    gr.visible = r.I16();
    if (!r.ok()) return 11;
  }

  const std::int32_t v = r.I32();
  if (!r.ok() || v < 0) return 12;
  if (!r.CanHold(v, kVertexRecord)) return 13;
  p.vertices.resize(static_cast<std::size_t>(v) + 1);
  for (std::int32_t i = 1; i <= v; ++i) {
    Vertex& vx = p.vertices[static_cast<std::size_t>(i)];
    vx.group = r.I32();
    VertexData& d = vx.data;
    d.x = r.F64();
    d.y = r.F64();
    d.z = r.F64();
    d.nx = r.F64();
    d.ny = r.F64();
    d.nz = r.F64();
    d.tu = r.F64();
    d.tv = r.F64();
    if (!r.ok()) return 14;
    // The render form is derived from the data just read and is not stored in the file, nor are
    // the two marks cleared below.
    vx.render = ToRenderVertex(d);
    vx.checked = kClear;
    vx.selected = kClear;
  }

  const std::int32_t t = r.I32();
  if (!r.ok() || t < 0) return 15;
  if (!r.CanHold(t, kTriangleRecord)) return 16;
  p.triangles.resize(static_cast<std::size_t>(t) + 1);
  for (std::int32_t i = 1; i <= t; ++i) {
    Triangle& tr = p.triangles[static_cast<std::size_t>(i)];
    tr.group = r.I32();
    tr.visible = r.I16();
    tr.deleted = r.I16();
    tr.normal.x = r.F64();
    tr.normal.y = r.F64();
    tr.normal.z = r.F64();
    for (auto& c : tr.corners) c = r.I32();
    if (!r.ok()) return 16;
    // Corners and groups outside the picture would make every later step read beyond the
    // arrays; such a file is refused like a short one.
    for (auto c : tr.corners)
      if (c < 1 || c > v) return 17;
    // Group 0 is allowed here because it stands for ungrouped triangles, whereas corner numbers
    // start at 1.
    if (tr.group < 0 || tr.group > g) return 17;
  }

  p.name = r.Text();
  if (!r.ok()) return 18;
  if (p.name.empty()) p.name = kUntitled;
  // The same three characters must close the file, which catches a layout that slipped out of step
  // although all reads succeeded.
  if (!ReadMagic(r)) return 18;
  return 0;
}

}  // namespace

std::filesystem::path PictureFolder(const ConverterState& s) {
  return s.programFolder / "VexoBilder";
}
std::filesystem::path MeshFolder(const ConverterState& s) {
  return s.programFolder / "MW-Meshes";
}

std::int32_t LoadForConversion(ConverterState& s, const std::string& fileName) {
  // The entry names a file of the picture folder itself, never a path leading elsewhere.
  const std::filesystem::path name(fileName);
  if (fileName.empty() || name.has_parent_path() || fileName == "." || fileName == "..") return 5;
  return LoadForConversionFrom(s, PictureFolder(s) / name);
}

std::int32_t LoadForConversionFrom(ConverterState& s, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return 5;
  return LoadForConversionBytes(s, bytes);
}

std::int32_t LoadForConversionBytes(ConverterState& s, std::span<const std::uint8_t> bytes) {
  BinaryReader r(bytes);
  Picture p = StartPicture();
  if (const std::int32_t code = Parse(r, p); code != 0) return code;

  for (Group& gr : p.groups)
    if (gr.textureFile.empty()) gr.textureFile = kNoFile;

  // Derived data is computed on a copy first, so that a failure leaves the old picture.
  try {
    Recount(p);
  } catch (const RoundingOverflow&) {
    return 25;
  }
  // The converter's group centres come from GroupBounds, not from the member lists.
  std::vector<Vec3d> centres;
  for (const Group& gr : p.groups) centres.push_back(gr.centre);
  try {
    BuildAllGroupMembers(p);
  } catch (const RoundingOverflow&) {
    return 26;
  }
  // Puts back the centres noted before the member lists were built. A group without in-use
  // vertices keeps this value, since GroupBounds does not touch its centre.
  for (std::size_t g = 0; g < p.groups.size(); ++g) p.groups[g].centre = centres[g];

  // Nothing above has changed the state. Picture and marks must change together because both are
  // indexed by group number; the new marks also drop the collision ticks and radii of the previous
  // picture.
  s.picture = std::move(p);
  s.marks.assign(static_cast<std::size_t>(s.picture.groupCount()) + 1, GroupMarks{});
  return 0;
}

std::vector<std::string> ListPictureFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error code forms do not throw for a file system error: an unreadable folder gives no
  // names, and an error on the way ends the loop with the names found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // A separate error code, so that an entry whose type cannot be determined is skipped without
    // ending the listing.
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".vx3") names.push_back(it->path().filename().string());
  }
  auto lower = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
  };
  // Names that differ only in letter case fall back to a plain comparison, which keeps their order
  // fixed: "A.vx3" comes before "a.vx3".
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

}  // namespace kel::nif
