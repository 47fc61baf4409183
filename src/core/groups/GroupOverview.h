#pragma once

// The group overview's content: one row per group 0..groupCount with its key ("G_" and the
// group number in three digits), name, texture file, member count, the centre in four decimals
// and "X" for a visible group; and the five swatches of a group's material.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppState.h"

namespace kel {

struct OverviewRow {
  std::string key, name, texture, members, x, y, z, visible;
};

std::vector<OverviewRow> OverviewRows(const Picture& p, char decimalSign);

// Ambient, diffuse, emissive and specular as 0x00BBGGRR colours, then the power as a grey:
// power x 255 rounded (halves to even), at most 255.
struct MaterialSwatches {
  std::int32_t colour[5] = {};
};
MaterialSwatches GroupSwatches(const Material& m);

// The fast button held while choosing a row: the group becomes the side group of the next
// polygon, ring or star.
void ChooseSideGroup(AppState& app, std::int32_t group);

}  // namespace kel
