#pragma once

// The commands that the groups window applies to all triangles of one group: delete all, flip
// all, light hard, select all vertices, and join the group to another one. The command slider
// runs 0..groupCount + 3: 0, 1 and 2 are the first three, 3 + g is "Alle auswählen" for the
// group itself and "zu <name>" for any other group g.

#include <cstdint>
#include <string>

#include "app/AppState.h"

namespace kel {

inline constexpr int kCmdDeleteAll = 0;
inline constexpr int kCmdFlipAll = 1;
inline constexpr int kCmdLightHard = 2;
inline constexpr int kCmdGroupBase = 3;

// The caption of the command button for slider value `value` while `group` is shown.
std::string GroupCommandCaption(const Picture& p, std::int32_t group, std::int32_t value);

// The guards every command checks first, in this order: no triangles at all, no members, held
// vertices. false with the status text set when the command must not run.
bool GroupCommandAllowed(AppState& app, std::int32_t group);

// Each takes the undo snapshot, changes the picture and sets the status text; true when any
// triangle was changed (then the caller refreshes the windows that show the picture).
bool DeleteAllOfGroup(AppState& app, std::int32_t group);
bool FlipAllOfGroup(AppState& app, std::int32_t group);
bool LightGroupHard(AppState& app, std::int32_t group);
bool JoinGroupTo(AppState& app, std::int32_t group, std::int32_t target);

// Marks the vertices of the group as selected and counts them into the selection cursor. -1,
// with the status text, while the selection cursor runs a selection; else the number newly
// marked. selectButton is the number the user sees for the selection button.
std::int32_t SelectGroupVertices(AppState& app, std::int32_t group, int selectButton);

}  // namespace kel
