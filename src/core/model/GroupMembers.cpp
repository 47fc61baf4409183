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
  for (std::int32_t t : g.members) {
    const Vec3d& c = p.triangles[t].centre;
    if (c.x < lo.x) lo.x = c.x;
    if (c.x > hi.x) hi.x = c.x;
    if (c.y < lo.y) lo.y = c.y;
    if (c.y > hi.y) hi.y = c.y;
    if (c.z < lo.z) lo.z = c.z;
    if (c.z > hi.z) hi.z = c.z;
  }
  g.centre = {Round4((lo.x + hi.x) / 2), Round4((lo.y + hi.y) / 2), Round4((lo.z + hi.z) / 2)};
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

// One pass over the triangles for all groups; the same lists as rebuilding each group alone.
void BuildAllGroupMembers(Picture& p) {
  for (Group& g : p.groups) StartMemberList(p, g);
  const std::int32_t groups = p.groupCount();
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted) || tri.group < 0 || tri.group > groups) continue;
    p.groups[tri.group].members.push_back(t);
  }
  for (Group& g : p.groups) FinishMemberList(p, g);
}

}  // namespace kel
