#pragma once

// Reads a mesh file of any format the installed Assimp knows into an imported mesh in the
// editor's convention. The editor's own exports are undone exactly: an .obj exchanges y and z,
// flips both texture coordinates and lists the corners as 1, 3, 2; an .X keeps the editor's
// left-handed values and puts the material's colours into other slots. Files of other tools
// are read in the convention of the .obj export, .X files in that of the .X export.

#include <filesystem>
#include <string>

#include "files/import/ImportedMesh.h"

namespace kel {

struct MeshFileRead {
  bool ok = false;
  std::string message;  // German, when not ok
  ImportedMesh mesh;
};

MeshFileRead ReadMeshFile(const std::filesystem::path& file);

}  // namespace kel
