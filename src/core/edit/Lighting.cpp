#include <cmath>
#include <unordered_set>
#include <vector>

#include "edit/FaceNormalsAndCompaction.h"
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

struct Normal {
  double x, y, z;
  // Exact comparison: -0 equals +0, as the values compare.
  bool operator==(const Normal& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct NormalHash {
  std::size_t operator()(const Normal& n) const {
    // +0.0 makes -0 hash like +0.
    const auto h = [](double v) { return std::hash<double>{}(v + 0.0); };
    return h(n.x) ^ (h(n.y) * 0x9E3779B97F4A7C15ull) ^ (h(n.z) * 0xC2B2AE3D27D4EB4Full);
  }
};

// The distinct normals of one position in the order they were met, for the sum. Most positions
// have a handful; a pole or a fan apex may have hundreds, which go through a hash set.
class DistinctNormals {
 public:
  void Clear() {
    list_.clear();
    set_.clear();
  }
  void Add(const Normal& n) {
    if (list_.size() < kLinear) {
      for (const Normal& m : list_)
        if (m == n) return;
      list_.push_back(n);
      if (list_.size() == kLinear) set_.insert(list_.begin(), list_.end());
      return;
    }
    if (set_.insert(n).second) list_.push_back(n);
  }
  const std::vector<Normal>& list() const { return list_; }

 private:
  static constexpr std::size_t kLinear = 16;
  std::vector<Normal> list_;
  std::unordered_set<Normal, NormalHash> set_;
};

}  // namespace

void HardLighting(AppState& app) { FaceNormalsAndCompaction(app); }

void SoftLighting(AppState& app, int* step) {
  auto at = [&](int s) {
    if (step) *step = s;
  };
  at(11);
  FaceNormalsAndCompaction(app);
  Picture& p = app.picture;
  const std::int32_t nv = p.vertexCount();

  // The later in-use vertices of each position, ascending, linked from its first vertex.
  at(12);
  std::vector<std::int32_t> next(static_cast<std::size_t>(nv) + 1, 0), last(next);
  for (std::int32_t v = 1; v <= nv; ++v) {
    const Vertex& vx = p.vertices[v];
    const std::int32_t f = vx.firstAtPosition;
    if (!IsSet(vx.inUse) || f == v || f < 1 || f > nv) continue;
    if (last[f] == 0)
      next[f] = v;
    else
      next[last[f]] = v;
    last[f] = v;
  }

  at(13);
  DistinctNormals normals;
  for (std::int32_t i = 1; i <= nv; ++i) {
    Vertex& first = p.vertices[i];
    if (!IsSet(first.inUse) || first.firstAtPosition != i) continue;
    normals.Clear();
    normals.Add({first.data.nx, first.data.ny, first.data.nz});
    for (std::int32_t v = next[i]; v != 0; v = next[v]) {
      const VertexData& d = p.vertices[v].data;
      normals.Add({d.nx, d.ny, d.nz});
    }
    double sx = 0, sy = 0, sz = 0;
    for (const Normal& n : normals.list()) {
      sx += n.x;
      sy += n.y;
      sz += n.z;
    }
    const auto count = static_cast<double>(normals.list().size());
    // The mean is not normalised: a corner where faces meet at an angle is lit a little less.
    const Normal mean{Round4(sx / count), Round4(sy / count), Round4(sz / count)};
    auto give = [&](Vertex& vx) {
      vx.data.nx = mean.x;
      vx.data.ny = mean.y;
      vx.data.nz = mean.z;
      vx.render = ToRenderVertex(vx.data);
      if (vx.group >= 0 && vx.group <= p.groupCount()) p.groups[vx.group].dirty = kSet;
    };
    give(first);
    if (normals.list().size() > 1)
      for (std::int32_t v = next[i]; v != 0; v = next[v]) give(p.vertices[v]);
  }
  at(14);
  RemoveDeleted(app, kSet);
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
}

}  // namespace kel
