/*
 * Copies a region of the picture into a storage slot and, for a cut, marks the copied triangles
 * deleted in the picture. Select first gathers the triangles and gives their vertices and groups
 * new, gapless numbers; BuildSlot then makes a complete Picture from those tables; CopyToSlot
 * moves it into the slot and only afterwards touches the current picture. Vertices and triangles
 * count from 1 throughout, which leaves 0 free to mean "not taken".
 */
#include <cstddef>
#include <exception>
#include <vector>

#include "files/Undo.h"
#include "model/ModelOps.h"
#include "storage/Storage.h"

namespace kel {

namespace {

// The faces belong to the box: a vertex exactly on one counts as inside.
bool Inside(const VertexData& d, const Vec3d& lo, const Vec3d& hi) {
  return d.x >= lo.x && d.x <= hi.x && d.y >= lo.y && d.y <= hi.y && d.z >= lo.z && d.z <= hi.z;
}

bool OnSide(const VertexData& d, int mode, const Vec3d& p) {
  switch (mode) {
    case 1: return d.x <= p.x;
    case 2: return d.x >= p.x;
    case 3: return d.y <= p.y;
    case 4: return d.y >= p.y;
    case 5: return d.z <= p.z;
    case 6: return d.z >= p.z;
    // An unknown mode matches no vertex, so nothing is selected and CopyToSlot returns kClear.
    default: return false;
  }
}

// The triangles taken and the new numbers of their vertices and groups (0 where not taken).
struct Selection {
  std::vector<std::int32_t> triangles;
  std::vector<std::int32_t> vertexOf;  // picture vertex -> slot vertex
  std::vector<std::int32_t> vertices;  // slot vertex -> picture vertex ([0] unused)
  std::vector<std::int32_t> groupOf;   // picture group -> slot group (group 0 stays 0)
  std::vector<std::int32_t> groups;    // slot group -> picture group ([0] = 0)
};

// Fills both directions of the numbering at once: vertexOf and groupOf serve to rewrite
// references, vertices and groups to fetch the originals in slot order.
Selection Select(const AppState& app, const CopyRegion& region) {
  const Picture& p = app.picture;
  const CutBox& box = app.cutBox;
  const Vec3d lo{box.centre.x + box.minOffset.x, box.centre.y + box.minOffset.y,
                 box.centre.z + box.minOffset.z};
  const Vec3d hi{box.centre.x + box.maxOffset.x, box.centre.y + box.maxOffset.y,
                 box.centre.z + box.maxOffset.z};
  const Vec3d& pointer = app.pointer.position;
  Selection s;
  s.vertexOf.assign(static_cast<std::size_t>(p.vertexCount()) + 1, 0);
  s.vertices.assign(1, 0);
  s.groupOf.assign(static_cast<std::size_t>(p.groupCount()) + 1, 0);
  s.groups.assign(1, 0);
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    // A triangle is taken only when all three corners lie in the region; one that crosses the
    // boundary stays out whole.
    bool taken = true;
    for (std::int32_t c : tri.corners) {
      const VertexData& d = p.vertices[c].data;
      taken = taken && (region.halfSpace ? OnSide(d, region.copyMode, pointer) : Inside(d, lo, hi));
    }
    if (!taken) continue;
    s.triangles.push_back(t);
    for (std::int32_t c : tri.corners) {
      // A shared vertex is numbered once. With triangles (7, 9, 4) and (9, 4, 12) the vertices 7,
      // 9, 4, 12 become 1, 2, 3, 4, and the second triangle ends up as (2, 3, 4).
      if (s.vertexOf[c] != 0) continue;
      s.vertices.push_back(c);
      s.vertexOf[c] = static_cast<std::int32_t>(s.vertices.size()) - 1;
    }
    const std::int32_t g = tri.group;
    // Group 0 is already in the tables as 0, so it needs no entry of its own.
    if (g > 0 && s.groupOf[g] == 0) {
      s.groups.push_back(g);
      s.groupOf[g] = static_cast<std::int32_t>(s.groups.size()) - 1;
    }
  }
  return s;
}

// The slot as the selection makes it; its name is the old slot's.
Picture BuildSlot(const AppState& app, const Selection& s, const std::string& name) {
  const Picture& p = app.picture;
  const Vec3d& c = app.cutBox.centre;
  Picture slot;
  slot.name = name;
  slot.groups.clear();
  slot.groups.reserve(s.groups.size());
  // The list begins with 0, so the slot gets group 0 first and every other group lands at the
  // index that groupOf names.
  for (std::int32_t g : s.groups) {
    Group copy = p.groups[g];
    // The member list refers to the picture's numbering, which does not hold in the slot.
    copy.members.clear();
    copy.memberCount = 0;
    slot.groups.push_back(std::move(copy));
  }

  slot.vertices.resize(s.vertices.size());
  for (std::size_t v = 1; v < s.vertices.size(); ++v) {
    const Vertex& from = p.vertices[s.vertices[v]];
    Vertex& to = slot.vertices[v];
    to = from;
    // A vertex keeps its own group when that group is copied, else takes its triangles'.
    const std::int32_t g = from.group >= 0 && from.group <= p.groupCount() ? from.group : 0;
    to.group = s.groupOf[g];
    to.data.x = Round4(from.data.x - c.x);
    to.data.y = Round4(from.data.y - c.y);
    to.data.z = Round4(from.data.z - c.z);
    // Made from the shifted and rounded data, so that both forms of the vertex agree.
    to.render = ToRenderVertex(to.data);
  }
  slot.triangles.resize(s.triangles.size() + 1);
  for (std::size_t i = 0; i < s.triangles.size(); ++i) {
    const Triangle& from = p.triangles[s.triangles[i]];
    Triangle& to = slot.triangles[i + 1];
    // Shifting the vertices does not turn a face, so its normal can be kept.
    to.normal = from.normal;
    to.visible = kSet;
    to.deleted = kClear;
    to.group = s.groupOf[from.group];
    for (int k = 0; k < 3; ++k) to.corners[k] = s.vertexOf[from.corners[k]];
  }
  // The same box rule as the slot's centre: the middle between the smallest and the largest
  // copied coordinate on each axis.
  Recount(slot);
  return slot;
}

}  // namespace

