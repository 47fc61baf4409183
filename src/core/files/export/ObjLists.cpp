#include "files/export/ObjLists.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "model/IndexTable.h"
#include "model/WorkerParts.h"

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

// The list with an index over it: the index keeps each entry's number with bits of its hash,
// so that a probe compares values only where the bits agree.
template <std::size_t N>
class NumberedList {
 public:
  // The index starts with room for `expected` entries and grows as the list does.
  NumberedList(std::vector<std::array<double, N>>& values, std::size_t expected) : values_(values) {
    index_.Reset(expected);
  }

  // The number of the entry equal to v, appending v when there is none.
  std::int32_t Find(const std::array<double, N>& v) {
    // The corners of one triangle mostly follow each other and share their normal and often
    // their texture pair: the entry found last is tried first.
    if (last_ != 0 && Equal(values_[static_cast<std::size_t>(last_) - 1], v)) return last_;
    return last_ = Search(v);
  }

 private:
  const std::array<double, N>& Entry(std::int32_t number) const {
    return values_[static_cast<std::size_t>(number) - 1];
  }

  std::int32_t Search(const std::array<double, N>& v) {
    const auto next = static_cast<std::int32_t>(values_.size()) + 1;
    for (double d : v) {
      // A NaN matches no entry, so each one is a new entry, and none is ever found.
      if (std::isnan(d)) {
        values_.push_back(v);
        return next;
      }
    }
    const std::int32_t found = index_.FindOrInsert(
        Hash(v), next, [&](std::int32_t number) { return Equal(Entry(number), v); },
        [&](std::int32_t number) { return Hash(Entry(number)); });
    if (found != 0) return found;
    values_.push_back(v);
    return next;
  }

  std::vector<std::array<double, N>>& values_;
  detail::IndexTable index_;
  std::int32_t last_ = 0;
};

// Vertices mostly share their values with others: each index starts small enough to stay in
// the cache and grows when a picture has more distinct values.
std::size_t Expected(std::size_t vertices) {
  return vertices / 8;
}

// From this many vertices on, the three lists are numbered side by side, each on a thread of
// its own.
constexpr std::size_t kVerticesForThreads = 32768;

// An earlier vertex with exactly v's position has the one entry that equals it (entries are
// unequal to each other): the vertex's firstAtPosition is such a vertex unless it is stale,
// which the comparison tells.
void NumberPositions(const Picture& p, std::vector<std::array<double, 3>>& values,
                     std::int32_t* number) {
  const std::size_t n = static_cast<std::size_t>(p.vertexCount());
  NumberedList<3> positions(values, Expected(n));
  for (std::size_t v = 1; v <= n; ++v) {
    const VertexData& d = p.vertices[v].data;
    const std::int32_t first = p.vertices[v].firstAtPosition;
    const VertexData* f = first >= 1 && static_cast<std::size_t>(first) < v
                              ? &p.vertices[static_cast<std::size_t>(first)].data
                              : nullptr;
    if (f != nullptr && f->x == d.x && f->y == d.y && f->z == d.z)
      number[v] = number[first];
    else
      number[v] = positions.Find({d.x, d.y, d.z});
  }
}

// The texture pairs or the normals: of(d) gives the value numbered.
template <std::size_t N, class Of>
void NumberValues(const Picture& p, std::vector<std::array<double, N>>& values,
                  std::int32_t* number, Of of) {
  const std::size_t n = static_cast<std::size_t>(p.vertexCount());
  NumberedList<N> list(values, Expected(n));
  for (std::size_t v = 1; v <= n; ++v) number[v] = list.Find(of(p.vertices[v].data));
}

}  // namespace

ObjLists BuildObjLists(const Picture& p) {
  ObjLists lists;
  const std::size_t n = static_cast<std::size_t>(p.vertexCount());
  lists.position.assign(n + 1, 0);
  lists.texel.assign(n + 1, 0);
  lists.normal.assign(n + 1, 0);
  // Each list is built in a vector of the thread's own and its numbers are written through a
  // pointer taken before: the headers of the vectors lie side by side in `lists`, and a thread
  // appending there would take their cache line away from the others on every entry.
  std::int32_t* position = lists.position.data();
  std::int32_t* texel = lists.texel.data();
  std::int32_t* normal = lists.normal.data();
  auto number = [&](std::size_t list) {
    if (list == 0) {
      std::vector<std::array<double, 3>> values;
      // The longest to search: on the calling thread.
      NumberValues(p, values, normal, [](const VertexData& d) {
        return std::array<double, 3>{d.nx, d.ny, d.nz};
      });
      lists.normals = std::move(values);
    } else if (list == 1) {
      std::vector<std::array<double, 3>> values;
      NumberPositions(p, values, position);
      lists.positions = std::move(values);
    } else {
      std::vector<std::array<double, 2>> values;
      NumberValues(p, values, texel, [](const VertexData& d) {
        return std::array<double, 2>{d.tu, d.tv};
      });
      lists.texels = std::move(values);
    }
  };
  if (n >= kVerticesForThreads) {
    RunParts(3, number);
  } else {
    for (std::size_t list = 0; list < 3; ++list) number(list);
  }
  return lists;
}

}  // namespace kel
