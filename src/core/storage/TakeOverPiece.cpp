/*
 * Adds the placed piece to the picture as vertices and triangles. The slot's groups are merged
 * first, because the resulting map gives each geometry list its group in the picture. The corners
 * then pass through one vertex index, and the triangles are built from the numbers it returns.
 * Counts and group members are rebuilt after the last triangle; a standard exception on the way
 * ends in a status message with its number and a beep.
 */
#include <cmath>
#include <exception>
#include <new>

#include "model/ModelOps.h"
#include "model/VertexIndex.h"
#include "storage/Storage.h"

namespace kel {

namespace {

// The number a failed take-over reports: 6 for a value out of range, 7 for memory, 5 else.
int ErrorNumber(const std::exception& e) {
  if (dynamic_cast<const RoundingOverflow*>(&e)) return 6;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
  return 5;
}

}  // namespace

void TakeOverPiece(AppState& app) {
  Reporter& r = *app.reporter;
  Picture& p = app.picture;
  r.ShowProgress("Einsatz übernehmen", 0);
  try {
    // The groups come from the slot the piece was made of.
    if (SlotAt(app, app.piece.slot) != nullptr) app.selectedSlot = app.piece.slot;
    const std::vector<std::int32_t> map = MergeSlotGroups(app);
    r.SetProgress(2);
    const Picture* slot = SlotAt(app, app.piece.slot);
    const std::int32_t slotTriangles = slot ? slot->triangleCount() : 0;
    // One percent every k triangles, k the slot's count over 95 (halves to even), up to 95 %.
    const double k = std::nearbyint(static_cast<double>(slotTriangles) / 95);
    // 1000 triangles give k = 11, one percent per 11 triangles. Below 48 triangles k rounds to 0,
    // and the 1 keeps the modulo in the loop from dividing by zero.
    const std::int32_t step = k < 1 ? 1 : static_cast<std::int32_t>(k);
    std::int32_t done = 0, percent = 2;

    // An upper bound, as if every corner of the piece became a new vertex.
    std::size_t expected = p.vertices.size();
    for (const auto& list : app.piece.pieceGeometry) expected += list.size();
    VertexIndex index(p, expected);
    for (std::size_t j = 0; j < app.piece.pieceGeometry.size(); ++j) {
      // A list beyond the end of the map goes to group 0.
      const std::int32_t group = j < map.size() ? map[j] : 0;
      const auto& list = app.piece.pieceGeometry[j];
      // Three entries in a row form one triangle; one or two left over at the end are skipped.
      for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
        const RenderVertex* c = &list[i];
        const Vec3d n0 = FaceNormal({c[0].x, c[0].y, c[0].z}, {c[1].x, c[1].y, c[1].z},
                                    {c[2].x, c[2].y, c[2].z});
        double nx = n0.x, ny = n0.y, nz = n0.z;
        std::int32_t v[3];
        for (int k3 = 0; k3 < 3; ++k3) {
          double x = c[k3].x, y = c[k3].y, z = c[k3].z;
          double tu = c[k3].tu, tv = c[k3].tv;
          v[k3] = index.FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, group);
        }
        AddTriangle(app, v[0], v[1], v[2], nx, ny, nz, group);
        if (++done % step == 0 && percent < 95) r.SetProgress(++percent);
      }
    }
    Recount(p);
    r.SetProgress(99);
    BuildAllGroupMembers(p);
    p.sceneDirty = kSet;
    app.unsavedChanges = kSet;
    app.hooks.RefreshWindow("frmDreiecke");
    app.hooks.RefreshWindow("frmVertizen");
    SetStatus(app, "Ausschnitt ins Bild übernommen");
    r.HideProgress();
  } catch (const std::exception& e) {
    r.HideProgress();
    SetStatus(app, "Fehler beim Übernehmen! #" + std::to_string(ErrorNumber(e)));
    r.Beep();
  }
}

}  // namespace kel
