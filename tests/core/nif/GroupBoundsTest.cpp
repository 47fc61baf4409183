/*
 * Checks the steps from a picture file to a choice of groups for conversion: loading, each group's
 * centre and radius, the proposed mesh name, the lists offered to the user and the collision
 * ticks. ChooseFilePath and ChooseFileBytes run the chain and report trouble in their result,
 * either as an error code in the summary or as a message, and leave pictureReady clear. The other
 * tests load a picture first and then call single steps on it.
 */
#include <gtest/gtest.h>

#include "PictureBuilder.h"
#include "TempFolder.h"
#include "nif/ConversionLoad.h"
#include "nif/FileChoice.h"
#include "nif/GroupBounds.h"

namespace kel::nif {
namespace {

using test::TestPicture;

ConverterState Loaded(const TestPicture& tp) {
  ConverterState s;
  EXPECT_EQ(LoadForConversionBytes(s, tp.Bytes()), 0);
  return s;
}

TEST(GroupBounds, CentreOfTheBoxAndRadiusOfTheTwoLargestAxes) {
  TestPicture tp;
  tp.groups.push_back({"Kiste"});
  // The box is x -1..1, y 0..4, z -0.5..0.5, so its middle is (0, 2, 0) and its half sizes are 1,
  // 2 and 0.5. The radius takes the two largest, 2 and 1, and ignores the third.
  tp.AddTriangle(1, -1, 0, -0.5, 1, 4, 0.5, 0, 1, 0);
  // An unused vertex far outside does not widen the box.
  tp.vertices.push_back({1, 50, 50, 50});
  ConverterState s = Loaded(tp);
  GroupBounds(s, 1);
  EXPECT_EQ(s.picture.groups[1].centre, (Vec3d{0, 2, 0}));
  // sqrt(1 + 4) truncated to six decimals, not sqrt(5.25).
  EXPECT_FLOAT_EQ(s.marks[1].radius, 2.236067f);
}

TEST(GroupBounds, OnePositionAndNoVertex) {
  TestPicture tp;
  tp.groups.push_back({"Punkt"});
  tp.groups.push_back({"Leer"});
  // The three corners coincide, so the box has no size and the centre is that point.
  tp.AddTriangle(1, 2, 3, 4, 2, 3, 4, 2, 3, 4);
  ConverterState s = Loaded(tp);
  GroupBounds(s, 1);
  EXPECT_EQ(s.picture.groups[1].centre, (Vec3d{2, 3, 4}));
  EXPECT_EQ(s.marks[1].radius, 0.0f);

  // Values are planted to show what an empty group does: the radius is reset to 0 but the centre
  // keeps its old value, so it says nothing about the group.
  s.picture.groups[2].centre = {7, 7, 7};
  s.marks[2].radius = 3;
  GroupBounds(s, 2);
  EXPECT_EQ(s.marks[2].radius, 0.0f);
  EXPECT_EQ(s.picture.groups[2].centre, (Vec3d{7, 7, 7}));
}

TEST(GroupBounds, OnePassGivesTheResultsOfTheScanPerGroup) {
  std::uint32_t seed = 99;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 20; ++round) {
    TestPicture tp;
    const int groups = 1 + static_cast<int>(next(6));
    for (int g = 1; g <= groups; ++g) tp.groups.push_back({"G" + std::to_string(g)});
    for (int t = 0; t < 60; ++t) {
      // Coordinates are eighths from -125 to 125, which binary numbers hold exactly.
      auto c = [&] { return (static_cast<double>(next(2001)) - 1000) / 8; };
      // The order in which arguments are evaluated is not fixed, so compilers may build different
      // pictures here. That does no harm, as both states are loaded from the same one.
      tp.AddTriangle(static_cast<std::int32_t>(next(groups + 1)), c(), c(), c(), c(), c(), c(), c(),
                     c(), c());
      if (next(4) == 0) tp.triangles.back().deleted = -1;
    }
    ConverterState one = Loaded(tp);
    ConverterState each = Loaded(tp);
    std::vector<std::int32_t> all;
    // Group 0 has bounds like the others, so it is included.
    for (std::int32_t g = 0; g <= groups; ++g) all.push_back(g);
    GroupBoundsOf(one, all);
    for (std::int32_t g = 0; g <= groups; ++g) {
      GroupBounds(each, g);
      EXPECT_EQ(one.picture.groups[g].centre, each.picture.groups[g].centre);
      EXPECT_EQ(one.marks[g].radius, each.marks[g].radius);
    }
  }
}

TEST(MeshNameFor, CutsAndChecksTheName) {
  // The name is cut to 28 characters first and checked afterwards. One that fails the check, by a
  // character such as "-" or by being as short as "Ab", is replaced as a whole by "Unbenannt".
  const struct {
    std::string picture, mesh;
  } cases[] = {
      {"Haus", "Haus"},
      {std::string(30, 'a'), std::string(28, 'a')},
      {"Haus-Dach", "Unbenannt"},
      {"Ab", "Unbenannt"},
      // The cut happens before the rule: 28 letters then the "-" falls away.
      {std::string(28, 'b') + "-x", std::string(28, 'b')},
  };
  for (const auto& c : cases) EXPECT_EQ(MeshNameFor(c.picture), c.mesh) << c.picture;
}

TEST(ChooseFile, ListsGroupsWithMembersAndProposesTheName) {
  TestPicture tp;
  tp.name = std::string(30, 'z');
  tp.groups.push_back({"Leer"});              // 1: no members
  tp.groups.push_back({"Bunt", "holz.bmp"});  // 2: textured
  tp.groups.push_back({"Grau"});              // 3: untextured
  tp.AddTriangle(2, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  tp.AddTriangle(3, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  tp.AddTriangle(0, 0, 0, 0, 1, 0, 0, 0, 1, 0);  // "ungruppiert" with a member
  ConverterState s;
  // An empty path fails with code 5, and the summary names the file by the title passed in, not by
  // the path.
  FileChoice c = ChooseFilePath(s, "x.Vx3", "");
  EXPECT_EQ(c.code, 5);
  EXPECT_EQ(c.summary, "Fehler (5) beim Laden der Datei 'x.Vx3'");

  test::TempFolder folder;
  const auto path = folder.path() / "z.Vx3";
  test::WriteFile(path.string(), tp.Bytes());
  c = ChooseFilePath(s, "z.Vx3", path);
  ASSERT_TRUE(c.ready);
  EXPECT_EQ(s.pictureReady, kSet);
  // Group 0 is not counted but the empty "Leer" is. The nine vertices are three for each triangle,
  // as the groups share none. The summary shows the full name of 30 letters.
  EXPECT_EQ(c.summary,
            "Bild '" + std::string(30, 'z') + "' geladen\r\nGruppen:3\r\nDreiecke:3\r\nVertizen:9");
  EXPECT_EQ(c.meshName, std::string(28, 'z'));
  // The cut name replaces the picture's own, so later steps see 28 letters.
  EXPECT_EQ(s.picture.name, std::string(28, 'z'));
  // Groups without members are in neither list. A textured group such as "Bunt" can be chosen for
  // viewing but is not offered for collision.
  EXPECT_EQ(c.collisionCandidates, (std::vector<std::string>{"ungruppiert", "Grau"}));
  EXPECT_EQ(c.groupChoices, (std::vector<std::string>{"ungruppiert", "Bunt", "Grau"}));
  EXPECT_FLOAT_EQ(s.marks[3].radius, 0.707106f);  // sqrt(0.25 + 0.25) truncated
}

TEST(ChooseFile, EmptyPicturesAreRefused) {
  TestPicture noTriangles;
  noTriangles.groups.push_back({"Leer"});
  TestPicture noGroups;
  // The triangle belongs to group 0, which does not count as a group here.
  noGroups.AddTriangle(0, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  const struct {
    TestPicture picture;
    const char* text;
  } cases[] = {{noTriangles, "Das Bild enthält keine Dreiecke!"},
               {noGroups, "Das Bild enthält keine Gruppen!"}};
  for (const auto& c : cases) {
    ConverterState s;
    // Set beforehand, as if an earlier picture were loaded, to show that a refused choice clears
    // it.
    s.pictureReady = kSet;
    FileChoice r = ChooseFileBytes(s, "e.Vx3", c.picture.Bytes());
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->title, "Leeres Bild");
    EXPECT_EQ(r.message->text, c.text);
    EXPECT_FALSE(r.ready);
    EXPECT_EQ(s.pictureReady, kClear);
  }
}

// Centres beyond what four-decimal rounding can hold (only a foreign file has them) are
// reported as a failed reading instead of ending the program: the member lists' centre fails
// first; a group whose triangles' centroids fit but whose vertex box does not fails in the
// group bounds.
TEST(ChooseFile, CoordinatesBeyondRoundingAreAReadError) {
  TestPicture far;
  far.groups.push_back({"Fern"});
  far.groups.push_back({"Gegenueber"});
  far.AddTriangle(1, 3e5, 0, 0, 3e5, 1, 0, 3e5, 0, 1);
  // The mirrored group keeps the middle of the whole picture at 0, so the failure has to come from
  // a single group's centre.
  far.AddTriangle(2, -3e5, 0, 0, -3e5, 1, 0, -3e5, 0, 1);
  TestPicture wide;
  wide.groups.push_back({"Breit"});
  wide.groups.push_back({"Gegenueber"});
  // The centroid's x is 450000 / 3 = 150000, which can still be rounded. The middle of the box is
  // 225000, which cannot, so the member lists succeed and the bounds fail.
  wide.AddTriangle(1, 0, 0, 0, 0, 1, 0, 4.5e5, 0, 0);
  wide.AddTriangle(2, 0, 0, 0, 0, 1, 0, -4.5e5, 0, 0);
  const struct {
    TestPicture picture;
    std::int32_t code;
  } cases[] = {{far, 26}, {wide, 25}};
  // The two codes tell the steps apart: 26 for the member lists, 25 for the group bounds.
  for (const auto& c : cases) {
    ConverterState s;
    const FileChoice r = ChooseFileBytes(s, "fern.Vx3", c.picture.Bytes());
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.summary, "Fehler (" + std::to_string(c.code) + ") beim Laden der Datei 'fern.Vx3'");
    EXPECT_FALSE(r.ready);
    EXPECT_EQ(s.pictureReady, kClear);
  }
}

TEST(GroupInfoText, ShowsCollisionOnlyInTheModeByGroups) {
  TestPicture tp;
  tp.groups.push_back({"Kiste", "(keine)"});
  tp.AddTriangle(1, -1, 0, -0.5, 1, 4, 0.5, 0, 1, 0.25);
  ConverterState s = Loaded(tp);
  GroupBounds(s, 1);
  // The mark stays set for both calls below, so the missing line in the second comes from the mode
  // argument alone.
  s.marks[1].collision = kSet;
  const std::string rest =
      "Mitte X:   0\r\nMitte Y:   2\r\nMitte Z:   0\r\nRadius:    2,236067\r\nTextur:    (keine)";
  EXPECT_EQ(GroupInfoText(s, 1, true, U','), "Mitglieder:        1\r\n(Kollision)\r\n" + rest);
  EXPECT_EQ(GroupInfoText(s, 1, false, U','), "Mitglieder:        1\r\n" + rest);
  EXPECT_EQ(FindGroupByName(s.picture, "Kiste"), 1);
  // Not found is -1 because 0 is a valid group. The case of the letters counts.
  EXPECT_EQ(FindGroupByName(s.picture, "kiste"), -1);
}

TEST(MarkCollision, ReachesEveryGroupOfTheNameAndNoOther) {
  TestPicture tp;
  // Group names need not be unique. The tick goes by name, so groups 1 and 3 change together and
  // cannot be ticked apart this way.
  tp.groups.push_back({"Block"});
  tp.groups.push_back({"Wand"});
  tp.groups.push_back({"Block"});
  ConverterState s = Loaded(tp);
  MarkCollision(s, "Block", kSet);
  EXPECT_EQ(s.marks[1].collision, kSet);
  EXPECT_EQ(s.marks[2].collision, kClear);
  EXPECT_EQ(s.marks[3].collision, kSet);
  MarkCollision(s, "Block", kClear);
  EXPECT_EQ(s.marks[3].collision, kClear);
  MarkCollision(s, "block", kSet);  // names match exactly
  EXPECT_EQ(s.marks[1].collision, kClear);
}

}  // namespace
}  // namespace kel::nif
