#pragma once

#include "create/NewTriangleState.h"
#include "create/ShapeGeometry.h"

namespace kel {

// The point set of a ring from the slots and the pointer: the inner point, the rim and the
// lower edge of an outer wall, with their number in in.points. Returns the refusal message
// when two points that must differ coincide, else nullptr.
const char* RingPoints(const NewTriangleState& s, const Vec3d& pointer, RingInput& in);

}  // namespace kel
