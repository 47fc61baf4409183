#include "XMeshFile.h"

#include <assimp/cimport.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <dlfcn.h>

#include <memory>

namespace kel {

namespace {

// Assimp's C interface, taken from the library when the first mesh is read (on the reading
// thread of the start): linked, the library's relocation alone would add to every start before
// anything is on screen. A process that has Assimp linked already gets that same library.
struct AssimpApi {
  decltype(&aiImportFile) importFile = nullptr;
  decltype(&aiReleaseImport) releaseImport = nullptr;
  decltype(&aiGetErrorString) errorString = nullptr;
  decltype(&aiGetMaterialColor) materialColor = nullptr;
  decltype(&aiGetMaterialFloatArray) materialFloats = nullptr;
};

std::unique_ptr<AssimpApi> LoadAssimp() {
  void* library = dlopen("libassimp.so.5", RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto api = std::make_unique<AssimpApi>();
  const auto take = [library](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    return function != nullptr;
  };
  // The library stays loaded for the rest of the run.
  if (!take(api->importFile, "aiImportFile") || !take(api->releaseImport, "aiReleaseImport") ||
      !take(api->errorString, "aiGetErrorString") ||
      !take(api->materialColor, "aiGetMaterialColor") ||
      !take(api->materialFloats, "aiGetMaterialFloatArray"))
    return nullptr;
  return api;
}

const AssimpApi* Assimp() {
  static const std::unique_ptr<AssimpApi> api = LoadAssimp();
  return api.get();
}

ColourValue Colour(const AssimpApi& ai, const aiMaterial* m, const char* key, unsigned type,
                   unsigned index) {
  aiColor4D c(0, 0, 0, 0);
  if (ai.materialColor(m, key, type, index, &c) != AI_SUCCESS) return {};
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

bool ReadXMesh(const std::filesystem::path& file, XMeshData& out, std::string& error) {
  out = {};
  const AssimpApi* ai = Assimp();
  if (!ai) {
    error = "Assimp nicht geladen";
    return false;
  }
  // The importer turns .X data right-handed; converting back gives the file's own coordinates,
  // clockwise front faces and v running down the texture.
  const aiScene* scene =
      ai->importFile(file.string().c_str(), aiProcess_Triangulate | aiProcess_ConvertToLeftHanded);
  if (scene == nullptr || scene->mRootNode == nullptr) {
    error = ai->errorString();
    if (scene) ai->releaseImport(scene);
    return false;
  }
  const std::unique_ptr<const aiScene, decltype(ai->releaseImport)> release(scene, ai->releaseImport);
  out.materials.resize(scene->mNumMaterials);
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    const aiMaterial* m = scene->mMaterials[i];
    Material& mat = out.materials[i];
    mat.diffuse = Colour(*ai, m, AI_MATKEY_COLOR_DIFFUSE);
    mat.specular = Colour(*ai, m, AI_MATKEY_COLOR_SPECULAR);
    mat.emissive = Colour(*ai, m, AI_MATKEY_COLOR_EMISSIVE);
    ai_real power = 0;
    if (ai->materialFloats(m, AI_MATKEY_SHININESS, &power, nullptr) == AI_SUCCESS) mat.power = power;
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
