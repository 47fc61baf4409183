/*
 * Checks how planned blocks are shown and how their flags are edited. A picture is prepared,
 * BuildMesh fills the plan, ShowBlock turns a block list entry into lines of text, and ChangeFlags
 * writes a new value into the plan. The two calls meet in the tag: ShowBlock gives editable blocks
 * the four digits of their entry, and ChangeFlags takes those digits to find the block.
 */
#include <gtest/gtest.h>

#include "NifFixture.h"
#include "nif/BlockDetails.h"
#include "nif/BuildMesh.h"

namespace kel::nif {
namespace {

using test::Prepared;
using test::TwoGroups;

// Returns a state with a finished plan. With byGroups, group 3 is ticked for collision, which adds
// blocks 9 to 11 to the nine of the plain plan.
ConverterState Built(bool byGroups = false) {
  ConverterState s = Prepared(TwoGroups(byGroups));
  if (byGroups) s.marks[3].collision = kSet;
  EXPECT_TRUE(
      BuildMesh(s, byGroups ? CollisionMode::kByGroups : CollisionMode::kNone, "Zwei").planned);
  return s;
}

using Lines = std::vector<std::string>;

TEST(ShowBlock, LinesOfEachKind) {
  ConverterState s = Built(true);
  // The numbers follow the decimal sign passed in, here a comma. The radius is cut to six
  // decimals, not rounded: sqrt(1.25) is 1.1180339..., shown as 1,118033. The collision root and
  // its shape have no name, so their first line is empty.
  const struct {
    const char* entry;
    Lines lines;
    bool editable;
  } cases[] = {
      {"Header",
       {"NetImmerse File, Format Version 4.0.0.2", "Version:  4.0.0.2", "Blocks: 12"},
       false},
      {"Footer", {"Footer 01000000 00000000"}, false},
      {"0000 NiNode",
       {"Zwei", "Flags: 10", "Properties0", "Children 4", "Child -1", "Child 1", "Child 4",
        "Child 9"},
       true},
      {"0004 NiTriShape",
       {"Tri Zwei 1", "Flags: 4", "nProps 2", "Prop 1: 5", "Prop 2: 7", "Data-> 8"},
       true},
      {"0005 NiTexProp", {"Source->6"}, false},
      {"0006 NiSourceTex", {"stein.bmp"}, false},
      {"0003 NiTriData",
       {"Dreiecke: 1", "Vertizen: 4", "HatTexel: 0", "HatNormals: 12120764", "Radius: 1,118033"},
       false},
      {"0009 RCNode", {"", "Flags: 3", "Properties0", "Children 1", "Child 10"}, true},
      {"0010 NiTriShape", {"", "Flags: 2", "nProps 0", "Data-> 11"}, true},
  };
  for (const auto& c : cases) {
    const BlockDetails d = ShowBlock(s, c.entry, U',');
    EXPECT_TRUE(d.shown) << c.entry;
    EXPECT_EQ(d.lines, c.lines) << c.entry;
    EXPECT_EQ(d.editable, c.editable) << c.entry;
    // Blocks whose flags cannot be edited get "(keine)", a tag that ChangeFlags answers by asking
    // to disable the input.
    EXPECT_EQ(d.tag, c.editable ? std::string(c.entry, 4) : "(keine)") << c.entry;
  }
  EXPECT_EQ(ShowBlock(s, "0009 RCNode").tooltip,
            "Für RCNodes werden meist Flag-Werte von 3 eingesetzt");
  EXPECT_EQ(ShowBlock(s, "0000 NiNode").flagsText, "10");
}

TEST(ShowBlock, MaterialValues) {
  ConverterState s = Built();
  const BlockDetails d = ShowBlock(s, "0002 NiMatProp", U',');
  // The sixteen values are quarters, eighths and other binary fractions, so they print exactly and
  // need no tolerance.
  const Lines want = {"Material #0001",
                      "Flags: 1",
                      "Ambient R: 0,25",
                      "Ambient G: 0,375",
                      "Ambient B: 0,5",
                      "Diffuse R: 0,3125",
                      "Diffuse G: 0,25",
                      "Diffuse B: 0,75",
                      "Specular R: 0,125",
                      "Specular G: 0,375",
                      "Specular B: 0,625",
                      "Emissive R: 0",
                      "Emissive G: 0,03125",
                      "Emissive B: 0,0625",
                      "Gloss (v. Emissive Alpha): 0,875",
                      "Alpha (v. Ambient Alpha): 0,5"};
  EXPECT_EQ(d.lines, want);
  EXPECT_EQ(d.tooltip, "In NiMaterialProperty findet man meistens Flag-Werte von 1");
}

TEST(ShowBlock, NothingWithoutAPlanOrEntry) {
  // Prepared but not built: a picture without a plan has nothing to show, not even a header.
  ConverterState s = Prepared(TwoGroups());
  EXPECT_FALSE(ShowBlock(s, "Header").shown);
  s = Built();
  EXPECT_FALSE(ShowBlock(s, "").shown);
  // The plan is still in the state here, but without a ready picture it must not be shown.
  s.pictureReady = kClear;
  EXPECT_FALSE(ShowBlock(s, "Header").shown);
}

TEST(ChangeFlags, AcceptsSigned16BitNumbersOnly) {
  // The whole text has to be one whole number from -32768 to 32767. Blanks around it are accepted,
  // whereas an exponent, trailing letters or an empty text are refused.
  const struct {
    const char* text;
    bool accepted;
    std::int16_t value;
  } cases[] = {
      {"12", true, 12},    {"-32768", true, -32768}, {"32767", true, 32767}, {" 7 ", true, 7},
      {"32768", false, 0}, {"-32769", false, 0},     {"abc", false, 0},      {"", false, 0},
      {"1e3", false, 0},   {"12x", false, 0},
  };
  for (const auto& c : cases) {
    // A fresh plan for each case, so that the 4 expected after a refusal is the built value and
    // not left over from an earlier case.
    ConverterState s = Built();
    const FlagsChange r = ChangeFlags(s, "0001", c.text);
    EXPECT_EQ(r.changed, c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(s.plan.Shape(1)->flags, c.value) << c.text;
    } else {
      ASSERT_TRUE(r.refusal.has_value()) << c.text;
      EXPECT_EQ(r.refusal->text, "Ungültiger Wert für Flag!");
      EXPECT_EQ(r.refusal->title, "Geht nicht...");
      EXPECT_EQ(s.plan.Shape(1)->flags, 4) << c.text;
    }
  }
}

TEST(ChangeFlags, ReachesEachEditableKindAndNoOther) {
  ConverterState s = Built(true);
  EXPECT_TRUE(ChangeFlags(s, "0000", "12").changed);
  EXPECT_TRUE(ChangeFlags(s, "0002", "0").changed);
  EXPECT_TRUE(ChangeFlags(s, "0009", "5").changed);
  EXPECT_TRUE(ChangeFlags(s, "0010", "6").changed);
  // Block 3 is shape data, which has no flags to change.
  EXPECT_FALSE(ChangeFlags(s, "0003", "6").changed);
  EXPECT_EQ(s.plan.nodes[0].flags, 12);
  EXPECT_EQ(s.plan.MaterialOf(2)->flags, 0);
  EXPECT_EQ(s.plan.nodes[1].flags, 5);
  EXPECT_EQ(s.plan.Shape(10)->flags, 6);
  // This tag names no block. The answer is a request to disable the input, and nothing changes.
  const FlagsChange none = ChangeFlags(s, "(keine)", "1");
  EXPECT_TRUE(none.disable);
  EXPECT_FALSE(none.changed);
}

}  // namespace
}  // namespace kel::nif
