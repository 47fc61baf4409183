/*
 * Replaces the current picture with one built from an imported mesh, after the whole mesh has
 * passed the limit check. Materials become groups first, and groupOf records which group each
 * material got; the triangles then look up their group there. Rounded corner positions go through
 * one VertexIndex, which supplies the vertex numbers for AddTriangle. Counts and member lists are
 * built last, from the finished triangle list.
 */
#include "files/import/MeshImport.h"

#include <cmath>
#include <cstdint>

#include "files/TextCodec.h"
#include "model/ModelOps.h"
#include "model/TextCase.h"
#include "model/VertexIndex.h"

namespace kel {

namespace {

// Round4 works in the 32-bit integer range of ten-thousandths.
constexpr double kLargestValue = 2147483647.0 / 10000.0;

bool Representable(double v) { return std::isfinite(v) && std::fabs(v) <= kLargestValue; }

bool Representable(const Vec3d& v) {
  return Representable(v.x) && Representable(v.y) && Representable(v.z);
}

Vec3d Scaled(const Vec3d& v, double f) { return MakeVec3d(v.x * f, v.y * f, v.z * f); }

std::string TrimBlanks(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  // Text made of blanks alone ends with a equal to b and gives an empty string.
  return s.substr(a, b - a);
}

// At most n characters of a UTF-8 text, never cutting one in two.
std::string FirstCharacters(const std::string& s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut can fall only
    // before a first byte. "Tür" with n = 2 is cut at byte 3, after the two bytes of "ü".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (count == n) return s.substr(0, i);
    ++count;
  }
  return s;
}

bool NameTaken(const Picture& p, const std::string& name) {
  for (const Group& g : p.groups)
    if (EqualsIgnoringCase(g.name, name)) return true;
  return false;
}

// The materials that need a group of their own, in the order the triangles first use them; the
// default material's triangles go to group 0 and need none.
std::vector<std::int32_t> MaterialsInUse(const ImportedMesh& mesh) {
  std::vector<std::int32_t> order;
  std::vector<bool> seen(mesh.materials.size(), false);
  for (const ImportTriangle& t : mesh.triangles) {
    // The index is used unchecked, so every triangle's material must already lie within the
    // materials list.
    const auto m = static_cast<std::size_t>(t.material);
    if (seen[m]) continue;
    seen[m] = true;
    if (!mesh.materials[m].isDefault) order.push_back(t.material);
  }
  return order;
}

}  // namespace

// The order of the checks matters: the material indices are tested before MaterialsInUse runs,
// since that indexes its list with them. The first failing check supplies the message.
std::string CheckImportLimits(const ImportedMesh& mesh, const ImportOptions& options) {
  if (mesh.triangles.empty()) return std::string("Die Datei enthält keine Dreiecke");
  if (mesh.triangles.size() > static_cast<std::size_t>(kMaxTriangles))
    return std::string("Zu viele Dreiecke: " + std::to_string(mesh.triangles.size()) +
                   " (ein 3d-Bild fasst höchstens " + std::to_string(kMaxTriangles) + ")");
  for (const ImportTriangle& t : mesh.triangles)
    if (t.material < 0 || static_cast<std::size_t>(t.material) >= mesh.materials.size())
      return std::string("Ein Dreieck nennt ein Material, das es nicht gibt");
  const std::size_t groups = MaterialsInUse(mesh).size();
  if (groups > static_cast<std::size_t>(kMaxGroups))
    return std::string("Zu viele Materialien: " + std::to_string(groups) +
                   " (ein 3d-Bild fasst höchstens " + std::to_string(kMaxGroups) + " Gruppen)");
  if (!std::isfinite(options.scale) || options.scale <= 0)
    return std::string("Der Massstab muss eine Zahl grösser als 0 sein");
  for (const ImportTriangle& t : mesh.triangles) {
    for (const ImportCorner& c : t.corners) {
      // The scaled position is tested, as that is the value later rounded: 3000 passes at scale 1
      // but fails at scale 100. A normal counts only when the file supplied it, because otherwise
      // the face normal replaces it.
      if (!Representable(Scaled(c.position, options.scale)) ||
          (c.hasNormal && !Representable(c.normal)) || !Representable(c.tu) ||
          !Representable(c.tv))
        return std::string("Koordinaten ausserhalb des Bereichs, den ein 3d-Bild fasst (höchstens "
                           "±214748 auf vier Nachkommastellen)");
    }
  }
  return {};
}

