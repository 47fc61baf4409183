#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "GroupsFixture.h"
#include "frmUebersicht.h"

namespace kel::test {
namespace {

struct OverviewWindow : GroupsWindows {
  frmUebersicht& Open() {
    frmGruppen& g = Groups(1);
    g.Focus("cmdGruppen", 1);
    ButtonAktion(e.app);
    return e.Get<frmUebersicht>("Übersicht");
  }
  // The open name editor of a table: the newest (closed ones wait for their deletion).
  static QLineEdit* Editor(QTreeWidget* t) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto editors = t->findChildren<QLineEdit*>();
    return editors.isEmpty() ? nullptr : editors.last();
  }
  QString Colour(frmUebersicht& o, int table, int k) {
    return o.Swatch(table, k)->property("kelColour").toString();
  }
};

TEST_F(OverviewWindow, TwoTablesOfAllGroups) {
  e.app.picture.groups[2].visible = kClear;
  frmUebersicht& o = Open();
  EXPECT_EQ(e.app.activeWindow, "Übersicht");
  EXPECT_EQ(o.Count()->text(), "2");
  for (int i = 0; i < 2; ++i) {
    QTreeWidget* t = o.Table(i);
    ASSERT_EQ(t->topLevelItemCount(), 3);
    EXPECT_EQ(t->topLevelItem(1)->text(0), "Gruppe001");
    EXPECT_EQ(t->topLevelItem(1)->text(1), "(keine)");
    EXPECT_EQ(t->topLevelItem(1)->text(2), "2");
    EXPECT_EQ(t->topLevelItem(1)->text(6), "X");
    EXPECT_EQ(t->topLevelItem(2)->text(6), "");
    EXPECT_EQ(t->topLevelItem(2)->data(0, Qt::UserRole).toString(), "G_002");
  }
}

TEST_F(OverviewWindow, TablesKeepTheirOwnHighlightAndSwatches) {
  e.app.picture.groups[1].material.diffuse = {1, 0, 0, 1};
  e.app.picture.groups[2].material.diffuse = {0, 0, 1, 1};
  e.app.picture.groups[2].material.power = 1.5f;
  frmUebersicht& o = Open();
  Pad(18000);  // table 0: row 2, group 1
  e.Hold(5);
  Pad(18000);  // the lower table
  e.Hold(5, false);
  EXPECT_EQ(Focus(), 1);
  Pad(0);  // from row 1 up to the last row: group 2
  EXPECT_EQ(o.MarkedGroup(0), 1);
  EXPECT_EQ(o.MarkedGroup(1), 2);
  EXPECT_EQ(Colour(o, 0, 1), QColor(255, 0, 0).name());
  EXPECT_EQ(Colour(o, 1, 1), QColor(0, 0, 255).name());
  EXPECT_EQ(Colour(o, 1, 4), QColor(255, 255, 255).name());  // a power of 1.5 paints white
  QTest::keyClick(o.Table(1)->focusWidget() ? o.Table(1)->focusWidget() : o.Table(1), Qt::Key_Escape);
  o.Beschriften();
  EXPECT_EQ(o.MarkedGroup(0), 1);
  EXPECT_EQ(o.MarkedGroup(1), 2);
}

TEST_F(OverviewWindow, ChoosingShowsTheGroupOrSetsTheSideGroup) {
  frmUebersicht& o = Open();
  Pad(18000);
  Pad(18000);  // group 2
  e.Hold(8);
  ButtonAktion(e.app);
  e.Hold(8, false);
  EXPECT_EQ(e.app.newTriangle.optionValue[2], 4);
  EXPECT_EQ(e.app.newTriangle.optionText[2], "Gruppe002");
  EXPECT_EQ(e.app.statusText, "Gruppe002 wurde als Seiten-Gruppe für Vielecke bzw. Ringe eingesetzt");
  EXPECT_EQ(e.Get<frmGruppen>("Gruppen").CurrentGroup(), 1);
  ButtonAktion(e.app);
  EXPECT_EQ(e.Get<frmGruppen>("Gruppen").CurrentGroup(), 2);
  // Left goes back to the groups window's overview button.
  o.Focus("ListView1", 0);
  Pad(27000);
  EXPECT_FALSE(o.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(Focus(), 10);
}

TEST_F(OverviewWindow, LivesOnlyBesideTheGroupsWindowAndTheCollection) {
  frmUebersicht& o = Open();
  for (const char* active : {"Übersicht", "Gruppen", "Materialsammlung"}) {
    e.app.activeWindow = active;
    o.Timer1Tick();
    EXPECT_TRUE(o.IsLoaded()) << active;
  }
  e.app.activeWindow = "Bild";
  o.Timer1Tick();
  EXPECT_FALSE(o.IsLoaded());
}

TEST_F(OverviewWindow, WalkingOpensTheNameForTyping) {
  frmUebersicht& o = Open();
  Pad(18000);  // row 2: the name of group 1 is open
  ASSERT_TRUE(o.Editing());
  QTreeWidget* t = o.Table(0);
  QLineEdit* editor = Editor(t);
  ASSERT_NE(editor, nullptr);
  editor->setText("  gruppe002 ");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the refresh after the edit
  EXPECT_EQ(e.app.statusText, "Bezeichnung 'gruppe002' ist schon vergeben!");
  EXPECT_EQ(e.app.picture.groups[1].name, "Gruppe001");
  Pad(0);
  Pad(18000);
  editor = Editor(t);
  ASSERT_NE(editor, nullptr);
  editor->setText("Dach");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the refresh after the edit
  EXPECT_EQ(e.app.picture.groups[1].name, "Dach");
  EXPECT_EQ(t->topLevelItem(1)->text(0), "Dach");
  // Walking away from an open edit discards it.
  Pad(18000);  // row 3, edit open on group 2
  editor = Editor(t);
  ASSERT_NE(editor, nullptr);
  editor->setText("Weg");
  Pad(18000);  // back to row 1: no edit on group 0
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the refresh after the edit
  EXPECT_EQ(e.app.picture.groups[2].name, "Gruppe002");
  EXPECT_FALSE(o.Editing());
}

}  // namespace
}  // namespace kel::test
