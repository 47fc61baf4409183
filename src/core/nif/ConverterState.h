#pragma once

// What the converter holds between the steps of its window: the one picture it read, the two
// marks it keeps per group beside the picture's own group records, and the planned mesh.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/Flag.h"
#include "model/Picture.h"
#include "nif/MeshPlan.h"

namespace kel::nif {

// Per group, beside Picture::groups and indexed like it (0..groupCount).
struct GroupMarks {
  Flag collision = kClear;  // the group is one of those that form the collision shape
  float radius = 0;         // bounding radius, set by GroupBounds
  Flag placed = kClear;     // already made into a shape while a mesh is being planned
};

struct ConverterState {
  std::filesystem::path programFolder;  // "VexoBilder" and "MW-Meshes" lie below it
  Picture picture;
  std::vector<GroupMarks> marks = std::vector<GroupMarks>(1);
  Flag pictureReady = kClear;  // -1 once a file with triangles and groups has been read
  MeshPlan plan;
};

std::filesystem::path PictureFolder(const ConverterState& s);  // "VexoBilder"
std::filesystem::path MeshFolder(const ConverterState& s);     // "MW-Meshes"

}  // namespace kel::nif
