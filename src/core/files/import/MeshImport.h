#pragma once

// Builds the current picture from an imported mesh. One group per material in the order the
// triangles first use it (the reader's default material goes to group 0), named after the
// material through the group name rule; every corner found or added through the vertex index of
// the triangle's group; normals the file lacks are the face normal. Limits are checked on the
// whole mesh before anything is built, so a refused mesh leaves the picture as it was.

#include <string>
#include <vector>

#include "app/AppState.h"
#include "files/import/ImportedMesh.h"

namespace kel {

struct ImportOptions {
  double scale = 1.0;        // multiplies every position
  std::string pictureName;   // the picture's name (UTF-8), already checked by the caller
};

struct ImportOutcome {
  bool ok = false;
  std::string message;  // German: why the mesh was refused
};

// Empty when the mesh fits a picture, else why not (German).
std::string CheckImportLimits(const ImportedMesh& mesh, const ImportOptions& options);

// textureNames[i]: the texture file in "Textures" of material i, or "(keine)".
ImportOutcome BuildImportedPicture(AppState& app, const ImportedMesh& mesh,
                                   const std::vector<std::string>& textureNames,
                                   const ImportOptions& options);

// The group name a material name becomes: blanks at the ends removed, at most 32 characters;
// shorter than 3 characters gives "" (an automatic "Gruppe000" name); a name taken (case
// ignored) gets the next free "[k]" form.
std::string ImportedGroupName(const Picture& p, const std::string& materialName);

}  // namespace kel
