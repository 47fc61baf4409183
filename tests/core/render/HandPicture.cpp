/*
 * Appends one triangle to a picture and keeps the links between vertices, triangle and group
 * consistent, so that tests can build render lists without loading a model.
 */
#include "HandPicture.h"

namespace kel::test {

std::int32_t AddHandTriangle(Picture& p, std::int32_t g, std::array<Corner, 3> corners, Flag visible,
                             Vec3d normal) {
  // Group 0 must already exist. For g = 2, a picture with no further groups gains "G1" and "G2".
  while (p.groupCount() < g) {
    Group group;
    group.name = "G" + std::to_string(p.groupCount() + 1);
    p.groups.push_back(group);
  }
  Triangle t;
  t.group = g;
  t.visible = visible;
  t.normal = normal;
  for (int c = 0; c < 3; ++c) {
    Vertex v;
    v.data = VertexData{corners[c].x, corners[c].y, corners[c].z, normal.x, normal.y, normal.z, 0, 0};
    v.render = RenderVertex{static_cast<float>(corners[c].x), static_cast<float>(corners[c].y),
                            static_cast<float>(corners[c].z), static_cast<float>(normal.x),
                            static_cast<float>(normal.y), static_cast<float>(normal.z), 0, 0};
    v.group = g;
    v.inUse = kSet;
    p.vertices.push_back(v);
    // Numbers start at 1, so the count after the push is the new vertex's number.
    t.corners[c] = p.vertexCount();
    t.centre.x += corners[c].x / 3;
    t.centre.y += corners[c].y / 3;
    t.centre.z += corners[c].z / 3;
  }
  p.triangles.push_back(t);
  Group& group = p.groups[static_cast<std::size_t>(g)];
  group.members.push_back(p.triangleCount());
  group.memberCount = static_cast<std::int32_t>(group.members.size());
  // Without this flag a list built earlier would not take in the new triangle.
  group.dirty = kSet;
  return p.triangleCount();
}

}  // namespace kel::test
