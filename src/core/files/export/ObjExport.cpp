/*
 * Turns the picture into a mesh text and a material text and puts both on disk as a pair.
 * ExportObj looks for existing files, compacts the picture, numbers its distinct values and hands
 * the result to WriteObjFiles; ObjFileTextsOf builds the same two texts in memory. Both ways use
 * MtlText and AddObj over one list of groups, whose order gives the names that link the files. The
 * value lists are indexed by vertex, so the picture must not change between BuildObjLists and the
 * end of the writing.
 */
#include "files/export/ObjExport.h"

#include <ctime>
#include <exception>
#include <string_view>

#include "files/FileTests.h"
#include "files/export/ExportFile.h"
#include "files/export/ExportNumbers.h"
#include "files/export/ObjLists.h"
#include "files/export/TextBlocks.h"
#include "files/export/TextLineBuilder.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// Pads to at least three digits: 7 gives "Gruppe007", 42 gives "Gruppe042", and 1000 stays
// "Gruppe1000". Both files take their names from here, so each usemtl finds its newmtl.
std::string Numbered(std::string_view word, std::int32_t k) {
  std::string s(word);
  if (k < 100) s.push_back('0');
  if (k < 10) s.push_back('0');
  AppendInteger(s, k);
  return s;
}

// The material and the faces ask this same test, so a group has texture numbers in its faces
// exactly when it has a map_Kd line.
bool IsTextured(const Group& g) {
  return !g.textureFile.empty() && g.textureFile != kNoFile;
}

// Group 0 counts too, so the loop runs from 0 through groupCount. The place in this list, not the
// picture's group number, becomes the exported number: if only groups 0 and 4 have members, they
// are written as 001 and 002.
std::vector<std::int32_t> ExportedGroups(const Picture& p) {
  std::vector<std::int32_t> groups;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    if (p.groups[g].memberCount > 0) groups.push_back(g);
  }
  return groups;
}

std::string MtlText(const Picture& p, const std::vector<std::int32_t>& groups,
                    std::string_view created) {
  TextLineBuilder t(groups.size() * 200 + 100);
  t << "# Created " << created;
  t.End(kSet);
  std::int32_t k = 0;
  for (std::int32_t g : groups) {
    const Group& group = p.groups[g];
    const Material& m = group.material;
    t.End(kClear);
    // Counted up before use, as in AddObj, so the first listed group is Material001 in both files.
    t << "newmtl " << Numbered("Material", ++k);
    t.End(kSet);
    t << "Ns 0";
    t.End(kClear);
    t << "Ka ";
    t.Num(m.ambient.r) << " ";
    t.Num(m.ambient.g) << " ";
    t.Num(m.ambient.b);
    t.End(kClear);
    t << "Kd ";
    t.Num(m.diffuse.r) << " ";
    t.Num(m.diffuse.g) << " ";
    t.Num(m.diffuse.b);
    t.End(kClear);
    t << "Ks ";
    t.Num(m.specular.r) << " ";
    t.Num(m.specular.g) << " ";
    t.Num(m.specular.b);
    t.End(kClear);
    t << "d 1.000000";
    t.End(kClear);
    if (IsTextured(group)) {
      // A file name is written as it is: turning a comma in it into a point would name another
      // file.
      t << "map_Kd " << group.textureFile;
      t.End(kSet);
    }
  }
  t.End(kClear);
  t << "# End";
  t.End(kSet);
  return t.Take();
}

