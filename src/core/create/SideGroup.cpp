/*
 * Settles which group takes a shape's triangles and which takes its side walls, with the choices
 * kept in app.newTriangle. The target is checked first, then the side group is resolved from the
 * option, and after the shape RememberSideGroup turns option 1 into a fixed group number.
 */
#include "create/SideGroup.h"

#include "create/CreateText.h"
#include "model/ModelOps.h"

namespace kel {

std::int32_t CheckedTargetGroup(AppState& app) {
  std::int32_t& g = app.newTriangle.targetGroup;
  if (g < 0 || g > app.picture.groupCount()) g = 0;
  return g;
}

bool RoomForSideGroups(const AppState& app) { return app.picture.groupCount() <= 510; }

std::int32_t CreateSideGroup(AppState& app, std::int32_t topGroup, const std::string& suffix) {
  const Group& top = app.picture.groups[topGroup];
  app.groupTemplate = top;
  app.groupTemplate.members.clear();
  app.groupTemplate.memberCount = 0;
  std::string name = FirstCharacters(top.name, 20) + suffix;
  const std::int32_t index = AddGroup(app, name);
  return index < 0 ? topGroup : index;
}

std::int32_t SideGroupFor(AppState& app, std::int32_t topGroup, const std::string& suffix) {
  const int option = app.newTriangle.optionValue[kOptSideGroup];
  if (option == 0) return topGroup;
  if (option == 1) return RoomForSideGroups(app) ? CreateSideGroup(app, topGroup, suffix) : topGroup;
  const std::int32_t g = option - 2;
  return g <= app.picture.groupCount() ? g : topGroup;
}

void RememberSideGroup(AppState& app, std::int32_t sideGroup) {
  NewTriangleState& s = app.newTriangle;
  if (s.optionValue[kOptSideGroup] != 1) return;
  // Group 3 is stored as 5, which SideGroupFor turns back with option - 2, since 0 and 1 have
  // meanings of their own.
  s.optionValue[kOptSideGroup] = static_cast<std::int16_t>(sideGroup + 2);
  s.optionText[kOptSideGroup] = app.picture.groups[sideGroup].name;
}

}  // namespace kel
