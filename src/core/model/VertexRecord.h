#pragma once

// The steps of finding or adding a vertex that the single call and the index share.

#include <cstdint>

#include "app/AppState.h"

namespace kel::detail {

// Rounds the eight values in place and returns them as one record.
VertexData RoundInPlace(double& x, double& y, double& z, double& nx, double& ny, double& nz,
                        double& tu, double& tv);

// Appends an empty vertex record and returns its index; when the array cannot grow: "Kein
// Platz mehr!", a beep, and 0.
std::int32_t AppendVertexRecord(AppState& app, Picture& p);

// AppendVertexRecord and FillVertexRecord in one step, so that the new record is written once.
// first is the first vertex at the position, or 0 when the new vertex is that first one.
std::int32_t AppendFilledVertexRecord(AppState& app, Picture& p, const VertexData& d,
                                      std::int32_t group, std::int32_t first);

// Fills record v as a fresh in-use vertex. first is the first vertex at the position, or v
// itself when v is that first one; the position counts follow from that.
void FillVertexRecord(Picture& p, std::int32_t v, const VertexData& d, std::int32_t group,
                      std::int32_t first);

}  // namespace kel::detail
