#pragma once

#include "app/AppState.h"

namespace kel {

// What ComputeFaceNormals for all triangles followed by RemoveDeleted keeping the groups leave,
// in one pass of the compaction: every corner of every live triangle gets a vertex record of its
// own with its triangle's face normal, and the compaction merges equal records in the order of
// first use, as it merges the records that the face normals would have shared. The compaction
// reads nothing of a record but its values and takes the group from the triangle, so the
// result is the same. A value that Round4 cannot round raises RoundingOverflow before anything
// changes.
void FaceNormalsAndCompaction(AppState& app);

}  // namespace kel
