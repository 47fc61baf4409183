/*
 * Exercises how groups are created, named and looked up in a picture that starts with only group
 * 0. AddGroup either makes up a name or takes the caller's together with the settings in
 * app.groupTemplate; FindEqualGroup compares that same template with the existing groups.
 * NextFreeGroupName works from the picture's names alone. The text tests at the end cover the case
 * folding and character counting for names with umlauts, where bytes and characters differ.
 */
#include <gtest/gtest.h>
#include <vector>

#include "ModelFixture.h"
#include "model/TextCase.h"

namespace kel::test {
namespace {

using GroupOps = ModelFixture;

TEST_F(GroupOps, AutomaticNamesCountFromTheNewIndexPastTakenNames) {
  int table = -1;
  // The hook keeps the last size it was told, which must equal the number of groups without group
  // 0.
  app.hooks.resizeGroupTable = [&](std::int32_t n) { table = n; };
  EXPECT_EQ(AddGroup(app), 1);
  EXPECT_EQ(AddGroup(app), 2);
  EXPECT_EQ(AddGroup(app), 3);
  EXPECT_EQ(app.picture.groups[3].name, "Gruppe003");
  EXPECT_EQ(table, 3);
  const Group& g = app.picture.groups[3];
  EXPECT_EQ(g.dirty, kClear);
  EXPECT_EQ(g.visible, kSet);
  EXPECT_EQ(g.textureFile, "(keine)");
  EXPECT_EQ(g.material, app.view.defaultMaterial());

  app.picture.groups[1].name = "gruppe005";  // taken without regard to case
  // Both strings ask for an automatic name, just like leaving the argument out.
  std::string none = "(keine)", empty;
  AddGroup(app);                      // Gruppe004
  EXPECT_EQ(AddGroup(app, none), 5);  // Gruppe005 is taken: Gruppe006
  EXPECT_EQ(app.picture.groups[5].name, "Gruppe006");
  // The new index is 6, but Gruppe006 already belongs to group 5, so the number moves on to 7 and
  // index and name stay apart.
  EXPECT_EQ(AddGroup(app, empty), 6);
  EXPECT_EQ(app.picture.groups[6].name, "Gruppe007");
}

TEST_F(GroupOps, ANamedGroupCopiesTheTemplate) {
  app.groupTemplate.material.power = 9;
  app.groupTemplate.textureFile = "Holz.bmp";
  // The template gets members on purpose: a new group must start without them, though it takes
  // over material and texture.
  app.groupTemplate.members = {4, 5};
  app.groupTemplate.memberCount = 2;
  std::string name = "Wände";
  EXPECT_EQ(AddGroup(app, name), 1);
  const Group& g = app.picture.groups[1];
  EXPECT_EQ(g.name, "Wände");
  EXPECT_EQ(g.material.power, 9);
  EXPECT_EQ(g.textureFile, "Holz.bmp");
  EXPECT_TRUE(g.members.empty());
  EXPECT_EQ(g.memberCount, 0);
  EXPECT_EQ(name, "Wände");
}

TEST_F(GroupOps, ANameTakenInAnotherCaseGivesAnAutomaticName) {
  std::string name = "Wände";
  AddGroup(app, name);
  for (const char* other : {"WÄNDE", "wände", "UNGRUPPIERT"}) {
    std::string n = other;
    const std::int32_t g = AddGroup(app, n);
    // AddGroup overwrites the caller's string when it rejects the name, which is how the caller
    // learns of it; a group is still added.
    EXPECT_EQ(n, "(keine)") << other;
    EXPECT_EQ(app.picture.groups[g].name.substr(0, 6), "Gruppe") << other;
  }
}

TEST_F(GroupOps, The513thGroupIsRefused) {
  // The size includes group 0, so there is room for exactly one more group. The refused call
  // leaves the count alone, sets the status text and beeps once.
  app.picture.groups.resize(kMaxGroups);  // 511 groups
  EXPECT_EQ(AddGroup(app), kMaxGroups);
  EXPECT_EQ(reporter.beeps, 0);
  EXPECT_EQ(AddGroup(app), kGroupLimitReached);
  EXPECT_EQ(app.picture.groupCount(), kMaxGroups);
  EXPECT_EQ(app.statusText, "Maximal 512 Gruppen möglich!");
  EXPECT_EQ(reporter.beeps, 1);
}

TEST_F(GroupOps, FindEqualGroupMatchesMaterialAndTexture) {
  EXPECT_EQ(FindEqualGroup(app), -1);  // no groups besides group 0
  for (int i = 0; i < 3; ++i) AddGroup(app);
  app.picture.groups[2].material.power = 3;
  app.picture.groups[3].material.power = 3;
  app.picture.groups[3].textureFile = "Holz.bmp";

  // A result of 0 or more is the matching group, and the name of group 0 gives 0 whatever the
  // material. -2 means the name is in use by a group that looks different, -1 that nothing was
  // found. The excluded group counts for neither: with group 2 left out, power 3 finds nothing,
  // because group 3 has another texture.
  const struct {
    const char* name;
    float power;
    const char* texture;
    std::int32_t excluded, expected;
  } cases[] = {
      {"ungruppiert", 3, "(keine)", -1, 0},
      {"Neu", 3, "(keine)", -1, 2},
      {"Neu", 3, "(keine)", 2, -1},
      {"Neu", 3, "Holz.bmp", -1, 3},
      {"Neu", 3, "holz.bmp", -1, -1},  // texture names compare exactly
      {"Gruppe001", 7, "(keine)", -1, -2},
      {"gruppe001", 7, "(keine)", -1, -1},  // so do the names here
      {"Gruppe001", 7, "(keine)", 1, -1},
  };
  for (const auto& c : cases) {
    app.groupTemplate.name = c.name;
    app.groupTemplate.material = app.view.defaultMaterial();
    app.groupTemplate.material.power = c.power;
    app.groupTemplate.textureFile = c.texture;
    EXPECT_EQ(FindEqualGroup(app, c.excluded), c.expected)
        << c.name << " " << c.power << " " << c.texture << " " << c.excluded;
  }
}

TEST_F(GroupOps, NextFreeGroupNameCountsInBrackets) {
  auto named = [&](std::vector<const char*> names) {
    // Keeps group 0 and drops the names of the previous case.
    app.picture.groups.resize(1);
    for (const char* n : names) {
      Group g;
      g.name = n;
      app.picture.groups.push_back(g);
    }
  };
  // A number in closing brackets is raised until the name is free; otherwise [1] is appended, or
  // replaces bracket contents that are no number. Even a name nobody uses, such as "frei", gets a
  // counter.
  const struct {
    std::vector<const char*> taken;
    const char* name;
    const char* expected;
  } cases[] = {
      {{"Haus"}, "Haus", "Haus[1]"},
      {{"Haus", "Haus[1]"}, "Haus", "Haus[2]"},
      {{"Haus", "Haus[1]", "Haus[2]"}, "Haus", "Haus[3]"},
      {{"Dach[7]"}, "Dach[7]", "Dach[8]"},
      {{"Dach[x]"}, "Dach[x]", "Dach[1]"},  // no number: counting starts again
      {{"Dach[]"}, "Dach[]", "Dach[1]"},
      {{"[1]"}, "[1]", "[1][1]"},           // too short to carry a counter
      {{"Türme]"}, "Türme]", "Türme][1]"},  // no opening bracket
      {{"Tür[9]"}, "Tür[9]", "Tür[10]"},    // six characters, more than six bytes
      {{}, "frei", "frei[1]"},
  };
  for (const auto& c : cases) {
    named(c.taken);
    EXPECT_EQ(NextFreeGroupName(app.picture, c.name), c.expected) << c.name;
  }
}

TEST(TextCase, FoldsTheLettersOfTheCodePage) {
  // Folding maps one letter to one letter, so ß never equals SS. Œ, Š, Ž and Ÿ lie outside Latin-1
  // and must fold too, while bytes that are not valid UTF-8 stay distinct.
  const struct {
    const char *a, *b;
    bool equal;
  } cases[] = {{"Größe", "GRÖSSE", false},
               {"größe", "GRÖßE", true},
               {"ÄÖÜ", "äöü", true},
               {"Œuvre Šal Ž Ÿ", "œuvre šal ž ÿ", true},
               {"abc", "abcd", false},
               {"\xff", "\xfe", false},
               {"", "", true}};
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a;
  // Seven bytes make five characters here; a lone lead byte still counts as one.
  EXPECT_EQ(CharacterCount("Grüße"), 5u);
  EXPECT_EQ(CharacterCount("\xc3"), 1u);
}

}  // namespace
}  // namespace kel::test
