#pragma once

// A mesh as another tool's file holds it, already in the editor's convention: left-handed
// positions, the editor's texture coordinates and corner order. Readers of outside formats fill
// it; BuildImportedPicture turns it into a picture.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "model/Material.h"

namespace kel {

struct ImportCorner {
  Vec3d position;
  Vec3d normal;
  bool hasNormal = false;  // else the triangle's face normal is taken
  double tu = 0, tv = 0;
};

struct ImportMaterial {
  std::string name;           // UTF-8, as the file names it
  Material material;
  std::string texturePath;    // the diffuse texture as the file names it, or empty
  bool isDefault = false;     // the reader's stand-in for "no material": group 0 takes it
};

struct ImportTriangle {
  ImportCorner corners[3];
  std::int32_t material = 0;  // index into materials
};

struct ImportedMesh {
  std::vector<ImportMaterial> materials;
  std::vector<ImportTriangle> triangles;
};

}  // namespace kel
