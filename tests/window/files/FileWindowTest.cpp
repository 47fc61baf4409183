/*
 * Tests the file window: loading, saving and exporting pictures by button, list, typed name and
 * pad. The tests work on real folders, so they check what lies on disk as well as the status text,
 * which carries the results because the window often closes after a command. A helper first saves
 * named pictures and leaves an empty one in memory. The load and save buttons widen the window for
 * a list or a name box, and the choice made there finishes the command. Existing files are
 * replaced only while button 8 is held.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>

#include "EditorWindows.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "frmDatei.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

namespace fs = std::filesystem;

// Adds free triangles to the current picture.
void AddTriangles(AppState& app, int n) {
  for (int t = 0; t < n; ++t) {
    double c[3][3] = {{double(t), 0, 0}, {t + 1.0, 0, 0}, {double(t), 0, 1}};
    std::int32_t v[3];
    // Corner two of one triangle is corner one of the next, so n triangles need 2n + 1 vertices.
    for (int k = 0; k < 3; ++k) {
      double nx = 0, ny = 1, nz = 0, tu = 0, tv = 0;
      v[k] = FindOrAddVertex(app, c[k][0], c[k][1], c[k][2], nx, ny, nz, tu, tv, 0);
    }
    AddTriangle(app, v[0], v[1], v[2], 0, 1, 0, 0);
  }
}

struct FileWindow : ::testing::Test {
  FileWindow() { NewPicture(e.app); }
  frmDatei& Open() {
    e.registry->Open("Datei");
    return e.Get<frmDatei>("Datei");
  }
  // Leaves the picture on disk only: the current one is replaced before and after saving, so
  // anything built earlier is lost. A failed assertion ends just this helper, and the calling test
  // goes on.
  void SavedPicture(const char* name, int triangles) {
    NewPicture(e.app);
    AddTriangles(e.app, triangles);
    ASSERT_EQ(SavePicture(e.app, name), 0);
    NewPicture(e.app);
  }
  fs::path Pictures() const { return PictureFolder(e.app); }
  EditorWindows e;
};

TEST_F(FileWindow, ButtonsAndTheLastPicture) {
  SavedPicture("Haus", 1);
  e.app.view.lastPictureName = "Haus";
  frmDatei& w = Open();
  const char* captions[] = {"Neues 3d-Bild",     "'Haus' laden",          "3d-Bild laden",
                            "3d-Bild speichern", "als .X-Mesh speichern", "als .obj-Mesh speichern",
                            "Weg damit"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(w.Button(k)->text(), QString::fromUtf8(captions[k]));
  w.Press("cmdDatei", 1);
  EXPECT_EQ(e.app.statusText, "Haus geladen");
  EXPECT_EQ(e.app.picture.triangleCount(), 1);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Bild");

  // The name alone is not enough for an offer: with the file gone, the button must stay without
  // text.
  fs::remove(Pictures() / "Haus.Vx3");
  e.app.view.lastPictureName = "Haus";
  Open();
  EXPECT_EQ(w.Button(1)->text(), "") << "a missing file offers nothing";
}

TEST_F(FileWindow, ALastNameFromTheSettingsNeverReachesOutsideThePictureFolder) {
  // A file of zero bytes only: the content test would delete it if it were asked.
  const fs::path outside = ResourceFolder(e.app) / "fremd.Vx3";
  {
    std::FILE* f = std::fopen(outside.c_str(), "wb");
    std::fputc(0, f);
    std::fclose(f);
  }
  // The file does exist at this path, so the empty caption can only come from refusing the name,
  // not from a missing file.
  e.app.view.lastPictureName = "../Reserven/fremd";
  frmDatei& w = Open();
  EXPECT_EQ(w.Button(1)->text(), "");
  w.Press("cmdDatei", 1);
  EXPECT_EQ(e.app.statusText, "Nix passiert");
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(FileWindow, NewPictureKeepsTheOldOneAsLetztesBildEvenWhenSaved) {
  AddTriangles(e.app, 2);
  // Even with nothing unsaved, the two triangles must be written before the picture is emptied.
  e.app.unsavedChanges = kClear;
  frmDatei& w = Open();
  w.Press("cmdDatei", 0);
  EXPECT_TRUE(fs::exists(Pictures() / "_letztesBild.Vx3"));
  EXPECT_EQ(e.app.statusText, "'_letztesBild' vorsorglich gespeichert...");
  EXPECT_EQ(e.app.picture.vertexCount(), 0);
  EXPECT_FALSE(w.IsLoaded());
}

TEST_F(FileWindow, LoadingFromTheListWritesAltesBildOnlyWithTwoVerticesAndChanges) {
  SavedPicture("Aaa", 1);
  for (int vertices : {1, 3}) {
    SCOPED_TRACE(vertices);
    // Removed each time, so the file can only come from the current turn; a missing one is no
    // error here.
    fs::remove(Pictures() / "_altesBild.Vx3");
    NewPicture(e.app);
    for (int i = 0; i < vertices; ++i) {
      // Different x values keep the vertices from being merged, so the count is really 1 or 3.
      double x = i, y = 0, z = 0, nx = 0, ny = 1, nz = 0, tu = 0, tv = 0;
      FindOrAddVertex(e.app, x, y, z, nx, ny, nz, tu, tv, 0);
    }
    e.app.unsavedChanges = kSet;
    frmDatei& w = Open();
    w.Press("cmdDatei", 2);
    EXPECT_TRUE(w.IsWide());
    EXPECT_EQ(w.Label1()->text(), "Lade:");
    EXPECT_EQ(e.app.activeWindow, "Datei");
    // List entries have focus indices from 10 on, after those of the buttons.
    EXPECT_EQ(w.FocusIndex(), 10);
    w.ChooseEntry();
    EXPECT_EQ(e.app.statusText, "Bild Aaa geladen");
    EXPECT_EQ(fs::exists(Pictures() / "_altesBild.Vx3"), vertices > 1);
  }
}

// A file with more triangles than a picture holds is refused, and the message says why.
TEST_F(FileWindow, APictureTooLargeForTheProgramIsRefusedWithItsReason) {
  AddTriangles(e.app, 1);
  Picture big = e.app.picture;
  // Element 0 is no triangle, so the size of limit plus two gives exactly one triangle too many.
  // The file is written directly, without going through the normal saving of a picture.
  big.triangles.resize(static_cast<std::size_t>(kMaxTriangles) + 2, big.triangles[1]);
  ASSERT_TRUE(WriteFileAtomically(Pictures() / "Gross.Vx3", SerializePicture(big)));
  NewPicture(e.app);
  frmDatei& w = Open();
  w.Press("cmdDatei", 2);
  w.ChooseEntry();
  EXPECT_EQ(e.app.statusText, "16 - Fehler beim Laden von Gross (mehr als 32766 Dreiecke)");
  EXPECT_EQ(e.app.picture.triangleCount(), 0);
}

TEST_F(FileWindow, ADoubleClickOnAnEntryOrReturnInTheListLoadsIt) {
  SavedPicture("Aaa", 1);
  SavedPicture("Bbb", 2);
  // The mouse reaches the list through its viewport, where a user's double click lands.
  const struct {
    const char* how;
    std::function<void(QListWidget&)> choose;
  } ways[] = {
      {"double click",
       [](QListWidget& l) {
         const QPoint at = l.visualItemRect(l.item(1)).center();
         // A real double click arrives as a plain click followed by the double click event, and
         // both are sent here. The first click alone must not load and close the window before the
         // second arrives.
         QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, at);
         QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, at);
       }},
      {"Return",
       [](QListWidget& l) {
         l.setCurrentRow(1);
         QTest::keyClick(&l, Qt::Key_Return);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    NewPicture(e.app);
    frmDatei& w = Open();
    w.show();
    w.Press("cmdDatei", 2);
    ASSERT_TRUE(w.IsWide());
    way.choose(*w.List1());
    EXPECT_EQ(e.app.statusText, "Bild Bbb geladen");
    // Two triangles identify "Bbb", since "Aaa" has only one.
    EXPECT_EQ(e.app.picture.triangleCount(), 2);
    EXPECT_FALSE(w.IsLoaded());
  }
}

TEST_F(FileWindow, OpensBelowTheStatusLineWhereItsMessagesAppear) {
  frmDatei& w = Open();
  const ScreenRect r = e.app.view.statusRect;
  QWidget* view = e.main->ViewWidget();
  // The status rectangle is given in view coordinates and the window's frame in screen
  // coordinates, so it is mapped before the two are compared.
  const QRect status(view->mapToGlobal(QPoint(r.left, r.top)),
                     view->mapToGlobal(QPoint(r.right, r.bottom)));
  EXPECT_FALSE(w.frameGeometry().intersects(status));
  w.Press("cmdDatei", 2);
  EXPECT_EQ(e.app.statusText, "Es gibt noch keine Bilder");
  EXPECT_FALSE(w.frameGeometry().intersects(status)) << "also after the message";
}

TEST_F(FileWindow, LoadButtonTwiceCollapsesTheList) {
  SavedPicture("Aaa", 1);
  frmDatei& w = Open();
  w.Press("cmdDatei", 2);
  EXPECT_TRUE(w.IsWide());
  w.Press("cmdDatei", 2);
  EXPECT_FALSE(w.IsWide());
  fs::remove(Pictures() / "Aaa.Vx3");
  frmDatei& again = Open();
  // Closing first makes the next opening start anew, with the folder now empty.
  again.Close();
  Open().Press("cmdDatei", 2);
  EXPECT_EQ(e.app.statusText, "Es gibt noch keine Bilder");
}

TEST_F(FileWindow, SavingOntoAnExistingPictureNeedsButtonEight) {
  SavedPicture("Aaa", 1);
  const auto before = fs::last_write_time(Pictures() / "Aaa.Vx3");
  AddTriangles(e.app, 3);
  frmDatei& w = Open();
  w.Press("cmdDatei", 3);
  EXPECT_EQ(w.Label1()->text(), "Speichere:");
  w.Text1()->setText("Aaa");
  w.ConfirmName();
  EXPECT_EQ(e.app.statusText, "Button 8 halten um die existierende Datei zu überschreiben");
  // An unchanged write time shows that the refusal came before anything touched the file.
  EXPECT_EQ(fs::last_write_time(Pictures() / "Aaa.Vx3"), before);
  // From the list, the message names both buttons.
  w.Press("cmdDatei", 3);
  // The second press leads from typing a name to the list of existing pictures.
  w.Press("cmdDatei", 3);
  w.FocusEntry(0);
  w.ChooseEntry();
  EXPECT_EQ(e.app.statusText,
            "Die Datei existiert schon. Halte Button 8 gedrückt und drücke Button 2  um sie zu "
            "überschreiben");
  e.Hold(8);
  w.ChooseEntry();
  EXPECT_EQ(e.app.statusText, "Bild 'Aaa' gespeichert");
}

TEST_F(FileWindow, ANameThatBreaksTheRuleIsRefusedAndTheBoxShowsTheFileName) {
  AddTriangles(e.app, 1);
  e.app.picture.fileName = "Alt";
  frmDatei& w = Open();
  w.Press("cmdDatei", 3);
  for (const char* bad : {"mit Blank", "Würfel"}) {
    // Counted relative to the last round, as each bad name must beep once: one has a blank, the
    // other an umlaut.
    const int beeps = e.reporter.beeps;
    w.Text1()->setText(QString::fromUtf8(bad));
    w.ConfirmName();
    EXPECT_EQ(e.reporter.beeps, beeps + 1) << bad;
    EXPECT_EQ(w.Text1()->text(), "Alt");
  }
  w.Text1()->setText("Neu");
  w.ConfirmName();
  EXPECT_EQ(e.app.statusText, "Datei 'Neu' gespeichert");
  EXPECT_TRUE(fs::exists(Pictures() / "Neu.Vx3"));
}

TEST_F(FileWindow, XExportGoesToTheNameWhenTheFileNameIsTaken) {
  AddTriangles(e.app, 1);
  const fs::path x = XMeshFolder(e.app);
  // The file name comes first, unless it is taken or "(keine)". Then the picture's name is tried,
  // and if that breaks the rule, "Unbenannt" is used. So "Turm" steps in for a taken "Haus", while
  // "Ab" is passed over.
  struct Row {
    const char* name;
    const char* fileName;
    bool fileNameTaken;
    const char* target;
  } rows[] = {
      {"Turm", "Haus", false, "Haus.X"},
      {"Turm", "Haus", true, "Turm.X"},
      {"Ab", "Haus", true, "Unbenannt.X"},
      {"Ab", "(keine)", false, "Unbenannt.X"},
      // A name read from a picture file never leads out of the mesh folder.
      {"../Fremd", "Haus", true, "Unbenannt.X"},
      {"../Fremd", "(keine)", false, "Unbenannt.X"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.target);
    // Each row starts with an empty folder, otherwise a target from the row before would count as
    // taken.
    for (const auto& f : fs::directory_iterator(x)) fs::remove(f.path());
    if (r.fileNameTaken) {
      std::FILE* f = std::fopen((x / (std::string(r.fileName) + ".X")).c_str(), "wb");
      std::fputs("alt", f);
      std::fclose(f);
    }
    e.app.picture.name = r.name;
    e.app.picture.fileName = r.fileName;
    Open().Press("cmdDatei", 4);
    EXPECT_TRUE(fs::exists(x / r.target));
    EXPECT_EQ(e.app.statusText, (x / r.target).string() + " gespeichert");
    EXPECT_FALSE(fs::exists(x.parent_path() / "Fremd.X"));
  }
  // The last row left "Unbenannt.X" behind and no usable name, so the same target is met again and
  // now refused.
  Open().Press("cmdDatei", 4);
  EXPECT_EQ(e.app.statusText,
            "Die Datei existiert bereits. Entweder Button 8 halten um sie zu überschreiben oder "
            "das Bild umnennen");
}

TEST_F(FileWindow, ObjExportRefusesAnExistingFileWithoutButtonEight) {
  AddTriangles(e.app, 1);
  e.app.picture.name = e.app.picture.fileName = "Obj";
  Open().Press("cmdDatei", 5);
  EXPECT_TRUE(fs::exists(ObjMeshFolder(e.app) / "Obj.obj"));
  // The first export has created the file that this one runs into.
  Open().Press("cmdDatei", 5);
  EXPECT_EQ(e.app.statusText,
            "Die .obj-Datei existiert bereits. Entweder Button 8 halten um sie zu überschreiben "
            "oder das Bild umnennen");
}

TEST_F(FileWindow, CommandsWaitForCuttingToEnd) {
  AddTriangles(e.app, 1);
  e.app.cutBox.active = kSet;
  frmDatei& w = Open();
  w.Press("cmdDatei", 0);
  EXPECT_EQ(e.app.statusText, "Bitte erst das Ausschneiden bzw. Einsetzen beenden!");
  // The refused command must leave the triangle in place.
  EXPECT_EQ(e.app.picture.triangleCount(), 1);
  w.Press("cmdDatei", 6);
  EXPECT_FALSE(w.IsLoaded()) << "Weg damit always works";
}

TEST_F(FileWindow, PadWalksTheButtonsAndTheList) {
  // Two digits keep the sorted order the same as the numbers, so "A12" is the last entry.
  for (const char* n :
       {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "A11", "A12"})
    SavedPicture(n, 1);
  frmDatei& w = Open();
  w.Focus("cmdDatei", 0);
  // The buttons form a ring from 0 to 6, so up from the first lands on the last.
  e.Hat(0);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 6);
  e.Hat(18000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 0);
  w.Focus("cmdDatei", 2);
  w.Press("cmdDatei", 2);  // the list, first entry
  EXPECT_TRUE(w.IsWide());
  EXPECT_EQ(w.FocusIndex(), 10);
  // The twelve entries have the indices 10 to 21. Up and down move by one, right and left by ten;
  // a step past either end goes to the opposite end, so right from 21 gives 10 and left from 10
  // gives 21.
  e.Hat(0);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 21) << "from the first entry to the last";
  EXPECT_EQ(w.Text1()->text(), "A12");
  e.Hat(9000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 10) << "fewer than ten follow: the first";
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 20);
  e.Hat(27000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 10);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 21) << "from the first ten: the last";
  e.Hold(5);
  w.BewegeFokus();  // with button 5 left performs the command: "3d-Bild laden" collapses
  EXPECT_FALSE(w.IsWide());
}

}  // namespace
}  // namespace kel::test
