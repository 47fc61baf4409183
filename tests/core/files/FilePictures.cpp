/*
 * Builds pictures in memory for the file and undo tests, one fixed, one random, and one grown
 * triangle by triangle. Small helpers make single vertices, groups and triangles, and the public
 * functions append them in an order that keeps the index rules. A new Picture already holds an
 * entry 0 in its lists, so the first appended record has number 1, and corners and group numbers
 * count from there.
 */
#include "FilePictures.h"

#include "files/PictureFile.h"
#include "model/Geometry.h"

namespace kel::test {
namespace {

// Derives the last two values from x and z, so 1.5 and -1 give 0.75 and -0.5. The render record is
// computed from the data, so code that changes v.data later must compute it again.
Vertex MakeVertex(double x, double y, double z, std::int32_t group) {
  Vertex v;
  v.data = MakeVertexData(x, y, z, 0, 1, 0, x / 2, z / 2);
  v.render = ToRenderVertex(v.data);
  v.group = group;
  return v;
}

// Puts the shade into a different component of each of the four colours. They differ from one
// another for every shade, so a mix-up between them shows in the file bytes.
Group MakeGroup(std::string name, float shade) {
  Group g;
  g.name = std::move(name);
  g.material.diffuse = {shade, 0.5f, 0.25f, 1};
  g.material.ambient = {0.1f, shade, 0.3f, 1};
  g.material.specular = {0.2f, 0.2f, shade, 0.5f};
  g.material.emissive = {0, 0, 0.125f, shade};
  g.material.power = 7.5f;
  return g;
}

Triangle MakeTriangle(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t group) {
  Triangle t;
  t.corners[0] = a;
  t.corners[1] = b;
  t.corners[2] = c;
  t.group = group;
  t.normal = {0, 1, 0};
  return t;
}

}  // namespace

Picture MakeSmallPicture() {
  Picture p;
  p.name = "Haus";
  p.groups.push_back(MakeGroup("Dach", 0.75f));
  p.groups.push_back(MakeGroup("Wand", 0.5f));
  p.groups[2].textureFile = "ziegel.bmp";
  p.groups[2].visible = kClear;
  p.vertices.push_back(MakeVertex(0, 0, 0, 1));
  p.vertices.push_back(MakeVertex(1, 0, 0, 1));
  p.vertices.push_back(MakeVertex(0, 0, 1, 1));
  p.vertices.push_back(MakeVertex(1.5, 2.25, -1, 2));
  p.triangles.push_back(MakeTriangle(1, 2, 3, 1));
  p.triangles.push_back(MakeTriangle(2, 4, 3, 2));
  p.triangles.push_back(MakeTriangle(4, 2, 1, 2));
  // The corners stay valid although the triangle is deleted, because the loader checks those of
  // deleted triangles too.
  p.triangles[3].deleted = kSet;
  p.triangles[2].visible = kClear;
  p.pointerPosition = {0.25, -1.5, 3};
  p.viewAngle = 42;
  return p;
}

// The number of triangles must be zero or more. The same rng continues from call to call, so
// successive pictures differ.
Picture MakeRandomFilePicture(std::mt19937& rng, int triangles) {
  std::uniform_real_distribution<double> coord(-500, 500);
  std::uniform_real_distribution<float> shade(0, 1);
  Picture p;
  p.name = "Zufall" + std::to_string(rng() % 1000);
  const int groups = static_cast<int>(rng() % 6);
  for (int g = 1; g <= groups; ++g) {
    // The suffix sends characters beyond ASCII through the code page conversion.
    p.groups.push_back(MakeGroup("Gruppe" + std::to_string(g) + "äß€", shade(rng)));
    if (rng() % 2) p.groups.back().textureFile = "tex" + std::to_string(g) + ".jpg";
    if (rng() % 3 == 0) p.groups.back().previewFile = "vor" + std::to_string(g) + ".bmp";
    p.groups.back().visible = rng() % 4 ? kSet : kClear;
  }
  // Gives at least one vertex, which the modulo in corner() needs: 37 triangles get 38 to 76
  // vertices, none get 1 or 2.
  const int vertices = 1 + triangles + static_cast<int>(rng() % (triangles + 2));
  for (int v = 1; v <= vertices; ++v) {
    Vertex vx = MakeVertex(coord(rng), coord(rng), coord(rng),
                           static_cast<std::int32_t>(rng() % (groups + 1)));
    vx.data.nx = coord(rng) / 500;
    vx.data.tv = coord(rng);
    vx.render = ToRenderVertex(vx.data);
    p.vertices.push_back(vx);
  }
  for (int t = 1; t <= triangles; ++t) {
    auto corner = [&] { return static_cast<std::int32_t>(1 + rng() % vertices); };
    Triangle tr =
        MakeTriangle(corner(), corner(), corner(), static_cast<std::int32_t>(rng() % (groups + 1)));
    tr.deleted = rng() % 5 == 0 ? kSet : kClear;
    tr.visible = rng() % 7 == 0 ? kClear : kSet;
    tr.normal = {coord(rng), coord(rng), coord(rng)};
    p.triangles.push_back(tr);
  }
  p.pointerPosition = {coord(rng), coord(rng), coord(rng)};
  p.viewAngle = static_cast<std::int16_t>(rng() % 360);
  return p;
}

void AppendMarkedTriangle(Picture& p, double x, std::int32_t g) {
  // Read before the appends, when the size equals the number of the next vertex: a new picture has
  // size 1 and gets corners 1, 2 and 3.
  const auto first = static_cast<std::int32_t>(p.vertices.size());
  p.vertices.push_back(MakeVertex(x, 0, 0, g));
  p.vertices.push_back(MakeVertex(x + 1, 0, 0, g));
  p.vertices.push_back(MakeVertex(x, 0, 1, g));
  p.triangles.push_back(MakeTriangle(first, first + 1, first + 2, g));
}

std::string FileImage(const Picture& p) {
  const auto bytes = SerializePicture(p);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace kel::test
