#include "render/SharedSegments.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kel {

namespace {

struct End {
  float x, y, z;
};

End PositionOf(const RenderVertex& v) {
  // +0 and -0 are the same position and must hash alike.
  return {v.x == 0 ? 0.f : v.x, v.y == 0 ? 0.f : v.y, v.z == 0 ? 0.f : v.z};
}

bool Before(const End& a, const End& b) {
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  return a.z < b.z;
}

bool Same(const End& a, const End& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

std::uint64_t Mix(std::uint64_t h, float v) {
  h ^= std::bit_cast<std::uint32_t>(v);
  h *= 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// A segment with its ends in a fixed order, so that both directions give the same key.
struct Segment {
  End lo, hi;
  std::uint64_t Hash() const {
    std::uint64_t h = 0xBF58476D1CE4E5B9ull;
    for (const float v : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}) h = Mix(h, v);
    return h;
  }
  friend bool operator==(const Segment& a, const Segment& b) {
    return Same(a.lo, b.lo) && Same(a.hi, b.hi);
  }
};

Segment SegmentAt(const std::vector<RenderVertex>& v, std::size_t i) {
  const End a = PositionOf(v[i]), b = PositionOf(v[i + 1]);
  return Before(b, a) ? Segment{b, a} : Segment{a, b};
}

}  // namespace

void DropSharedSegments(RenderList& list, std::size_t from) {
  std::vector<RenderVertex>& v = list.vertices;
  if (v.size() <= from + 2) return;
  const std::size_t segments = (v.size() - from) / 2;

  // From the last segment backwards: the first time a key is met is its last occurrence,
  // which stays. The table holds the number of the staying segment plus one.
  std::size_t cap = 16;
  while (cap < segments * 2) cap *= 2;
  std::vector<std::uint32_t> table(cap, 0);
  std::vector<bool> keep(segments, false);
  for (std::size_t s = segments; s-- > 0;) {
    const Segment key = SegmentAt(v, from + 2 * s);
    for (std::size_t i = key.Hash() & (cap - 1);; i = (i + 1) & (cap - 1)) {
      if (table[i] == 0) {
        table[i] = static_cast<std::uint32_t>(s + 1);
        keep[s] = true;
        break;
      }
      if (SegmentAt(v, from + 2 * (table[i] - 1)) == key) break;
    }
  }

  // The staying segments keep their order; a list of an odd length keeps its last vertex.
  std::size_t out = from;
  for (std::size_t s = 0; s < segments; ++s) {
    if (!keep[s]) continue;
    v[out] = v[from + 2 * s];
    v[out + 1] = v[from + 2 * s + 1];
    out += 2;
  }
  const std::size_t tail = from + 2 * segments;
  for (std::size_t i = tail; i < v.size(); ++i) v[out++] = v[i];
  v.resize(out);
  list.count = static_cast<std::int32_t>(v.size());
}

}  // namespace kel
