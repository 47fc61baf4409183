#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "edit/FaceNormalsAndCompaction.h"
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// The rule of a merge, read pair by pair: the first pair (j, k) of distinct positions, j before
// k, whose coordinates differ by at most the tolerance on each axis, bounds included.
bool Close(const VertexData& a, const VertexData& b, double t) {
  return std::abs(a.x - b.x) <= t && std::abs(a.y - b.y) <= t && std::abs(a.z - b.z) <= t;
}

// A grid of cells twice the tolerance wide: the positions close to one lie in the one or two
// cells per axis that the tolerance around it reaches, widened by a thousandth so that the
// rounding of the divisions never loses a cell. The items are sorted by cell, so that each cell
// is one run of a flat array, found through an open-addressing table.
class CellGrid {
 public:
  CellGrid(double tolerance, const std::vector<const VertexData*>& items)
      : size_(2 * tolerance), reach_(tolerance * 1.001) {
    const auto n = static_cast<std::int32_t>(items.size());
    std::vector<std::pair<std::uint64_t, std::int32_t>> keyed(items.size());
    for (std::int32_t i = 0; i < n; ++i) keyed[i] = {KeyOf(*items[i]), i};
    std::sort(keyed.begin(), keyed.end());
    items_.resize(items.size());
    std::size_t cap = 16;
    while (cap < items.size() * 2) cap *= 2;
    slots_.assign(cap, Slot{});
    mask_ = cap - 1;
    for (std::size_t i = 0; i < keyed.size();) {
      std::size_t j = i;
      while (j < keyed.size() && keyed[j].first == keyed[i].first) {
        items_[j] = keyed[j].second;
        ++j;
      }
      std::size_t at = Spread(keyed[i].first) & mask_;
      while (slots_[at].end != 0) at = (at + 1) & mask_;
      slots_[at] = {keyed[i].first, static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)};
      i = j;
    }
  }

  // The items of the cells the tolerance around the position reaches, in no particular order.
  template <class F>
  void ForNear(const VertexData& d, F&& f) const {
    const std::int64_t x0 = Cell(d.x - reach_), x1 = Cell(d.x + reach_);
    const std::int64_t y0 = Cell(d.y - reach_), y1 = Cell(d.y + reach_);
    const std::int64_t z0 = Cell(d.z - reach_), z1 = Cell(d.z + reach_);
    for (std::int64_t x = x0; x <= x1; ++x)
      for (std::int64_t y = y0; y <= y1; ++y)
        for (std::int64_t z = z0; z <= z1; ++z) {
          const std::uint64_t key = Key(x, y, z);
          for (std::size_t at = Spread(key) & mask_; slots_[at].end != 0; at = (at + 1) & mask_) {
            if (slots_[at].key != key) continue;
            for (std::int32_t i = slots_[at].begin; i < slots_[at].end; ++i) f(items_[i]);
            break;
          }
        }
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::int32_t begin = 0, end = 0;  // end 0: the slot is free (a cell has at least one item)
  };

  std::int64_t Cell(double v) const { return static_cast<std::int64_t>(std::floor(v / size_)); }
  // 21 bits per axis; far cells that share a key only cost a few more comparisons.
  static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
    constexpr std::uint64_t m = (1u << 21) - 1;
    return (static_cast<std::uint64_t>(x) & m) | (static_cast<std::uint64_t>(y) & m) << 21 |
           (static_cast<std::uint64_t>(z) & m) << 42;
  }
  std::uint64_t KeyOf(const VertexData& d) const { return Key(Cell(d.x), Cell(d.y), Cell(d.z)); }
  static std::size_t Spread(std::uint64_t k) {
    k ^= k >> 29;
    k *= 0xBF58476D1CE4E5B9ull;
    k ^= k >> 32;
    return static_cast<std::size_t>(k);
  }

  double size_;
  double reach_;
  std::vector<std::int32_t> items_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace

// Step by step, merging is: face normals and compaction, then merge pair by pair with a
// compaction after each merge, then face normals and compaction once more. The result is the
// same with one compaction before and the normals and compaction after: the normals at the start
// only decide which vertex records the compactions merge, and the last face normals and
// compaction give every corner its record anew in the order of first use; the positions, their
// order and their coordinates do not depend on the normals. The last two steps are one pass.
void MergeClosePositions(AppState& app, double t) {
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
  std::vector<const VertexData*> data(positions.size());
  for (std::int32_t i = 0; i < n; ++i) data[i] = &p.vertices[positions[i]].data;
  const CellGrid grid(t, data);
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
  }
  FaceNormalsAndCompaction(app);
}

}  // namespace kel
