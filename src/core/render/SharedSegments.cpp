#include "render/SharedSegments.h"

#include <cstdint>
#include <vector>

#include "render/SegmentKey.h"

namespace kel {

void DropSharedSegments(RenderList& list, std::size_t from) {
  std::vector<RenderVertex>& v = list.vertices;
  if (v.size() <= from + 2) return;
  const std::size_t segments = (v.size() - from) / 2;

  // From the last segment backwards: the first time a key is met is its last occurrence,
  // which stays. The table holds the number of the staying segment plus one.
  const std::size_t cap = SegmentTableSize(segments);
  std::vector<std::uint32_t> table(cap, 0);
  std::vector<bool> keep(segments, false);
  for (std::size_t s = segments; s-- > 0;) {
    const SegmentKey key = SegmentKey::At(v, from + 2 * s);
    for (std::size_t i = key.Hash() & (cap - 1);; i = (i + 1) & (cap - 1)) {
      if (table[i] == 0) {
        table[i] = static_cast<std::uint32_t>(s + 1);
        keep[s] = true;
        break;
      }
      if (SegmentKey::At(v, from + 2 * (table[i] - 1)) == key) break;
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
