/*
 * Tests the picture editing window through its buttons, option scroll bars and name box, as a user
 * at the keyboard or the pad would. The fixture builds a picture with one triangle, and each test
 * opens the window through the registry before touching it. A press runs on the shared application
 * state, so the tests look both at the label and at the picture behind it. An operation that
 * closes the window reports in the status text instead.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "EditorWindows.h"
#include "frmEdit.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

struct EditWindow : ::testing::Test {
  EditWindow() {
    NewPicture(e.app);
    double c[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::int32_t v[3];
    for (int k = 0; k < 3; ++k) {
      // Fresh locals for each corner, so nothing a call may write into them reaches the next
      // vertex.
      double nx = 0, ny = 0, nz = 1, tu = 0, tv = 0;
      v[k] = FindOrAddVertex(e.app, c[k][0], c[k][1], c[k][2], nx, ny, nz, tu, tv, 0);
    }
    AddTriangle(e.app, v[0], v[1], v[2], 0, 0, 1, 0);
    e.app.picture.name = "Dreieck";
  }
  frmEdit& Open() {
    e.registry->Open("Bearbeiten");
    return e.Get<frmEdit>("Bearbeiten");
  }
  // One press of the pad's hat, in hundredths of a degree clockwise from up. It ends at -1, the
  // released position, so no direction stays set for later steps.
  void Pad(frmEdit& w, int hat) {
    e.Hat(hat);
    w.BewegeFokus();
    e.Hat(-1);
  }
  EditorWindows e;
};

TEST_F(EditWindow, CaptionsFollowTheOptionScrollBars) {
  frmEdit& w = Open();
  EXPECT_EQ(w.Button(0)->objectName(), "cmdEdit");
  EXPECT_EQ(w.Option(3)->objectName(), "HScroll1");
  EXPECT_EQ(w.NameBox()->objectName(), "txtBildname");
  EXPECT_EQ(w.NameBox()->text(), "Dreieck");
  const char* start[] = {"Gelöschtes Entfernen 1", "Koordinaten runden", "Hart beleuchten",
                         "Glätten 0.050",          "Spiegle alle X",     "Sortiere Dreiecke <Y",
                         "Nullpunkt verlegen",     "Alle Dreiecke umdrehen", "Sortiere Gruppen",
                         "Weg damit"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(w.Button(k)->text(), QString::fromUtf8(start[k])) << k;
  const struct {
    int row, value;
    const char* caption;
  } cases[] = {{0, 1, "Gelöschtes Entfernen 2"}, {1, 0, "Runden 0.003"}, {2, 1, "Weich beleuchten"},
               {3, 125, "Glätten: 0.125"},       {4, 2, "Spiegle alle Z"}, {5, 5, "Sortiere Dreiecke >Z"}};
  // The bar value picks the caption: row 3 counts in thousandths, so 125 reads 0.125, and row 4
  // counts the axes, so 2 is Z.
  for (const auto& c : cases) {
    w.SetValue("HScroll1", c.row, c.value);
    EXPECT_EQ(w.Button(c.row)->text(), QString::fromUtf8(c.caption)) << c.row;
  }
}

TEST_F(EditWindow, ThePadWalksTheButtonsAndStepsTheOptions) {
  frmEdit& w = Open();
  w.Focus("cmdEdit", 0);
  EXPECT_EQ(e.app.activeWindow, "Bearbeiten");
  Pad(w, 0);  // up: the name box
  EXPECT_EQ(w.FocusIndex(), -1);
  EXPECT_EQ(w.Label1()->text().left(24), "Der Name des aktuellen B");
  Pad(w, 0);  // up again: "Weg damit"
  EXPECT_EQ(w.FocusIndex(), 9);
  Pad(w, 18000);  // down: round to the name box
  EXPECT_EQ(w.FocusIndex(), -1);
  w.Focus("cmdEdit", 3);
  Pad(w, 27000);
  EXPECT_EQ(w.Option(3)->value(), 49);
  // Button 7 makes the step ten times as large: the bar went from 50 to 49 with one press, and now
  // goes from 49 to 59.
  e.Hold(7);
  Pad(w, 9000);
  EXPECT_EQ(w.Option(3)->value(), 59);
  e.Hold(7, false);
  EXPECT_EQ(w.Label1()->text(),
            QString::fromUtf8("Legt Vertizen die 0.059 oder näher beieinander liegen auf den gleichen Punkt"));
  w.Focus("cmdEdit", 4);
  Pad(w, 27000);  // from the minimum to the maximum
  EXPECT_EQ(w.Option(4)->value(), 2);
  EXPECT_EQ(w.FocusIndex(), 4);
}

TEST_F(EditWindow, PressingRunsTheOperationAndReports) {
  frmEdit& w = Open();
  w.SetValue("HScroll1", 4, 0);
  w.Press("cmdEdit", 4);
  EXPECT_EQ(w.Label1()->text(), "Erledigt");
  // This corner was built at (1, 0, 0), so mirroring all X gives -1.
  EXPECT_EQ(e.app.picture.vertices[e.app.picture.triangles[1].corners[1]].data.x, -1);
  EXPECT_EQ(e.app.undo.current, 0);
  w.Press("cmdEdit", 8);  // one group is nothing to sort
  EXPECT_EQ(w.Label1()->text(), "...also nichts zu tun :)");
  w.SetValue("HScroll1", 0, 1);
  // Reindexing closes the window. Its label can no longer show the result, and the object must
  // survive the closing for the next check.
  w.Press("cmdEdit", 0);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(e.app.statusText, "Alles wurde neu indiziert");
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

TEST_F(EditWindow, TheNameBoxRenamesByTheNameRule) {
  frmEdit& w = Open();
  w.Focus("txtBildname");
  w.NameBox()->setText("zwei Worte");
  QTest::keyClick(w.NameBox(), Qt::Key_Return);
  EXPECT_EQ(w.Label1()->text(), QString::fromUtf8("zwei Worte ist als Bildname unzulässig!"));
  // A refused name leaves the picture alone and puts the old name back in the box.
  EXPECT_EQ(w.NameBox()->text(), "Dreieck");
  EXPECT_EQ(e.reporter.beeps, 1);
  w.NameBox()->setText("Pyramide");
  QTest::keyClick(w.NameBox(), Qt::Key_Return);
  EXPECT_EQ(e.app.picture.name, "Pyramide");
  EXPECT_EQ(w.Label1()->text(), "Das Bild heisst nun 'Pyramide'");
}

}  // namespace
}  // namespace kel::test
