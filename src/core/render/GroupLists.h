#pragma once

// The per-group render lists of the picture and the edge list, rebuilt lazily by the frame.

#include <cstdint>

#include "model/Picture.h"
#include "render/RenderScene.h"

namespace kel {

// Rebuilds group g's list for the mode asked when the group is dirty, when the lists hold the
// other mode, or when the entry is fresh: faces give three corners per visible member triangle,
// the wire frame the segments 1-2, 2-3, 3-1 of each, a segment that several share once
// (render/SharedSegments.h). Clears the group's dirty flag when it rebuilt.
// Returns whether it rebuilt.
bool PrepareGroupList(Picture& picture, RenderScene& scene, std::int32_t g, bool faces);

// Every group list is rebuilt before it is drawn next (a picture was loaded or restored).
void InvalidateGroupLists(RenderScene& scene);

// The three segments of every triangle that is not deleted, visible or not, a segment that
// several share once.
void RebuildEdgeList(const Picture& picture, RenderList& edges);

}  // namespace kel
