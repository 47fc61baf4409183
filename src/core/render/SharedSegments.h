#pragma once

// Line lists in which a segment that several triangles share is drawn once.

#include "render/RenderList.h"

namespace kel {

// Drops from list.vertices[from..] (pairs of line ends) every segment whose two ends lie at
// the same positions as a segment after it, in either direction: of each shared segment the
// occurrence drawn last stays, in its place among the others. At equal depth the line drawn
// last is the one that shows, so the list looks as before with about half the lines of a
// closed mesh. Positions are compared exactly (+0 and -0 alike); normals and texture pairs of
// the ends do not take part. Does not touch the list's revision.
void DropSharedSegments(RenderList& list, std::size_t from = 0);

}  // namespace kel