// An empty result is no error but tells BuildImportedPicture to let AddGroup choose the name.
// Length is counted in characters, after trimming and cutting.
std::string ImportedGroupName(const Picture& p, const std::string& materialName) {
  std::string name = FirstCharacters(TrimBlanks(materialName), 32);
  if (CharCount(name) < 3) return {};
  // The picture file keeps names in Windows-1252: a character it cannot hold would come back
  // as another one, so such a name gives way to an automatic one.
  if (Cp1252ToUtf8(Utf8ToCp1252(name)) != name) return {};
  if (!NameTaken(p, name)) return name;
  std::string next = NextFreeGroupName(p, name);
  // The added "[k]" can push a name of nearly 32 characters over the limit, and then the automatic
  // name is taken too.
  return CharCount(next) <= 32 ? next : std::string{};
}

ImportOutcome BuildImportedPicture(AppState& app, const ImportedMesh& mesh,
                                   const std::vector<std::string>& textureNames,
                                   const ImportOptions& options) {
  ImportOutcome out;
  out.message = CheckImportLimits(mesh, options);
  if (!out.message.empty()) return out;

  // p refers to the picture inside app, so the groups, vertices and triangles that the calls on
  // app add below are visible through p.
  Picture& p = app.picture;
  p = Picture{};
  p.groups[0] = MakeUngroupedGroup(app.view.defaultMaterial());
  p.name = options.pictureName.empty() ? std::string(kUntitled) : options.pictureName;

  // Materials not visited by the loop below, such as the default one, keep 0 and so lead to the
  // ungrouped group.
  std::vector<std::int32_t> groupOf(mesh.materials.size(), 0);
  for (std::int32_t m : MaterialsInUse(mesh)) {
    const ImportMaterial& source = mesh.materials[static_cast<std::size_t>(m)];
    std::string name = ImportedGroupName(p, source.name);
    // The template starts empty for each material, so that no setting of the previous one carries
    // over.
    app.groupTemplate = Group{};
    app.groupTemplate.material = source.material;
    // textureNames needs an entry for every material in use, at the same index; at() throws when
    // the list is too short.
    app.groupTemplate.textureFile = textureNames.at(static_cast<std::size_t>(m));
    app.groupTemplate.visible = kSet;
    app.groupTemplate.dirty = kSet;
    const std::int32_t g = name.empty() ? AddGroup(app) : AddGroup(app, name);
    if (g == kGroupLimitReached) {
      out.message = "Zu viele Materialien (ein 3d-Bild fasst höchstens 512 Gruppen)";
      return out;
    }
    if (name.empty()) {
      // An automatic name: AddGroup gave the default material, the mesh's own is wanted.
      p.groups[g].material = source.material;
      p.groups[g].textureFile = app.groupTemplate.textureFile;
    }
    groupOf[static_cast<std::size_t>(m)] = g;
  }
  // Cleared so that the last material doesn't linger in the template after the import.
  app.groupTemplate = Group{};

  VertexIndex index(p, mesh.triangles.size() * 3);
  // Triangles and vertices are numbered from 1, so the extra place is for the unused entry 0.
  // Three vertices per triangle is the largest number needed, when no corner is shared.
  p.triangles.reserve(mesh.triangles.size() + 1);
  p.vertices.reserve(mesh.triangles.size() * 3 + 1);
  for (const ImportTriangle& t : mesh.triangles) {
    const std::int32_t group = groupOf[static_cast<std::size_t>(t.material)];
    Vec3d pos[3];
    for (int k = 0; k < 3; ++k) {
      // Scaling comes before rounding to keep small detail: 0.00004 at scale 1000 becomes 0.04,
      // while rounding first would give 0.
      const Vec3d s = Scaled(t.corners[k].position, options.scale);
      pos[k] = MakeVec3d(Round4(s.x), Round4(s.y), Round4(s.z));
    }
    // Taken from the rounded positions, so the normal fits the triangle as it is stored. It serves
    // both as the triangle's own normal and for corners without one.
    const Vec3d face = FaceNormal(pos[0], pos[1], pos[2]);
    std::int32_t corner[3];
    for (int k = 0; k < 3; ++k) {
      const ImportCorner& c = t.corners[k];
      const Vec3d n = c.hasNormal ? c.normal : face;
      double x = pos[k].x, y = pos[k].y, z = pos[k].z;
      double nx = n.x, ny = n.y, nz = n.z, tu = c.tu, tv = c.tv;
      // The group is part of the search, so corners are matched within the group of their
      // triangle.
      corner[k] = index.FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
    }
    AddTriangle(app, corner[0], corner[1], corner[2], face.x, face.y, face.z, group);
  }
  Recount(p);
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  out.ok = true;
  return out;
}

}  // namespace kel
