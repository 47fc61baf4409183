#pragma once

// The model's algorithms in their literal form: linear searches through all vertices and
// pairwise comparison of positions. Slow, and kept only as the reference that the indexed forms
// are compared with on random pictures.

#include <array>
#include <cstdint>

#include "app/AppState.h"

namespace kel::test {

std::int32_t RefFindOrAddVertex(AppState& app, double& x, double& y, double& z, double& nx,
                                double& ny, double& nz, double& tu, double& tv, std::int32_t group);
void RefRecount(Picture& p);
// The picture-changing steps only: no progress window, hooks or busy pointer.
void RefRemoveDeleted(AppState& app, Flag keepGroups = kClear);
void RefComputeFaceNormals(AppState& app, std::int32_t t = 0);
std::array<std::int32_t, 3> RefFindNeighbours(const Picture& p, std::int32_t t);

}  // namespace kel::test
