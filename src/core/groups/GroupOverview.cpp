/*
 * Turns groups into what the overview displays, and a chosen row into an option for new shapes.
 * The row and swatch functions only read what they are given; the choice writes the new-triangle
 * options and the status text and leaves the picture alone.
 */
#include "groups/GroupOverview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "create/NewTriangleState.h"
#include "shell/CoordinateFields.h"

namespace kel {

std::vector<OverviewRow> OverviewRows(const Picture& p, char decimalSign) {
  std::vector<OverviewRow> rows;
  rows.reserve(p.groups.size());
  // groupCount() is the highest group number, not the number of groups, hence the <=.
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    const Group& gr = p.groups[g];
    char key[16];
    std::snprintf(key, sizeof key, "G_%03d", static_cast<int>(g));
    rows.push_back({key, gr.name, gr.textureFile, std::to_string(gr.memberCount),
                    FormatCoordinate(gr.centre.x, decimalSign),
                    FormatCoordinate(gr.centre.y, decimalSign),
                    FormatCoordinate(gr.centre.z, decimalSign), IsSet(gr.visible) ? "X" : ""});
  }
  return rows;
}

MaterialSwatches GroupSwatches(const Material& m) {
  MaterialSwatches s;
  const ColourValue* c[4] = {&m.ambient, &m.diffuse, &m.emissive, &m.specular};
  for (int i = 0; i < 4; ++i) s.colour[i] = ColourFromFloats(c[i]->r, c[i]->g, c[i]->b);
  double p = std::nearbyint(static_cast<double>(m.power) * 255);
  if (!(p >= 0)) p = 0;  // also a power that is no number
  // Limited while still a double, since a huge power would not fit the integer. Power 0.5 gives
  // 127.5, rounded to 128 and stored as 0x808080.
  const std::int32_t grey = static_cast<std::int32_t>(std::min(p, 255.0));
  s.colour[4] = grey + 256 * grey + 65536 * grey;
  return s;
}

void ChooseSideGroup(AppState& app, std::int32_t group) {
  if (group < 0 || group > app.picture.groupCount()) return;
  const std::string& name = app.picture.groups[group].name;
  // The option holds the group number plus 2, so group 0 is stored as 2.
  app.newTriangle.optionValue[kOptSideGroup] = static_cast<std::int16_t>(group + 2);
  app.newTriangle.optionText[kOptSideGroup] = name;
  SetStatus(app, name + " wurde als Seiten-Gruppe für Vielecke bzw. Ringe eingesetzt");
}

}  // namespace kel
