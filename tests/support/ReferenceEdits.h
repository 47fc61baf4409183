#pragma once

// The literal forms of the storage and whole-picture operations that are reached through an
// index or a sort: searches through the vertex array, a pairwise scan that starts again after
// every merge, insertion sorts. Kept as the reference the fast forms are compared with.

#include <cstdint>

#include "app/AppState.h"
#include "storage/Storage.h"

namespace kel::test {

Flag RefCopyToSlot(AppState& app, std::int32_t slot, const CopyRegion& region);
// The picture-changing steps only: no progress window.
void RefTakeOverPiece(AppState& app);
void RefSoftLighting(AppState& app);
void RefMergeClosePositions(AppState& app, double tolerance);
void RefSortTriangles(AppState& app, int mode);
void RefSortGroups(AppState& app);

}  // namespace kel::test
