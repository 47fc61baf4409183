#include <vector>

#include "model/ModelOps.h"

namespace kel {

namespace {

void StartMemberList(Picture& p, Group& g) {
  g.members.clear();
  g.memberCount = 0;
  g.dirty = kSet;
  p.sceneDirty = kSet;
}

// The group's centre is the middle of the bounding box of its members' centroids.
void FinishMemberList(const Picture& p, Group& g) {
  g.memberCount = static_cast<std::int32_t>(g.members.size());
  if (g.members.empty()) {
    g.centre = {};
    return;
  }
  Vec3d lo = p.triangles[g.members.front()].centre, hi = lo;
  for (std::int32_t t : g.members) WidenBox(lo, hi, p.triangles[t].centre);
  g.centre = RoundedBoxCentre(lo, hi);
}

}  // namespace

void BuildGroupMembers(Picture& p, std::int32_t group) {
  if (group < 0 || group > p.groupCount()) return;
  Group& g = p.groups[group];
  StartMemberList(p, g);
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (tri.group == group && !IsSet(tri.deleted)) g.members.push_back(t);
  }
  FinishMemberList(p, g);
}

// One pass over the triangles for all groups; the same lists and centres as rebuilding each
// group alone. The boxes grow in the same order as the member lists, from the first member on.
void BuildAllGroupMembers(Picture& p) {
  for (Group& g : p.groups) StartMemberList(p, g);
  const std::int32_t groups = p.groupCount();
  std::vector<Vec3d> lo(p.groups.size()), hi(p.groups.size());
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted) || tri.group < 0 || tri.group > groups) continue;
    std::vector<std::int32_t>& members = p.groups[tri.group].members;
    const Vec3d& c = tri.centre;
    Vec3d& l = lo[tri.group];
    Vec3d& h = hi[tri.group];
    if (members.empty())
      l = h = c;
    else
      WidenBox(l, h, c);
    members.push_back(t);
  }
  for (std::size_t g = 0; g < p.groups.size(); ++g) {
    Group& group = p.groups[g];
    group.memberCount = static_cast<std::int32_t>(group.members.size());
    group.centre = group.members.empty() ? Vec3d{} : RoundedBoxCentre(lo[g], hi[g]);
  }
}

}  // namespace kel