// The .obj file in blocks: the head, the positions, texture pairs and normals, the faces of
// each group.
void AddObj(TextBlocks& blocks, const Picture& p, const ObjLists& lists,
            const std::vector<std::int32_t>& groups, std::string_view baseName,
            std::string_view created) {
  // The block keeps references to the picture, the lists and the groups, and mere views of the two
  // texts, so all of these must outlive the running of the blocks.
  blocks.Add(512, [&p, &lists, &groups, baseName, created](TextLineBuilder& t) {
    t << "# Mesh " << p.name;
    t.End(kSet);
    t << "# Created " << created;
    t.End(kSet);
    t << "# Vertices: ";
    t.Int(static_cast<std::int64_t>(lists.positions.size()));
    t.End(kSet);
    t << "# Texels: ";
    t.Int(static_cast<std::int64_t>(lists.texels.size()));
    t.End(kSet);
    t << "# Normals: ";
    t.Int(static_cast<std::int64_t>(lists.normals.size()));
    t.End(kSet);
    t << "# Groups: ";
    t.Int(static_cast<std::int64_t>(groups.size()));
    t.End(kSet);
    t.End(kClear);
    t << "mtllib " << baseName << ".mtl";
    t.End(kSet);
    t.End(kClear);
  });

  // The value lines hold numbers and blanks only, which the line rules leave as they are.
  // The file's up axis is y where the picture's is z: y and z change places.
  AddLines(blocks, lists.positions.size(), 31, [&lists](TextLineBuilder& t, std::size_t i) {
    const auto& v = lists.positions[i];
    // WriteFixed6 checks no bounds, so the room covers three numbers of the greatest width plus
    // the "v" and three blanks. The position (1, 2, 3) gives "v 1.000000 3.000000 2.000000".
    t.PlainLine(3 * kMaxNumberChars + 4, [&](char* q) {
      *q++ = 'v';
      *q++ = ' ';
      q = WriteFixed6(q, v[0]);
      *q++ = ' ';
      q = WriteFixed6(q, v[2]);
      *q++ = ' ';
      return WriteFixed6(q, v[1]);
    });
  });
  // Both texture axes run the other way in the file.
  AddLines(blocks, lists.texels.size(), 24, [&lists](TextLineBuilder& t, std::size_t i) {
    const auto& v = lists.texels[i];
    t.PlainLine(2 * kMaxNumberChars + 4, [&](char* q) {
      *q++ = 'v';
      *q++ = 't';
      *q++ = ' ';
      // The pair (0.25, 0) gives "vt 0.750000 1.000000".
      q = WriteFixed6(q, 1 - v[0]);
      *q++ = ' ';
      return WriteFixed6(q, 1 - v[1]);
    });
  });
  AddLines(blocks, lists.normals.size(), 33, [&lists](TextLineBuilder& t, std::size_t i) {
    const auto& v = lists.normals[i];
    t.PlainLine(3 * kMaxNumberChars + 5, [&](char* q) {
      *q++ = 'v';
      *q++ = 'n';
      *q++ = ' ';
      // Normals change axes just as positions do; otherwise they would point away from the
      // surfaces they belong to.
      q = WriteFixed6(q, v[0]);
      *q++ = ' ';
      q = WriteFixed6(q, v[2]);
      *q++ = ' ';
      return WriteFixed6(q, v[1]);
    });
  });

  // The widest numbers in the face lines, for their sizes.
  const auto digits = [](std::size_t n) { return DigitCount(static_cast<std::uint32_t>(n)); };
  const std::size_t cornerDigits = digits(lists.positions.size()) + digits(lists.normals.size());
  const std::size_t texelDigits = digits(lists.texels.size());
  std::int32_t k = 0;
  for (std::int32_t g : groups) {
    const Group& group = p.groups[g];
    const bool textured = IsTextured(group);
    // With 1000 positions, 500 normals and 200 texture pairs the widths are 4, 3 and 3, so a
    // textured face is given 3 + 3 * (3 + 7 + 3) = 42 bytes. The inner 3 stands for a corner's
    // blank and two slashes.
    const std::size_t faceBytes = 3 + 3 * (3 + cornerDigits + (textured ? texelDigits : 0));
    ++k;
    // k is captured by value because the loop goes on counting; a reference would show a later
    // group's number.
    blocks.Add(96, [k](TextLineBuilder& t) {
      t.End(kClear);
      t << "g " << Numbered("Gruppe", k);
      t.End(kSet);
      t << "usemtl " << Numbered("Material", k);
      t.End(kSet);
      t.End(kClear);
    });
    // Face lines hold numbers, blanks and slashes only.
    AddLines(blocks, static_cast<std::size_t>(std::max(group.memberCount, 0)), faceBytes,
             [&p, &lists, &group, textured](TextLineBuilder& t, std::size_t m) {
               const Triangle& tri = p.triangles[group.members[m]];
               t.PlainLine(9 * kMaxNumberChars + 16, [&](char* q) {
                 *q++ = 'f';
                 // Corners 1, 3, 2: exchanging y and z mirrors the mesh, so the winding turns
                 // round too.
                 for (int c : {0, 2, 1}) {
                   // A corner holds a vertex index of the picture; the lists turn it into the
                   // separate 1-based numbers of its position, texture pair and normal.
                   const std::int32_t v = tri.corners[c];
                   *q++ = ' ';
                   q = WriteInteger(q, lists.position[v]);
                   *q++ = '/';
                   // Without a texture both slashes stay and nothing stands between them, as in "f
                   // 1//1 3//2 2//1".
                   if (textured) q = WriteInteger(q, lists.texel[v]);
                   *q++ = '/';
                   q = WriteInteger(q, lists.normal[v]);
                 }
                 return q;
               });
             });
  }
  blocks.Add(16, [](TextLineBuilder& t) {
    t.End(kClear);
    t << "# End";
    t.End(kSet);
  });
}

}  // namespace

