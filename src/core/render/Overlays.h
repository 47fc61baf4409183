#pragma once

// Geometry of the editing overlays that the frame builds from their records each time it
// draws them: the selection cursor's box, the cut box's faces, the highlighted triangle, the
// coordinate digits beside the pointer.

#include <array>
#include <cstdint>

#include "app/CutBox.h"
#include "app/SelectionCursor.h"
#include "model/Picture.h"
#include "render/RenderList.h"

namespace kel {

// The twelve edges of the axis-aligned box between lower and upper, 24 vertices.
void BuildBoxEdges(const Vec3d& lower, const Vec3d& upper, RenderList& list);

// The cut box as three lists of 12 vertices (y faces, x faces, z faces), each face listed
// so that it shows from inside the box: from outside only the far walls are drawn, and what
// lies in the box stays in view.
void BuildCutBoxFaces(const CutBox& box, std::array<RenderList, 3>& faces);

// The three edges of triangle t as six vertices; empty when t is not a triangle of the picture.
void BuildTriangleOutline(const Picture& picture, std::int32_t t, RenderList& list);

// The pointer's coordinates as textured glyph quads, each followed by its mirrored copy, laid
// out relative to the pointer; glyph width d / 48 for pointer distance d.
void BuildCoordinateDigits(const Vec3d& position, double pointerDistance, char decimalSeparator,
                           RenderList& list);

}  // namespace kel
