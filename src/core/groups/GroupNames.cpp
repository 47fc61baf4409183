/*
 * Checks a new group name and stores it, for two windows with slightly different rules.
 * RenameInGroupsWindow takes the text as it stands, while RenameInOverview trims blanks first.
 * Refusals go through Refuse, which sets the status text and beeps; an unchanged name returns
 * silently. A stored name also marks the picture as unsaved.
 */
#include "groups/GroupNames.h"

#include "model/TextCase.h"

namespace kel {

namespace {

void Refuse(AppState& app, std::string_view message) {
  SetStatus(app, message);
  app.reporter->Beep();
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  // For "  Dach " first is 2 and last is 5, so four characters are kept. Tabs are not removed.
  return std::string(text.substr(first, last - first + 1));
}

RenameResult RenameInGroupsWindow(AppState& app, std::int32_t group, std::string_view text) {
  Picture& p = app.picture;
  if (group == 0) {
    Refuse(app, "Gruppe 0 bleibt 'ungruppiert' !");
    return RenameResult::GroupZero;
  }
  if (group < 0 || group > p.groupCount() || text.empty()) return RenameResult::Unchanged;
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    // The group's own name is left out of the comparison, so changing "dach" to "Dach" goes
    // through here.
    if (g != group && EqualsIgnoringCase(p.groups[g].name, text)) {
      Refuse(app, "Bezeichnung '" + std::string(text) + "' ist schon vergeben!");
      return RenameResult::Taken;
    }
  }
  if (CharacterCount(text) < 3) {
    Refuse(app, "Mindestens 3 Zeichen, bitte...");
    return RenameResult::TooShort;
  }
  p.groups[group].name = std::string(text);
  // The name is part of the picture file: unsaved, it goes into the shutdown's backup.
  app.unsavedChanges = kSet;
  return RenameResult::Renamed;
}

RenameResult RenameInOverview(AppState& app, std::int32_t group, std::string_view typed) {
  Picture& p = app.picture;
  if (group <= 0 || group > p.groupCount()) return RenameResult::Unchanged;
  const std::string text = TrimBlanks(typed);
  if (text.empty()) return RenameResult::Unchanged;
  // Length is tested before the search for duplicates, the reverse of RenameInGroupsWindow, so a
  // short name that is also taken is reported as too short.
  if (CharacterCount(text) < 3) {
    Refuse(app, "Mindestens 3 Zeichen, bitte...");
    return RenameResult::TooShort;
  }
  for (std::int32_t g = 0; g <= p.groupCount(); ++g) {
    if (!EqualsIgnoringCase(p.groups[g].name, text)) continue;
    // Unlike in the groups window, a text that differs from the present name only in case changes
    // nothing.
    if (g == group) return RenameResult::Unchanged;
    Refuse(app, "Bezeichnung '" + text + "' ist schon vergeben!");
    return RenameResult::Taken;
  }
  p.groups[group].name = text;
  app.unsavedChanges = kSet;
  return RenameResult::Renamed;
}

}  // namespace kel
