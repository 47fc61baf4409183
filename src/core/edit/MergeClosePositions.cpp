#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// The rule of a merge, read pair by pair: the first pair (j, k) of distinct positions, j before
// k, whose coordinates differ by at most the tolerance on each axis, bounds included.
bool Close(const VertexData& a, const VertexData& b, double t) {
  return std::abs(a.x - b.x) <= t && std::abs(a.y - b.y) <= t && std::abs(a.z - b.z) <= t;
}

// A grid of cells a little larger than the tolerance: two positions that are close lie in the
// same or in neighbouring cells, however the division rounds.
class CellGrid {
 public:
  CellGrid(double tolerance, std::size_t expected) : size_(tolerance * 1.001) {
    cells_.reserve(expected);
  }
  std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / size_)); }
  static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
    // 21 bits per axis; far cells that share a key only cost a few more comparisons.
    constexpr std::uint64_t m = (1u << 21) - 1;
    return (static_cast<std::uint64_t>(x) & m) | (static_cast<std::uint64_t>(y) & m) << 21 |
           (static_cast<std::uint64_t>(z) & m) << 42;
  }
  void Add(const VertexData& d, std::int32_t item) {
    cells_[Key(Cell(d.x), Cell(d.y), Cell(d.z))].push_back(item);
  }
  // The items of the 27 cells around the position, in no particular order.
  template <class F>
  void ForNear(const VertexData& d, F&& f) const {
    const std::int64_t cx = Cell(d.x), cy = Cell(d.y), cz = Cell(d.z);
    for (std::int64_t x = cx - 1; x <= cx + 1; ++x)
      for (std::int64_t y = cy - 1; y <= cy + 1; ++y)
        for (std::int64_t z = cz - 1; z <= cz + 1; ++z) {
          const auto it = cells_.find(Key(x, y, z));
          if (it == cells_.end()) continue;
          for (std::int32_t item : it->second) f(item);
        }
  }

 private:
  double size_;
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells_;
};

}  // namespace

void MergeClosePositions(AppState& app, double t) {
  ComputeFaceNormals(app);
  RemoveDeleted(app, kSet);
  Picture& p = app.picture;
  if (p.positionCount == 0) return;

  // The distinct positions: each in-use vertex that is the first at its position, ascending.
  std::vector<std::int32_t> positions;
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v)
    if (IsSet(p.vertices[v].inUse) && p.vertices[v].firstAtPosition == v) positions.push_back(v);

  // A merge moves the later position onto the earlier one, whose coordinates never change; so
  // no earlier position gains a partner through it, and the pairs come in the order of their
  // earlier position and then of their later one, each earlier position taking all its
  // partners that are left. The grid finds those partners without comparing every pair.
  const auto n = static_cast<std::int32_t>(positions.size());
  CellGrid grid(t, positions.size());
  for (std::int32_t i = 0; i < n; ++i) grid.Add(p.vertices[positions[i]].data, i);
  std::vector<std::int32_t> target(positions.size(), -1);  // the position it merges into
  std::vector<std::int32_t> partners;
  bool merged = false;
  for (std::int32_t j = 0; j < n; ++j) {
    if (target[j] >= 0) continue;
    const VertexData& here = p.vertices[positions[j]].data;
    partners.clear();
    grid.ForNear(here, [&](std::int32_t k) {
      if (k > j && target[k] < 0 && Close(here, p.vertices[positions[k]].data, t)) partners.push_back(k);
    });
    std::sort(partners.begin(), partners.end());
    for (std::int32_t k : partners) target[k] = j;
    merged = merged || !partners.empty();
  }

  if (merged) {
    // Every vertex of a merged position takes the coordinates of the position it joined.
    std::vector<std::int32_t> joined(static_cast<std::size_t>(p.vertexCount()) + 1, 0);
    for (std::int32_t k = 0; k < n; ++k)
      if (target[k] >= 0) joined[positions[k]] = positions[target[k]];
    for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
      Vertex& vx = p.vertices[v];
      const std::int32_t f = vx.firstAtPosition;
      if (f < 1 || f > p.vertexCount() || joined[f] == 0) continue;
      const VertexData& to = p.vertices[joined[f]].data;
      vx.data.x = to.x;
      vx.data.y = to.y;
      vx.data.z = to.z;
      vx.render = ToRenderVertex(vx.data);
    }
    RemoveDeleted(app, kSet);
  }
  ComputeFaceNormals(app);
  RemoveDeleted(app, kSet);
}

}  // namespace kel
