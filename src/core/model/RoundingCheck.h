#pragma once

#include <cmath>

#include "model/Geometry.h"

namespace kel::detail {

// Lets Round4 raise its overflow for any value of d that it cannot round, before a bulk
// operation changes anything. Values well inside the range are passed over without rounding.
// withNormal: the normal is carried over too (not when a new one replaces it).
inline void CheckRoundable(const VertexData& d, bool withNormal) {
  auto check = [](double v) {
    if (!(std::fabs(v) < 200000.0)) Round4(v);
  };
  for (double v : {d.x, d.y, d.z, d.tu, d.tv}) check(v);
  if (withNormal)
    for (double v : {d.nx, d.ny, d.nz}) check(v);
}

}  // namespace kel::detail
