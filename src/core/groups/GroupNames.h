#pragma once

// The name rule of groups: a name is unique among groups 0..groupCount without regard to
// letter case and has at least three characters. Group 0 stays "ungruppiert". The groups window
// and the group overview apply the rule in different orders and with their own messages.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

enum class RenameResult {
  Renamed,
  Unchanged,     // an empty text, or (overview) the row's own name: nothing happens
  GroupZero,     // group 0 keeps its name
  Taken,         // another group has the name
  TooShort,      // fewer than three characters
};

// A new name counts as an unsaved change of the picture, whose file holds it.

// Enter in the groups window's name box: the duplicate test comes before the length test, and
// the group's own name in other letter case is accepted. Sets the status text and beeps for the
// refusals.
RenameResult RenameInGroupsWindow(AppState& app, std::int32_t group, std::string_view text);

// The end of a name edit in the group overview: the text is trimmed, the length test comes
// first, then the names of groups 0..groupCount in order; the first equal name ends the edit,
// with a message only when it belongs to another group.
RenameResult RenameInOverview(AppState& app, std::int32_t group, std::string_view text);

// Blanks at both ends removed.
std::string TrimBlanks(std::string_view text);

}  // namespace kel
