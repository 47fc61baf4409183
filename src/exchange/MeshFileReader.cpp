#include "MeshFileReader.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "files/TextCodec.h"

namespace kel {

namespace fs = std::filesystem;

namespace {

enum class Convention { kObj, kX };

Convention ConventionOf(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".x" ? Convention::kX : Convention::kObj;
}

ColourValue Colour(const aiMaterial& m, const char* key, unsigned type, unsigned index,
                   float alpha) {
  aiColor4D c(0, 0, 0, alpha);
  if (m.Get(key, type, index, c) != AI_SUCCESS) return {0, 0, 0, alpha};
  return {c.r, c.g, c.b, c.a};
}

float Scalar(const aiMaterial& m, const char* key, unsigned type, unsigned index, float fallback) {
  float v = fallback;
  return m.Get(key, type, index, v) == AI_SUCCESS ? v : fallback;
}

// The .X export keeps the specular colour only in a comment line of the material block
// ("// r;g;b;;"); Assimp never sees it, so it is read from the text.
bool SpecularFromXComment(const std::string& text, const std::string& materialName,
                          ColourValue& out) {
  const std::string head = "Material " + materialName + " {";
  std::size_t at = text.find(head);
  if (at == std::string::npos) return false;
  // The block ends before the next material or the mesh; a texture block inside has its own
  // closing brace.
  const std::size_t end = std::min(text.find("\nMaterial ", at + 1), text.find("\nMesh ", at));
  for (std::size_t line = text.find('\n', at); line != std::string::npos && line < end;
       line = text.find('\n', line + 1)) {
    std::size_t s = line + 1;
    while (s < text.size() && (text[s] == ' ' || text[s] == '\t')) ++s;
    if (text.compare(s, 2, "//") != 0) continue;
    float r, g, b;
    if (std::sscanf(text.c_str() + s + 2, " %f;%f;%f;", &r, &g, &b) == 3) {
      out = {r, g, b, out.a};
      return true;
    }
  }
  return false;
}

ImportMaterial ReadMaterial(const aiMaterial& m, Convention convention, const std::string& xText) {
  ImportMaterial out;
  aiString name;
  if (m.Get(AI_MATKEY_NAME, name) == AI_SUCCESS) out.name = name.C_Str();
  // Readers make a material of their own for files without one: unnamed, or by this name.
  out.isDefault = out.name.empty() || out.name == AI_DEFAULT_MATERIAL_NAME;
  const float opacity = Scalar(m, AI_MATKEY_OPACITY, 1.0f);
  const ColourValue diffuse = Colour(m, AI_MATKEY_COLOR_DIFFUSE, opacity);
  const ColourValue ambient = Colour(m, AI_MATKEY_COLOR_AMBIENT, opacity);
  const ColourValue specular = Colour(m, AI_MATKEY_COLOR_SPECULAR, opacity);
  const ColourValue emissive = Colour(m, AI_MATKEY_COLOR_EMISSIVE, opacity);
  const float power = Scalar(m, AI_MATKEY_SHININESS, 0.0f);
  Material& mat = out.material;
  if (convention == Convention::kX) {
    // The .X face colour holds the ambient colour, its specular slot the emissive colour and
    // its emissive slot the diffuse colour.
    mat.ambient = diffuse;
    mat.emissive = {specular.r, specular.g, specular.b, opacity};
    mat.diffuse = {emissive.r, emissive.g, emissive.b, opacity};
    mat.specular = {0, 0, 0, opacity};
    SpecularFromXComment(xText, out.name, mat.specular);
  } else {
    mat.diffuse = diffuse;
    mat.ambient = ambient;
    mat.specular = specular;
    mat.emissive = emissive;
  }
  mat.power = power;
  aiString texture;
  if (m.GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS)
    out.texturePath = texture.C_Str();
  return out;
}

struct Walker {
  const aiScene& scene;
  Convention convention;
  ImportedMesh& out;
  std::vector<std::int32_t> materialOf;  // Assimp's material -> index in out.materials