Flag CopyToSlot(AppState& app, std::int32_t slotNumber, const CopyRegion& region) {
  Picture& p = app.picture;
  Picture* slot = SlotAt(app, slotNumber);
  if (slot == nullptr || p.triangleCount() == 0) return kClear;
  // A half-space copy never cuts, whatever region.cut says.
  const bool cutting = region.cut && !region.halfSpace;
  try {
    const Selection s = Select(app, region);
    if (s.triangles.empty()) return kClear;
    // Built aside first: an exception while selecting or building leaves both the slot and the
    // picture as they were.
    Picture filled = BuildSlot(app, s, slot->name);
    // Has to come before the triangles are marked deleted, or the snapshot would already show the
    // cut.
    if (cutting) TakeUndoSnapshot(app);
    *slot = std::move(filled);
    if (cutting) {
      for (std::int32_t t : s.triangles) {
        Triangle& tri = p.triangles[t];
        tri.deleted = kSet;
        // Cutting changes what the group consists of, so it is marked dirty.
        if (tri.group >= 0 && tri.group <= p.groupCount()) p.groups[tri.group].dirty = kSet;
      }
    }
    if (!region.halfSpace) {
      if (cutting) {
        Recount(p);
        app.hooks.RefreshWindow("frmVertizen");
        app.hooks.RefreshWindow("frmDreiecke");
        p.sceneDirty = kSet;
        app.unsavedChanges = kSet;
      }
      BuildAllGroupMembers(p);
    }
    return kSet;
  } catch (const std::exception&) {
    return kClear;
  }
}

}  // namespace kel