ObjFileTexts ObjFileTextsOf(const Picture& p, const ObjLists& lists, std::string_view baseName,
                            std::string_view created) {
  const std::vector<std::int32_t> groups = ExportedGroups(p);
  TextBlocks obj;
  AddObj(obj, p, lists, groups, baseName, created);
  return {obj.Text(), MtlText(p, groups, created)};
}

namespace {

// Step 5 shows "Fehler beim Speichern! #5" and returns 5, so callers can report and return in one
// statement.
std::int32_t Failed(AppState& app, std::int32_t step) {
  std::string text = "Fehler beim Speichern! #";
  AppendInteger(text, step);
  SetStatus(app, text);
  return step;
}

}  // namespace

std::string DateTimeText(std::chrono::system_clock::time_point t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  // Fills the caller's own tm, where localtime would use a shared static one.
  localtime_r(&secs, &tm);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &tm);
  return std::string(buf, n);
}

bool WriteObjFiles(const Picture& p, const ObjLists& lists, const std::filesystem::path& folder,
                   std::string_view baseName, std::string_view created) {
  const std::vector<std::int32_t> groups = ExportedGroups(p);
  // Both files are written in full before either replaces anything, and they go into place as
  // a pair: a failure leaves the old .obj and .mtl as they were.
  const std::string base(baseName);
  ReplacingFile mtl(folder / (base + ".mtl"));
  ReplacingFile obj(folder / (base + ".obj"));
  // Any return before the commit leaves both targets untouched, even when the material text is
  // already written.
  if (!mtl.ok() || !obj.ok() || !mtl.Write(MtlText(p, groups, created))) return false;
  TextBlocks blocks;
  AddObj(blocks, p, lists, groups, baseName, created);
  // WriteTo runs while p, lists and groups are still alive, which the blocks' references need.
  return blocks.WriteTo(obj) && CommitTogether(mtl.file(), obj.file());
}

std::int32_t ExportObj(AppState& app, Flag overwrite) {
  return ExportObj(app, overwrite, ObjMeshFolder(app));
}

std::int32_t ExportObj(AppState& app, Flag overwrite, const std::filesystem::path& folder,
                       const ExportClock& clock) {
  std::int32_t step = 1;
  try {
    Picture& p = app.picture;
    // The fallback name serves the file names and the mtllib line; the "# Mesh" line still shows
    // the picture's own name.
    const std::string baseName = IsValidPictureName(p.name) == 0 ? p.name : kUntitled;
    const std::filesystem::path objPath = folder / (baseName + ".obj");
    const std::filesystem::path mtlPath = folder / (baseName + ".mtl");

    step = 2;
    // Asked before the compaction, so an export refused because of an existing file leaves the
    // picture unchanged.
    if (!IsSet(overwrite)) {
      if (IsSet(FileHasContent(objPath))) return kObjFileExists;
      if (IsSet(FileHasContent(mtlPath))) return kMtlFileExists;
    }

    step = 3;
    RemoveDeleted(app, kSet);
    // Tested after the compaction, since a picture whose triangles are all deleted becomes empty
    // only there.
    if (p.vertexCount() == 0 || p.triangleCount() == 0) return kObjNothingLeft;

    step = 4;
    // Taken once, so both files carry the same time. An empty clock must not be called, as
    // std::function would throw.
    const std::string created = DateTimeText(clock ? clock() : std::chrono::system_clock::now());
    // Has to follow RemoveDeleted: the lists are indexed by the vertex numbers of the compacted
    // picture.
    const ObjLists lists = BuildObjLists(p);

    step = 5;
    if (!WriteObjFiles(p, lists, folder, baseName, created)) return Failed(app, step);
    SetStatus(app, baseName + ".obj + .mtl gespeichert");
    return kObjWritten;
  } catch (const std::exception&) {
    // step still holds the number of the stage that threw.
    return Failed(app, step);
  }
}

}  // namespace kel
