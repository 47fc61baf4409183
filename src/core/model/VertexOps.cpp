/*
 * Adds vertices and triangles to a picture and keeps its counts and dirty flags in step. Vertices
 * and triangles are numbered from 1, so the count after an append is also the new number, and 0
 * can stand for "none". A vertex goes through rounding, a search by position, then reuse of an
 * unused record, a match within the family or a new record. The record helpers in detail also
 * serve VertexIndex, so a change to them affects single and bulk adding alike.
 */
#include <limits>
#include <new>

#include "model/ModelOps.h"
#include "model/VertexRecord.h"

namespace kel {

namespace detail {

// Callers go on with the rounded values, so what they hold afterwards equals what the record
// stores.
VertexData RoundInPlace(double& x, double& y, double& z, double& nx, double& ny, double& nz,
                        double& tu, double& tv) {
  // All eight are rounded before any is written back, so an overflow leaves the caller's
  // values as they were.
  const VertexData d{Round4(x),  Round4(y),  Round4(z),  Round4(nx),
                     Round4(ny), Round4(nz), Round4(tu), Round4(tv)};
  x = d.x, y = d.y, z = d.z, nx = d.nx, ny = d.ny, nz = d.nz, tu = d.tu, tv = d.tv;
  return d;
}

std::int32_t AppendVertexRecord(AppState& app, Picture& p) {
  try {
    // Vertex numbers are 32-bit; a full range is thrown as bad_alloc so that it ends in the same
    // message and return value as a lack of memory.
    if (p.vertexCount() == std::numeric_limits<std::int32_t>::max()) throw std::bad_alloc();
    p.vertices.emplace_back();
  } catch (const std::bad_alloc&) {
    SetStatus(app, "Kein Platz mehr!");
    app.reporter->Beep();
    return 0;
  }
  return p.vertexCount();
}

namespace {

// Writes both copies of the values, the exact one and the one for rendering, which must always be
// set together.
void SetFreshVertex(Vertex& vx, const VertexData& d, std::int32_t group, std::int32_t first) {
  vx.checked = kClear;
  vx.selected = kClear;
  vx.inUse = kSet;
  vx.data = d;
  vx.render = ToRenderVertex(d);
  vx.group = group;
  vx.firstAtPosition = first;
}

// Expects first to be resolved already: a 0 passed here would count a new position as a shared
// one.
void CountFreshVertex(Picture& p, std::int32_t v, std::int32_t group, std::int32_t first) {
  if (first == v)
    ++p.positionCount;
  else
    ++p.sharedPositionCount;
  p.sceneDirty = kSet;
  // A group number outside 0 to groupCount() is stored in the vertex but has no group to mark.
  if (group >= 0 && group <= p.groupCount()) p.groups[group].dirty = kSet;
}

}  // namespace

std::int32_t AppendFilledVertexRecord(AppState& app, Picture& p, const VertexData& d,
                                      std::int32_t group, std::int32_t first) {
  // Declared outside the try block because its firstAtPosition is needed for the counts after the
  // append.
  Vertex vx;
  try {
    if (p.vertexCount() == std::numeric_limits<std::int32_t>::max()) throw std::bad_alloc();
    const std::int32_t v = p.vertexCount() + 1;
    // The number is worked out before the append, since a vertex that is first at its position has
    // to name itself.
    SetFreshVertex(vx, d, group, first != 0 ? first : v);
    p.vertices.push_back(vx);
  } catch (const std::bad_alloc&) {
    SetStatus(app, "Kein Platz mehr!");
    app.reporter->Beep();
    return 0;
  }
  const std::int32_t v = p.vertexCount();
  // Counted only once the record is in the array, so a failed append leaves counts and flags as
  // they were.
  CountFreshVertex(p, v, group, vx.firstAtPosition);
  return v;
}

void FillVertexRecord(Picture& p, std::int32_t v, const VertexData& d, std::int32_t group,
                      std::int32_t first) {
  SetFreshVertex(p.vertices[v], d, group, first);
  CountFreshVertex(p, v, group, first);
}

}  // namespace detail

// The single call scans the vertex array; bulk work goes through VertexIndex, which gives the
// same indices. A vertex of the family only counts when it still sits at the position: an unused
// vertex may have been moved after its firstAtPosition was set.
std::int32_t FindOrAddVertex(AppState& app, double& x, double& y, double& z, double& nx, double& ny,
                             double& nz, double& tu, double& tv, std::int32_t group) {
  const VertexData d = detail::RoundInPlace(x, y, z, nx, ny, nz, tu, tv);
  Picture& p = app.picture;
  const std::int32_t n = p.vertexCount();
  std::int32_t first = 0;
  // Stops at the lowest match, which is the vertex that positions_ holds in VertexIndex; searching
  // in another order would give other numbers.
  for (std::int32_t v = 1; v <= n; ++v) {
    const VertexData& o = p.vertices[v].data;
    if (o.x == d.x && o.y == d.y && o.z == d.z) {
      first = v;
      break;
    }
  }
  // Only the first vertex at the position is reused this way; a later unused one is taken only if
  // its key matches below.
  if (first != 0 && !IsSet(p.vertices[first].inUse)) {
    detail::FillVertexRecord(p, first, d, group, first);
    return first;
  }
  if (first != 0) {
    for (std::int32_t v = first; v <= n; ++v) {
      const Vertex& vx = p.vertices[v];
      const VertexData& o = vx.data;
      if (vx.firstAtPosition == first && vx.group == group && o.nx == d.nx && o.ny == d.ny &&
          o.nz == d.nz && o.tu == d.tu && o.tv == d.tv && o.x == d.x && o.y == d.y && o.z == d.z)
        return v;
    }
  }
  const std::int32_t v = detail::AppendVertexRecord(app, p);
  // On failure the caller gets the last existing vertex number, so the result alone does not tell
  // that nothing was added.
  if (v == 0) return p.vertexCount();
  detail::FillVertexRecord(p, v, d, group, first != 0 ? first : v);
  return v;
}

std::int32_t AddTriangle(AppState& app, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                         double nx, double ny, double nz, std::int32_t group) {
  Picture& p = app.picture;
  // At the limit nothing is added and the number of the last triangle comes back, just as after a
  // success.
  if (p.triangleCount() >= kMaxTriangles) {
    SetStatus(app, "Maximale Menge an Dreiecken erreicht!");
    return p.triangleCount();
  }
  // at() throws for a corner beyond the array before anything has changed; the unchecked access
  // further down relies on it.
  const VertexData& a = p.vertices.at(c1).data;
  const VertexData& b = p.vertices.at(c2).data;
  const VertexData& c = p.vertices.at(c3).data;
  Triangle t;
  t.corners[0] = c1;
  t.corners[1] = c2;
  t.corners[2] = c3;
  t.group = group;
  t.normal = {nx, ny, nz};
  t.centre = TriangleCentre(a, b, c);
  p.triangles.push_back(t);
  // Marking the corners keeps FindOrAddVertex from overwriting them as unused records.
  for (std::int32_t corner : t.corners) p.vertices[corner].inUse = kSet;
  p.sceneDirty = kSet;
  if (group >= 0 && group <= p.groupCount()) p.groups[group].dirty = kSet;
  app.unsavedChanges = kSet;
  return p.triangleCount();
}

Flag IsProperTriangle(const Picture& p, std::int32_t a, std::int32_t b, std::int32_t c) {
  const std::int32_t n = p.vertexCount();
  // The range check has to come first, as the numbers are used as indices below.
  for (std::int32_t v : {a, b, c})
    if (v < 1 || v > n) return kClear;
  if (a == b || b == c || a == c) return kClear;
  const std::int32_t fa = p.vertices[a].firstAtPosition, fb = p.vertices[b].firstAtPosition,
                     fc = p.vertices[c].firstAtPosition;
  // Different vertices can share a position, for instance 5 and 9 with different normals and both
  // with firstAtPosition 5; a triangle using both would have no area.
  if (fa == fb || fb == fc || fa == fc) return kClear;
  return kSet;
}

}  // namespace kel
