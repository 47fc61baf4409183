#pragma once

// Small pictures laid out by hand for the view's tests: each triangle gets its own three
// vertices, its centre and a place in its group's member list.

#include <array>

#include "model/Picture.h"

namespace kel::test {

struct Corner {
  double x = 0, y = 0, z = 0;
};

// Adds a triangle to group g (groups are added as needed); returns its number.
std::int32_t AddHandTriangle(Picture& p, std::int32_t g, std::array<Corner, 3> corners,
                             Flag visible = kSet, Vec3d normal = {0, 0, -1});

}  // namespace kel::test
