#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "GroupsFixture.h"
#include "frmTextur.h"

namespace kel::test {
namespace {

struct ChooserWindow : GroupsWindows {
  frmTextur& Open(int group = 1) {
    frmGruppen& g = Groups(group);
    g.Focus("txtTexturfile");
    ButtonAktion(e.app);  // OK on the texture row: the chooser
    return e.Get<frmTextur>("Textur");
  }
};

TEST_F(ChooserWindow, ListsTheFolderAndShowsTheWallOfTheGroupsTexture) {
  Texture("Birke.jpg");
  Texture("ahorn.bmp");
  Texture("Fels.dds", false);
  Texture("Fels.bmp");
  Texture("kaputt.jpg", false);
  e.app.picture.groups[1].textureFile = "Birke.jpg";
  const PointerState before = e.app.pointer;
  frmTextur& t = Open();
  EXPECT_EQ(e.app.activeWindow, "Textur");
  ASSERT_EQ(t.List()->count(), 6);
  EXPECT_EQ(t.List()->item(0)->text(), "(keine)");
  EXPECT_EQ(t.List()->item(1)->text(), "ahorn.bmp");
  EXPECT_EQ(t.State().chosenIndex, 2);  // ahorn.bmp, Birke.jpg, Fels.bmp, Fels.dds, kaputt.jpg
  EXPECT_EQ(t.Caption()->text(), QString::fromUtf8("Textur auswählen für \nGruppe001"));
  EXPECT_EQ(t.PreviewName()->text(), "Birke.jpg");
  // The wall: every file that decodes gets its tile, the rest stay empty.
  t.Tiles().Finish();
  const Flag expected[6] = {kClear, kSet, kSet, kSet, kClear, kClear};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.app.scene.tileLoaded[static_cast<std::size_t>(i)], expected[i]) << i;
  EXPECT_EQ(e.app.scene.chosenTile, 2);
  EXPECT_EQ(e.app.pointer.renderPosition.y, 38 - 2 * 2.25f - 2.25f);
  // A .dds with a .bmp of the same name previews that picture; a file without preview says so.
  Pad(18000);
  EXPECT_EQ(t.State().chosenIndex, 3);
  EXPECT_EQ(t.PreviewName()->text(), "Fels.bmp");
  Pad(18000);
  EXPECT_EQ(t.State().previewName, "Fels.bmp");  // "Fels.BMP", as the folder spells it
  EXPECT_TRUE(t.State().previewAvailable);
  EXPECT_EQ(t.PreviewName()->text(), "Fels.dds");
  Pad(18000);
  EXPECT_EQ(t.PreviewName()->text(), QString::fromUtf8("Keine Vorschau verfügbar"));
  // Cancel closes the chooser and gives pointer and camera back.
  ButtonVerwerfen(e.app);
  EXPECT_FALSE(t.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(Focus(), 1);
  EXPECT_EQ(e.app.pointer.renderPosition.y, before.renderPosition.y);
}

TEST_F(ChooserWindow, ChoosingGivesTheGroupTextureAndPreview) {
  Texture("Fels.dds", false);
  Texture("Fels.bmp");
  Texture("kaputt.jpg", false);
  frmTextur& t = Open();
  Pad(18000);
  Pad(18000);  // Fels.dds; its texture is refused by the stand-in renderer, as it is no picture
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.statusText, "Diese Textur wird von DirectX nicht akzeptiert!");
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_EQ(e.app.picture.groups[1].previewFile, "Fels.bmp");
  Pad(0);  // Fels.bmp
  ButtonAktion(e.app);
  EXPECT_FALSE(t.IsLoaded());
  const Group& g = e.app.picture.groups[1];
  EXPECT_EQ(g.textureFile, "Fels.bmp");
  EXPECT_EQ(g.previewFile, "Fels.bmp");
  EXPECT_TRUE(g.texture);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(e.Get<frmGruppen>("Gruppen").TextureBox()->text(), "Fels.bmp");
}

TEST_F(ChooserWindow, AnEmptyFolderListsOnlyNone) {
  std::filesystem::remove_all(e.folder.path() / "Textures");
  frmTextur& t = Open();
  EXPECT_EQ(t.List()->count(), 1);
  const char* expected = "Texturen werden im 'Textures'- Unterverzeichnis dieses Programmes erwartet";
  EXPECT_EQ(e.app.statusText, expected);
  EXPECT_EQ(t.List()->toolTip(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(e.folder.path() / "Textures"));  // made again
  for (Flag f : e.app.scene.tileLoaded) EXPECT_FALSE(IsSet(f));
  ButtonAktion(e.app);  // "(keine)"
  EXPECT_EQ(e.app.picture.groups[1].textureFile, "(keine)");
  EXPECT_FALSE(t.IsLoaded());
}

TEST_F(ChooserWindow, GroupZeroGetsNoTexture) {
  frmGruppen& g = Groups(0);
  g.Focus("txtTexturfile");
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.statusText, "Der Gruppe 0 kann keine Textur zugewiesen werden");
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
}

TEST_F(ChooserWindow, TheFastButtonDefersTheTiles) {
  for (int i = 0; i < 70; ++i) Texture("t" + std::to_string(100 + i) + ".bmp");
  frmTextur& t = Open();
  t.Tiles().Finish();
  e.Hold(8);
  Pad(9000);  // 20 on: entry 20 is still on the first page
  Pad(9000);  // entry 40
  Pad(9000);  // entry 60: the page moves, its tiles wait for the button
  EXPECT_EQ(t.State().chosenIndex, 60);
  EXPECT_EQ(t.State().pageTop, 0);
  t.Timer1Tick();
  EXPECT_EQ(t.State().pageTop, 0);
  e.Hold(8, false);
  t.Timer1Tick();
  EXPECT_EQ(t.State().pageTop, t.State().firstVisible);
  t.Tiles().Finish();
  EXPECT_TRUE(IsSet(e.app.scene.tileLoaded[0]));
  EXPECT_EQ(e.app.scene.chosenTile, 60 - t.State().firstVisible);
}

}  // namespace
}  // namespace kel::test
