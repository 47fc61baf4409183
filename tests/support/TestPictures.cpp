/*
 * Generates pictures from a seed or a triangle count and finds the first difference between two
 * pictures. The generators feed corners through a Builder, which numbers vertices with maps, and
 * then call Recount and BuildAllGroupMembers to fill in the derived fields. Irregular states are
 * added after that step, because a recount would undo some of them. The comparison treats two NaN
 * values as equal and returns an empty string when nothing differs.
 */
#include "TestPictures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <tuple>
#include <utility>

#include "model/ModelOps.h"

namespace kel::test {

namespace {

// Adds vertices as the find-or-add rule does while every vertex is in use: one record per
// group, position, normal and texture pair, firstAtPosition the lowest record at the position.
// Kept apart from the model operations so that the pictures do not depend on the code they test.
class Builder {
 public:
  // The maps start empty, so vertices already in the picture or pushed past the Builder are
  // unknown to it.
  explicit Builder(Picture& p) : p_(p) {}

  // Returns the existing number when group and all eight values match, otherwise appends. Keys
  // compare by value, so 0.0 and -0.0 find the same record.
  std::int32_t Vertex(std::int32_t group, const VertexData& d) {
    const auto key =
        std::make_tuple(group, std::array<double, 8>{d.x, d.y, d.z, d.nx, d.ny, d.nz, d.tu, d.tv});
    if (auto it = records_.find(key); it != records_.end()) return it->second;
    kel::Vertex v;
    v.data = d;
    v.render = ToRenderVertex(d);
    v.inUse = kSet;
    v.group = group;
    const std::int32_t index = p_.vertexCount() + 1;
    const auto pos = std::array<double, 3>{d.x, d.y, d.z};
    // emplace leaves an existing entry alone, so the map keeps the first number at a position. If
    // that was 4, a later record 9 with another normal gets firstAtPosition 4.
    auto [first, added] = firsts_.emplace(pos, index);
    v.firstAtPosition = first->second;
    p_.vertices.push_back(v);
    records_.emplace(key, index);
    return index;
  }

  // Appends without looking for repeats. The returned number lets the caller mark the triangle as
  // deleted.
  std::int32_t Triangle(std::int32_t a, std::int32_t b, std::int32_t c, const Vec3d& normal,
                        std::int32_t group) {
    kel::Triangle t;
    t.corners[0] = a;
    t.corners[1] = b;
    t.corners[2] = c;
    t.group = group;
    t.normal = normal;
    p_.triangles.push_back(t);
    return p_.triangleCount();
  }

 private:
  Picture& p_;
  std::map<std::tuple<std::int32_t, std::array<double, 8>>, std::int32_t> records_;
  std::map<std::array<double, 3>, std::int32_t> firsts_;
};

// Rounded in the same way as RefFindOrAddVertex rounds what it stores, so vertices and triangle
// carry the same normal.
Vec3d RoundedFaceNormal(const Vec3d& a, const Vec3d& b, const Vec3d& c) {
  const Vec3d n = FaceNormal(a, b, c);
  return {Round4(n.x), Round4(n.y), Round4(n.z)};
}

// Pads to three digits, as in Gruppe007. Larger numbers simply grow longer, and the buffer holds
// any 32-bit value.
std::string AutoGroupName(std::int32_t g) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "Gruppe%03d", static_cast<int>(g));
  return buf;
}

Group MakeGroup(const std::string& name, const Material& m, const std::string& texture) {
  Group g;
  g.name = name;
  g.material = m;
  g.textureFile = texture;
  return g;
}

void SetRender(kel::Vertex& v) {
  v.render = ToRenderVertex(v.data);
}

}  // namespace

Picture MakeRandomPicture(std::uint32_t seed, std::int32_t triangles) {
  RandomPictureSpec spec;
  spec.seed = seed;
  spec.triangles = triangles;
  return MakeRandomPicture(spec);
}

