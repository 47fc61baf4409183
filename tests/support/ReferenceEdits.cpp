/*
 * The edits change a Picture in place, or fill a storage slot from it, by plain loops over arrays
 * whose entry 0 is reserved, so that number 0 can mean "not found" or "no group". Soft lighting
 * and position merging read inUse and firstAtPosition, and therefore first call
 * RefComputeFaceNormals and RefRemoveDeleted to bring both up to date. Steps that renumber
 * triangles or groups finish by rebuilding the group members and setting the dirty flags.
 */
#include "ReferenceEdits.h"

#include <cmath>
#include <vector>

#include "ReferenceModel.h"
#include "files/Undo.h"
#include "model/ModelOps.h"

namespace kel::test {

namespace {

// Gives the index of v in the list, or 0 when it is absent. Entry 0 is a placeholder and is
// skipped: in {0, 7, 4} the value 4 gives 2, and 0 gives 0.
std::int32_t Find(const std::vector<std::int32_t>& list, std::int32_t v) {
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i] == v) return static_cast<std::int32_t>(i);
  return 0;
}

// In half-space mode copyMode picks the axis and side of the pointer, and an unlisted mode accepts
// nothing. Otherwise the cut box decides, borders included: centre.x 2 with offsets -1 and 1
// accepts x from 1 to 3.
bool Passes(const AppState& app, const VertexData& d, const CopyRegion& r) {
  if (r.halfSpace) {
    const Vec3d& p = app.pointer.position;
    switch (r.copyMode) {
      case 1: return d.x <= p.x;
      case 2: return d.x >= p.x;
      case 3: return d.y <= p.y;
      case 4: return d.y >= p.y;
      case 5: return d.z <= p.z;
      case 6: return d.z >= p.z;
      default: return false;
    }
  }
  const CutBox& b = app.cutBox;
  return b.centre.x + b.minOffset.x <= d.x && d.x <= b.centre.x + b.maxOffset.x &&
         b.centre.y + b.minOffset.y <= d.y && d.y <= b.centre.y + b.maxOffset.y &&
         b.centre.z + b.minOffset.z <= d.z && d.z <= b.centre.z + b.maxOffset.z;
}

}  // namespace

// Takes a triangle when all three corners pass, so one that crosses the border stays behind. A bad
// slot number, an empty picture or an empty selection returns kClear before anything is changed.
Flag RefCopyToSlot(AppState& app, std::int32_t slotNumber, const CopyRegion& region) {
  Picture& p = app.picture;
  if (slotNumber < 1 || slotNumber > kStorageSlots || p.triangleCount() == 0) return kClear;
  // The place of an old number in verts or groups becomes its new number in the slot. With groups
  // {0, 5, 2}, group 5 becomes 1 and group 2 becomes 2.
  std::vector<std::int32_t> tris, verts{0}, groups{0};
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    bool all = true;
    for (std::int32_t c : tri.corners) all = all && Passes(app, p.vertices[c].data, region);
    if (!all) continue;
    tris.push_back(t);
    for (std::int32_t c : tri.corners)
      if (Find(verts, c) == 0) verts.push_back(c);
    if (tri.group > 0 && Find(groups, tri.group) == 0) groups.push_back(tri.group);
  }
  if (tris.empty()) return kClear;
  const bool cutting = region.cut && !region.halfSpace;
  // The snapshot must precede the deletions below, and it comes after the empty check so that a
  // cut that takes nothing leaves no undo step.
  if (cutting) TakeUndoSnapshot(app);
  Picture& slot = app.storageSlots[static_cast<std::size_t>(slotNumber)];
  Picture s;
  s.name = slot.name;
  // A new Picture already has a group 0. It is dropped because the loop copies group 0 from the
  // source as the first entry.
  s.groups.clear();
  for (std::int32_t g : groups) {
    s.groups.push_back(p.groups[g]);
    s.groups.back().members.clear();
    s.groups.back().memberCount = 0;
  }
  const Vec3d& c = app.cutBox.centre;
  for (std::size_t i = 1; i < verts.size(); ++i) {
    Vertex v = p.vertices[verts[i]];
    // A vertex whose own group belongs to none of the chosen triangles falls back to group 0.
    v.group = Find(groups, v.group);
    // Slot coordinates are relative to the cut box centre, in half-space mode too: x 3.25 with
    // centre.x 2.5 is stored as 0.75. The render copy has to be made again after the shift.
    v.data.x = Round4(v.data.x - c.x);
    v.data.y = Round4(v.data.y - c.y);
    v.data.z = Round4(v.data.z - c.z);
    v.render = ToRenderVertex(v.data);
    s.vertices.push_back(v);
  }
  for (std::int32_t t : tris) {
    Triangle tri;
    tri.normal = p.triangles[t].normal;
    tri.group = Find(groups, p.triangles[t].group);
    for (int k = 0; k < 3; ++k) tri.corners[k] = Find(verts, p.triangles[t].corners[k]);
    s.triangles.push_back(tri);
  }
  // The copied vertices still carry firstAtPosition numbers of the source picture. Each of them is
  // a corner of a chosen triangle, so the recount replaces them all.
  RefRecount(s);
  slot = s;
  if (cutting) {
    // Cutting just marks the triangles. Their records stay in the arrays, and the recount clears
    // inUse on vertices that no remaining triangle needs.
    for (std::int32_t t : tris) {
      p.triangles[t].deleted = kSet;
      p.groups[p.triangles[t].group].dirty = kSet;
    }
    RefRecount(p);
    p.sceneDirty = kSet;
    app.unsavedChanges = kSet;
  }
  if (!region.halfSpace) BuildAllGroupMembers(p);
  return kSet;
}

