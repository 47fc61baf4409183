#pragma once

// The all-triangles overview ("Alle Dreiecke"): one command for every ticked triangle at once,
// the report of a triangle's neighbours and the view of one triangle. Ticks are kept by the
// window, one per triangle (entry 0 unused). Every command over the ticked triangles runs
// through one vertex index, so that it stays linear on a full picture.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppState.h"

namespace kel {

using TriangleTicks = std::vector<char>;  // [t] != 0: triangle t is ticked; [0] unused

enum OverviewCommand : int {
  kOverviewTick = 0,
  kOverviewVisible = 1,
  kOverviewDeleted = 2,
  kOverviewFlip = 3,
  kOverviewGroup = 4,
  kOverviewLightHard = 5,
  kOverviewSelect = 6,
};

// The tick command: mode 0 every row gets the opposite of row 1's tick, mode 1 every row of the
// highlighted row's group the opposite of the highlighted row's tick, mode 2 all cleared.
// Returns the text for the description label (empty unless mode 2).
std::string DreieckeAnkreuzen(const Picture& p, TriangleTicks& ticks, int mode,
                              std::int32_t highlighted);

// The commands 1..5 on every ticked triangle, after one undo snapshot; targetGroup for 4.
// False, with "Es ist Nichts angekreuzt!" in `label`, when nothing is ticked.
bool UebersichtBefehl(AppState& app, int k, const TriangleTicks& ticks, std::int32_t targetGroup,
                      std::string& label);

// Command 6: the corners of the ticked live triangles join the selection.
bool UebersichtAuswaehlen(AppState& app, const TriangleTicks& ticks, std::string& label);

// "Dreieck 4 hat ein Nachbardreieck an Seite2: 7" and the like.
std::string ZeigeNachbarn(const Picture& p, std::int32_t t);

// The pointer to the triangle's centre and the camera above or below it, at a distance of the
// triangle's perimeter.
void ZeigeDreieck(AppState& app, std::int32_t t);

// The description of button k (the tick mode for 0, the target group's name for 4).
std::string UebersichtBeschreibung(const Picture& p, int k, int tickMode,
                                   std::int32_t highlighted, std::int32_t targetGroup);

}  // namespace kel