// The same spec gives the same sequence of draws, since the generator's raw output is reduced by a
// plain remainder and no library distribution is used. Adding, removing or reordering a draw
// changes everything generated after it.
Picture MakeRandomPicture(const RandomPictureSpec& spec) {
  std::mt19937 rng(spec.seed);
  // Gives 0 to n - 1, so n must be at least 1.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
  auto chance = [&](int percent) { return pick(100) < percent; };

  const auto materials = DefaultDisplayMaterials();
  Picture p;
  p.name = "Zufallsbild";
  p.fileName = "Zufallsbild";
  p.groups[0] = MakeUngroupedGroup(materials[0]);
  static const char* const kTextures[] = {"(keine)", "Holz.bmp", "Stein.jpg"};
  for (std::int32_t g = 1; g <= spec.groups; ++g)
    p.groups.push_back(
        MakeGroup(AutoGroupName(g), materials[g % kDisplayMaterialCount], kTextures[g % 3]));

  const int steps = spec.gridSteps < 1 ? 1 : spec.gridSteps;
  // Coordinates are multiples of 0.25 around zero: 2 steps give -0.5 to 0.5. Quarters are exact in
  // binary, and so small a grid makes corners meet often, which exercises the shared positions.
  auto coord = [&] { return (pick(2 * steps + 1) - steps) * 0.25; };
  static const Vec3d kNormals[] = {{0, 0, 1}, {0, 1, 0}, {0.5774, 0.5774, 0.5774}, {0, 0, -1}};
  static const double kTex[] = {0, 0.5, 1};

  Builder b(p);
  for (std::int32_t i = 0; i < spec.triangles; ++i) {
    // The extra value lets triangles fall into group 0 as well.
    const std::int32_t group = pick(spec.groups + 1);
    Vec3d pos[3];
    for (Vec3d& q : pos) q = {coord(), coord(), coord()};
    const Vec3d face = RoundedFaceNormal(pos[0], pos[1], pos[2]);
    // About 60 in 100 triangles use their face normal at all corners. The others draw one per
    // corner, so a position can get several records that differ in the normal.
    const bool flat = chance(60);
    std::int32_t corner[3];
    for (int k = 0; k < 3; ++k) {
      const Vec3d n = flat ? face : kNormals[pick(4)];
      const VertexData d{pos[k].x, pos[k].y, pos[k].z, n.x, n.y, n.z, kTex[pick(3)], kTex[pick(3)]};
      corner[k] = b.Vertex(group, d);
    }
    // The third vertex has already been added and may now be used by no triangle. The normal still
    // comes from the three original positions.
    if (spec.irregular && chance(3)) corner[2] = corner[0];  // repeated corner
    if (spec.irregular && chance(5)) {
      // A duplicate record with the same values and group, as a loaded file may hold.
      p.vertices.push_back(p.vertices[corner[1]]);
      // The Builder does not know the copy, so later equal corners still get the original record.
      corner[1] = p.vertexCount();
    }
    const std::int32_t t = b.Triangle(corner[0], corner[1], corner[2], face, group);
    if (chance(spec.deletedPercent)) p.triangles[t].deleted = kSet;
  }
  // Has to come before the irregular changes: they depend on inUse, and the odd firstAtPosition
  // values must survive to the end.
  Recount(p);
  BuildAllGroupMembers(p);

  if (spec.irregular) {
    const std::int32_t nv = p.vertexCount();
    for (std::int32_t v = 1; v <= nv; ++v) {
      kel::Vertex& vx = p.vertices[v];
      if (!IsSet(vx.inUse)) {
        // Any number from 1 to nv may be stored here, as an unused record's firstAtPosition is not
        // meant to be relied on.
        if (chance(30)) vx.firstAtPosition = 1 + pick(nv);
        if (chance(15)) {
          vx.data.y += 0.25;  // moved away while its firstAtPosition stayed
          SetRender(vx);
        }
      }
      // -0.0 equals 0.0 in a comparison but has different bits, so a lookup that works on bits
      // would part from one that uses ==.
      if (chance(10)) {
        if (vx.data.x == 0) vx.data.x = -0.0;
        if (vx.data.ny == 0) vx.data.ny = -0.0;
        if (vx.data.tu == 0) vx.data.tu = -0.0;
        SetRender(vx);
      }
      if (chance(10)) vx.checked = kSet;
      if (chance(10)) vx.selected = kSet;
    }
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
      if (chance(5)) p.triangles[t].visible = kClear;
    if (p.groupCount() >= 1) p.groups[1].visible = kClear;
  }
  return p;
}

