#pragma once

// Reads a .X mesh with its materials through Assimp: one Assimp mesh per .X material is one
// subset, kept in the file's own left-handed coordinates, winding and texture orientation.

#include <filesystem>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "model/Material.h"

namespace kel {

struct XMeshData {
  std::vector<Material> materials;                    // as the file gives them; ambient 0
  std::vector<std::vector<RenderVertex>> subsets;     // per material, three corners per triangle
};

// false with a message when the file cannot be read.
bool ReadXMesh(const std::filesystem::path& file, XMeshData& out, std::string& error);

}  // namespace kel
