#include <bit>
#include <cstdint>
#include <vector>

#include "model/IndexTable.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// Most recounts find the derived fields as they were; records left untouched are not written
// back to memory, which on a full picture is a good part of the time.
template <class T>
void SetIfChanged(T& field, const T& value) {
  if (field != value) field = value;
}

// Bit for bit, so that a -0 left from elsewhere still becomes the +0 that was computed.
void SetIfChanged(Vec3d& field, const Vec3d& value) {
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  if (bits(field.x) != bits(value.x) || bits(field.y) != bits(value.y) ||
      bits(field.z) != bits(value.z))
    field = value;
}

}  // namespace

void Recount(Picture& p) {
  p.positionCount = 0;
  p.sharedPositionCount = 0;
  p.centre = {};
  const std::int32_t nv = p.vertexCount();
  const std::int32_t nt = p.triangleCount();
  if (nv == 0 || nt == 0) return;

  // Use is gathered in a small array first, so that the vertex records are walked only once.
  std::vector<unsigned char> used(static_cast<std::size_t>(nv) + 1, 0);
  for (std::int32_t t = 1; t <= nt; ++t) {
    Triangle& tri = p.triangles[t];
    if (IsSet(tri.deleted)) continue;
    const VertexData& a = p.vertices[tri.corners[0]].data;
    const VertexData& b = p.vertices[tri.corners[1]].data;
    const VertexData& c = p.vertices[tri.corners[2]].data;
    for (std::int32_t corner : tri.corners) used[corner] = 1;
    SetIfChanged(tri.centre, TriangleCentre(a, b, c));
  }

  // Every in-use vertex points at the lowest in-use vertex with exactly its position. The
  // table holds that lowest vertex for each position met so far, which gives the same result
  // as comparing each vertex with every later one.
  detail::IndexTable firsts;
  firsts.Reset(static_cast<std::size_t>(nv) / 4);  // grows when more positions turn up
  auto hashOf = [&](std::int32_t i) {
    const VertexData& d = p.vertices[i].data;
    return detail::HashPosition(d.x, d.y, d.z);
  };
  Vec3d lo, hi;
  bool boxStarted = false;
  for (std::int32_t v = 1; v <= nv; ++v) {
    Vertex& vx = p.vertices[v];
    SetIfChanged(vx.inUse, used[v] ? kSet : kClear);
    if (!used[v]) continue;
    const VertexData& d = vx.data;
    if (!boxStarted) {
      lo = hi = {d.x, d.y, d.z};
      boxStarted = true;
    }
    // A vertex whose firstAtPosition still names a lower in-use vertex at exactly its position
    // shares that one's first vertex, which this pass has already set; the table holds it
    // since then. Anything else (a stale or missing firstAtPosition) asks the table.
    const std::int32_t hint = vx.firstAtPosition;
    if (hint >= 1 && hint < v && used[hint]) {
      const Vertex& h = p.vertices[hint];
      if (h.data.x == d.x && h.data.y == d.y && h.data.z == d.z) {
        SetIfChanged(vx.firstAtPosition, h.firstAtPosition);
        ++p.sharedPositionCount;
        continue;
      }
    }
    const std::int32_t first = firsts.FindOrInsert(
        detail::HashPosition(d.x, d.y, d.z), v,
        [&](std::int32_t i) {
          const VertexData& o = p.vertices[i].data;
          return o.x == d.x && o.y == d.y && o.z == d.z;
        },
        hashOf);
    if (first == 0) {
      WidenBox(lo, hi, d);
      SetIfChanged(vx.firstAtPosition, v);
      ++p.positionCount;
    } else {
      SetIfChanged(vx.firstAtPosition, first);
      ++p.sharedPositionCount;
    }
  }
  p.centre = {Round4((hi.x - lo.x) / 2 + lo.x), Round4((hi.y - lo.y) / 2 + lo.y),
              Round4((hi.z - lo.z) / 2 + lo.z)};
}

}  // namespace kel
