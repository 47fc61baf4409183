#pragma once

// The per-group render lists of the picture and the edge list, rebuilt lazily by the frame.

#include <cstdint>

#include "model/Picture.h"
#include "render/RenderScene.h"

namespace kel {

// Rebuilds group g's list for the mode asked when the group is dirty, when the lists hold the
// other mode, or when the entry is fresh: faces give three corners per visible member triangle,
// the wire frame six (edges 1-2, 2-3, 3-1). Clears the group's dirty flag when it rebuilt.
// Returns whether it rebuilt.
bool PrepareGroupList(Picture& picture, RenderScene& scene, std::int32_t g, bool faces);

// Every group list is rebuilt before it is drawn next (a picture was loaded or restored).
void InvalidateGroupLists(RenderScene& scene);

// Three segments for every triangle that is not deleted, visible or not.
void RebuildEdgeList(const Picture& picture, RenderList& edges);

}  // namespace kel
