#pragma once

// The byte layout of the picture file, cut into the sections whose writing the save reports as
// separate steps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Picture.h"

namespace kel {

enum PictureSection : std::size_t {
  kSectionMagic,      // "Vx3"
  kSectionHeader,     // pointer, view angle, centre, group count
  kSectionGroups,     // groups 1..G
  kSectionVertices,   // V and the vertices
  kSectionTriangles,  // T and the triangles
  kSectionTail,       // name and the closing magic
  kSectionCount
};

struct PictureBytes {
  std::vector<std::uint8_t> bytes;
  std::array<std::size_t, kSectionCount> end{};  // offset behind each section
};

inline constexpr std::string_view kPictureMagic = "Vx3";
inline constexpr std::size_t kVertexRecordSize = 68;
inline constexpr std::size_t kTriangleRecordSize = 44;
// Three empty texts, 17 floats and the visible flag.
inline constexpr std::size_t kSmallestGroupRecord = 3 * 4 + 17 * 4 + 2;

// The layout of p with `name` written as the picture name.
PictureBytes LayOutPicture(const Picture& p, std::string_view name);

}  // namespace kel
