#include "files/export/ObjLists.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "model/IndexTable.h"

namespace kel {

namespace {

// Exact equality of doubles, as a list search compares them: 0 and -0 are equal and a NaN
// equals nothing. The components are hashed as a sum of independent products, so that the
// multiplications run side by side (as the vertex index does).
inline std::uint64_t Hash(const std::array<double, 3>& v) {
  return detail::HashPosition(v[0], v[1], v[2]);
}

inline std::uint64_t Hash(const std::array<double, 2>& v) {
  using detail::HashBits;
  using detail::HashField;
  return detail::HashFinish(HashField(HashBits(v[0]), 0x9E3779B97F4A7C15ull) +
                            HashField(HashBits(v[1]), 0xBF58476D1CE4E5B9ull));
}

template <std::size_t N>
bool Equal(const std::array<double, N>& a, const std::array<double, N>& b) {
  for (std::size_t i = 0; i < N; ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

// The list with an open-addressing index over it: each slot holds an entry's number, 0 when
// free.
template <std::size_t N>
class NumberedList {
 public:
  NumberedList(std::vector<std::array<double, N>>& values, std::size_t expected) : values_(values) {
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
  }

  // The number of the entry equal to v, appending v when there is none.
  std::int32_t Find(const std::array<double, N>& v) {
    // The corners of one triangle mostly follow each other and share their normal and often
    // their texture pair: the entry found last is tried first.
    if (last_ != 0 && Equal(values_[static_cast<std::size_t>(last_) - 1], v)) return last_;
    return last_ = Search(v);
  }

 private:
  std::int32_t Search(const std::array<double, N>& v) {
    for (double d : v) {
      // A NaN matches no entry, so each one is a new entry, and none is ever found.
      if (std::isnan(d)) return Append(v);
    }
    for (std::size_t i = Hash(v) & mask_;; i = (i + 1) & mask_) {
      const std::int32_t number = slots_[i];
      if (number == 0) {
        const std::int32_t added = Append(v);
        slots_[i] = added;
        if (++indexed_ * 2 > slots_.size()) Grow();
        return added;
      }
      if (Equal(values_[static_cast<std::size_t>(number) - 1], v)) return number;
    }
  }

  std::int32_t Append(const std::array<double, N>& v) {
    values_.push_back(v);
    return static_cast<std::int32_t>(values_.size());
  }

  void Grow() {
    std::vector<std::int32_t> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (std::int32_t number : old) {
      if (number == 0) continue;
      std::size_t i = Hash(values_[static_cast<std::size_t>(number) - 1]) & mask_;
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = number;
    }
  }

  std::vector<std::array<double, N>>& values_;
  std::vector<std::int32_t> slots_;
  std::size_t mask_ = 0;
  std::size_t indexed_ = 0;
  std::int32_t last_ = 0;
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
    // An earlier vertex with exactly this position has the one entry that equals it (entries
    // are unequal to each other): the vertex's firstAtPosition is such a vertex unless it is
    // stale, which the comparison tells.
    const std::int32_t first = p.vertices[v].firstAtPosition;
    const VertexData* f = first >= 1 && static_cast<std::size_t>(first) < v
                              ? &p.vertices[static_cast<std::size_t>(first)].data
                              : nullptr;
    if (f != nullptr && f->x == d.x && f->y == d.y && f->z == d.z)
      lists.position[v] = lists.position[static_cast<std::size_t>(first)];
    else
      lists.position[v] = positions.Find({d.x, d.y, d.z});
    lists.texel[v] = texels.Find({d.tu, d.tv});
    lists.normal[v] = normals.Find({d.nx, d.ny, d.nz});
  }
  return lists;
}

}  // namespace kel
