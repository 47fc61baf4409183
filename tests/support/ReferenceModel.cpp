/*
 * Keeps vertex records, shared positions and face normals of a picture consistent by scanning its
 * arrays. RefFindOrAddVertex updates firstAtPosition and the two position counters as it adds,
 * while RefRecount derives them afresh from the triangles that are not deleted. RefRemoveDeleted
 * and RefComputeFaceNormals recount, pass corners through RefFindOrAddVertex, then recount again
 * and rebuild the group members. RefFindNeighbours changes nothing and relies on firstAtPosition
 * being current.
 */
#include "ReferenceModel.h"

#include "model/ModelOps.h"

namespace kel::test {

namespace {

// Exact comparison, so 0.0 and -0.0 are one position and a NaN matches nothing.
bool SamePosition(const VertexData& a, const VertexData& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

// Rounds the caller's values in place, then either refills an unused record, returns an equal one,
// or appends. The result is a vertex number from 1 up. The group must exist, since its dirty flag
// is set.
std::int32_t RefFindOrAddVertex(AppState& app, double& x, double& y, double& z, double& nx,
                                double& ny, double& nz, double& tu, double& tv,
                                std::int32_t group) {
  const VertexData d{Round4(x),  Round4(y),  Round4(z),  Round4(nx),
                     Round4(ny), Round4(nz), Round4(tu), Round4(tv)};
  x = d.x, y = d.y, z = d.z, nx = d.nx, ny = d.ny, nz = d.nz, tu = d.tu, tv = d.tv;
  Picture& p = app.picture;

  std::int32_t f = 0;
  // Stops at the lowest record with this position, whether or not it is in use.
  for (std::int32_t v = 1; v <= p.vertexCount() && f == 0; ++v)
    if (SamePosition(p.vertices[v].data, d)) f = v;

  std::int32_t target = 0;
  bool appended = false;
  // Reuse is considered for this first record alone. An unused record further on is not refilled.
  if (f != 0 && !IsSet(p.vertices[f].inUse)) {
    target = f;
  } else {
    if (f != 0) {
      // An unused record can keep an old firstAtPosition after its position has changed, so the
      // position is compared as well. Returning here leaves the counters and dirty flags alone.
      for (std::int32_t v = f; v <= p.vertexCount(); ++v) {
        const Vertex& w = p.vertices[v];
        if (w.firstAtPosition == f && w.group == group && w.data.nx == d.nx && w.data.ny == d.ny &&
            w.data.nz == d.nz && w.data.tu == d.tu && w.data.tv == d.tv && SamePosition(w.data, d))
          return v;
      }
    }
    // Growing the array may move its records, so callers must not hold references to vertices
    // across this call.
    p.vertices.emplace_back();
    target = p.vertexCount();
    appended = true;
  }
  Vertex& w = p.vertices[target];
  w.checked = kClear;
  w.selected = kClear;
  w.inUse = kSet;
  w.data = d;
  w.render = ToRenderVertex(d);
  w.group = group;
  // If record 5 is the first at a position, a later one with another normal points to 5 and raises
  // sharedPositionCount. A new or refilled position points to itself and raises positionCount.
  if (appended && f != 0) {
    w.firstAtPosition = f;
    ++p.sharedPositionCount;
  } else {
    w.firstAtPosition = target;
    ++p.positionCount;
  }
  p.sceneDirty = kSet;
  p.groups[group].dirty = kSet;
  return target;
}

// A picture without vertices or triangles gets zero counters and centre, and its inUse flags stay
// as they were.
void RefRecount(Picture& p) {
  p.positionCount = 0;
  p.sharedPositionCount = 0;
  p.centre = {};
  if (p.vertexCount() == 0 || p.triangleCount() == 0) return;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) p.vertices[v].inUse = kClear;
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    for (std::int32_t c : tri.corners) p.vertices[c].inUse = kSet;
    const VertexData& a = p.vertices[tri.corners[0]].data;
    const VertexData& b = p.vertices[tri.corners[1]].data;
    const VertexData& c = p.vertices[tri.corners[2]].data;
    tri.centre = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
  }
  std::vector<bool> assigned(p.vertices.size(), false);
  // The bounds start at a vertex in use, not at zero. For x from 5 to 9 the centre is 7, where a
  // start at 0 would give 4.5.
  Vec3d lo, hi;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    if (IsSet(p.vertices[v].inUse)) {
      const VertexData& d = p.vertices[v].data;
      lo = hi = {d.x, d.y, d.z};
      break;
    }
  // Going upwards makes the lowest vertex in use the first of its position. Unused vertices keep
  // their old firstAtPosition.
  for (std::int32_t j = 1; j <= p.vertexCount(); ++j) {
    if (!IsSet(p.vertices[j].inUse) || assigned[j]) continue;
    const VertexData& d = p.vertices[j].data;
    if (d.x < lo.x) lo.x = d.x;
    if (d.x > hi.x) hi.x = d.x;
    if (d.y < lo.y) lo.y = d.y;
    if (d.y > hi.y) hi.y = d.y;
    if (d.z < lo.z) lo.z = d.z;
    if (d.z > hi.z) hi.z = d.z;
    p.vertices[j].firstAtPosition = j;
    assigned[j] = true;
    ++p.positionCount;
    for (std::int32_t k = j + 1; k <= p.vertexCount(); ++k) {
      if (!IsSet(p.vertices[k].inUse) || assigned[k]) continue;
      if (!SamePosition(p.vertices[k].data, d)) continue;
      p.vertices[k].firstAtPosition = j;
      assigned[k] = true;
      ++p.sharedPositionCount;
    }
  }
  p.centre = {Round4((hi.x - lo.x) / 2 + lo.x), Round4((hi.y - lo.y) / 2 + lo.y),
              Round4((hi.z - lo.z) / 2 + lo.z)};
}

// Rebuilds the picture from a copy by adding the remaining triangles again, which also drops
// unused vertices and joins equal ones. Vertex and triangle numbers held from before are no longer
// valid.
void RefRemoveDeleted(AppState& app, Flag keepGroups) {
  Picture& p = app.picture;
  RefRecount(p);
  const Picture old = p;
  p.vertices.assign(1, Vertex{});
  p.triangles.assign(1, Triangle{});
  p.positionCount = 0;
  p.sharedPositionCount = 0;

  // Maps old group numbers to new ones. If group 2 of three is empty and groups are not kept, the
  // map is {0, 1, 0, 2}.
  std::vector<std::int32_t> newGroup(old.groups.size(), 0);
  if (IsSet(keepGroups)) {
    for (std::int32_t g = 0; g <= old.groupCount(); ++g) {
      newGroup[g] = g;
      p.groups[g].dirty = kSet;
    }
  } else {
    p.groups.resize(1);
    for (std::int32_t g = 1; g <= old.groupCount(); ++g) {
      bool member = false;
      for (std::int32_t t = 1; t <= old.triangleCount() && !member; ++t)
        member = old.triangles[t].group == g && !IsSet(old.triangles[t].deleted);
      if (!member) continue;
      const Group& o = old.groups[g];
      Group n;
      n.name = o.name;
      n.material = o.material;
      n.textureFile = o.textureFile;
      n.texture = o.texture;
      n.textureLoaded = o.textureLoaded;
      n.previewFile = o.previewFile;
      n.visible = kSet;
      n.dirty = kSet;
      p.groups.push_back(n);
      newGroup[g] = p.groupCount();
    }
  }
  for (std::int32_t t = 1; t <= old.triangleCount(); ++t) {
    const Triangle& tri = old.triangles[t];
    if (IsSet(tri.deleted)) continue;
    const std::int32_t g = newGroup[tri.group];
    std::int32_t c[3];
    for (int k = 0; k < 3; ++k) {
      VertexData d = old.vertices[tri.corners[k]].data;
      c[k] = RefFindOrAddVertex(app, d.x, d.y, d.z, d.nx, d.ny, d.nz, d.tu, d.tv, g);
    }
    AddTriangle(app, c[0], c[1], c[2], tri.normal.x, tri.normal.y, tri.normal.z, g);
  }
  RefRecount(p);
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) BuildGroupMembers(p, g);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

// A t below 1 handles all triangles that are not deleted. A given t is handled even when deleted,
// and one past the end does no more than the recount.
void RefComputeFaceNormals(AppState& app, std::int32_t t) {
  Picture& p = app.picture;
  if (p.triangleCount() == 0) return;
  RefRecount(p);
  if (t > p.triangleCount()) return;
  const std::int32_t from = t < 1 ? 1 : t, to = t < 1 ? p.triangleCount() : t;
  for (std::int32_t i = from; i <= to; ++i) {
    if (t < 1 && IsSet(p.triangles[i].deleted)) continue;
    const auto pos = [&](int k) {
      const VertexData& d = p.vertices[p.triangles[i].corners[k]].data;
      return Vec3d{d.x, d.y, d.z};
    };
    p.triangles[i].normal = FaceNormal(pos(0), pos(1), pos(2));
    for (int k = 0; k < 3; ++k) {
      Vertex& old = p.vertices[p.triangles[i].corners[k]];
      old.checked = kClear;
      // Position and normal are copied because the call below rounds its arguments in place. The
      // triangle's own normal therefore stays unrounded.
      VertexData d = old.data;
      Vec3d n = p.triangles[i].normal;
      p.triangles[i].corners[k] =
          RefFindOrAddVertex(app, d.x, d.y, d.z, n.x, n.y, n.z, d.tu, d.tv, p.triangles[i].group);
    }
  }
  RefRecount(p);
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) BuildGroupMembers(p, g);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

// Entry e is the triangle on the edge from corner e to the next, or 0. Neighbours run along a
// shared edge in opposite directions, and if several match, the highest number wins. Comparing
// firstAtPosition ignores differing normals.
std::array<std::int32_t, 3> RefFindNeighbours(const Picture& p, std::int32_t t) {
  std::array<std::int32_t, 3> found{0, 0, 0};
  for (std::int32_t i = 1; i <= p.triangleCount(); ++i) {
    if (i == t || IsSet(p.triangles[i].deleted)) continue;
    if (found[0] == i || found[1] == i || found[2] == i) continue;
    std::int32_t code = 0;
    for (int e = 0; e < 3 && code == 0; ++e)
      for (int k = 0; k < 3 && code == 0; ++k) {
        auto first = [&](std::int32_t tri, int corner) {
          return p.vertices[p.triangles[tri].corners[corner % 3]].firstAtPosition;
        };
        // The tens digit of code is the edge of t: edge 1 against k = 2 gives 23, and 23 / 10 - 1
        // is entry 1.
        if (first(t, e) == first(i, k + 1) && first(t, e + 1) == first(i, k))
          code = 10 * (e + 1) + (k + 1);
      }
    if (code != 0) found[code / 10 - 1] = i;
  }
  return found;
}

}  // namespace kel::test
