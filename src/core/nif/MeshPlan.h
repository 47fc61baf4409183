#pragma once

// The planned mesh file: every block with its number, kind and the values that will be
// written. Block numbers start at 0 (the root node); they are also the references between
// blocks in the file.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "model/Material.h"

namespace kel::nif {

enum BlockKind : std::int16_t {
  kNoBlock = 0,
  kRootNode = 1,       // "NiNode"
  kShape = 2,          // "NiTriShape"
  kTexturing = 3,      // "NiTexturingProperty"
  kSourceTexture = 4,  // "NiSourceTexture"
  kMaterialBlock = 5,  // "NiMaterialProperty"
  kShapeData = 6,      // "NiTriShapeData"
  kCollisionRoot = 7,  // "RootCollisionNode"
};

// The block type written into the file, and the label shown in the block list.
const char* BlockTypeName(std::int16_t kind);
const char* BlockLabel(std::int16_t kind);

inline constexpr std::int32_t kNormalsMarker = 12120764;
inline constexpr std::int32_t kUvMarker = 13126844;
inline constexpr std::int32_t kVerticesMarker = 25708656;
inline constexpr std::int32_t kBaseTextureMarker = 12421360;

struct NodeBlock {
  std::int32_t number = -1;
  std::string name;
  std::int16_t flags = 0;
  std::vector<std::int32_t> properties;  // always empty
  std::vector<std::int32_t> children;    // -1 for an empty place
};

struct ShapeBlock {
  std::int32_t group = 0;
  std::int32_t number = -1;
  std::string name;
  std::int16_t flags = 0;
  std::vector<std::int32_t> properties;
  std::int32_t data = -1;
};

// One vertex as the file stores it: the picture's y axis is the file's z axis.
struct FileVertex {
  float x = 0, z = 0, y = 0;
  float nx = 0, nz = 0, ny = 0;
  float tu = 0, tv = 0;
};

struct ShapeDataBlock {
  std::int32_t group = 0;
  std::int32_t number = -1;
  std::int16_t vertexCount = 0;
  std::vector<FileVertex> vertices;
  std::int32_t normalsMarker = kNormalsMarker;
  float centreX = 0, centreZ = 0, centreY = 0;
  float radius = 0;
  std::int16_t uvSetCount = 0;
  std::int32_t uvMarker = 0;
  std::int16_t triangleCount = 0;
  std::vector<std::int16_t> triangles;  // three local vertex numbers per triangle: corners 1, 3, 2
};

struct SourceTextureBlock {
  std::int32_t group = 0;
  std::int32_t number = -1;
  std::string textureFile;  // as the group names it, without folder
};

struct TexturingBlock {
  std::int32_t group = 0;
  std::int32_t number = -1;
  std::int32_t source = -1;
};

struct MaterialBlock {
  std::int32_t group = 0;
  std::int32_t number = -1;
  std::string name;
  std::int16_t flags = 0;
  Material colours;
};

struct MeshPlan {
  // While building: the number of the last block made; after building: the number of blocks.
  std::int32_t blockCount = 0;
  std::vector<std::int16_t> blockKind;
  NodeBlock nodes[2];              // 0: root node, 1: collision root node
  std::vector<ShapeBlock> shapes;  // visible shapes first, then collision shapes
  std::vector<ShapeDataBlock> shapeData;
  std::vector<SourceTextureBlock> sourceTextures;
  std::vector<TexturingBlock> texturing;
  std::vector<MaterialBlock> materials;

  std::int16_t KindOf(std::int32_t block) const;
  const ShapeBlock* Shape(std::int32_t block) const;
  ShapeBlock* Shape(std::int32_t block);
  const ShapeDataBlock* ShapeData(std::int32_t block) const;
  const SourceTextureBlock* SourceTexture(std::int32_t block) const;
  const TexturingBlock* Texturing(std::int32_t block) const;
  const MaterialBlock* MaterialOf(std::int32_t block) const;
  MaterialBlock* MaterialOf(std::int32_t block);
};

}  // namespace kel::nif
