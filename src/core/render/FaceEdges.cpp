#include "render/FaceEdges.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "render/SegmentKey.h"

namespace kel {

namespace {

std::size_t Used(const RenderList& list) {
  return std::min(static_cast<std::size_t>(std::max(list.count, 0)), list.vertices.size());
}

// Table entries: the upper half of the key's hash above the segment number plus one, so that a
// probe reads the edge list only when the hashes agree.
std::size_t Probe(const std::vector<std::uint64_t>& table, const std::vector<RenderVertex>& v,
                  const SegmentKey& key, std::uint64_t hash) {
  const std::size_t mask = table.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t e = table[i];
    if (e == 0) return i;
    if ((e ^ hash) >> 32 == 0 && SegmentKey::At(v, 2 * ((e & 0xFFFFFFFFull) - 1)) == key) return i;
  }
}

// The segments of the edge list by position.
void IndexSegments(const RenderList& edges, FaceEdgeLines& out) {
  const std::vector<RenderVertex>& v = edges.vertices;
  const std::size_t segments = Used(edges) / 2;
  out.table.assign(SegmentTableSize(segments), 0);
  for (std::size_t s = 0; s < segments; ++s) {
    const SegmentKey key = SegmentKey::At(v, 2 * s);
    const std::uint64_t hash = key.Hash();
    std::uint64_t& e = out.table[Probe(out.table, v, key, hash)];
    if (e == 0) e = (hash & ~0xFFFFFFFFull) | (s + 1);  // a segment listed twice: the first
  }
}

// For every edge of every triangle of the list, the segment of the edge list over it and the
// plane through that segment (as the edge list holds it) and the triangle's third corner.
void FindBorders(const RenderList& edges, const RenderList& list, const FaceEdgeLines& out,
                 std::vector<FaceEdgeLines::Border>& borders) {
  const std::vector<RenderVertex>& v = edges.vertices;
  borders.clear();
  const std::size_t n = Used(list) / 3 * 3;
  for (std::size_t t = 0; t < n; t += 3) {
    const RenderVertex* c = &list.vertices[t];
    for (int k = 0; k < 3; ++k) {
      const SegmentKey key = SegmentKey::Of(c[k], c[(k + 1) % 3]);
      const std::uint64_t e = out.table[Probe(out.table, v, key, key.Hash())];
      if (e == 0) continue;
      const std::size_t s = (e & 0xFFFFFFFFull) - 1;
      const RenderVertex& a = v[2 * s];
      const RenderVertex& b = v[2 * s + 1];
      const RenderVertex& r = c[(k + 2) % 3];
      const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
      const double wx = double(r.x) - a.x, wy = double(r.y) - a.y, wz = double(r.z) - a.z;
      FaceEdgeLines::Border border;
      border.nx = uy * wz - uz * wy;
      border.ny = uz * wx - ux * wz;
      border.nz = ux * wy - uy * wx;
      border.length2 = border.nx * border.nx + border.ny * border.ny + border.nz * border.nz;
      border.ax = a.x;
      border.ay = a.y;
      border.az = a.z;
      border.segment = static_cast<std::uint32_t>(s);
      borders.push_back(border);
    }
  }
}

// Brings the borders up to date with the lists; those of a list that did not change are kept
// as long as the edge list stands. True when anything changed.
bool UpdateBorders(const RenderList& edges, const std::vector<RenderList*>& faces,
                   FaceEdgeLines& out) {
  bool changed = false;
  if (!out.valid || out.edges != &edges || out.edgesRevision != edges.revision) {
    IndexSegments(edges, out);
    out.edges = &edges;
    out.edgesRevision = edges.revision;
    for (FaceEdgeLines::ListBorders& b : out.lists) b.revision = 0;  // found again; storage kept
    changed = true;
  }
  // The entries in the order of faces; an entry of a list no longer drawn goes.
  std::vector<FaceEdgeLines::ListBorders> kept;
  kept.reserve(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const RenderList* list = faces[i];
    auto it = std::find_if(out.lists.begin(), out.lists.end(),
                           [&](const FaceEdgeLines::ListBorders& b) { return b.list == list; });
    FaceEdgeLines::ListBorders entry;
    if (it != out.lists.end()) {
      changed |= it - out.lists.begin() != static_cast<std::ptrdiff_t>(i);
      entry = std::move(*it);
      it->list = nullptr;
    } else {
      changed = true;
      // The storage of an entry whose list is gone, when there is one.
      auto spare = std::find_if(
          out.lists.begin(), out.lists.end(), [&](const FaceEdgeLines::ListBorders& b) {
            return b.list != nullptr &&
                   std::find(faces.begin(), faces.end(), b.list) == faces.end();
          });
      if (spare != out.lists.end()) {
        entry.borders = std::move(spare->borders);
        spare->list = nullptr;
      }
    }
    if (entry.list != list || entry.revision != list->revision) {
      entry.list = list;
      entry.revision = list->revision;
      FindBorders(edges, *list, out, entry.borders);
      changed = true;
    }
    kept.push_back(std::move(entry));
  }
  changed |= kept.size() != out.lists.size();
  out.lists = std::move(kept);
  return changed;
}

// Marks per segment the screen sides on which a drawn triangle lies: the side of the plane
// through the segment and the triangle's third corner that the eye is on. An eye in that plane,
// or nearly (the triangle is seen edge-on), counts for neither side.
void FindSides(const RenderList& edges, const Vec3f& eye, FaceEdgeLines& out) {
  out.sides.assign(Used(edges) / 2, 0);
  for (const FaceEdgeLines::ListBorders& list : out.lists)
    for (const FaceEdgeLines::Border& b : list.borders) {
      const double ex = double(eye.x) - b.ax, ey = double(eye.y) - b.ay, ez = double(eye.z) - b.az;
      const double side = b.nx * ex + b.ny * ey + b.nz * ez;
      // |side| > 1e-6 |n| |eye - a|, squared.
      if (!(side * side > 1e-12 * b.length2 * (ex * ex + ey * ey + ez * ez))) continue;
      out.sides[b.segment] |= side > 0 ? 1 : 2;
    }
}

}  // namespace

void UpdateFaceEdgeLines(const RenderList& edges, const std::vector<RenderList*>& faces,
                         const Vec3f& eye, FaceEdgeLines& out) {
  const bool changed = UpdateBorders(edges, faces, out);
  if (!changed && out.valid && out.eye == eye) return;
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
