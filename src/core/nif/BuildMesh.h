#pragma once

// Planning the mesh file from the converter's picture: which groups become shapes, the
// numbering of all blocks, and the block list shown for checking.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nif/ConverterState.h"
#include "nif/Message.h"

namespace kel::nif {

enum class CollisionMode {
  kNone,        // without collision
  kByGroups,    // the ticked groups form the collision shape and are not drawn
  kAllVisible,  // collision with all visible shapes
};

struct BuildResult {
  std::optional<Message> refusal;  // set when nothing was planned
  bool planned = false;
  std::vector<std::string> blockList;  // "Header", one entry per block, "Footer"
  std::string blockCountText;          // "Blocks: " + number of blocks
  std::string saveCaption;             // caption of the save button
};

// Plans the mesh under meshName (leading and trailing blanks are dropped). Refusals leave the
// plan as it was; counting has cleared the placed marks by then and, outside the mode by
// groups, the collision marks too.
BuildResult BuildMesh(ConverterState& s, CollisionMode mode, const std::string& meshName);

// Sizes and empties the plan for V visible shapes and C collision groups; block 0 becomes the
// root node with flags 10.
void PlanMesh(MeshPlan& plan, std::int32_t visible, std::int32_t collision);

// The entries of the block list for a plan.
std::vector<std::string> BlockListEntries(const MeshPlan& plan);

// "0000"-style number text.
std::string FourDigits(std::int32_t n);

inline constexpr std::int32_t kMaxShapeVertices = 32767;

}  // namespace kel::nif
