#pragma once

// The value lists of the .obj export: the distinct positions, texture coordinate pairs and
// normals of the vertices, each numbered from 1 in the order the vertices (ascending) first use
// them, and every vertex's numbers in the three lists.

#include <array>
#include <cstdint>
#include <vector>

#include "model/Picture.h"

namespace kel {

struct ObjLists {
  std::vector<std::array<double, 3>> positions;  // number n is element n - 1
  std::vector<std::array<double, 2>> texels;     // (tu, tv)
  std::vector<std::array<double, 3>> normals;
  // Per vertex 1..vertexCount (element 0 unused): its numbers in the lists above.
  std::vector<std::int32_t> position;
  std::vector<std::int32_t> texel;
  std::vector<std::int32_t> normal;
};

// Values match when they are exactly equal (== on each component), as a search of each list
// from its start would find them; found through hash maps.
ObjLists BuildObjLists(const Picture& p);

}  // namespace kel
