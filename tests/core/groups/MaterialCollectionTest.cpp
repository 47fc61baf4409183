/*
 * Drives the material collection without its window: each test opens it for group 1, acts on the
 * collection state and checks state, group, status text and file. OpenCollection reads the slots
 * from the fixture's own folder and marks the one that matches the group's material. Renames and
 * copies then change slots in memory, and a take-over of a collection slot puts that slot's
 * material into the group and saves the collection. Since the state outlives a single call, the
 * tests set chosenSlot and firstShown themselves before a step that depends on them.
 */
#include "GroupsFixture.h"
#include "groups/MaterialCollection.h"

namespace kel::test {
namespace {

// The picture starts with group 0 alone, so the group added here is number 1, the one the tests
// work on.
struct Collection : GroupsFixture {
  Collection() { AddGroup(app); }
  std::filesystem::path File() const { return folder.path() / "Reserven" / "Materialien.dat"; }
  MaterialCollectionState s;
};

// Only diffuse and ambient get the grey value; specular, emissive and power stay zero, so two
// greys differ exactly when v differs.
Material Grey(float v) { return {{v, v, v, 1}, {v, v, v, 1}, {}, {}, 0}; }

TEST_F(Collection, FirstStartShowsTheDefaultsAndOnlyACollectionSlotWritesTheFile) {
  app.picture.groups[1].material = {};
  OpenCollection(app, s, 1);
  EXPECT_EQ(s.collection[1].name, "Material001");
  EXPECT_EQ(s.collection[0].name, "Neues Material");
  EXPECT_EQ(s.chosenSlot, 1);  // the all-black group matches the first default
  s.chosenSlot = 0;
  // Slot 0, "Neues Material", is not part of the file, so taking it over reports false and writes
  // nothing.
  EXPECT_FALSE(TakeOverMaterial(app, s, 1));
  EXPECT_FALSE(std::filesystem::exists(File()));
  s.chosenSlot = 5;
  EXPECT_TRUE(TakeOverMaterial(app, s, 1));
  // Three bytes of magic, then 199 records of a 4-byte length, an 11-byte name and 17 floats: 3 +
  // 199 * 83 = 16520 bytes. Slot 0 has no record.
  EXPECT_EQ(std::filesystem::file_size(File()), 3u + 199u * (4 + 11 + 68));
}

// The matching slot goes into the first of nine rows, so firstShown is slot - 1: 150 gives 149. It
// stops at 190, where the rows show 191 to 199, so slot 195 ends up in row 5.
TEST_F(Collection, PreChoiceScrollsTheMatchIntoRowOne) {
  const struct {
    int slot, firstShown;
  } cases[] = {{150, 149}, {195, 190}, {1, 0}};
  for (const auto& c : cases) {
    MaterialSlots file = DefaultMaterialSlots();
    // Every slot gets a value other than the group's, so that the one slot set below is the only
    // match.
    for (int i = 1; i <= 199; ++i) file[i].material = Grey(0.5f);  // no match
    file[c.slot].material = Grey(0.25f);
    ASSERT_TRUE(WriteMaterialFile(File(), file));
    app.picture.groups[1].material = Grey(0.25f);
    OpenCollection(app, s, 1);
    EXPECT_EQ(s.chosenSlot, c.slot);
    EXPECT_EQ(s.firstShown, c.firstShown);
    EXPECT_EQ(SlotOfRow(s, 1), c.firstShown + 1);
  }
  // A wrong magic keeps the defaults and chooses nothing, although the group is all black.
  std::ofstream(File(), std::ios::binary) << "VxQ" << std::string(20, 'x');
  app.picture.groups[1].material = {};
  OpenCollection(app, s, 1);
  EXPECT_EQ(s.chosenSlot, 0);
  EXPECT_EQ(s.fileStatus, MaterialFileStatus::WrongMagic);
}

// Names are compared without regard to case and also against slot 0, so both "material004" and
// "neues MATERIAL" are taken. Blanks at the ends do not count towards the three characters: " ab "
// has only two. A name that is too long is cut to 32 characters, not refused.
TEST_F(Collection, RenamesKeepNamesUnique) {
  OpenCollection(app, s, 1);
  EXPECT_FALSE(RenameSlot(app, s, 3, "material004"));
  EXPECT_EQ(app.statusText, "Den Namen gibt es schon");
  EXPECT_FALSE(RenameSlot(app, s, 3, "neues MATERIAL"));
  EXPECT_FALSE(RenameSlot(app, s, 3, " ab "));
  EXPECT_EQ(app.statusText, "Bitte wenigstens 3 Zeichen...");
  EXPECT_TRUE(RenameSlot(app, s, 3, "abc"));
  EXPECT_TRUE(RenameSlot(app, s, 4, std::string(40, 'z')));
  EXPECT_EQ(s.collection[4].name, std::string(32, 'z'));
  EXPECT_EQ(s.collection[3].name, "abc");
  // Saved with the next take-over of a collection slot.
  s.chosenSlot = 7;
  ASSERT_TRUE(TakeOverMaterial(app, s, 1));
  // A second state has to read the name from the file, which shows that the take-over of slot 7
  // also saved the rename of slot 3.
  MaterialCollectionState again;
  OpenCollection(app, again, 1);
  EXPECT_EQ(again.collection[3].name, "abc");
}

// The two directions of transfer: copying brings the group's material into the chosen slot and
// needs the held button, whose number appears in the refusal; taking over brings the slot's
// material into the group and marks the group dirty.
TEST_F(Collection, CopyOnlyWithTheFastButtonAndTakeOverGivesTheGroupTheMaterial) {
  app.picture.groups[1].material = Grey(0.75f);
  OpenCollection(app, s, 1);
  s.chosenSlot = 9;
  EXPECT_FALSE(CopyOntoChosenSlot(app, s, false, 8));
  EXPECT_EQ(app.statusText, "Button 8 halten - sonst ignorier ich das...");
  EXPECT_EQ(s.collection[9].material, Material{});
  EXPECT_TRUE(CopyOntoChosenSlot(app, s, true, 8));
  EXPECT_EQ(s.collection[9].material, Grey(0.75f));
  s.chosenSlot = 2;
  s.collection[2].material = Grey(0.5f);
  TakeOverMaterial(app, s, 1);
  EXPECT_EQ(app.picture.groups[1].material, Grey(0.5f));
  EXPECT_TRUE(IsSet(app.picture.groups[1].dirty));
}

// Numbers from 0 to 255 stand for values from 0 to 1, so 51 becomes 51 / 255 = 0.2. Box 16 is the
// power, scaled the same way. Storing one box writes its colour group and leaves the others, which
// is why the 102 in box 4 never reaches diffuse.
TEST_F(Collection, ValueBoxesCarryTheirColourGroup) {
  Material m{};
  std::array<int, kValueBoxes> n = MaterialNumbers(m);
  n[0] = 255, n[1] = 51, n[2] = 0, n[4] = 102, n[16] = 255;
  StoreValueBox(m, 1, n);  // any box of the ambient colour stores all three
  EXPECT_EQ(m.ambient, (ColourValue{1, 0.2f, 0, 0}));
  StoreValueBox(m, 16, n);
  EXPECT_EQ(m.power, 1);
  EXPECT_EQ(m.diffuse, ColourValue{});  // box 4 was not the one that changed
  EXPECT_EQ(MaterialNumbers(m)[1], 51);
  const struct {
    int value;
    bool up, scale;
    int result;
  } steps[] = {{255, true, false, 0}, {0, false, false, 255}, {100, true, true, 116},
               {245, true, true, 246}, {15, false, true, 14}, {16, false, true, 0}};
  // A plain step is 1 and wraps between 0 and 255. With scale it is 16 as long as the result stays
  // in range: 100 goes to 116 and 16 to 0, but 245 + 16 would pass 255, so it moves by 1 to 246.
  for (const auto& c : steps) EXPECT_EQ(ValueBoxStep(c.value, c.up, c.scale), c.result) << c.value;
}

TEST_F(Collection, PadWrapsTheSlotsAndPagesByNine) {
  OpenCollection(app, s, 1);
  // Sets firstShown before each step, so no case depends on where the previous one scrolled to.
  const auto step = [&](int pos, int first, CollectionPad pad) {
    s.firstShown = first;
    return MatSammlungFokus(s, pos, 0, pad);
  };
  CollectionStep r = step(9, 190, {.down = true});
  EXPECT_EQ(r.firstShown, 0);
  EXPECT_EQ(r.position, 1);
  r = step(1, 0, {.up = true});
  EXPECT_EQ(r.firstShown, 190);
  EXPECT_EQ(r.position, 9);
  // With scale held, a page is nine slots: 20 - 9 = 11. Where a whole page does not fit, the list
  // moves by one instead, so 5 goes to 4 and 182 to 183, while 181 + 9 just reaches 190.
  r = step(1, 20, {.up = true, .scaleHeld = true});
  EXPECT_EQ(r.firstShown, 11);
  EXPECT_TRUE(r.refocus);
  EXPECT_EQ(step(1, 5, {.up = true, .scaleHeld = true}).firstShown, 4);
  EXPECT_EQ(step(9, 181, {.down = true, .scaleHeld = true}).firstShown, 190);
  EXPECT_EQ(step(9, 182, {.down = true, .scaleHeld = true}).firstShown, 183);
  EXPECT_EQ(step(4, 0, {.right = true}).position, kPosCopy);
  EXPECT_EQ(step(4, 0, {.right = true, .fastHeld = true}).position, 4);
  EXPECT_EQ(step(4, 0, {.down = true, .focusHeld = true}).position, kPosTop);
  EXPECT_EQ(step(kPosTop, 0, {.right = true}).position, kPosValue);
  // The 17 value boxes lie at kPosValue to kPosValue + 16; going right from the last returns to
  // the top position.
  EXPECT_EQ(step(kPosValue + 16, 0, {.right = true}).position, kPosTop);
  s.chosenSlot = 150;
  // Going down from the top with focus held enters the rows at the chosen slot: 150 is scrolled
  // into row 1.
  r = step(kPosTop, 0, {.down = true, .focusHeld = true});
  EXPECT_EQ(r.firstShown, 149);
  EXPECT_EQ(r.position, 1);
}

}  // namespace
}  // namespace kel::test
