#pragma once

#include <cstdint>
#include <string>

#include "app/AppState.h"

namespace kel {

// The group that receives new triangles; a target beyond the last group (the picture changed
// since it was chosen) becomes group 0 first, as the window's refresh would make it.
std::int32_t CheckedTargetGroup(AppState& app);

// The group for side walls by option 2: 0 the top group, 1 a new group named after the top
// group with the suffix (the top group's material and texture; the top group itself when more
// than 510 groups exist), n >= 2 group n - 2.
std::int32_t SideGroupFor(AppState& app, std::int32_t topGroup, const std::string& suffix);
// New side groups are made only while at most 510 groups exist; a shape that needs two asks
// once, before the first, so that both or neither are made.
bool RoomForSideGroups(const AppState& app);
// A new side group named after the top group with the suffix (the top group itself when the
// picture has no room for another group).
std::int32_t CreateSideGroup(AppState& app, std::int32_t topGroup, const std::string& suffix);
// After a shape with option 2 "erstellen": the option names the group used, so that the next
// shape takes it again.
void RememberSideGroup(AppState& app, std::int32_t sideGroup);

}  // namespace kel