// MergeSlotGroups has to run first, because map[j] gives the picture group for geometry list j.
// Three vertices in a row make a triangle, and an incomplete rest is ignored: 7 vertices give two
// triangles.
void RefTakeOverPiece(AppState& app) {
  const std::vector<std::int32_t> map = MergeSlotGroups(app);
  for (std::size_t j = 0; j < app.piece.pieceGeometry.size(); ++j) {
    const auto& list = app.piece.pieceGeometry[j];
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
      const RenderVertex* c = &list[i];
      const Vec3d n = FaceNormal({c[0].x, c[0].y, c[0].z}, {c[1].x, c[1].y, c[1].z},
                                 {c[2].x, c[2].y, c[2].z});
      // RefFindOrAddVertex writes the rounded values back through its references, so AddTriangle
      // receives the same rounded normal that the vertices hold.
      double nx = n.x, ny = n.y, nz = n.z;
      std::int32_t v[3];
      for (int k = 0; k < 3; ++k) {
        double x = c[k].x, y = c[k].y, z = c[k].z, tu = c[k].tu, tv = c[k].tv;
        v[k] = RefFindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, map[j]);
      }
      AddTriangle(app, v[0], v[1], v[2], nx, ny, nz, map[j]);
    }
  }
  RefRecount(app.picture);
  BuildAllGroupMembers(app.picture);
  app.picture.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

// Gives all records at one position the mean of their distinct normals. The closing
// RefRemoveDeleted adds every vertex anew, which joins records that have become equal.
void RefSoftLighting(AppState& app) {
  RefComputeFaceNormals(app);
  RefRemoveDeleted(app, kSet);
  Picture& p = app.picture;
  for (std::int32_t i = 1; i <= p.vertexCount(); ++i) {
    if (!IsSet(p.vertices[i].inUse) || p.vertices[i].firstAtPosition != i) continue;
    std::vector<Vec3d> normals;
    // A normal counts once however many records share it. For (0,0,1), (0,0,1) and (0,1,0) the
    // mean is (0, 0.5, 0.5), which is not scaled back to length 1.
    auto add = [&](const VertexData& d) {
      for (const Vec3d& n : normals)
        if (n.x == d.nx && n.y == d.ny && n.z == d.nz) return;
      normals.push_back({d.nx, d.ny, d.nz});
    };
    add(p.vertices[i].data);
    for (std::int32_t v = i + 1; v <= p.vertexCount(); ++v)
      if (IsSet(p.vertices[v].inUse) && p.vertices[v].firstAtPosition == i) add(p.vertices[v].data);
    Vec3d sum;
    for (const Vec3d& n : normals) sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
    const double k = static_cast<double>(normals.size());
    const Vec3d mean{Round4(sum.x / k), Round4(sum.y / k), Round4(sum.z / k)};
    auto give = [&](Vertex& v) {
      v.data.nx = mean.x;
      v.data.ny = mean.y;
      v.data.nz = mean.z;
      v.render = ToRenderVertex(v.data);
      p.groups[v.group].dirty = kSet;
    };
    give(p.vertices[i]);
    // With a single distinct normal the later records at the position already hold it.
    if (normals.size() > 1)
      for (std::int32_t v = i + 1; v <= p.vertexCount(); ++v)
        if (IsSet(p.vertices[v].inUse) && p.vertices[v].firstAtPosition == i) give(p.vertices[v]);
  }
  RefRemoveDeleted(app, kSet);
}

