#pragma once

// The overview's commands 1..5 in their literal form, the reference of the indexed ones.

#include <cstdint>

#include "app/AppState.h"
#include "edit/TriangleOverview.h"

namespace kel::test {

void LiteralOverviewCommand(AppState& app, int k, const TriangleTicks& ticks, std::int32_t target);

}  // namespace kel::test
