/*
 * Renumbers the groups by sorting their numbers on camera distance and moving the records into a
 * new array in that order. A table from old to new number then carries the change into whatever
 * stores a group number: triangles, vertices and the new-triangle state. Only after that are the
 * member lists rebuilt, since they depend on the new numbers.
 */
#include <algorithm>
#include <numeric>
#include <type_traits>
#include <vector>

#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

void SortGroups(AppState& app) {
  Picture& p = app.picture;
  if (IsSet(app.view.sortGroups)) {
    SetStatus(app, "Info: Menupunkt Ansicht-Optimierung wurde deaktiviert");
    app.view.sortGroups = kClear;
  }
  const std::int32_t n = p.groupCount();
  const Vec3d camera = app.camera.eyeExact;
  std::vector<double> distance(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t g = 1; g <= n; ++g) {
    BuildGroupMembers(p, g);
    distance[g] = Distance(p.groups[g].centre, camera);
  }
  // Farthest first; groups at the same distance keep their order. Group 0 stays 0.
  std::vector<std::int32_t> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](auto l, auto r) { return distance[l] > distance[r]; });

  std::vector<std::int32_t> newNumber(static_cast<std::size_t>(n) + 1, 0);
  std::vector<Group> groups(1);
  groups.reserve(static_cast<std::size_t>(n) + 1);
  // Group 0 goes in first, so that the size of the new array is the next free number, starting at
  // 1.
  groups[0] = std::move(p.groups[0]);
  for (std::int32_t g : order) {
    newNumber[g] = static_cast<std::int32_t>(groups.size());
    groups.push_back(std::move(p.groups[g]));
  }
  p.groups = std::move(groups);
  // With distances 5, 9 and 7 the order is 2, 3, 1, so old group 1 becomes 3; numbers outside 1..n
  // pass through unchanged.
  auto follow = [&](std::int32_t g) { return g >= 1 && g <= n ? newNumber[g] : g; };
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) p.triangles[t].group = follow(p.triangles[t].group);
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) p.vertices[v].group = follow(p.vertices[v].group);

  NewTriangleState& nt = app.newTriangle;
  nt.targetGroup = follow(nt.targetGroup);
  auto& side = nt.optionValue[kOptSideGroup];
  // The option holds the group number plus 2, so 0 and 1 name no group and are left alone.
  if (side >= 2) side = static_cast<std::remove_reference_t<decltype(side)>>(follow(side - 2) + 2);

  for (Group& g : p.groups) g.dirty = kSet;
  BuildAllGroupMembers(p);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  app.hooks.RequestFullRebuild();
  for (const char* w : {"frmDreiecke", "frmVertizen", "frmNeuesDreieck", "frmGruppen"})
    app.hooks.RefreshWindow(w);
}

}  // namespace kel
