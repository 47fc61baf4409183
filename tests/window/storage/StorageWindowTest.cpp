/*
 * Drives the storage window through its buttons, sliders, lists and pad, and checks the slots, the
 * picture, the status text and the focus that result. The fixture frees the slots and builds a
 * strip of four triangles before the window is opened. Cutting takes two presses of button 0, one
 * to raise the box and one to fill the selected slot. A slot's content comes back as a placed
 * piece, which must be taken over or discarded before the window will close. Slots and triangles
 * count from 1 but list rows from 0, so slot 1 is row 0.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include "EditorWindows.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "files/Undo.h"
#include "frmAblage.h"
#include "model/ModelOps.h"
#include "storage/Storage.h"

namespace kel::test {
namespace {

// A strip of four triangles along x, at x = 0, 2, 4 and 6.
void Strip(AppState& app) {
  for (int t = 0; t < 4; ++t) {
    const double x = 2.0 * t;
    // Each triangle is one unit wide and the next starts two units on, so neighbours share no
    // corner and a cut between them splits nothing.
    double c[3][3] = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
    std::int32_t v[3];
    for (int k = 0; k < 3; ++k) {
      double nx = 0, ny = 0, nz = 1, tu = 0, tv = 0;
      v[k] = FindOrAddVertex(app, c[k][0], c[k][1], c[k][2], nx, ny, nz, tu, tv, 0);
    }
    AddTriangle(app, v[0], v[1], v[2], 0, 0, 1, 0);
  }
  // The counts and group members are derived from the triangles, so they are rebuilt once the last
  // one is in.
  Recount(app.picture);
  BuildAllGroupMembers(app.picture);
}

struct StorageWindow : ::testing::Test {
  StorageWindow() {
    NewPicture(e.app);
    for (Picture& s : e.app.storageSlots) s.name = kFreeSlotName;
    Strip(e.app);
  }
  frmAblage& Open() {
    e.registry->Open("Ablage");
    return e.Get<frmAblage>("Ablage");
  }
  // The pointer is kept in three places, one of them in single precision; setting them together
  // keeps them from disagreeing.
  void PointerAt(Vec3d p) {
    e.app.pointer.position = e.app.pointer.exactPosition = p;
    e.app.pointer.renderPosition = ToVec3f(p);
  }
  void SelectSlotRow(frmAblage& w, int s) { w.SlotClicked(s); }
  // Cuts the triangles around x = 0 and 2 (box from -1 to 3) into the selected slot.
  void CutFirstTwo(frmAblage& w) {
    PointerAt({1, 0.5, 0});
    w.Press("cmdAblage", 0);
    // The offsets are relative to the pointer and are set between the presses, for the second
    // press to use. With the pointer at x = 1 the box ends at 1 + 2 = 3, just taking in the second
    // triangle and leaving out the third, which starts at 4.
    e.app.cutBox.minOffset = {-1, -1, -1};
    e.app.cutBox.maxOffset = {2, 1, 1};
    w.Press("cmdAblage", 0);
  }
  EditorWindows e;
};

TEST_F(StorageWindow, ControlsCaptionsAndSlotRows) {
  frmAblage& w = Open();
  EXPECT_EQ(w.Button(0)->text(), "Ausschneiden");
  EXPECT_EQ(w.Button(2)->text(), "aktuelles Bild");
  EXPECT_EQ(w.CutMode()->objectName(), "HScroll1");
  EXPECT_EQ(w.CopyMode()->objectName(), "HScroll2");
  EXPECT_EQ(w.Slots()->objectName(), "ListView1");
  EXPECT_EQ(w.Slots()->topLevelItemCount(), 30);
  // Row 4 belongs to slot 5, hence the key A05.
  EXPECT_EQ(w.Slots()->topLevelItem(4)->data(0, Qt::UserRole).toString(), "A05");
  w.SetValue("HScroll1", 0, 2);
  EXPECT_EQ(w.Button(0)->text(), "Duplizieren");
  w.SetValue("HScroll2", 0, 5);
  EXPECT_EQ(w.Button(2)->text(), "<= Z");
  EXPECT_EQ(w.Query("HScroll2"), 5);
  // Focusing a button describes its action in the text box, here with the mode and the slot filled
  // in.
  w.Focus("cmdAblage", 2);
  EXPECT_EQ(w.Text1()->text(), "kopiert alles vor dem Zeiger auf Ablageplatz 1");
  EXPECT_EQ(w.Label1()->text(), "Ablage - Platz 1 ist unbenutzt");
  PointerAt({1.5, -2, 0.25});
  w.Invoke("ZeigerLabels");
  // Index 1 is the y coordinate, shown with four decimals.
  EXPECT_EQ(w.Koords(1)->text(), "-2.0000");
}

TEST_F(StorageWindow, CuttingIntoAnOccupiedSlotNeedsButtonEight) {
  frmAblage& w = Open();
  CutFirstTwo(w);
  EXPECT_EQ(e.app.statusText, "Ablageplatz 1 wurde belegt");
  const Picture& slot = e.app.storageSlots[1];
  EXPECT_EQ(slot.triangleCount(), 2);
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // name is left open.
  EXPECT_EQ(slot.name.rfind("Ausschnitt v. ", 0), 0u) << slot.name;
  // Cutting marks triangles as deleted and leaves them in the array, so their indexes stay valid.
  EXPECT_EQ(e.app.picture.triangles[1].deleted, kSet);
  EXPECT_EQ(e.app.picture.triangles[3].deleted, kClear);
  EXPECT_FALSE(IsSet(e.app.cutBox.active));
  EXPECT_EQ(w.Slots()->topLevelItem(0)->text(3), "2");
  // A slot row has focus number 10 plus its slot, so slot 1 is 11 and slot 30 is 40.
  EXPECT_EQ(w.FocusIndex(), 11);

  // Again into slot 1: refused and the box stays, until button 8 is held.
  e.app.storageSlots[1].name = "Mein Rad";
  PointerAt({5, 0.5, 0});
  w.Press("cmdAblage", 0);
  // The first press raised a new box; this second one is the refused attempt. As the box stays, a
  // single press with button 8 held is enough below.
  w.Press("cmdAblage", 0);
  EXPECT_EQ(w.Text1()->text(), QString::fromUtf8("Ablageplatz 1 enthält noch Daten"));
  EXPECT_TRUE(IsSet(e.app.cutBox.active));
  EXPECT_EQ(e.app.storageSlots[1].triangleCount(), 2);
  e.Hold(8);
  w.Press("cmdAblage", 0);
  e.Hold(8, false);
  EXPECT_EQ(e.app.storageSlots[1].triangleCount(), 1);
  EXPECT_EQ(e.app.storageSlots[1].name.rfind("Ausschnitt v. ", 0), 0u);  // overwritten: renamed
}

TEST_F(StorageWindow, DuplicatingInsertsTheCopyAsAPieceAfterATick) {
  frmAblage& w = Open();
  w.SetValue("HScroll1", 0, 2);
  CutFirstTwo(w);
  EXPECT_EQ(e.app.picture.triangles[1].deleted, kClear);  // duplicated, not cut
  // The press only starts the timer; the piece is put in when it fires, so the event loop has to
  // run for a while.
  ASSERT_TRUE(w.Timer1().isActive());
  QTest::qWait(250);
  EXPECT_TRUE(IsSet(e.app.piece.active));
  EXPECT_EQ(w.Button(4)->text(), QString::fromUtf8("Übernehmen"));
  EXPECT_FALSE(w.Slots()->isEnabled());
  // Taking over adds the piece where it lies, with its own vertices.
  PointerAt({20, 0, 0});
  const std::int32_t before = e.app.picture.triangleCount();
  w.Press("cmdAblage", 4);
  EXPECT_EQ(e.app.statusText, "Ausschnitt ins Bild übernommen");
  EXPECT_EQ(e.app.picture.triangleCount(), before + 2);
  EXPECT_FALSE(IsSet(e.app.piece.active));
  EXPECT_TRUE(w.Slots()->isEnabled());
  // One undo takes back the whole insertion, both triangles together.
  Undo(e.app);
  EXPECT_EQ(e.app.picture.triangleCount(), before);
}

TEST_F(StorageWindow, PieceButtonsWhilePlaced) {
  frmAblage& w = Open();
  CutFirstTwo(w);
  PointerAt({10, 10, 10});
  // Button 4 places the slot's content at the pointer, which is why the pointer is moved first.
  w.Press("cmdAblage", 4);
  ASSERT_TRUE(IsSet(e.app.piece.active));
  // Copying into the slot is refused while its content is placed in the picture.
  w.Press("cmdAblage", 2);
  EXPECT_EQ(e.app.statusText, "Der Inhalt des Ablageplatzes wird gerade verwendet");
  EXPECT_EQ(w.Text1()->text(), "Ausschnitt 1 ist noch im Bild eingesetzt");
  PointerAt({0, 0, 0});
  // Button 5 brings the pointer back to the placed piece at 10, 10, 10.
  w.Press("cmdAblage", 5);
  EXPECT_EQ(e.app.pointer.position, (Vec3d{10, 10, 10}));
  // A refused close leaves the window loaded and gives the reason in the status text.
  w.Close();
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_EQ(e.app.statusText, "Bitte erst Ausschneiden bzw. Einsetzen fertigstellen");
  w.Press("cmdAblage", 6);
  EXPECT_EQ(e.app.statusText, "Einsatz verworfen");
  EXPECT_FALSE(IsSet(e.app.piece.active));
  EXPECT_EQ(w.Button(4)->text(), "Einsetzen");
  // With no piece placed, the same button that discarded it now closes the window.
  w.Press("cmdAblage", 6);
  EXPECT_FALSE(w.IsLoaded());
}

TEST_F(StorageWindow, CopyingThePictureOrAHalfSpace) {
  frmAblage& w = Open();
  e.app.picture.name = "Leiste";
  w.Press("cmdAblage", 2);  // the whole picture, through its file
  EXPECT_EQ(e.app.storageSlots[1].triangleCount(), 4);
  EXPECT_EQ(e.app.storageSlots[1].name, "Leiste");  // the picture's own name stays
  EXPECT_EQ(w.FocusIndex(), 4);
  SelectSlotRow(w, 3);
  // The triangles spanning 0 to 1 and 2 to 3 count as left of the pointer, including the corner
  // exactly at 3; the other two start at 4 and 6.
  PointerAt({3, 0, 0});
  w.SetValue("HScroll2", 0, 1);  // everything left of the pointer
  w.Press("cmdAblage", 2);
  EXPECT_EQ(e.app.storageSlots[3].triangleCount(), 2);
  EXPECT_EQ(e.app.storageSlots[3].name.rfind("Abschnitt v. ", 0), 0u);
  // No triangle lies left of -5, so the copy ends with a message.
  PointerAt({-5, 0, 0});
  SelectSlotRow(w, 4);
  w.Press("cmdAblage", 2);
  EXPECT_EQ(e.app.statusText, "Es gab im gewünschten Abschnitt kein ungelöschtes bzw. vollständiges Dreieck");
}

TEST_F(StorageWindow, LoadingFilesAndAllOldSlots) {
  // Slot files as the program end leaves them: 2 and 5 good, 7 damaged; one ordinary picture.
  ASSERT_EQ(SavePicture(e.app, "Leiste"), 0);
  Picture two = e.app.picture;
  // Entry 0 is not a triangle, so a size of 3 keeps triangles 1 and 2. The differing count later
  // shows that slot 2 got its own file.
  two.triangles.resize(3);
  const auto folder = PictureFolder(e.app);
  ASSERT_TRUE(WriteFileAtomically(folder / "_alteAblage02.Vx3", SerializePicture(two)));
  ASSERT_TRUE(WriteFileAtomically(folder / "_alteAblage05.Vx3", SerializePicture(e.app.picture)));
  ASSERT_TRUE(WriteFileAtomically(folder / "_alteAblage07.Vx3", std::vector<std::uint8_t>{9, 9, 9}));

  frmAblage& w = Open();
  SelectSlotRow(w, 9);
  w.Press("cmdAblage", 3);
  ASSERT_TRUE(w.FileListShown());
  // The entry for loading all old slots comes first, then the slot files by number, then the
  // ordinary picture.
  const std::vector<std::string> expected = {kAllOldSlotsEntry, "_alteAblage02", "_alteAblage05",
                                             "_alteAblage07", "Leiste"};
  EXPECT_EQ(w.Entries(), expected);
  EXPECT_EQ(w.FocusIndex(), 1000);

  // A damaged file is refused with its step code and leaves the slot as it was.
  w.Files()->setCurrentRow(3);
  w.ChooseFile();
  EXPECT_EQ(e.app.statusText.rfind("Fehler beim Laden der Datei - ", 0), 0u) << e.app.statusText;
  EXPECT_FALSE(SlotInUse(e.app.storageSlots[9]));

  // Slot 5 already holds data: nothing is loaded without button 8.
  e.app.storageSlots[5] = e.app.picture;
  w.Files()->setCurrentRow(0);
  w.ChooseFile();
  EXPECT_EQ(w.Text1()->text(), QString::fromUtf8("Ablageplatz 5 enthält noch Daten"));
  // Slot 2 was free and its file is good, yet it stays empty: one occupied target stops the whole
  // load before it begins.
  EXPECT_EQ(e.app.storageSlots[2].triangleCount(), 0);
  e.Hold(8);
  w.ChooseFile();
  e.Hold(8, false);
  // Three files were tried, 2, 5 and 7; the damaged one counts as the error and does not stop the
  // others.
  EXPECT_EQ(e.app.statusText, "2 Ausschnitte wurden geladen, es gab bei insgesamt 3 Versuchen 1 Fehler");
  EXPECT_EQ(e.app.storageSlots[2].triangleCount(), 2);
  // The selection moves from slot 9 to the first slot loaded.
  EXPECT_EQ(e.app.selectedSlot, 2);
  EXPECT_FALSE(w.FileListShown());
  EXPECT_EQ(w.FocusIndex(), 4);
}

TEST_F(StorageWindow, TheNameBoxRenamesTheSelectedSlot) {
  frmAblage& w = Open();
  SelectSlotRow(w, 6);
  w.Focus("Text1");
  EXPECT_EQ(w.Text1()->text(), "frei");
  // Two characters are too few and 33 too many; either way the old name stays.
  for (const char* bad : {"ab", "123456789012345678901234567890123"}) {
    w.Text1()->setText(bad);
    QTest::keyClick(w.Text1(), Qt::Key_Return);
    EXPECT_EQ(e.app.storageSlots[6].name, "frei") << bad;
  }
  w.Text1()->setText("Räder");
  QTest::keyClick(w.Text1(), Qt::Key_Return);
  EXPECT_EQ(e.app.storageSlots[6].name, "Räder");
  EXPECT_EQ(w.Slots()->topLevelItem(5)->text(1), QString::fromUtf8("Räder"));
  EXPECT_EQ(w.FocusIndex(), 16);
}

TEST_F(StorageWindow, ThePadWalksButtonsRowsAndModes) {
  frmAblage& w = Open();
  // The hat goes back to -1, its centre, after each call, so one call is one push.
  auto pad = [&](int hat) {
    e.Hat(hat);
    w.BewegeFokus();
    e.Hat(-1);
  };
  w.Focus("cmdAblage", 0);
  // Up from button 0 wraps round to button 6, and down from there returns to 0.
  pad(0);
  EXPECT_EQ(w.FocusIndex(), 6);
  pad(18000);
  EXPECT_EQ(w.FocusIndex(), 0);
  pad(27000);  // previous cut mode
  EXPECT_EQ(w.CutMode()->value(), 0);
  pad(27000);  // wraps to the last
  EXPECT_EQ(w.CutMode()->value(), 2);
  w.Focus("cmdAblage", 4);
  // Left from button 4 enters the list at the selected slot, 1, rather than changing a mode.
  pad(27000);  // the slot list
  EXPECT_EQ(w.FocusIndex(), 11);
  // Walking the rows also selects the slot, so wrapping to row 30 changes both the focus and the
  // selection.
  pad(0);  // from row 1 to row 30
  EXPECT_EQ(w.FocusIndex(), 40);
  EXPECT_EQ(e.app.selectedSlot, 30);
  pad(9000);  // an empty slot: button 0
  EXPECT_EQ(w.FocusIndex(), 0);
}

}  // namespace
}  // namespace kel::test
