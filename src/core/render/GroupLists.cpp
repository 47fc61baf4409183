/*
 * Turns the picture's triangles into flat vertex lists, one for each group and one for all edges.
 * PrepareGroupList rebuilds a group's list only when the group's dirty flag, the list's built flag
 * or the scene's listsHoldFaces calls for it. It reads listsHoldFaces but does not set it: if the
 * flag changed before every group was prepared in the new mode, lists of the old mode would pass
 * as current. RebuildEdgeList has no such test and does the full work at each call.
 */
#include "render/GroupLists.h"

#include "render/SharedSegments.h"

namespace kel {

namespace {

// Does not check the corner number; callers run CornersValid on the triangle first.
const RenderVertex& Corner(const Picture& p, const Triangle& t, int c) {
  return p.vertices[static_cast<std::size_t>(t.corners[c])].render;
}

void AppendSegments(const Picture& p, const Triangle& t, RenderList& list) {
  list.vertices.push_back(Corner(p, t, 0));
  list.vertices.push_back(Corner(p, t, 1));
  list.vertices.push_back(Corner(p, t, 1));
  list.vertices.push_back(Corner(p, t, 2));
  list.vertices.push_back(Corner(p, t, 2));
  list.vertices.push_back(Corner(p, t, 0));
}

// Vertex numbers run from 1 to vertexCount() inclusive, so a corner of 0 rejects the triangle.
bool CornersValid(const Picture& p, const Triangle& t) {
  for (int c = 0; c < 3; ++c)
    if (t.corners[c] < 1 || t.corners[c] > p.vertexCount()) return false;
  return true;
}

}  // namespace

void ResizeGroupTable(RenderScene& scene, std::int32_t groupCount) {
  // Entry 0 exists beside groups 1 to groupCount: three groups give four entries, and a negative
  // count still leaves one.
  const auto n = static_cast<std::size_t>(groupCount < 0 ? 0 : groupCount) + 1;
  if (n > scene.renderLists.size()) {
    // A group was appended: the others keep their numbers and their lists.
    scene.renderLists.resize(n);
  } else {
    // Groups went away or a whole picture came in: no entry keeps its old contents, each is
    // rebuilt before it is drawn again.
    scene.renderLists.assign(n, RenderList{});
  }
  // The order restarts as 0, 1, 2 and so on, since an old order could name groups that are gone or
  // miss new ones.
  scene.drawOrder.resize(n);
  for (std::size_t g = 0; g < n; ++g) scene.drawOrder[g] = static_cast<std::int32_t>(g);
  scene.groupDistance.assign(n, 0.0);
}

void InvalidateGroupLists(RenderScene& scene) {
  // The vertices stay until PrepareGroupList replaces them; the groups' dirty flags are not
  // touched.
  for (RenderList& list : scene.renderLists) list.built = false;
}

bool PrepareGroupList(Picture& picture, RenderScene& scene, std::int32_t g, bool faces) {
  if (g < 0 || g > picture.groupCount()) return false;
  if (scene.renderLists.size() != picture.groups.size())
    scene.renderLists.resize(picture.groups.size());
  Group& group = picture.groups[static_cast<std::size_t>(g)];
  RenderList& list = scene.renderLists[static_cast<std::size_t>(g)];
  const bool otherMode = faces ? !IsSet(scene.listsHoldFaces) : IsSet(scene.listsHoldFaces);
  if (!IsSet(group.dirty) && !otherMode && list.built) return false;

  list.vertices.clear();
  list.vertices.reserve(static_cast<std::size_t>(group.memberCount) * (faces ? 3 : 6));
  for (const std::int32_t m : group.members) {
    if (m < 1 || m > picture.triangleCount()) continue;
    const Triangle& t = picture.triangles[static_cast<std::size_t>(m)];
    // Only a flag of exactly -1 shows a triangle.
    if (t.visible != kSet || !CornersValid(picture, t)) continue;
    if (faces) {
      for (int c = 0; c < 3; ++c) list.vertices.push_back(Corner(picture, t, c));
    } else {
      AppendSegments(picture, t, list);
    }
  }
  // Only segments may be thinned out: faces need all three corners of each triangle, even where
  // neighbours share them.
  if (!faces) DropSharedSegments(list);
  list.Touch();
  group.dirty = kClear;
  return true;
}

void RebuildEdgeList(const Picture& picture, RenderList& edges) {
  edges.vertices.clear();
  edges.vertices.reserve(static_cast<std::size_t>(picture.triangleCount()) * 6);
  for (std::int32_t i = 1; i <= picture.triangleCount(); ++i) {
    const Triangle& t = picture.triangles[static_cast<std::size_t>(i)];
    if (IsSet(t.deleted) || !CornersValid(picture, t)) continue;
    AppendSegments(picture, t, edges);
  }
  // Two triangles with a common side append 12 vertices, of which 10 remain: five segments.
  DropSharedSegments(edges);
  edges.Touch();
}

}  // namespace kel
