// Every exported file read back by an independent reader: counts of meshes, faces and vertices,
// the materials with their colours and textures, normals and texture coordinates.

#include <assimp/material.h>
#include <assimp/mesh.h>
#include <assimp/scene.h>
#include <assimp/Importer.hpp>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "ExportFixtures.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"
#include "model/ModelOps.h"

namespace kel {
namespace {

using Point = std::tuple<float, float, float>;

// Returns the first material of that name, or nullptr when there is none. The scene keeps
// ownership.
const aiMaterial* MaterialNamed(const aiScene* s, const std::string& name) {
  for (unsigned i = 0; i < s->mNumMaterials; ++i) {
    aiString n;
    s->mMaterials[i]->Get(AI_MATKEY_NAME, n);
    if (name == n.C_Str()) return s->mMaterials[i];
  }
  return nullptr;
}

std::string MaterialName(const aiScene* s, const aiMesh* m) {
  aiString n;
  s->mMaterials[m->mMaterialIndex]->Get(AI_MATKEY_NAME, n);
  return n.C_Str();
}

// The AI_MATKEY_COLOR macros expand to key, type and index, which fill the last three parameters.
// A key that the material lacks leaves -1 in every channel, a value no test expects, so a missing
// colour fails instead of passing as black.
aiColor4D Colour(const aiMaterial* m, const char* key, unsigned type, unsigned index) {
  aiColor4D c(-1, -1, -1, -1);
  m->Get(key, type, index, c);
  return c;
}

std::string DiffuseTexture(const aiMaterial* m) {
  aiString t;
  if (m->GetTexture(aiTextureType_DIFFUSE, 0, &t) != AI_SUCCESS) return "";
  return t.C_Str();
}

// Alpha is not compared here; the tests check it on its own where it carries meaning.
void ExpectColour(const aiColor4D& c, float r, float g, float b, const char* what) {
  EXPECT_FLOAT_EQ(c.r, r) << what;
  EXPECT_FLOAT_EQ(c.g, g) << what;
  EXPECT_FLOAT_EQ(c.b, b) << what;
}

std::set<Point> Positions(const aiMesh* m) {
  std::set<Point> s;
  for (unsigned v = 0; v < m->mNumVertices; ++v)
    s.insert({m->mVertices[v].x, m->mVertices[v].y, m->mVertices[v].z + 0.0f});
  return s;
}

// Unlike the positions, repeated pairs count here. The mesh must have texture channel 0, so
// callers assert HasTextureCoords(0) first.
std::multiset<std::pair<float, float>> Texels(const aiMesh* m) {
  std::multiset<std::pair<float, float>> s;
  for (unsigned v = 0; v < m->mNumVertices; ++v)
    s.insert({m->mTextureCoords[0][v].x, m->mTextureCoords[0][v].y});
  return s;
}

class AssimpReadBack : public ::testing::Test {
 protected:
  // Flag 0 asks for no post-processing, so equal vertices are not joined and the counts are those
  // the reader itself produced. The scene belongs to the importer member and lives until its next
  // ReadFile or the end of the test. On failure the result is nullptr, which the caller has to
  // assert against.
  const aiScene* Read(const char* file) {
    const aiScene* s = importer.ReadFile((folder.path() / file).string(), 0);
    EXPECT_NE(s, nullptr) << file << ": " << importer.GetErrorString();
    return s;
  }

