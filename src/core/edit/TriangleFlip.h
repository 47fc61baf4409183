#pragma once

// Turning a triangle round: corners 2 and 3 swap and the triangle takes the face normal of its
// new order. A corner no other triangle uses (deleted ones count) keeps its vertex and only that
// vertex's normal is rewritten; a corner another triangle uses gets a vertex of its own with the
// new normal, so the neighbour keeps its look.

#include <cstdint>
#include <vector>

#include "app/AppState.h"

namespace kel {

class VertexIndex;

// How many triangle corners, deleted triangles included, name each vertex. Bulk flips keep it
// current instead of asking every triangle whether a vertex is shared.
class CornerUses {
 public:
  explicit CornerUses(const Picture& p);
  std::int32_t Of(std::int32_t v) const {
    return v >= 0 && static_cast<std::size_t>(v) < uses_.size() ? uses_[static_cast<std::size_t>(v)] : 0;
  }
  void Move(std::int32_t from, std::int32_t to);

 private:
  std::vector<std::int32_t> uses_;
};

// Flips triangle t. Without an index and uses the literal searches are taken (one triangle);
// with them the same result comes without scanning the picture. Touches no counts and no
// member lists: the caller recounts.
void FlipTriangle(AppState& app, std::int32_t t, VertexIndex* index = nullptr,
                  CornerUses* uses = nullptr);

}  // namespace kel
