#pragma once

// Finding vertices by exact values without scanning the vertex array. Bulk work (compaction,
// orientation, generators, paste, whole-picture edits) builds one index over the picture it
// fills and adds every vertex through it:
//
//   VertexIndex idx(app.picture);
//   const std::int32_t v = idx.FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
//
// The results are exactly those of the plain FindOrAddVertex on the same picture: the same
// indices, the same reuse of unused records, the same firstAtPosition and counts. The index
// follows the changes it makes itself and AddTriangle's; any other change to the vertices
// (moving them, Recount, compaction, loading) leaves it stale until Rebuild.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/AppState.h"
#include "model/Geometry.h"
#include "model/IndexTable.h"
#include "model/RepeatedRound4.h"

namespace kel {

// What a vertex is looked up by within its position: its values, its first vertex at the
// position and its group.
struct VertexKey {
  const VertexData& data;
  std::int32_t firstAtPosition;
  std::int32_t group;
};

class VertexIndex {
 public:
  // expectedVertices: room for that many vertices before the tables have to grow.
  explicit VertexIndex(Picture& picture, std::size_t expectedVertices = 0);

  // Indexes the picture's vertices as they stand now.
  void Rebuild();

  // FindOrAddVertex on the indexed picture; the messages go to app.
  std::int32_t FindOrAddVertex(AppState& app, double& x, double& y, double& z, double& nx,
                               double& ny, double& nz, double& tu, double& tv, std::int32_t group);

  // The lowest-numbered vertex at exactly this position, used or not; 0 when there is none.
  std::int32_t FirstAt(double x, double y, double z) const;

  // Gives vertex v the normal n in both copies; its position and texture pair stay, and the
  // index stays current (flipping a triangle rewrites the normals of corners no other triangle
  // uses).
  void SetNormal(std::int32_t v, const Vec3d& n);

  Picture& picture() const { return p_; }

 private:
  // Up to this many vertices at one position are searched one by one; the records of such a
  // family were mostly written shortly before, so they are still in the cache. Larger families
  // (the apex of a fan, a pole) go into the key table.
  static constexpr std::int32_t kScanLimit = 8;

  std::uint64_t KeyHash(std::int32_t v) const;
  void AddKey(std::int32_t v);
  void RemoveKey(std::int32_t v);
  std::int32_t FindInFamily(std::int32_t first, const VertexKey& probe) const;
  void JoinFamily(std::int32_t first, std::int32_t v);

  Picture& p_;
  std::size_t expected_;
  RepeatedRound4 x_, y_, z_, nx_, ny_, nz_, tu_, tv_;
  detail::IndexTable positions_;  // the lowest vertex at each position
  // Every vertex at a position, ascending: nextAtPosition_ links them; the family's last
  // member and size are kept at the lowest one.
  struct Family {
    std::int32_t last = 0;
    std::int32_t size = 0;
  };
  std::vector<std::int32_t> nextAtPosition_;
  std::vector<Family> families_;
  // For large families only: the lowest vertex of each (position, firstAtPosition, group,
  // normal, texture pair); the others with the same key follow in nextWithKey_, ascending
  // (sized only once a family is that large).
  detail::IndexTable keys_;
  std::vector<std::int32_t> nextWithKey_;
};

}  // namespace kel
