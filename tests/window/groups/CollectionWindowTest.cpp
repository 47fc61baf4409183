#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "GroupsFixture.h"
#include "frmMatSammlung.h"
#include "groups/MaterialFile.h"

namespace kel::test {
namespace {

struct CollectionWindow : GroupsWindows {
  frmMatSammlung& Open(int group = 1) {
    frmGruppen& g = Groups(group);
    g.Focus("picMaterialA", 0);
    ButtonAktion(e.app);  // OK on the material row
    return e.Get<frmMatSammlung>("Materialsammlung");
  }
  std::filesystem::path File() const { return e.folder.path() / "Reserven" / "Materialien.dat"; }
};

TEST_F(CollectionWindow, OpensFromTheGroupsWindowWithTheDefaults) {
  e.app.picture.groups[1].material = {};
  e.app.picture.groups[1].material.ambient = {0.2f, 0.2f, 0.2f, 1};
  frmMatSammlung& m = Open();
  EXPECT_EQ(e.app.activeWindow, "Materialsammlung");
  EXPECT_EQ(Focus(), kPosTop);
  EXPECT_EQ(m.TopName()->text(), "Neues Material");
  EXPECT_EQ(m.ValueBox(0)->text(), "51");
  EXPECT_EQ(m.RowName(1)->text(), "Material001");
  EXPECT_EQ(m.RowName(9)->text(), "Material009");
  EXPECT_EQ(m.CopyButton()->text(), "Neues Material auf diesen Platz kopieren (Halte Button 8!)");
}

TEST_F(CollectionWindow, PadRowsCopyAndTakeOverWriteTheCollection) {
  e.app.picture.groups[1].material = {};
  e.app.picture.groups[1].material.ambient = {0.2f, 0.2f, 0.2f, 1};
  frmMatSammlung& m = Open();
  Pad(18000);  // T -> R0
  EXPECT_EQ(Focus(), 0);
  Pad(18000);  // R1: slot 1 is chosen
  EXPECT_EQ(Focus(), 1);
  EXPECT_EQ(m.State().chosenSlot, 1);
  EXPECT_EQ(m.TopName()->text(), "Material001");
  Pad(0);  // up on R1 at the top: the last slots, on R9
  EXPECT_EQ(m.SlotScroll()->value(), 190);
  EXPECT_EQ(Focus(), 9);
  EXPECT_EQ(m.State().chosenSlot, 199);
  Pad(9000);  // right: the copy button
  EXPECT_EQ(Focus(), kPosCopy);
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.statusText, "Button 8 halten - sonst ignorier ich das...");
  m.Focus("cmdKopieren");
  e.Hold(8);
  ButtonAktion(e.app);
  e.Hold(8, false);
  EXPECT_EQ(m.RowValue(9, 0)->text(), "51");
  EXPECT_EQ(Focus(), 9);
  // OK takes the chosen slot into the group, writes the file and goes back to the groups window.
  e.app.picture.groups[1].material = {};
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.picture.groups[1].material.ambient.r, 0.2f);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(Focus(), 2);
  EXPECT_FALSE(m.IsLoaded());
  MaterialSlots back = DefaultMaterialSlots();
  ASSERT_EQ(ReadMaterialFile(File(), back), MaterialFileStatus::Read);
  EXPECT_EQ(back[199].material.ambient.r, 0.2f);
  // Opened again on the same material, slot 199 is chosen and scrolled into view.
  frmMatSammlung& again = Open();
  EXPECT_EQ(again.State().chosenSlot, 199);
  EXPECT_EQ(again.SlotScroll()->value(), 190);
}

TEST_F(CollectionWindow, ValueBoxesEditTheChosenSlot) {
  frmMatSammlung& m = Open();
  m.Focus("txtMatName", 3);
  m.Focus("txtColInp", 4);
  Pad(0);  // up: +1
  EXPECT_EQ(m.ValueBox(4)->text(), "1");
  EXPECT_EQ(m.RowValue(3, 4)->text(), "1");
  EXPECT_NEAR(m.State().collection[3].material.diffuse.r, 1 / 255.f, 1e-6);
  m.ValueBox(4)->setText("300");
  QTest::keyClick(m.ValueBox(4), Qt::Key_Return);
  EXPECT_EQ(m.ValueBar(4)->value(), 1);  // a number beyond 0..255 stays as typed, without effect
  m.ValueBox(4)->setText("abc");
  QTest::keyClick(m.ValueBox(4), Qt::Key_Return);
  EXPECT_EQ(m.ValueBox(4)->text(), "1");
  m.ValueBox(4)->setText("128");
  QTest::keyClick(m.ValueBox(4), Qt::Key_Return);
  EXPECT_EQ(m.RowValue(3, 4)->text(), "128");
  // Renaming in a row: refused names are restored.
  m.Focus("txtMatName", 2);
  m.RowName(2)->setText("material005");
  QTest::keyClick(m.RowName(2), Qt::Key_Return);
  EXPECT_EQ(e.app.statusText, "Den Namen gibt es schon");
  EXPECT_EQ(m.RowName(2)->text(), "Material002");
  m.RowName(2)->setText("Rost");
  QTest::keyClick(m.RowName(2), Qt::Key_Return);
  EXPECT_EQ(m.TopName()->text(), "Rost");
  // Cancel goes back to the groups window's material row without saving.
  ButtonVerwerfen(e.app);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace kel::test
