/*
 * Tests the texture chooser from the folder listing to the group that receives the texture.
 * FillTextureList takes the sorted names, finds the current one and notes where each letter
 * starts; the pad steps and scrolling then work on those indices alone. Entries count from 1, and
 * index 0 stands for no texture. The Chooser tests add real files and the fixture's renderer,
 * which refuses names containing "kaputt".
 */
#include "GroupsFixture.h"
#include "groups/TextureList.h"

namespace kel::test {
namespace {

// Counting from 1000 keeps all numbers at four digits, so alphabetical and numerical order agree.
std::vector<std::string> Names(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back("t" + std::to_string(1000 + i) + ".jpg");
  return v;
}

// letterStart[0] belongs to "@" and 1 to 26 to the letters, regardless of case. Each holds the
// index of the first such name, or 0 if there is none: "adler.jpg" and "Ast.tga" share entry 1,
// which holds 3.
TEST(TextureList, LetterStartTakesTheFirstNameOfEachLetter) {
  TextureListState s;
  FillTextureList(s, {"1zahl.bmp", "@home.bmp", "adler.jpg", "Ast.tga", "birke.dds", "Buche.bmp",
                      "_unter.bmp", "ähre.jpg", "Zeder.jpg"},
                  "Buche.bmp");
  EXPECT_EQ(s.fileCount(), 9);
  EXPECT_EQ(s.chosenIndex, 6);
  EXPECT_EQ(s.letterStart[0], 2);   // "@"
  EXPECT_EQ(s.letterStart[1], 3);   // a and A
  EXPECT_EQ(s.letterStart[2], 5);   // b and B
  EXPECT_EQ(s.letterStart[26], 9);  // Z
  EXPECT_EQ(s.letterStart[3], 0);
  // Digits, "_" and umlauts start no letter.
  int set = 0;
  for (auto e : s.letterStart) set += e != 0;
  EXPECT_EQ(set, 4);
  // Filling the same state again must clear the old letter starts and the old choice; a name that
  // is not in the list chooses 0.
  FillTextureList(s, {"1.bmp", "2.bmp"}, "fehlt.bmp");
  EXPECT_EQ(s.chosenIndex, 0);
  for (auto e : s.letterStart) EXPECT_EQ(e, 0);
}

// Index 0 is a stop of its own on the way round: down from the last file leads to 0, and up from 0
// to the last. With 70 files a step sideways is 20, or 60 with scale. A step past either end does
// not carry its remainder over: 65 + 20 gives 0, and 5 - 20 gives 70. The list of 30 files goes
// from 0 to 22 instead.
TEST(TextureList, PadSteps) {
  const struct {
    int files, from;
    ListPad d;
    bool scale;
    int to;
  } cases[] = {
      {70, 10, ListPad::Right, false, 30}, {70, 10, ListPad::Right, true, 70},
      {70, 65, ListPad::Right, false, 0},  {70, 5, ListPad::Left, false, 70},
      {70, 40, ListPad::Left, true, 70},   {30, 0, ListPad::Right, false, 22},
      {30, 22, ListPad::Right, false, 0},  {30, 30, ListPad::Down, false, 0},
      {30, 0, ListPad::Up, false, 30},     {30, 7, ListPad::Up, false, 6},
  };
  for (const auto& c : cases) {
    TextureListState s;
    FillTextureList(s, Names(c.files), "");
    s.chosenIndex = c.from;
    EXPECT_EQ(TextureListStep(s, c.d, c.scale), c.to) << c.files << " " << c.from;
  }
  // Jumps by initial letter with the scale button.
  TextureListState s;
  FillTextureList(s, {"Ahorn.jpg", "birke.jpg", "Buche.jpg"}, "");
  // The first jump reaches the A at 1, the second the first B at 2. No later letter follows, so
  // the third stays there and does not wrap.
  const int down[] = {1, 2, 2};
  for (int expected : down) {
    s.chosenIndex = TextureListStep(s, ListPad::Down, true);
    EXPECT_EQ(s.chosenIndex, expected);
  }
  // From inside a letter, up goes to that letter's first name, from 3 to 2. From the first
  // letter's start there is nowhere further up.
  s.chosenIndex = 3;
  EXPECT_EQ(TextureListStep(s, ListPad::Up, true), 2);
  s.chosenIndex = 1;
  EXPECT_EQ(TextureListStep(s, ListPad::Up, true), 1);
}

// The window shows 60 entries in columns of 20, and firstVisible moves in steps of 20, just far
// enough. Entry 60 lies one past 0 to 59, so the window starts at 20 and the entry is tile 60 - 20
// = 40. Entry 185 needs a start of 140, since 120 would end at 179. An entry outside the window
// has tile -1.
TEST(TextureList, PagesMoveByColumns) {
  TextureListState s;
  FillTextureList(s, Names(200), "");
  KeepVisible(s, 59);
  EXPECT_EQ(s.firstVisible, 0);
  KeepVisible(s, 60);
  EXPECT_EQ(s.firstVisible, 20);
  EXPECT_EQ(TileOfEntry(s, 60), 40);
  KeepVisible(s, 185);
  EXPECT_EQ(s.firstVisible, 140);
  KeepVisible(s, 3);
  EXPECT_EQ(s.firstVisible, 0);
  EXPECT_EQ(TileOfEntry(s, 61), -1);
}

// A .dds is replaced by a .BMP and then a .JPG of the same name. A name ending in .jpg or .bmp, in
// any case, is tried unchanged first.
TEST(TextureList, PreviewCandidates) {
  EXPECT_EQ(PreviewCandidates("Fels.dds"), (std::array<std::string, 2>{"Fels.BMP", "Fels.JPG"}));
  EXPECT_EQ(PreviewCandidates("Holz.jpg"), (std::array<std::string, 2>{"Holz.jpg", "Holz.JPG"}));
  EXPECT_EQ(PreviewCandidates("x.Bmp")[0], "x.Bmp");
}

struct Chooser : GroupsFixture {};

// Dropped are the foreign extensions, the folder named like a picture, and "f..jpg" because of its
// two dots. The result comes sorted, and a folder that does not exist gives NoFiles.
TEST_F(Chooser, ListingKeepsTextureFilesInsideTheFolder) {
  for (const char* n : {"b.JPG", "a.bmp", "c.dds", "d.tga", "e.png", "f..jpg", "g.txt"}) TextureFile(n);
  std::filesystem::create_directory(folder.path() / "Textures" / "ordner.jpg");
  std::vector<std::string> files;
  EXPECT_EQ(ListTextureFiles(folder.path() / "Textures", files), ListingResult::Files);
  EXPECT_EQ(files, (std::vector<std::string>{"a.bmp", "b.JPG", "c.dds", "d.tga"}));
  EXPECT_EQ(ListTextureFiles(folder.path() / "fehlt", files), ListingResult::NoFiles);
}

// A refused texture still changes the group: name and preview are replaced, and only the loaded
// flag shows the failure. Index 0 succeeds and clears both names to "(keine)", even with a preview
// marked as available. Group 0 cannot be given a texture.
TEST_F(Chooser, ChoosingSetsTextureAndPreview) {
  AddGroup(app);
  TextureFile("Fels.dds");
  TextureFile("kaputt.dds");
  TextureListState s;
  FillTextureList(s, {"Fels.dds", "kaputt.dds"}, "");
  s.chosenIndex = 1;
  s.previewName = "Fels.BMP";
  s.previewAvailable = true;
  ASSERT_TRUE(ChooseTexture(app, s, 1));
  // The reference stays valid for the whole test because no group is added after this point.
  const Group& g = app.picture.groups[1];
  EXPECT_EQ(g.textureFile, "Fels.dds");
  EXPECT_EQ(g.previewFile, "Fels.BMP");
  EXPECT_TRUE(g.texture && IsSet(g.textureLoaded));
  s.chosenIndex = 2;
  s.previewAvailable = false;
  EXPECT_FALSE(ChooseTexture(app, s, 1));
  EXPECT_EQ(app.statusText, "Diese Textur wird von DirectX nicht akzeptiert!");
  EXPECT_EQ(g.textureFile, "kaputt.dds");  // the group keeps the new name
  EXPECT_EQ(g.previewFile, "(keine)");
  EXPECT_FALSE(IsSet(g.textureLoaded));
  s.chosenIndex = 0;
  s.previewAvailable = true;
  ASSERT_TRUE(ChooseTexture(app, s, 1));
  EXPECT_EQ(g.textureFile, "(keine)");
  EXPECT_EQ(g.previewFile, "(keine)");
  EXPECT_FALSE(ChooseTexture(app, s, 0));
}

TEST_F(Chooser, PointerAndCameraLookAtTheTile) {
  PointerToTile(app, 21);  // column 1, row 1
  EXPECT_EQ(app.pointer.renderPosition.x, -1.0f);
  // 33.5 has an exact binary form, so the position can be compared exactly; the camera's eye below
  // is compared with a tolerance.
  EXPECT_EQ(app.pointer.renderPosition.y, 38 - 2.25f - 2.25f);
  EXPECT_EQ(app.pointer.viewAngle, 90);
  EXPECT_EQ(app.camera.distance, 12.0f);
  EXPECT_FLOAT_EQ(app.camera.eye.y, app.pointer.renderPosition.y);
}

}  // namespace
}  // namespace kel::test
