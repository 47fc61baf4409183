#include "XMeshFile.h"

#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>

namespace kel {

namespace {

ColourValue Colour(const aiMaterial* m, const char* key, unsigned type, unsigned index) {
  aiColor4D c(0, 0, 0, 0);
  if (aiGetMaterialColor(m, key, type, index, &c) != AI_SUCCESS) return {};
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

bool ReadXMesh(const std::filesystem::path& file, XMeshData& out, std::string& error) {
  out = {};
  Assimp::Importer importer;
  // The importer turns .X data right-handed; converting back gives the file's own coordinates,
  // clockwise front faces and v running down the texture.
  const aiScene* scene = importer.ReadFile(file.string(), aiProcess_Triangulate | aiProcess_ConvertToLeftHanded);
  if (scene == nullptr || scene->mRootNode == nullptr) {
    error = importer.GetErrorString();
    return false;
  }
  out.materials.resize(scene->mNumMaterials);
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    const aiMaterial* m = scene->mMaterials[i];
    Material& mat = out.materials[i];
    mat.diffuse = Colour(m, AI_MATKEY_COLOR_DIFFUSE);
    mat.specular = Colour(m, AI_MATKEY_COLOR_SPECULAR);
    mat.emissive = Colour(m, AI_MATKEY_COLOR_EMISSIVE);
    float power = 0;
    if (aiGetMaterialFloat(m, AI_MATKEY_SHININESS, &power) == AI_SUCCESS) mat.power = power;
  }
  out.subsets.resize(scene->mNumMaterials);
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh* mesh = scene->mMeshes[i];
    if (mesh->mMaterialIndex >= out.subsets.size()) continue;
    auto& subset = out.subsets[mesh->mMaterialIndex];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
      const aiFace& face = mesh->mFaces[f];
      if (face.mNumIndices != 3) continue;
      bool inside = true;
      for (unsigned c = 0; c < 3; ++c) inside = inside && face.mIndices[c] < mesh->mNumVertices;
      if (!inside) continue;
      for (unsigned c = 0; c < 3; ++c) {
        const unsigned k = face.mIndices[c];
        RenderVertex v;
        v.x = mesh->mVertices[k].x;
        v.y = mesh->mVertices[k].y;
        v.z = mesh->mVertices[k].z;
        if (mesh->mNormals) {
          v.nx = mesh->mNormals[k].x;
          v.ny = mesh->mNormals[k].y;
          v.nz = mesh->mNormals[k].z;
        }
        if (mesh->mTextureCoords[0]) {
          v.tu = mesh->mTextureCoords[0][k].x;
          v.tv = mesh->mTextureCoords[0][k].y;
        }
        subset.push_back(v);
      }
    }
  }
  return true;
}

}  // namespace kel
