#include "render/FaceEdges.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/SegmentKey.h"

namespace kel {

namespace {

std::size_t Used(const RenderList& list) {
  return std::min(static_cast<std::size_t>(std::max(list.count, 0)), list.vertices.size());
}

bool SameSources(const RenderList& edges, const std::vector<RenderList*>& faces, const FaceEdgeLines& out) {
  if (!out.valid || out.edges != &edges || out.edgesRevision != edges.revision ||
      out.faces.size() != faces.size())
    return false;
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (out.faces[i].first != faces[i] || out.faces[i].second != faces[i]->revision) return false;
  return true;
}

// Finds, for every edge of every drawn triangle, the segment of the edge list over it.
void FindBorders(const RenderList& edges, const std::vector<RenderList*>& faces, FaceEdgeLines& out) {
  const std::vector<RenderVertex>& v = edges.vertices;
  const std::size_t segments = Used(edges) / 2;
  const std::size_t cap = SegmentTableSize(segments);
  std::vector<std::uint32_t> table(cap, 0);  // segment number plus one
  for (std::size_t s = 0; s < segments; ++s) {
    const SegmentKey key = SegmentKey::At(v, 2 * s);
    for (std::size_t i = key.Hash() & (cap - 1);; i = (i + 1) & (cap - 1)) {
      if (table[i] == 0) {
        table[i] = static_cast<std::uint32_t>(s + 1);
        break;
      }
      if (SegmentKey::At(v, 2 * (table[i] - 1)) == key) break;  // kept once: the first
    }
  }
  const auto find = [&](const SegmentKey& key) -> std::int64_t {
    for (std::size_t i = key.Hash() & (cap - 1);; i = (i + 1) & (cap - 1)) {
      if (table[i] == 0) return -1;
      if (SegmentKey::At(v, 2 * (table[i] - 1)) == key) return table[i] - 1;
    }
  };

  out.borders.clear();
  for (const RenderList* list : faces) {
    const std::size_t n = Used(*list) / 3 * 3;
    for (std::size_t t = 0; t < n; t += 3) {
      const RenderVertex* c = &list->vertices[t];
      for (int k = 0; k < 3; ++k) {
        const std::int64_t s = find(SegmentKey::Of(c[k], c[(k + 1) % 3]));
        if (s < 0) continue;
        const RenderVertex& third = c[(k + 2) % 3];
        out.borders.push_back({static_cast<std::uint32_t>(s), third.x, third.y, third.z});
      }
    }
  }
}

// Marks per segment the screen sides on which a drawn triangle lies: the side of the plane
// through the eye and the segment that the triangle's third corner is on. A corner that lies in
// that plane, or nearly (the triangle is seen edge-on), counts for neither side.
void FindSides(const RenderList& edges, const Vec3f& eye, FaceEdgeLines& out) {
  const std::vector<RenderVertex>& v = edges.vertices;
  out.sides.assign(Used(edges) / 2, 0);
  for (const FaceEdgeLines::Border& b : out.borders) {
    const RenderVertex& a = v[2 * static_cast<std::size_t>(b.segment)];
    const RenderVertex& e = v[2 * static_cast<std::size_t>(b.segment) + 1];
    const double ux = double(e.x) - a.x, uy = double(e.y) - a.y, uz = double(e.z) - a.z;
    const double wx = double(b.x) - a.x, wy = double(b.y) - a.y, wz = double(b.z) - a.z;
    const double ex = double(eye.x) - a.x, ey = double(eye.y) - a.y, ez = double(eye.z) - a.z;
    const double cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
    const double side = cx * ex + cy * ey + cz * ez;
    const double scale = std::sqrt((cx * cx + cy * cy + cz * cz) * (ex * ex + ey * ey + ez * ez));
    if (!(std::abs(side) > 1e-6 * scale)) continue;
    out.sides[b.segment] |= side > 0 ? 1 : 2;
  }
}

}  // namespace

void UpdateFaceEdgeLines(const RenderList& edges, const std::vector<RenderList*>& faces,
                         const Vec3f& eye, FaceEdgeLines& out) {
  const bool sameSources = SameSources(edges, faces, out);
  if (sameSources && out.eye == eye) return;
  if (!sameSources) {
    FindBorders(edges, faces, out);
    out.edges = &edges;
    out.edgesRevision = edges.revision;
    out.faces.clear();
    for (RenderList* list : faces) out.faces.emplace_back(list, list->revision);
  }
  FindSides(edges, eye, out);
  out.eye = eye;
  out.valid = true;

  std::vector<RenderVertex> lines;
  lines.reserve(out.lines.vertices.size());
  const std::vector<RenderVertex>& v = edges.vertices;
  for (std::size_t s = 0; s < out.sides.size(); ++s) {
    if (out.sides[s] == 3) continue;
    lines.push_back(v[2 * s]);
    lines.push_back(v[2 * s + 1]);
  }
  const bool same = lines.size() == out.lines.vertices.size() &&
                    (lines.empty() || std::memcmp(lines.data(), out.lines.vertices.data(),
                                                  lines.size() * sizeof(RenderVertex)) == 0);
  if (same && out.lines.built) return;
  out.lines.vertices = std::move(lines);
  out.lines.Touch();
}

}  // namespace kel
