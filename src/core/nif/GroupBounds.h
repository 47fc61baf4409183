#pragma once

// Per-group centre and bounding radius, the mesh name proposed for a picture, and the group
// information the converter window shows.

#include <cstdint>
#include <string>
#include <vector>

#include "nif/ConverterState.h"

namespace kel::nif {

// Sets centre and radius of group g from its in-use vertices. A group without such a vertex
// gets radius 0 and keeps its centre. Throws RoundingOverflow for coordinates beyond Round4.
void GroupBounds(ConverterState& s, std::int32_t g);

// GroupBounds for every group of the list in one pass over the vertices, with the same
// results as calling it group by group.
void GroupBoundsOf(ConverterState& s, const std::vector<std::int32_t>& groups);

// The picture name cut to 28 characters, or "Unbenannt" when that fails the name rule.
std::string MeshNameFor(const std::string& pictureName);

// The caption of the group information: members, "(Kollision)" when the group's collision
// mark is set and collisionByGroups holds, centre, radius and texture. decimalSign is the
// locale's decimal separator.
std::string GroupInfoText(const ConverterState& s, std::int32_t g, bool collisionByGroups,
                          char32_t decimalSign = U'.');

// The first group 0..groupCount whose name is exactly name, or -1.
std::int32_t FindGroupByName(const Picture& p, const std::string& name);

// Every group whose name is exactly name gets the collision mark ticked (several groups may
// share a name, and all of them follow the one entry of the collision list).
void MarkCollision(ConverterState& s, const std::string& name, Flag ticked);

}  // namespace kel::nif
