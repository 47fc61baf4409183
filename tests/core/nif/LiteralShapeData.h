#pragma once

// The literal planning of one shape's data: a scan of every vertex and every triangle of the
// picture for the group, and a search of the shape's vertex list for each corner. The
// converter reaches the same result through an index; tests and the benchmark compare both.

#include <cstdint>

#include "nif/ConverterState.h"

namespace kel::test {

nif::ShapeDataBlock LiteralShapeData(const nif::ConverterState& s, std::int32_t group);

// A picture of the full size: 32766 triangles of three own vertices each in `groups` groups.
struct TestPicture;
TestPicture FullSizePicture(int groups);

}  // namespace kel::test