// Builds eight wavy sheets, one per group with group 0 among them, without random numbers.
// Neighbouring squares share positions, as in a real surface.
Picture MakeBenchmarkPicture(std::int32_t triangles) {
  const auto materials = DefaultDisplayMaterials();
  Picture p;
  p.name = "Messbild";
  p.fileName = "Messbild";
  p.groups[0] = MakeUngroupedGroup(materials[0]);
  constexpr std::int32_t kSheets = 8;
  for (std::int32_t g = 1; g < kSheets; ++g)
    p.groups.push_back(
        MakeGroup("Blech" + std::to_string(g), materials[g], g % 2 ? "Holz.bmp" : kNoFile));
  // Three vertices per triangle is the upper limit, plus one for entry 0.
  p.triangles.reserve(static_cast<std::size_t>(triangles) + 1);
  p.vertices.reserve(static_cast<std::size_t>(triangles) * 3 + 1);

  Builder b(p);
  for (std::int32_t g = 0; g < kSheets; ++g) {
    // The remainder goes to the first sheets: 20 triangles give four sheets of 3 and four of 2.
    const std::int32_t share = triangles / kSheets + (g < triangles % kSheets ? 1 : 0);
    const std::int32_t quads = (share + 1) / 2;
    // Finds the smallest width whose square doubled covers the squares needed: 50 squares give
    // width 5 and 10 rows. Starting at 1 keeps the divisor below from being zero.
    std::int32_t width = 1;
    while (width * width * 2 < quads) ++width;
    auto point = [&](std::int32_t i, std::int32_t j) {
      // A point depends on i, j and the sheet alone, so adjoining squares compute identical
      // corners. The offsets of 7 in x and 0.5 in y set the sheets apart.
      const double x = i * 0.1 + g * 7.0, z = j * 0.1;
      const double y = 0.3 * std::sin(x * 1.3) * std::cos(z * 0.9) + g * 0.5;
      return Vec3d{Round4(x), Round4(y), Round4(z)};
    };
    auto corner = [&](const Vec3d& q, const Vec3d& n, std::int32_t i, std::int32_t j) {
      // Both texture values are divided by width, so tv passes 1 on a sheet longer than it is
      // wide: row 10 at width 5 gives 2.
      const VertexData d{
          q.x, q.y, q.z, n.x, n.y, n.z, Round4(double(i) / width), Round4(double(j) / width)};
      return b.Vertex(g, d);
    };
    std::int32_t made = 0;
    for (std::int32_t q = 0; made < share; ++q) {
      // Squares are numbered row by row: at width 5, square 7 has i 2 and j 1.
      const std::int32_t i = q % width, j = q / width;
      const Vec3d p00 = point(i, j), p10 = point(i + 1, j), p11 = point(i + 1, j + 1),
                  p01 = point(i, j + 1);
      const Vec3d n1 = RoundedFaceNormal(p00, p10, p11);
      b.Triangle(corner(p00, n1, i, j), corner(p10, n1, i + 1, j), corner(p11, n1, i + 1, j + 1),
                 n1, g);
      // An odd share ends with half a square.
      if (++made == share) break;
      // The second triangle runs along the diagonal from p00 to p11, against the direction of the
      // first, as RefFindNeighbours expects of neighbours.
      const Vec3d n2 = RoundedFaceNormal(p00, p11, p01);
      b.Triangle(corner(p00, n2, i, j), corner(p11, n2, i + 1, j + 1), corner(p01, n2, i, j + 1),
                 n2, g);
      ++made;
    }
  }
  // Marks triangles 7, 57, 107 and so on, about 2 in 100, before the recount so that the derived
  // fields take the gaps into account.
  for (std::int32_t t = 7; t <= p.triangleCount(); t += 50) p.triangles[t].deleted = kSet;
  Recount(p);
  BuildAllGroupMembers(p);
  return p;
}

