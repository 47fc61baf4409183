#pragma once

// The corner slots of a new triangle and all shape options: one program-wide record, filled by
// the new-triangle window, the triangle list and the vertex list, drawn by the renderer.

#include <array>
#include <cstdint>
#include <string>

#include "model/Flag.h"
#include "model/Geometry.h"

namespace kel {

inline constexpr int kOptionCount = 11;

struct NewTriangleState {
  std::int16_t topAxis = 1;             // 0 X, 1 Y, 2 Z
  Flag cornersActive = kClear;          // corner entry has begun
  std::array<Flag, 3> slotFilled{};     // slot 1..3 holds a position
  std::array<double, 3> slotU{};
  std::array<double, 3> slotV{};
  std::array<Vec3d, 3> slotPosition{};
  std::int16_t topSign = 1;             // +1 or -1 along topAxis
  std::int16_t shape = 0;               // 0 Dreieck .. 6 Zeichen
  std::int32_t targetGroup = 0;
  std::int16_t cornerCount = 0;
  Vec3d lastNormal;
  std::array<std::int16_t, kOptionCount> optionValue{};
  std::array<std::string, kOptionCount> optionText{};
  std::int16_t stepAngle = 0;           // whole degrees between neighbouring corners
  std::array<RenderVertex, 3> slotRender{};
  std::uint8_t glyphCode = 0;           // 0 none, 32 a bitmap, 33..255 a character code
};

// Empties the corner slots and ends corner entry; the shape and the options stay.
void ResetNewTriangleState(NewTriangleState& s);

}  // namespace kel