// Merges one pair per pass and then starts again, since RefRemoveDeleted renumbers the vertices
// and makes the list stale. Each merge removes one position, so the loop ends. For x 0, 0.5 and 1
// in that order with t 0.5, the second moves to 0, and 0 and 1 then stay apart.
void RefMergeClosePositions(AppState& app, double t) {
  RefComputeFaceNormals(app);
  Picture& p = app.picture;
  for (;;) {
    RefRemoveDeleted(app, kSet);
    if (p.positionCount == 0) return;
    std::vector<std::int32_t> list;
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
      if (IsSet(p.vertices[v].inUse) && p.vertices[v].firstAtPosition == v) list.push_back(v);
    bool found = false;
    for (std::size_t j = 0; j < list.size() && !found; ++j) {
      for (std::size_t k = j + 1; k < list.size() && !found; ++k) {
        const VertexData& a = p.vertices[list[j]].data;
        const VertexData& b = p.vertices[list[k]].data;
        // The limit holds per axis, not for the distance: with t 0.5 a difference of (0.5, 0.5,
        // 0.5) still merges.
        if (std::abs(a.x - b.x) > t || std::abs(a.y - b.y) > t || std::abs(a.z - b.z) > t) continue;
        found = true;
        const VertexData to = a;
        for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
          if (p.vertices[v].firstAtPosition != list[k]) continue;
          p.vertices[v].data.x = to.x;
          p.vertices[v].data.y = to.y;
          p.vertices[v].data.z = to.z;
          p.vertices[v].render = ToRenderVertex(p.vertices[v].data);
        }
      }
    }
    if (!found) break;
  }
  // Moved corners tilt their faces, so the normals are computed once more before the last
  // clean-up.
  RefComputeFaceNormals(app);
  RefRemoveDeleted(app, kSet);
}

// Half of mode is the axis and an odd mode sorts downwards: 3 means y, largest first. The key is
// the mean of the corners, and the strict comparison keeps triangles with equal keys in their old
// order.
void RefSortTriangles(AppState& app, int mode) {
  Picture& p = app.picture;
  const int axis = mode / 2;
  const bool down = mode % 2 == 1;
  auto key = [&](const Triangle& t) {
    const VertexData& a = p.vertices[t.corners[0]].data;
    const VertexData& b = p.vertices[t.corners[1]].data;
    const VertexData& c = p.vertices[t.corners[2]].data;
    return axis == 0 ? (a.x + b.x + c.x) / 3 : axis == 1 ? (a.y + b.y + c.y) / 3 : (a.z + b.z + c.z) / 3;
  };
  for (std::int32_t i = 2; i <= p.triangleCount(); ++i) {
    const Triangle moving = p.triangles[i];
    const double k = key(moving);
    std::int32_t j = i - 1;
    while (j >= 1 && (down ? k > key(p.triangles[j]) : k < key(p.triangles[j]))) {
      p.triangles[j + 1] = p.triangles[j];
      --j;
    }
    p.triangles[j + 1] = moving;
  }
  for (Group& g : p.groups) g.dirty = kSet;
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  if (IsSet(app.view.sortGroups)) {
    SetStatus(app, "Info: Menupunkt Ansicht-Optimierung wurde deaktiviert");
    app.view.sortGroups = kClear;
  }
}

// Renumbers groups by distance from the camera. Distances 3, 8 and 3 for groups 1 to 3 give the
// order {0, 2, 1, 3}.
void RefSortGroups(AppState& app) {
  Picture& p = app.picture;
  app.view.sortGroups = kClear;
  const std::int32_t n = p.groupCount();
  std::vector<std::int32_t> order{0};
  std::vector<double> dist{0};
  for (std::int32_t g = 1; g <= n; ++g) {
    BuildGroupMembers(p, g);
    const double d = Distance(p.groups[g].centre, app.camera.eyeExact);
    std::size_t at = order.size();
    while (at > 1 && dist[at - 1] < d) --at;  // farthest first, ties stay behind
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), g);
    dist.insert(dist.begin() + static_cast<std::ptrdiff_t>(at), d);
  }
  // Group 0 stays first, and Find gives 0 for it as for any group not in the list.
  std::vector<Group> groups;
  for (std::int32_t g : order) groups.push_back(p.groups[g]);
  // order[new] holds the old number, so Find turns an old number into the new one. Triangles and
  // vertices must both be changed before the order is lost.
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t)
    p.triangles[t].group = Find(order, p.triangles[t].group);
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    p.vertices[v].group = Find(order, p.vertices[v].group);
  p.groups = groups;
  NewTriangleState& nt = app.newTriangle;
  nt.targetGroup = Find(order, nt.targetGroup);
  auto& side = nt.optionValue[kOptSideGroup];
  // Values from 2 up are a group number plus 2, and lower ones are left alone. With the order {0,
  // 2, 1, 3}, 3 means group 1, which is now group 2, so 4 is stored.
  if (side >= 2) side = static_cast<std::int16_t>(Find(order, side - 2) + 2);
  for (Group& g : p.groups) g.dirty = kSet;
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

}  // namespace kel::test
