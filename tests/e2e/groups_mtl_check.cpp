// groups_mtl_check OBJ: reads the .obj export and its .mtl with Assimp, as another program
// would, and checks the second group's material: the texture Holz.jpg and the red ambient
// colour taken over from the material collection; the first group keeps the standard grey.
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(argv[1], 0);
  if (!scene) {
    std::printf("Assimp liest die Datei nicht: %s\n", importer.GetErrorString());
    return 1;
  }
  bool grey = false, textured = false;
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    const aiMaterial* m = scene->mMaterials[i];
    aiColor3D ambient, diffuse;
    m->Get(AI_MATKEY_COLOR_AMBIENT, ambient);
    m->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse);
    aiString texture;
    const bool hasTexture = m->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS;
    std::printf("Material %u: Ka %.4f %.4f %.4f, Kd %.4f %.4f %.4f, Textur %s\n", i, ambient.r,
                ambient.g, ambient.b, diffuse.r, diffuse.g, diffuse.b, hasTexture ? texture.C_Str() : "-");
    if (!hasTexture && Near(diffuse.r, 0.75f) && Near(ambient.g, 0.75f)) grey = true;
    if (hasTexture && std::string(texture.C_Str()) == "Holz.jpg" && Near(ambient.r, 192 / 255.f) &&
        Near(ambient.g, 0) && Near(diffuse.r, 0))
      textured = true;
  }
  if (!grey || !textured) {
    std::printf("erwartet: ein graues Material ohne Textur und Holz.jpg mit rotem Ambient\n");
    return 1;
  }
  return 0;
}
