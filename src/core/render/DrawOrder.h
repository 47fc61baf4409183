#pragma once

// The order in which groups, and the triangles inside a group, are drawn when groups are drawn
// sorted by distance: far groups first, and inside a group the triangles ordered along the axes
// as seen from the viewing octant.

#include <array>
#include <cstdint>

#include "model/Picture.h"
#include "render/RenderScene.h"

namespace kel {

struct AppState;

using ViewKey = std::array<std::int16_t, 4>;  // x sign, y sign, z sign, primary axis code

// The viewing octant of direction theta (whole degrees) with sy = sign(camera height - pointer
// height).
ViewKey ComputeViewKey(int theta, int sy);

// Sorts one member list by the triangles' centres in the passes the key's primary axis code
// names; each pass is stable and ascending for a negative sign, descending otherwise.
void SortMembers(const Picture& picture, std::vector<std::int32_t>& members, const ViewKey& key);

// Stable: a group comes before another only when it is strictly farther from the camera.
void SortDrawOrder(std::vector<std::int32_t>& order, const std::vector<double>& distance);

// The draw order update of the camera update: new key; when the picture changed or the octant
// changed, sorts every member list, refills drawOrder and groupDistance, sorts drawOrder and
// inverts listsHoldFaces so that every group list is rebuilt in the new order. Returns whether
// it re-sorted.
bool UpdateDrawOrder(AppState& app);

}  // namespace kel