// Replaces the picture and leaves the rest of the state as it is.
void LoadIntoApp(AppState& app, Picture picture) {
  app.picture = std::move(picture);
}

namespace {

// NaN is unequal to itself, so without the second test a picture holding one would differ from its
// own copy. 0.0 and -0.0 count as the same.
bool Same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}
bool Same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}
bool Same(const Vec3d& a, const Vec3d& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
bool Same(const VertexData& a, const VertexData& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.nx, b.nx) &&
         Same(a.ny, b.ny) && Same(a.nz, b.nz) && Same(a.tu, b.tu) && Same(a.tv, b.tv);
}
bool Same(const RenderVertex& a, const RenderVertex& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.nx, b.nx) &&
         Same(a.ny, b.ny) && Same(a.nz, b.nz) && Same(a.tu, b.tu) && Same(a.tv, b.tv);
}

std::string Show(const Vec3d& v) {
  std::ostringstream s;
  // 17 significant digits are enough to tell any two different doubles apart in the message.
  s.precision(17);
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

std::string Show(const VertexData& d) {
  std::ostringstream s;
  s.precision(17);
  s << "(" << d.x << ", " << d.y << ", " << d.z << " | " << d.nx << ", " << d.ny << ", " << d.nz
    << " | " << d.tu << ", " << d.tv << ")";
  return s.str();
}

// Takes the types that a stream can print. For Vec3d and VertexData the plain overloads above are
// preferred.
template <class T>
std::string Show(const T& v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

// Returns the name of the first differing field with both values, a before b. The array sizes are
// compared ahead of the loops, which run to the counts of a and would otherwise read past the end
// of b.
std::string PictureDifference(const Picture& a, const Picture& b) {
// The macro returns from the function at the first mismatch, and the text is built in that case
// alone.
#define KEL_FIELD(cond, what, x, y) \
  if (!(cond)) return (what) + std::string(": ") + Show(x) + " / " + Show(y)
  KEL_FIELD(a.name == b.name, "name", a.name, b.name);
  KEL_FIELD(a.fileName == b.fileName, "fileName", a.fileName, b.fileName);
  KEL_FIELD(a.sceneDirty == b.sceneDirty, "sceneDirty", a.sceneDirty, b.sceneDirty);
  KEL_FIELD(Same(a.centre, b.centre), "centre", a.centre, b.centre);
  KEL_FIELD(a.triangleCount() == b.triangleCount(), "triangleCount", a.triangleCount(),
            b.triangleCount());
  KEL_FIELD(a.groupCount() == b.groupCount(), "groupCount", a.groupCount(), b.groupCount());
  KEL_FIELD(a.vertexCount() == b.vertexCount(), "vertexCount", a.vertexCount(), b.vertexCount());
  KEL_FIELD(a.positionCount == b.positionCount, "positionCount", a.positionCount, b.positionCount);
  KEL_FIELD(a.sharedPositionCount == b.sharedPositionCount, "sharedPositionCount",
            a.sharedPositionCount, b.sharedPositionCount);
  KEL_FIELD(Same(a.pointerPosition, b.pointerPosition), "pointerPosition", a.pointerPosition,
            b.pointerPosition);
  KEL_FIELD(a.viewAngle == b.viewAngle, "viewAngle", a.viewAngle, b.viewAngle);
  // Vertices and triangles start at 1 because entry 0 is a placeholder. The group loop starts at
  // 0, since group 0 is a real group.
  for (std::int32_t v = 1; v <= a.vertexCount(); ++v) {
    const Vertex &x = a.vertices[v], &y = b.vertices[v];
    const std::string at = "vertex " + std::to_string(v) + " ";
    KEL_FIELD(Same(x.data, y.data), at + "data", x.data, y.data);
    // No Show overload prints a RenderVertex, so the message names the field and leaves the values
    // blank.
    KEL_FIELD(Same(x.render, y.render), at + "render", "", "");
    KEL_FIELD(x.checked == y.checked, at + "checked", x.checked, y.checked);
    KEL_FIELD(x.selected == y.selected, at + "selected", x.selected, y.selected);
    KEL_FIELD(x.inUse == y.inUse, at + "inUse", x.inUse, y.inUse);
    KEL_FIELD(x.firstAtPosition == y.firstAtPosition, at + "firstAtPosition", x.firstAtPosition,
              y.firstAtPosition);
    KEL_FIELD(x.group == y.group, at + "group", x.group, y.group);
  }
  for (std::int32_t t = 1; t <= a.triangleCount(); ++t) {
    const Triangle &x = a.triangles[t], &y = b.triangles[t];
    const std::string at = "triangle " + std::to_string(t) + " ";
    for (int k = 0; k < 3; ++k)
      KEL_FIELD(x.corners[k] == y.corners[k], at + "corner " + std::to_string(k + 1), x.corners[k],
                y.corners[k]);
    KEL_FIELD(x.deleted == y.deleted, at + "deleted", x.deleted, y.deleted);
    KEL_FIELD(x.group == y.group, at + "group", x.group, y.group);
    KEL_FIELD(x.visible == y.visible, at + "visible", x.visible, y.visible);
    KEL_FIELD(Same(x.centre, y.centre), at + "centre", x.centre, y.centre);
    KEL_FIELD(Same(x.normal, y.normal), at + "normal", x.normal, y.normal);
  }
  for (std::int32_t g = 0; g <= a.groupCount(); ++g) {
    const Group &x = a.groups[g], &y = b.groups[g];
    const std::string at = "group " + std::to_string(g) + " ";
    KEL_FIELD(x.dirty == y.dirty, at + "dirty", x.dirty, y.dirty);
    KEL_FIELD(x.name == y.name, at + "name", x.name, y.name);
    KEL_FIELD(x.memberCount == y.memberCount, at + "memberCount", x.memberCount, y.memberCount);
    KEL_FIELD(x.material == y.material, at + "material", "", "");
    // The message shows the sizes, so two equal numbers here mean that the contents or their order
    // differ.
    KEL_FIELD(x.members == y.members, at + "members", x.members.size(), y.members.size());
    KEL_FIELD(Same(x.centre, y.centre), at + "centre", x.centre, y.centre);
    KEL_FIELD(x.visible == y.visible, at + "visible", x.visible, y.visible);
    KEL_FIELD(x.textureLoaded == y.textureLoaded, at + "textureLoaded", x.textureLoaded,
              y.textureLoaded);
    KEL_FIELD(x.textureFile == y.textureFile, at + "textureFile", x.textureFile, y.textureFile);
    // Compares which texture object is held, not its pixels.
    KEL_FIELD(x.texture == y.texture, at + "texture", x.texture.get(), y.texture.get());
    KEL_FIELD(x.previewFile == y.previewFile, at + "previewFile", x.previewFile, y.previewFile);
  }
#undef KEL_FIELD
  return {};
}

// Builds the picture for a given count once and keeps it until the program ends. A map does not
// move its entries when it grows, so references handed out earlier stay valid.
const Picture& SharedBenchmarkPicture(std::int32_t triangles) {
  static std::map<std::int32_t, Picture> cache;
  auto it = cache.find(triangles);
  if (it == cache.end()) it = cache.emplace(triangles, MakeBenchmarkPicture(triangles)).first;
  return it->second;
}

}  // namespace kel::test
