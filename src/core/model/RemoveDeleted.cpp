#include <cmath>
#include <vector>

#include "model/ModelOps.h"
#include "model/RoundingCheck.h"
#include "model/VertexIndex.h"

namespace kel {

namespace {

constexpr const char* kCaption = "Gelöschtes Entfernen und Vertizen zählen";

// Every n triangles one more percent; n is the count over the number of steps, rounded to the
// nearest integer with halves to even, at least 1.
std::int32_t ProgressStep(std::int32_t count, int steps) {
  const double n = std::nearbyint(static_cast<double>(count) / steps);
  return n < 1 ? 1 : static_cast<std::int32_t>(n);
}

void Widen(Vec3d& lo, Vec3d& hi, const VertexData& d) {
  if (d.x < lo.x) lo.x = d.x;
  if (d.x > hi.x) hi.x = d.x;
  if (d.y < lo.y) lo.y = d.y;
  if (d.y > hi.y) hi.y = d.y;
  if (d.z < lo.z) lo.z = d.z;
  if (d.z > hi.z) hi.z = d.z;
}

// The recount of a picture that was just rebuilt vertex by vertex. Every vertex is used by the
// triangle it was made for, its firstAtPosition and the two position counts were set as it was
// added, and the triangles' centres were computed from the same values: of all a recount
// derives only the picture's centre is left, the middle of the box around the first vertex at
// each position. The box was widened as those vertices were added, in ascending order as a
// sweep over the vertices would take them.
void RecountRebuilt(Picture& p, const Vec3d& lo, const Vec3d& hi) {
  p.centre = {};
  if (p.vertexCount() == 0 || p.triangleCount() == 0) return;
  p.centre = {Round4((hi.x - lo.x) / 2 + lo.x), Round4((hi.y - lo.y) / 2 + lo.y),
              Round4((hi.z - lo.z) / 2 + lo.z)};
}

}  // namespace

void RemoveDeleted(AppState& app, Flag keepGroups) {
  Picture& p = app.picture;
  Reporter& r = *app.reporter;
  r.SetBusy(true);
  r.ShowProgress(kCaption, 0);
  // The recount that would come here only refreshes derived fields of the records about to be
  // replaced; the rebuilt picture is recounted at the end, so it is left out.
  r.SetProgress(5);

  // Every value that is carried over passes Round4 again; an overflow must come before the
  // picture is taken apart.
  try {
    for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
      const Triangle& tri = p.triangles[t];
      if (IsSet(tri.deleted)) continue;
      for (std::int32_t c : tri.corners) detail::CheckRoundable(p.vertices[c].data, true);
    }
  } catch (...) {
    r.HideProgress();
    r.SetBusy(false);
    throw;
  }

  // The old picture: its arrays are moved out, its other fields stay in place.
  const std::vector<Vertex> oldVertices = std::move(p.vertices);
  const std::vector<Triangle> oldTriangles = std::move(p.triangles);
  const std::int32_t oldTriangleCount = static_cast<std::int32_t>(oldTriangles.size()) - 1;
  std::int32_t live = 0;
  for (std::int32_t t = 1; t <= oldTriangleCount; ++t) live += !IsSet(oldTriangles[t].deleted);
  p.vertices.assign(1, Vertex{});
  p.triangles.assign(1, Triangle{});
  p.vertices.reserve(static_cast<std::size_t>(live) * 3 + 1);
  p.triangles.reserve(static_cast<std::size_t>(live) + 1);
  p.positionCount = 0;
  p.sharedPositionCount = 0;

  // Groups: kept with their numbers, or renumbered without the ones that have no live member.
  // Membership is counted from the triangles themselves, so that a stale member count can
  // neither drop a group that still has triangles nor leave a triangle without its group.
  const std::int32_t oldGroupCount = p.groupCount();
  std::vector<std::int32_t> newGroup(static_cast<std::size_t>(oldGroupCount) + 1, 0);
  if (IsSet(keepGroups)) {
    for (std::int32_t g = 0; g <= oldGroupCount; ++g) newGroup[g] = g;
    for (Group& g : p.groups) g.dirty = kSet;
  } else {
    std::vector<bool> hasMember(newGroup.size(), false);
    for (std::int32_t t = 1; t <= oldTriangleCount; ++t) {
      const Triangle& tri = oldTriangles[t];
      if (!IsSet(tri.deleted) && tri.group >= 0 && tri.group <= oldGroupCount)
        hasMember[tri.group] = true;
    }
    std::vector<Group> oldGroups = std::move(p.groups);
    p.groups.clear();
    p.groups.push_back(std::move(oldGroups[0]));
    for (std::int32_t g = 1; g <= oldGroupCount; ++g) {
      if (!hasMember[g]) continue;
      const Group& old = oldGroups[g];
      Group ng;
      ng.name = old.name;
      ng.material = old.material;
      ng.textureFile = old.textureFile;
      ng.texture = old.texture;
      ng.textureLoaded = old.textureLoaded;
      ng.previewFile = old.previewFile;
      ng.visible = kSet;
      ng.dirty = kSet;
      newGroup[g] = static_cast<std::int32_t>(p.groups.size());
      p.groups.push_back(std::move(ng));
    }
    app.hooks.ResizeGroupTable(p.groupCount());
  }

  VertexIndex index(p, static_cast<std::size_t>(live) * 3);
  Vec3d lo, hi;  // around the first vertex at each position
  const std::int32_t step = ProgressStep(oldTriangleCount, 90);
  int percent = 5;
  for (std::int32_t t = 1; t <= oldTriangleCount; ++t) {
    if (t % step == 0 && percent < 95) {
      r.SetProgress(++percent);
      r.Yield();
    }
    const Triangle& tri = oldTriangles[t];
    if (IsSet(tri.deleted)) continue;
    const std::int32_t group =
        tri.group >= 0 && tri.group <= oldGroupCount ? newGroup[tri.group] : 0;
    std::int32_t corner[3];
    for (int k = 0; k < 3; ++k) {
      VertexData d = oldVertices[tri.corners[k]].data;
      const std::int32_t before = p.vertexCount();
      const std::int32_t v =
          index.FindOrAddVertex(app, d.x, d.y, d.z, d.nx, d.ny, d.nz, d.tu, d.tv, group);
      if (p.vertexCount() != before && p.vertices[v].firstAtPosition == v) {
        const VertexData& added = p.vertices[v].data;
        if (v == 1) lo = hi = Vec3d{added.x, added.y, added.z};
        Widen(lo, hi, added);
      }
      corner[k] = v;
    }
    AddTriangle(app, corner[0], corner[1], corner[2], tri.normal.x, tri.normal.y, tri.normal.z,
                group);
  }

  // A picture beyond the triangle limit (only a foreign file can hold one) loses triangles in
  // the rebuild, and their vertices are unused: then the full recount is needed.
  if (p.triangleCount() == live)
    RecountRebuilt(p, lo, hi);
  else
    Recount(p);
  app.cursor.selectedCount = 0;
  BuildAllGroupMembers(p);
  if (!IsSet(keepGroups)) {
    app.hooks.CloseWindow("frmGruppen");
    app.hooks.CloseWindow("frmNeuesDreieck");
    ResetNewTriangleState(app.newTriangle);
  }

  r.SetProgress(100);
  app.hooks.RefreshWindow("frmVertizen");
  app.hooks.RefreshWindow("frmDreiecke");
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  r.HideProgress();
  app.hooks.RestoreActiveWindow();
  r.SetBusy(false);
}

}  // namespace kel