  static Vec3d Vec(const aiVector3D& v) { return MakeVec3d(v.x, v.y, v.z); }

  ImportCorner Corner(const aiMesh& mesh, unsigned i, const aiMatrix4x4& place,
                      const aiMatrix3x3& turn) const {
    ImportCorner c;
    const aiVector3D p = place * mesh.mVertices[i];
    c.position = Vec(p);
    if (mesh.HasNormals()) {
      c.normal = Vec(turn * mesh.mNormals[i]);
      c.hasNormal = true;
    }
    if (mesh.HasTextureCoords(0)) {
      c.tu = mesh.mTextureCoords[0][i].x;
      c.tv = mesh.mTextureCoords[0][i].y;
    }
    if (convention == Convention::kObj) {
      std::swap(c.position.y, c.position.z);
      std::swap(c.normal.y, c.normal.z);
      if (mesh.HasTextureCoords(0)) {
        c.tu = 1.0 - c.tu;
        c.tv = 1.0 - c.tv;
      }
    }
    return c;
  }

  void Visit(const aiNode& node, const aiMatrix4x4& parent) {
    const aiMatrix4x4 place = parent * node.mTransformation;
    aiMatrix3x3 turn(place);
    turn.Inverse().Transpose();
    for (unsigned k = 0; k < node.mNumMeshes; ++k) {
      const aiMesh& mesh = *scene.mMeshes[node.mMeshes[k]];
      for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (face.mNumIndices != 3) continue;  // points and lines
        ImportTriangle t;
        // A mesh may name a material the scene lacks; it goes to the first.
        t.material = mesh.mMaterialIndex < materialOf.size() ? materialOf[mesh.mMaterialIndex] : 0;
        for (int i = 0; i < 3; ++i) t.corners[i] = Corner(mesh, face.mIndices[i], place, turn);
        // The .obj export lists the corners as 1, 3, 2.
        if (convention == Convention::kObj) std::swap(t.corners[1], t.corners[2]);
        out.triangles.push_back(t);
      }
    }
    for (unsigned c = 0; c < node.mNumChildren; ++c) Visit(*node.mChildren[c], place);
  }
};

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

MeshFileRead ReadMeshFile(const fs::path& file) {
  MeshFileRead r;
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (!fs::exists(st)) {
    r.message = file.string() + ": Quelle nicht gefunden";
    return r;
  }
  // A pipe or a device would block the reader or never end.
  if (!fs::is_regular_file(st)) {
    r.message = file.string() + ": Quelle ist keine gewöhnliche Datei";
    return r;
  }
  const Convention convention = ConventionOf(file);
  Assimp::Importer importer;
  unsigned flags = aiProcess_Triangulate;
  // The importer turns .X data right-handed; converting back gives the file's own values.
  if (convention == Convention::kX) flags |= aiProcess_ConvertToLeftHanded;
  const aiScene* scene = importer.ReadFile(file.string(), flags);
  if (scene == nullptr || scene->mRootNode == nullptr ||
      (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) != 0) {
    r.message = file.string() + ": Quelle kann nicht gelesen werden (unbekanntes Format oder beschädigt)";
    return r;
  }
  const std::string xText = convention == Convention::kX ? FileText(file) : std::string();
  Walker w{*scene, convention, r.mesh, {}};
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    w.materialOf.push_back(static_cast<std::int32_t>(r.mesh.materials.size()));
    r.mesh.materials.push_back(ReadMaterial(*scene->mMaterials[m], convention, xText));
  }
  if (r.mesh.materials.empty()) {
    ImportMaterial none;
    none.isDefault = true;
    r.mesh.materials.push_back(none);
  }
  w.Visit(*scene->mRootNode, aiMatrix4x4());
  r.ok = true;
  return r;
}

}  // namespace kel
