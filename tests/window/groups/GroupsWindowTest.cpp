/*
 * Checks the groups window from outside: each test sets a control, presses a pad direction, button
 * or key, and then compares the window's texts with the picture and the shared status text. Focus
 * positions are plain numbers that count through the window's controls, so a control added or
 * moved there shifts the expected values here. Group 0 holds the ungrouped triangles and the
 * fixture's own groups start at 1.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "GroupWidgets.h"
#include "GroupsFixture.h"

namespace kel::test {
namespace {

TEST_F(GroupsWindows, ShowsTheGroupWithItsMaterial) {
  e.app.picture.groups[2].material.ambient = {1, 0.5f, 0, 1};
  e.app.picture.groups[2].material.power = 0.2f;
  frmGruppen& g = Groups(2);
  EXPECT_EQ(g.Title()->text(), "2. Gruppe002");
  EXPECT_EQ(g.Members()->text(), "(2 Dreiecke)");
  EXPECT_EQ(g.CommandTitle()->text(), "Befehl an Gruppe002 :");
  EXPECT_EQ(g.TextureBox()->text(), "(keine)");
  // Colour parts are scaled to 0..255 and rounded: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(g.Colour(0)->property("kelColour").toString(), QColor(255, 128, 0).name());
  // The power is shown as a grey with the same value in all three channels: 0.2 * 255 = 51.
  EXPECT_EQ(g.Grey(4)->property("kelColour").toString(), QColor(51, 51, 51).name());
  // The commands count from 0, so 5 means six of them. The last two move the triangles to group 1
  // or 2, so this number depends on the groups in the picture.
  EXPECT_EQ(g.CommandScroll()->maximum(), 5);
  EXPECT_EQ(g.Button(1)->text(), QString::fromUtf8("Übersicht zeigen"));
}

TEST_F(GroupsWindows, PadMovesThroughTheRows) {
  struct Step {
    const char* from;
    int index;
    int hat;
    std::vector<int> held;
    int focusAfter;
  };
  // The positions form a ring from the name box at 0 to cmdGruppen 2 at 11: up from 0 gives 11,
  // down from 11 gives 0. Down from picMaterialA at 2 goes straight to HScroll2 at 7, but up from
  // there gives 6, so these two moves do not undo each other.
  const Step steps[] = {
      {"txtGruppName", 0, 0, {}, 11},       {"txtGruppName", 0, 18000, {}, 1},
      {"txtTexturfile", 0, 18000, {}, 2},   {"picMaterialA", 0, 18000, {}, 7},
      {"HScroll2", 0, 0, {}, 6},            {"HScroll2", 0, 18000, {}, 8},
      {"cmdGAction", 0, 18000, {}, 9},      {"cmdGruppen", 0, 0, {}, 8},
      {"cmdGruppen", 2, 18000, {}, 0},      {"cmdGruppen", 1, 0, {}, 9},
  };
  frmGruppen& g = Groups();
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.from) + " " + std::to_string(s.hat));
    // The focus is placed anew for each step, so no step depends on where the one before it ended.
    g.Focus(s.from, s.index);
    for (int b : s.held) e.Hold(b);
    Pad(s.hat);
    for (int b : s.held) e.Hold(b, false);
    EXPECT_EQ(e.app.activeWindow, "Gruppen");
    EXPECT_EQ(Focus(), s.focusAfter);
  }
  // Right on the group row steps through the groups and wraps to group 0.
  g.Focus("txtGruppName");
  Pad(9000);
  EXPECT_EQ(g.CurrentGroup(), 2);
  Pad(9000);
  EXPECT_EQ(g.CurrentGroup(), 0);
  // Left or right on the visible row toggles the group's flag.
  g.SetValue("HScroll1", 0, 1);
  g.Focus("HScroll2");
  Pad(27000);
  EXPECT_FALSE(IsSet(e.app.picture.groups[1].visible));
  EXPECT_EQ(g.VisibleBox()->text(), "Unsichtbar");
  // The command slider runs from the last command back to 0.
  g.Focus("cmdGAction");
  Pad(27000);
  EXPECT_EQ(g.CommandScroll()->value(), 5);
  EXPECT_EQ(g.CommandButton()->text(), "zu Gruppe002");
}

TEST_F(GroupsWindows, RoutesFromTheViewAndTheShellButtons) {
  // Button 5 and the pad left in the 3D view open the window on its name box.
  e.Hold(5);
  Pad(27000);
  e.Hold(5, false);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(Focus(), 0);
  // OK on a button presses it; cancel is "Weg damit".
  frmGruppen& g = e.Get<frmGruppen>("Gruppen");
  g.Focus("cmdGruppen", 0);
  ButtonAktion(e.app);
  // The new group is appended behind the fixture's two and becomes the one shown.
  EXPECT_EQ(e.app.picture.groupCount(), 3);
  EXPECT_EQ(g.CurrentGroup(), 3);
  EXPECT_EQ(e.app.statusText, "Gruppe 3 erstellt");
  ButtonVerwerfen(e.app);
  EXPECT_FALSE(g.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

TEST_F(GroupsWindows, TheNewTriangleWindowsGroupBoxOpensItsGroup) {
  WindowPort* nd = e.registry->Open("Neues Dreieck");
  ASSERT_NE(nd, nullptr);
  // Group 2 is chosen here because a window that ignored the box and opened on group 1 would then
  // fail the check below.
  nd->SetValue("VScroll1", 0, 2);
  ASSERT_TRUE(nd->DoubleClick("txtGruppe"));
  frmGruppen& g = e.Get<frmGruppen>("Gruppen");
  EXPECT_EQ(g.CurrentGroup(), 2);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(Focus(), 9);  // "Neue Gruppe bilden"
  // Down with the focus button goes back to that group box.
  e.Hold(5);
  Pad(18000);
  e.Hold(5, false);
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
}

TEST_F(GroupsWindows, RenameWithEnter) {
  frmGruppen& g = Groups(1);
  // Names are compared without regard to case, so gruppe002 collides with Gruppe002. The refused
  // text is replaced by the old name.
  g.NameBox()->setText("gruppe002");
  QTest::keyClick(g.NameBox(), Qt::Key_Return);
  EXPECT_EQ(e.app.statusText, "Bezeichnung 'gruppe002' ist schon vergeben!");
  EXPECT_EQ(g.NameBox()->text(), "Gruppe001");
  g.NameBox()->setText("Dach");
  QTest::keyClick(g.NameBox(), Qt::Key_Return);
  EXPECT_EQ(e.app.picture.groups[1].name, "Dach");
  EXPECT_EQ(g.Title()->text(), "1. Dach");
  // Group 0 keeps its name whatever is typed.
  g.SetValue("HScroll1", 0, 0);
  // No Return is sent: the typed letter alone already brings the name back and sets the message.
  QTest::keyClicks(g.NameBox(), "x");
  EXPECT_EQ(g.NameBox()->text(), "ungruppiert");
  EXPECT_EQ(e.app.statusText, "Gruppe 0 bleibt 'ungruppiert' !");
}

TEST_F(GroupsWindows, CommandsRunOnTheShownGroup) {
  frmGruppen& g = Groups(2);
  g.Focus("cmdGAction");
  g.SetValue("HScroll3", 0, 1);  // "Alle wenden"
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.statusText, "Alle Dreiecke der Gruppe Gruppe002 wurden gewendet");
  // Triangle 3 is in the shown group and its normal flips from 1 to -1. Triangle 1 is in group 1
  // and must stay as it was.
  EXPECT_EQ(e.app.picture.triangles[3].normal.z, -1);
  EXPECT_EQ(e.app.picture.triangles[1].normal.z, 1);
  g.SetValue("HScroll3", 0, 4);  // "zu Gruppe001"
  // Both triangles move over, 2 + 2 = 4, while the window stays on group 2, which is now empty.
  // The second press below therefore finds nothing to move and only reports that.
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.picture.groups[1].memberCount, 4);
  EXPECT_EQ(g.Members()->text(), "(0 Dreiecke)");
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.statusText, "Diese Gruppe hat keine Mitglieder");
}

TEST_F(GroupsWindows, TypedTextureNameSetsTheTextureAndItsTwin) {
  Texture("Fels.bmp");
  Texture("Wand.jpg");
  frmGruppen& g = Groups(1);
  g.Focus("txtTexturfile");
  g.TextureBox()->setText("Fels.bmp");
  QTest::keyClick(g.TextureBox(), Qt::Key_Return);
  EXPECT_EQ(e.app.picture.groups[1].textureFile, "Fels.bmp");
  EXPECT_TRUE(e.app.picture.groups[1].texture);
  // There is no such file in the folder, so the name is refused and the box returns to the texture
  // in use.
  g.TextureBox()->setText("Fehlt.bmp");
  QTest::keyClick(g.TextureBox(), Qt::Key_Return);
  EXPECT_EQ(g.TextureBox()->text(), "Fels.bmp");
  // A new group copies the texture of the group shown.
  g.Focus("cmdGruppen", 0);
  ButtonAktion(e.app);
  EXPECT_EQ(e.app.picture.groups[3].textureFile, "Fels.bmp");
  EXPECT_TRUE(e.app.picture.groups[3].texture);
}

}  // namespace
}  // namespace kel::test
