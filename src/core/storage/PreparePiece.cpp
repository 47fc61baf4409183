/*
 * Turns the selected slot into a piece at the pointer: it checks that there is something to place
 * and room for it, collects the corner positions per group and shifts them. The outcome is left in
 * piece.slot, where a negative number means that nothing was prepared.
 */
#include "storage/Storage.h"

namespace kel {

void PreparePiece(AppState& app) {
  PastePiece& piece = app.piece;
  piece.slot = app.selectedSlot;
  piece.pieceGeometry.clear();
  const Picture* slot = SlotAt(app, app.selectedSlot);
  if (slot == nullptr) {
    piece.slot = -1;
    return;
  }
  piece.pieceGeometry.assign(static_cast<std::size_t>(slot->groupCount()) + 1, {});

  std::int32_t live = 0;
  for (std::int32_t t = 1; t <= slot->triangleCount(); ++t) live += !IsSet(slot->triangles[t].deleted);
  if (live == 0) {
    piece.slot = -1;
    return;
  }
  // Both counts include deleted triangles, so a slot can be refused although its live ones alone
  // would fit.
  if (slot->triangleCount() + app.picture.triangleCount() >= kMaxTriangles + 1) {
    piece.slot = -2;
    return;
  }

  for (std::int32_t t = 1; t <= slot->triangleCount(); ++t) {
    const Triangle& tri = slot->triangles[t];
    if (IsSet(tri.deleted)) continue;
    const auto g = static_cast<std::size_t>(tri.group >= 0 && tri.group <= slot->groupCount() ? tri.group : 0);
    // Corners are written out without sharing: three entries in a row make one triangle, and a
    // vertex used by two triangles appears twice.
    for (std::int32_t c : tri.corners) piece.pieceGeometry[g].push_back(slot->vertices[c].render);
  }

  // The shift is worked out in double precision and added in single, so that the piece lies
  // centred at the pointer.
  const Vec3d& p = app.pointer.position;
  const auto dx = static_cast<float>(p.x - slot->centre.x);
  const auto dy = static_cast<float>(p.y - slot->centre.y);
  const auto dz = static_cast<float>(p.z - slot->centre.z);
  for (auto& list : piece.pieceGeometry) {
    for (RenderVertex& v : list) {
      v.x += dx;
      v.y += dy;
      v.z += dz;
    }
  }
  // The positions are new, so the piece counts as moved.
  piece.moved = kSet;
  piece.centre = p;
}

}  // namespace kel