  test::TempFolder folder;
  Assimp::Importer importer;
  AppState app;
};

TEST_F(AssimpReadBack, XMeshOfTheHouse) {
  app.picture = test::HousePicture();
  ASSERT_EQ(ExportX(app, folder.path() / "Haus.X"), kSet);
  const aiScene* s = Read("Haus.X");
  ASSERT_NE(s, nullptr);
  // The reader splits the mesh by material and turns the left-handed file right-handed
  // (z and the normals negated, v measured from the other edge).
  ASSERT_EQ(s->mNumMeshes, 2u);
  ASSERT_EQ(s->mNumMaterials, 2u);
  std::map<std::string, const aiMesh*> byMaterial;
  for (unsigned i = 0; i < s->mNumMeshes; ++i)
    byMaterial[MaterialName(s, s->mMeshes[i])] = s->mMeshes[i];
  // The X file numbers its materials from 000, so group 1 is "Gruppe000" here but "Gruppe001" in
  // the OBJ test. A name that is not there makes operator[] insert a null pointer, which the
  // assertion after the lookups catches.
  const aiMesh* roof = byMaterial["Gruppe000"];
  const aiMesh* wall = byMaterial["Gruppe001"];
  ASSERT_TRUE(roof && wall);
  for (const aiMesh* m : {roof, wall}) {
    EXPECT_EQ(m->mNumFaces, 1u);
    EXPECT_EQ(m->mNumVertices, 3u);
    ASSERT_TRUE(m->HasNormals());
    ASSERT_TRUE(m->HasTextureCoords(0));
  }
  // Every z of the live triangles is 0, so mirroring leaves the positions as they were built. The
  // corner (5, 5, 5) of the deleted triangle must not show up.
  EXPECT_EQ(Positions(roof), (std::set<Point>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  EXPECT_EQ(Positions(wall), (std::set<Point>{{1, 0, 0}, {1.5f, -0.5f, 0}, {0, 1, 0}}));
  // The stored normals are (0, 0, 1) for the roof and (0, 0, -1) for the wall; each comes back
  // negated.
  EXPECT_FLOAT_EQ(roof->mNormals[0].z, -1);
  EXPECT_FLOAT_EQ(wall->mNormals[0].z, 1);
  // v becomes 1 - v while u stays: the stored pairs (0, 0), (1, 0) and (0.25, 1) read back as (0,
  // 1), (1, 1) and (0.25, 0).
  EXPECT_EQ(Texels(roof), (std::multiset<std::pair<float, float>>{{0, 1}, {1, 1}, {0.25f, 0}}));

  // Face colour = ambient, specular slot = emissive, emissive slot = diffuse.
  const aiMaterial* m0 = MaterialNamed(s, "Gruppe000");
  ExpectColour(Colour(m0, AI_MATKEY_COLOR_DIFFUSE), 0.25f, 0.5f, 0.75f, "face colour");
  EXPECT_FLOAT_EQ(Colour(m0, AI_MATKEY_COLOR_DIFFUSE).a, 1);
  ExpectColour(Colour(m0, AI_MATKEY_COLOR_SPECULAR), 0, 0, 0.5f, "specular slot");
  ExpectColour(Colour(m0, AI_MATKEY_COLOR_EMISSIVE), 0.5f, 0.375f, 0.25f, "emissive slot");
  EXPECT_EQ(DiffuseTexture(m0), "ziegel.bmp");
  const aiMaterial* m1 = MaterialNamed(s, "Gruppe001");
  ExpectColour(Colour(m1, AI_MATKEY_COLOR_DIFFUSE), 1, 1, 1, "face colour");
  // The wall's ambient colour has alpha 0.5 and its diffuse colour alpha 1, so this value shows
  // that the alpha is taken from the ambient colour as well.
  EXPECT_FLOAT_EQ(Colour(m1, AI_MATKEY_COLOR_DIFFUSE).a, 0.5f);
  EXPECT_EQ(DiffuseTexture(m1), "");
}

// Normals and texture coordinates that are zero throughout must be left out of the file, not
// written as zeros. The single triangle lies in group 0, which therefore has to be exported too.
TEST_F(AssimpReadBack, XMeshWithoutNormalsAndTexels) {
  app.picture = test::PlainPicture();
  ASSERT_EQ(ExportX(app, folder.path() / "Platte.X"), kSet);
  const aiScene* s = Read("Platte.X");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->mNumMeshes, 1u);
  EXPECT_EQ(s->mMeshes[0]->mNumFaces, 1u);
  EXPECT_FALSE(s->mMeshes[0]->HasNormals());
  EXPECT_FALSE(s->mMeshes[0]->HasTextureCoords(0));
}

TEST_F(AssimpReadBack, ObjMeshOfTheHouse) {
  app.picture = test::HousePicture();
  ASSERT_EQ(ExportObj(app, kClear, folder.path()), kObjWritten);
  // ExportObj was given only a folder; the file name comes from the picture's name, "Haus".
  const aiScene* s = Read("Haus.obj");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->mNumMeshes, 2u);
  std::map<std::string, const aiMesh*> byName;
  for (unsigned i = 0; i < s->mNumMeshes; ++i) byName[s->mMeshes[i]->mName.C_Str()] = s->mMeshes[i];
  const aiMesh* roof = byName["Gruppe001"];
  const aiMesh* wall = byName["Gruppe002"];
  ASSERT_TRUE(roof && wall);
  EXPECT_EQ(MaterialName(s, roof), "Material001");
  EXPECT_EQ(MaterialName(s, wall), "Material002");
  for (const aiMesh* m : {roof, wall}) {
    EXPECT_EQ(m->mNumFaces, 1u);
    EXPECT_EQ(m->mNumVertices, 3u);
    ASSERT_TRUE(m->HasNormals());
  }
  // y and z exchanged; the wall's normal (0, 0, -1) becomes (0, -1, 0).
  EXPECT_EQ(Positions(roof), (std::set<Point>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
  // The stored corner (1.5, -0.5, 0) reads back as (1.5, 0, -0.5).
  EXPECT_EQ(Positions(wall), (std::set<Point>{{1, 0, 0}, {1.5f, 0, -0.5f}, {0, 0, 1}}));
  EXPECT_FLOAT_EQ(wall->mNormals[0].y, -1);
  ASSERT_TRUE(roof->HasTextureCoords(0));
  // The wall has no texture, and its OBJ mesh carries no texture coordinates, whereas the X file
  // gives them to both meshes.
  EXPECT_FALSE(wall->HasTextureCoords(0));
  // Here both coordinates are turned round, to 1 - u and 1 - v: the stored (0.25, 1) becomes
  // (0.75, 0), and (0, 0) becomes (1, 1).
  EXPECT_EQ(Texels(roof), (std::multiset<std::pair<float, float>>{{1, 1}, {0, 1}, {0.75f, 0}}));

  const aiMaterial* m1 = MaterialNamed(s, "Material001");
  ASSERT_NE(m1, nullptr);
  // In the OBJ material each colour stays in the slot of its own name, without the exchange that
  // the X file makes.
  ExpectColour(Colour(m1, AI_MATKEY_COLOR_AMBIENT), 0.25f, 0.5f, 0.75f, "Ka");
  ExpectColour(Colour(m1, AI_MATKEY_COLOR_DIFFUSE), 0.5f, 0.375f, 0.25f, "Kd");
  ExpectColour(Colour(m1, AI_MATKEY_COLOR_SPECULAR), 0.125f, 0.0625f, 1, "Ks");
  EXPECT_EQ(DiffuseTexture(m1), "ziegel.bmp");
  const aiMaterial* m2 = MaterialNamed(s, "Material002");
  ASSERT_NE(m2, nullptr);
  ExpectColour(Colour(m2, AI_MATKEY_COLOR_DIFFUSE), 0.75f, 0.75f, 0.75f, "Kd");
  EXPECT_EQ(DiffuseTexture(m2), "");
}

TEST_F(AssimpReadBack, RandomPicturesKeepTheirCounts) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    test::RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 400;
    spec.groups = 4;
    app.picture = test::MakeRandomPicture(spec);
    SCOPED_TRACE(seed);
    // What a correct file holds: the live triangles, split into the groups that have some.
    std::map<std::int32_t, unsigned> facesOfGroup;
    // A group gets an entry only when a live triangle names it, so the map's size is the number of
    // meshes to expect.
    for (std::int32_t t = 1; t <= app.picture.triangleCount(); ++t)
      if (!IsSet(app.picture.triangles[t].deleted)) ++facesOfGroup[app.picture.triangles[t].group];

    ASSERT_EQ(ExportX(app, folder.path() / "Zufall.X"), kSet);
    ASSERT_EQ(ExportObj(app, kSet, folder.path()), kObjWritten);
    for (const char* file : {"Zufall.X", "Zufallsbild.obj"}) {
      // A reader of its own for each file frees its scene at the end of the round.
      Assimp::Importer reader;
      const aiScene* s = reader.ReadFile((folder.path() / file).string(), 0);
      ASSERT_NE(s, nullptr) << file << ": " << reader.GetErrorString();
      EXPECT_EQ(s->mNumMeshes, facesOfGroup.size()) << file;
      // The two formats name their meshes differently, so face counts are compared as multisets,
      // without regard to names or order; groups with equal counts still count separately.
      std::multiset<unsigned> expected, got;
      for (const auto& [g, n] : facesOfGroup) expected.insert(n);
      for (unsigned i = 0; i < s->mNumMeshes; ++i) {
        got.insert(s->mMeshes[i]->mNumFaces);
        // Three vertices for each face means that no corner is shared between triangles in the
        // scene as read.
        EXPECT_EQ(s->mMeshes[i]->mNumVertices, 3 * s->mMeshes[i]->mNumFaces) << file;
        EXPECT_TRUE(s->mMeshes[i]->HasNormals()) << file;
      }
      EXPECT_EQ(got, expected) << file;
    }
  }
}

}  // namespace
}  // namespace kel
