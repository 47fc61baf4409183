#include "files/export/ObjLists.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace kel {

namespace {

// Exact equality of doubles, as a list search compares them: 0 and -0 are equal and a NaN
// equals nothing. The hash adds 0.0 to fold -0 onto 0 before it takes the bits.
template <std::size_t N>
struct ExactKey {
  std::array<double, N> v;
  bool operator==(const ExactKey& o) const {
    for (std::size_t i = 0; i < N; ++i)
      if (!(v[i] == o.v[i])) return false;
    return true;
  }
};

template <std::size_t N>
struct ExactKeyHash {
  std::size_t operator()(const ExactKey<N>& k) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < N; ++i) {
      const std::uint64_t bits = std::bit_cast<std::uint64_t>(k.v[i] + 0.0);
      h ^= bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

template <std::size_t N>
class NumberedList {
 public:
  NumberedList(std::vector<std::array<double, N>>& values, std::size_t expected)
      : values_(values) {
    index_.reserve(expected);
  }

  // The number of the entry equal to v, appending v when there is none.
  std::int32_t Find(const std::array<double, N>& v) {
    for (double d : v) {
      // A NaN matches no entry, so each one is a new entry, and none is ever found.
      if (std::isnan(d)) return Append(v);
    }
    auto [it, added] = index_.try_emplace(ExactKey<N>{v}, 0);
    if (added) it->second = Append(v);
    return it->second;
  }

 private:
  std::int32_t Append(const std::array<double, N>& v) {
    values_.push_back(v);
    return static_cast<std::int32_t>(values_.size());
  }

  std::vector<std::array<double, N>>& values_;
  std::unordered_map<ExactKey<N>, std::int32_t, ExactKeyHash<N>> index_;
};

}  // namespace

ObjLists BuildObjLists(const Picture& p) {
  ObjLists lists;
  const std::size_t n = static_cast<std::size_t>(p.vertexCount());
  lists.position.assign(n + 1, 0);
  lists.texel.assign(n + 1, 0);
  lists.normal.assign(n + 1, 0);
  NumberedList<3> positions(lists.positions, n);
  NumberedList<2> texels(lists.texels, n);
  NumberedList<3> normals(lists.normals, n);
  for (std::size_t v = 1; v <= n; ++v) {
    const VertexData& d = p.vertices[v].data;
    lists.position[v] = positions.Find({d.x, d.y, d.z});
    lists.texel[v] = texels.Find({d.tu, d.tv});
    lists.normal[v] = normals.Find({d.nx, d.ny, d.nz});
  }
  return lists;
}

}  // namespace kel
