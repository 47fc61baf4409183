// Fill proposals: when the first corner of a single triangle is sent onto an existing vertex,
// the free edges of the triangles round that position give the candidate corners, and every
// pair of candidates is a triangle that closes a gap there.

#include <string>
#include <vector>

#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel {

namespace {

// Moves the vertex to p and keeps its other fields from the old copy.
RenderVertex DrawingCopy(const RenderVertex& old, const Vec3d& p) {
  RenderVertex r = old;
  r.x = static_cast<float>(p.x), r.y = static_cast<float>(p.y), r.z = static_cast<float>(p.z);
  return r;
}

}  // namespace

// Takes slot 0 as the position to fill round. On success slots 1 and 2 hold the first pair of
// candidates and the proposal lists hold all pairs. Each refusal returns before step 10, so the
// slots and the earlier proposals stay as they were. The variable step only serves the error
// message in the catch block.
Flag EckeFuellen(AppState& app) {
  NewTriangleState& s = app.newTriangle;
  Picture& pic = app.picture;
  int step = 1;
  try {
    // A picture this small is refused without a message.
    if (pic.vertexCount() <= 4 || pic.triangleCount() <= 1) return kClear;
    Recount(pic);
    const Vec3d at = s.slotPosition[0];
    std::int32_t first = 0;
    for (std::int32_t v = 1; v <= pic.vertexCount(); ++v) {
      const VertexData& d = pic.vertices[v].data;
      // The comparison is exact, with no tolerance. Vertices count from 1, so first = 0 can mean
      // that none was found.
      if (d.x == at.x && d.y == at.y && d.z == at.z) {
        first = v;
        break;
      }
    }
    step = 2;
    if (first == 0) {
      SetStatus(app, "Es gibt keinen Vertex an dieser Position");
      app.reporter->Beep();
      return kClear;
    }

    step = 3;
    // The loop above found the lowest vertex here, so the others at this position have higher
    // numbers and name it in firstAtPosition.
    std::vector<std::int32_t> atPosition{first};
    for (std::int32_t v = first + 1; v <= pic.vertexCount(); ++v)
      if (pic.vertices[v].firstAtPosition == first) atPosition.push_back(v);

    step = 4;
    std::vector<std::int32_t> triangles;  // a triangle can occur more than once
    for (std::int32_t v : atPosition) {
      TrianglesOfVertex(app, v);
      triangles.insert(triangles.end(), app.vertexTriangles.begin(), app.vertexTriangles.end());
    }
    step = 5;
    if (triangles.size() < 2) {
      SetStatus(app, "Die Position muss mindestens in zwei Dreiecken vorhanden sein");
      return kClear;
    }

    step = 6;
    struct Entry {
      std::int32_t t;
      std::array<std::int32_t, 3> neighbours;
    };
    std::vector<Entry> open;
    for (std::int32_t t : triangles) {
      const auto nb = FindNeighbours(pic, t);
      // A neighbour of 0 marks a free edge. A closed triangle cannot border on a gap and is
      // dropped.
      if (nb[0] != 0 && nb[1] != 0 && nb[2] != 0) continue;  // no free edge
      open.push_back({t, nb});
    }
    step = 7;
    if (open.size() <= 1) {
      SetStatus(app,
                "Die Position muss in zwei Dreiecken mit je mindestens eine freien Kante vorhanden "
                "sein");
      return kClear;
    }

    step = 8;
    // At most one candidate per triangle: the corner across a free edge from the position.
    std::vector<Vec3d> candidates;
    for (const Entry& e : open) {
      const Triangle& tri = pic.triangles[e.t];
      // Corners are compared through firstAtPosition, so a corner that uses another vertex at the
      // same position matches too.
      auto firstOf = [&](int corner) { return pic.vertices[tri.corners[corner]].firstAtPosition; };
      const bool free1 = e.neighbours[0] == 0, free2 = e.neighbours[1] == 0,
                 free3 = e.neighbours[2] == 0;
      int pick = -1;
      // Edge 0 joins corners 0 and 1, edge 1 corners 1 and 2, edge 2 corners 2 and 0. With the
      // position at corner 0, a free edge 0 gives corner 1, otherwise a free edge 2 gives corner
      // 2. If only the opposite edge 1 is free, the triangle gives no candidate.
      if (firstOf(0) == first) pick = free1 ? 1 : free3 ? 2 : -1;
      else if (firstOf(1) == first) pick = free2 ? 2 : free1 ? 0 : -1;
      else if (firstOf(2) == first) pick = free3 ? 0 : free2 ? 1 : -1;
      if (pick < 0) continue;
      const VertexData& d = pic.vertices[tri.corners[pick]].data;
      candidates.push_back({d.x, d.y, d.z});
    }
    step = 9;
    if (candidates.size() < 2) {
      SetStatus(app, "Die Position muss in beiden Dreiecken an einer freien Kante liegen");
      return kClear;
    }

    step = 10;
    s.slotPosition[1] = candidates[0];
    s.slotPosition[2] = candidates[1];
    s.slotRender[1] = DrawingCopy(s.slotRender[1], candidates[0]);
    s.slotRender[2] = DrawingCopy(s.slotRender[2], candidates[1]);
    s.slotU = {};
    s.slotV = {};

    step = 11;
    s.proposalSecond.clear();
    s.proposalThird.clear();
    // Each unordered pair is stored once, at the same index in both lists: candidates A, B, C give
    // AB, AC, BC. The first pair is the one already put into the slots, which is why proposalIndex
    // starts at 0.
    for (std::size_t a = 0; a < candidates.size(); ++a) {
      for (std::size_t b = a + 1; b < candidates.size(); ++b) {
        s.proposalSecond.push_back(candidates[a]);
        s.proposalThird.push_back(candidates[b]);
      }
    }
    s.proposalCount = static_cast<std::int32_t>(s.proposalSecond.size());
    s.proposalIndex = 0;
    return kSet;
  } catch (const std::exception&) {
    SetStatus(app, "Fehler in Sub EckeFüllen (" + std::to_string(step) + ")");
    app.reporter->Beep();
    return kClear;
  }
}

}  // namespace kel
