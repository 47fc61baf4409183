/*
 * Computes one key per triangle, sorts the triangle numbers by it and copies the records into a
 * new array in that order. The vertices stay where they are, so the corner numbers remain valid.
 * The triangle numbers do change, which is why the member lists are rebuilt after the new array is
 * in place.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

void SortTriangles(AppState& app, int mode) {
  Picture& p = app.picture;
  // Mode 3 gives axis 1 and descending, so y from largest to smallest.
  const int axis = mode / 2;
  const bool descending = mode % 2 == 1;
  const std::int32_t n = p.triangleCount();
  std::vector<double> key(static_cast<std::size_t>(n) + 1);
  for (std::int32_t t = 1; t <= n; ++t) {
    const Triangle& tri = p.triangles[t];
    const VertexData& a = p.vertices[tri.corners[0]].data;
    const VertexData& b = p.vertices[tri.corners[1]].data;
    const VertexData& c = p.vertices[tri.corners[2]].data;
    key[t] = axis == 0 ? (a.x + b.x + c.x) / 3 : axis == 1 ? (a.y + b.y + c.y) / 3
                                                         : (a.z + b.z + c.z) / 3;
  }
  // A stable sort: a triangle passes its neighbour only on a strictly smaller (larger) key.
  std::vector<std::int32_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  if (descending)
    std::stable_sort(order.begin(), order.end(), [&](auto l, auto r) { return key[l] > key[r]; });
  else
    std::stable_sort(order.begin(), order.end(), [&](auto l, auto r) { return key[l] < key[r]; });
  // Triangles count from 1, so the new array starts with a default record at index 0.
  std::vector<Triangle> sorted(1);
  sorted.reserve(static_cast<std::size_t>(n) + 1);
  for (std::int32_t t : order) sorted.push_back(p.triangles[t]);
  p.triangles = std::move(sorted);

  for (Group& g : p.groups) g.dirty = kSet;
  BuildAllGroupMembers(p);
  app.hooks.RefreshWindow("frmDreiecke");
  app.hooks.RefreshWindow("frmVertizen");
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  if (IsSet(app.view.sortGroups)) {
    SetStatus(app, "Info: Menupunkt Ansicht-Optimierung wurde deaktiviert");
    app.view.sortGroups = kClear;
  }
}

}  // namespace kel
