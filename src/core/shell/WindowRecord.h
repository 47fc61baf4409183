#pragma once

#include <cstdint>

namespace kel {

// Where a window stands and which of its controls has or last had the focus. Geometry is in
// twips (1440 per inch); Width and Height are kept only for the main window and the vertex
// list. The focus index is numbered by each window; negative numbers are allowed.
struct WindowRecord {
  std::int16_t focusIndex = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace kel
