/*
 * Puts groups and their triangles in a back-to-front order. UpdateDrawOrder condenses the viewing
 * direction and camera height into a small key, and goes on to the costly sorting only when that
 * key changed or the picture is dirty. It then sorts the members inside the groups along the axes
 * the key names, and the groups by distance to the eye. The key and the two per-group arrays stay
 * in the scene, for the comparison on the next call and for drawing.
 */
#include "render/DrawOrder.h"

#include <algorithm>

#include "app/AppState.h"

namespace kel {

namespace {

double Coordinate(const Triangle& t, int axis) {
  return axis == 0 ? t.centre.x : axis == 1 ? t.centre.y : t.centre.z;
}

// Axis passes per primary code; the last pass decides the final order.
constexpr int kPasses[6][3] = {{2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {2, 0, 1}, {1, 0, 2}, {0, 1, 2}};

}  // namespace

ViewKey ComputeViewKey(int theta, int sy) {
  // Wraps a direction outside 0..360, also a negative one: -30 stays -30 after the first remainder
  // and becomes 330. 360 itself is kept and falls into the last row.
  if (theta < 0 || theta > 360) theta = ((theta % 360) + 360) % 360;
  struct Row {
    int upTo;
    std::int16_t xs, zs, codeTilted, codeLevel;
  };
  static constexpr Row kRows[] = {
      {45, 1, 1, 1, 0},    {90, 1, 1, 4, 5},    {135, -1, 1, 4, 5},  {180, -1, 1, 1, 0},
      {225, -1, -1, 1, 0}, {270, -1, -1, 4, 5}, {315, 1, -1, 4, 5},  {360, 1, -1, 1, 0},
  };
  const int ySign = sy > 0 ? 1 : sy < 0 ? -1 : 0;
  for (const Row& r : kRows) {
    if (theta <= r.upTo) {
      return {r.xs, static_cast<std::int16_t>(ySign), r.zs, ySign != 0 ? r.codeTilted : r.codeLevel};
    }
  }
  return {1, static_cast<std::int16_t>(ySign), -1, 0};
}

void SortMembers(const Picture& picture, std::vector<std::int32_t>& members, const ViewKey& key) {
  const int code = key[3] >= 0 && key[3] <= 5 ? key[3] : 0;
  const auto valid = [&](std::int32_t m) { return m >= 1 && m <= picture.triangleCount(); };
  // Stability lets the passes add up: code 1 sorts by y, then z, then x, so z orders members with
  // equal x, and y those equal in both.
  for (const int axis : kPasses[code]) {
    const bool ascending = key[static_cast<std::size_t>(axis)] < 0;
    std::stable_sort(members.begin(), members.end(), [&](std::int32_t a, std::int32_t b) {
      // A number outside 1..triangleCount() counts as coordinate 0, without reading the array.
      const double ca = valid(a) ? Coordinate(picture.triangles[static_cast<std::size_t>(a)], axis) : 0;
      const double cb = valid(b) ? Coordinate(picture.triangles[static_cast<std::size_t>(b)], axis) : 0;
      return ascending ? ca < cb : ca > cb;
    });
  }
}

void SortDrawOrder(std::vector<std::int32_t>& order, const std::vector<double>& distance) {
  const auto dist = [&](std::int32_t g) {
    return g >= 0 && static_cast<std::size_t>(g) < distance.size() ? distance[static_cast<std::size_t>(g)] : 0.0;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::int32_t a, std::int32_t b) { return dist(a) > dist(b); });
}

bool UpdateDrawOrder(AppState& app) {
  RenderScene& scene = app.scene;
  Picture& picture = app.picture;
  const float height = app.camera.eye.y - app.pointer.renderPosition.y;
  const int sy = height > 0 ? 1 : height < 0 ? -1 : 0;
  const ViewKey key = ComputeViewKey(app.pointer.viewAngle, sy);
  const bool octantChanged = key != scene.viewKey;
  scene.viewKey = key;
  if (!IsSet(picture.sceneDirty) && !octantChanged) return false;

  const std::size_t n = picture.groups.size();
  scene.drawOrder.resize(n);
  scene.groupDistance.resize(n);
  for (std::size_t g = 0; g < n; ++g) {
    Group& group = picture.groups[g];
    if (group.memberCount > 0) SortMembers(picture, group.members, key);
    // Refilled by index before the stable sort, so equally distant groups keep ascending index
    // order.
    scene.drawOrder[g] = static_cast<std::int32_t>(g);
    scene.groupDistance[g] = Distance(group.centre, app.camera.eyeExact);
  }
  if (n > 1) SortDrawOrder(scene.drawOrder, scene.groupDistance);
  scene.listsHoldFaces = ToFlag(!IsSet(scene.listsHoldFaces));
  return true;
}

}  // namespace kel
