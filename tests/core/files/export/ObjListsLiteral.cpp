/*
 * Numbers each vertex's position, texel and normal by passing them through SearchOrAppend, which
 * returns the 1-based place of the first equal entry or appends a new one. Entries therefore stand
 * in the order in which the vertices first use them.
 */
#include "ObjListsLiteral.h"

namespace kel::test {

namespace {

template <std::size_t N>
std::int32_t SearchOrAppend(std::vector<std::array<double, N>>& list,
                            const std::array<double, N>& v) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    bool equal = true;
    // With ==, -0.0 matches 0.0 and the entry stored first stays; a NaN matches nothing, so each
    // one is appended.
    for (std::size_t k = 0; k < N; ++k) equal = equal && list[i][k] == v[k];
    if (equal) return static_cast<std::int32_t>(i + 1);
  }
  list.push_back(v);
  return static_cast<std::int32_t>(list.size());
}

}  // namespace

ObjLists BuildObjListsLiteral(const Picture& p) {
  ObjLists lists;
  const std::size_t n = static_cast<std::size_t>(p.vertexCount());
  // Vertices count from 1, so slot 0 stays 0 and is unused.
  lists.position.assign(n + 1, 0);
  lists.texel.assign(n + 1, 0);
  lists.normal.assign(n + 1, 0);
  for (std::size_t v = 1; v <= n; ++v) {
    const VertexData& d = p.vertices[v].data;
    lists.position[v] = SearchOrAppend<3>(lists.positions, {d.x, d.y, d.z});
    lists.texel[v] = SearchOrAppend<2>(lists.texels, {d.tu, d.tv});
    lists.normal[v] = SearchOrAppend<3>(lists.normals, {d.nx, d.ny, d.nz});
  }
  return lists;
}

}  // namespace kel::test
