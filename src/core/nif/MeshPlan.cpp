/*
 * Looks up blocks of a planned mesh by number and gives the texts for block kinds. The kind comes
 * from one list indexed by block number, while the details lie in a separate list per kind, whose
 * entries carry their own number and are searched for it.
 */
#include "nif/MeshPlan.h"

#include <algorithm>

namespace kel::nif {

namespace {

// Serves const and mutable lists alike, as the return type follows the element type. The search is
// linear, and a number not found gives a null pointer that callers must test.
template <class T>
auto FindNumbered(T& blocks, std::int32_t number) -> decltype(&blocks[0]) {
  auto it = std::find_if(blocks.begin(), blocks.end(),
                         [number](const auto& b) { return b.number == number; });
  return it == blocks.end() ? nullptr : &*it;
}

}  // namespace

// These are the type names of the NetImmerse file format, so spelling and letter case matter. An
// unknown kind gives an empty text.
const char* BlockTypeName(std::int16_t kind) {
  switch (kind) {
    case kRootNode:
      return "NiNode";
    case kShape:
      return "NiTriShape";
    case kTexturing:
      return "NiTexturingProperty";
    case kSourceTexture:
      return "NiSourceTexture";
    case kMaterialBlock:
      return "NiMaterialProperty";
    case kShapeData:
      return "NiTriShapeData";
    case kCollisionRoot:
      return "RootCollisionNode";
    default:
      return "";
  }
}

// Shortened names with a leading blank, ready to be appended to other text.
const char* BlockLabel(std::int16_t kind) {
  switch (kind) {
    case kRootNode:
      return " NiNode";
    case kShape:
      return " NiTriShape";
    case kTexturing:
      return " NiTexProp";
    case kSourceTexture:
      return " NiSourceTex";
    case kMaterialBlock:
      return " NiMatProp";
    case kShapeData:
      return " NiTriData";
    case kCollisionRoot:
      return " RCNode";
    default:
      return "";
  }
}

// Numbers outside the plan, negative ones included, count as no block, so callers may pass an
// unset reference.
std::int16_t MeshPlan::KindOf(std::int32_t block) const {
  if (block < 0 || block >= static_cast<std::int32_t>(blockKind.size())) return kNoBlock;
  return blockKind[static_cast<std::size_t>(block)];
}

const ShapeBlock* MeshPlan::Shape(std::int32_t block) const {
  return FindNumbered(shapes, block);
}
// The mutable form returns the plan's own entry, so changes through the pointer alter the plan.
ShapeBlock* MeshPlan::Shape(std::int32_t block) {
  return FindNumbered(shapes, block);
}
const ShapeDataBlock* MeshPlan::ShapeData(std::int32_t block) const {
  return FindNumbered(shapeData, block);
}
const SourceTextureBlock* MeshPlan::SourceTexture(std::int32_t block) const {
  return FindNumbered(sourceTextures, block);
}
const TexturingBlock* MeshPlan::Texturing(std::int32_t block) const {
  return FindNumbered(texturing, block);
}
const MaterialBlock* MeshPlan::MaterialOf(std::int32_t block) const {
  return FindNumbered(materials, block);
}
MaterialBlock* MeshPlan::MaterialOf(std::int32_t block) {
  return FindNumbered(materials, block);
}

}  // namespace kel::nif
