/*
 * Checks the two ways to rename a group, which differ in how they treat blanks, the group's own
 * name and group 0. Tables of inputs are run against the same two named groups, and each row
 * compares the result, the name afterwards and the status text.
 */
#include "GroupsFixture.h"
#include "groups/GroupNames.h"

namespace kel::test {
namespace {

struct GroupNames : GroupsFixture {
  GroupNames() {
    std::string a = "Dach", b = "Wand";
    AddGroup(app, a);
    AddGroup(app, b);
  }
};

TEST_F(GroupNames, GroupsWindowTestsDuplicatesBeforeLength) {
  const struct {
    std::int32_t group;
    const char* text;
    RenameResult result;
    const char* name;    // group's name afterwards
    const char* status;  // "" when the status stays empty
  } cases[] = {
      {2, "dach", RenameResult::Taken, "Wand", "Bezeichnung 'dach' ist schon vergeben!"},
      {2, "UNGRUPPIERT", RenameResult::Taken, "Wand", "Bezeichnung 'UNGRUPPIERT' ist schon vergeben!"},
      {2, "WAND", RenameResult::Renamed, "WAND", ""},  // its own name in other case
      {2, "Wa", RenameResult::TooShort, "Wand", "Mindestens 3 Zeichen, bitte..."},
      {2, "", RenameResult::Unchanged, "Wand", ""},
      {2, "Dür", RenameResult::Renamed, "Dür", ""},  // three characters, four bytes
      {0, "Boden", RenameResult::GroupZero, "ungruppiert", "Gruppe 0 bleibt 'ungruppiert' !"},
  };
  for (const auto& c : cases) {
    // An accepted rename would otherwise carry over and change what the next row tests: "WAND"
    // would still be there when "Wa" is refused.
    app.picture.groups[2].name = "Wand";
    app.statusText.clear();
    const int beeps = reporter.beeps;
    EXPECT_EQ(RenameInGroupsWindow(app, c.group, c.text), c.result) << c.text;
    EXPECT_EQ(app.picture.groups[c.group].name, c.name) << c.text;
    EXPECT_EQ(app.statusText, c.status) << c.text;
    // A row with a status text expects exactly one beep and a row without expects none, so the
    // difference is taken for each row.
    EXPECT_EQ(reporter.beeps - beeps, *c.status ? 1 : 0) << c.text;
  }
  EXPECT_TRUE(IsSet(app.unsavedChanges));  // from the accepted renames
  // Two letters that are also taken: the duplicate message wins.
  app.picture.groups[1].name = "ab";
  EXPECT_EQ(RenameInGroupsWindow(app, 2, "AB"), RenameResult::Taken);
}

// Unlike the groups window, which accepts "WAND" for "Wand" as a rename, the overview discards the
// group's own name in other case. " da " is too short because only two characters are left after
// trimming.
TEST_F(GroupNames, OverviewTrimsTestsLengthFirstAndIgnoresItsOwnName) {
  const struct {
    const char* text;
    RenameResult result;
    const char* name;
    const char* status;
  } cases[] = {
      {"  Giebel ", RenameResult::Renamed, "Giebel", ""},
      {" da ", RenameResult::TooShort, "Wand", "Mindestens 3 Zeichen, bitte..."},
      {"DACH", RenameResult::Taken, "Wand", "Bezeichnung 'DACH' ist schon vergeben!"},
      {"wand", RenameResult::Unchanged, "Wand", ""},  // its own name: discarded silently
      {"   ", RenameResult::Unchanged, "Wand", ""},
  };
  for (const auto& c : cases) {
    app.picture.groups[2].name = "Wand";
    app.statusText.clear();
    EXPECT_EQ(RenameInOverview(app, 2, c.text), c.result) << c.text;
    EXPECT_EQ(app.picture.groups[2].name, c.name) << c.text;
    EXPECT_EQ(app.statusText, c.status) << c.text;
  }
  // Group 0 gives Unchanged here, where the groups window answers GroupZero with a message.
  EXPECT_EQ(RenameInOverview(app, 0, "Boden"), RenameResult::Unchanged);
  EXPECT_EQ(app.picture.groups[0].name, "ungruppiert");
}

}  // namespace
}  // namespace kel::test
