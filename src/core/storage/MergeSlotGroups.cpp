/*
 * Finds or adds a picture group for every group of the selected slot and returns the translation
 * table. Each group passes through app.groupTemplate, from which FindEqualGroup and AddGroup take
 * it, so the template is overwritten on the way.
 */
#include <exception>

#include "model/ModelOps.h"
#include "storage/Storage.h"

namespace kel {

std::vector<std::int32_t> MergeSlotGroups(AppState& app) {
  // Indexed by slot group; the first entry sends group 0 to group 0.
  std::vector<std::int32_t> map{0};
  const Picture* slot = SlotAt(app, app.selectedSlot);
  if (slot == nullptr) {
    app.reporter->Beep();
    return map;
  }
  if (slot->groupCount() == 0) return map;
  try {
    app.hooks.CloseWindow("frmGruppen");
    for (std::int32_t i = 1; i <= slot->groupCount(); ++i) {
      app.groupTemplate = slot->groups[i];
      const std::int32_t equal = FindEqualGroup(app);
      std::int32_t target = equal;
      // Both negative results lead to a new group: -2 under a free variant of the name, -1 under
      // the name as it is. Other results are used as the target.
      if (equal == -2) {
        std::string name = NextFreeGroupName(app.picture, app.groupTemplate.name);
        target = AddGroup(app, name);
      } else if (equal == -1) {
        std::string name = app.groupTemplate.name;
        target = AddGroup(app, name);
      }
      // Past the group limit the slot's triangles land in group 0.
      map.push_back(target < 0 ? 0 : target);
    }
    SetStatus(app, "Die Gruppen von Ablageplatz " + std::to_string(app.selectedSlot) +
                       " wurden ins Bild übernommen");
  } catch (const std::exception&) {
    SetStatus(app, "Fehler beim Gruppieren!");
    app.reporter->Beep();
    // Groups not reached get 0, so the table still has an entry for every slot group.
    map.resize(static_cast<std::size_t>(slot->groupCount()) + 1, 0);
  }
  return map;
}

}  // namespace kel
