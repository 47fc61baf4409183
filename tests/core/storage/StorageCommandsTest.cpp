/*
 * Presses the storage panel's buttons as functions on an AppState and checks what the user would
 * read, in the returned StorageReply or in statusText, along with the state left behind. Several
 * buttons act differently on a second press or while a piece is active, so the order of calls
 * within a test matters. The fixture supplies a temporary program folder and marks every slot as
 * free.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "TempFolder.h"
#include "files/BinaryIo.h"
#include "storage/Storage.h"
#include "storage/StorageCommands.h"

namespace kel::test {
namespace {

class StorageCommands : public ModelFixture {
 protected:
  StorageCommands() {
    folder.MakeProgramFolders();
    app.programFolder = folder.path();
    for (Picture& s : app.storageSlots) s.name = kFreeSlotName;
  }
  // Writes three bytes that cannot be loaded as a picture. ASSERT_TRUE returns from the function
  // it stands in, so a failed write ends this helper but not the calling test.
  void Damaged(const char* name) {
    ASSERT_TRUE(WriteFileAtomically(PictureFolder(app) / name, std::vector<std::uint8_t>{1, 2, 3}));
  }
  TempFolder folder;
};

TEST_F(StorageCommands, LoadingAllOldSlotsReportsAttemptsAndFailures) {
  // Nothing found, and every attempt failed (the message has no blank before "Fehler").
  StorageReply r = LoadAllOldSlots(app, {"Haus"}, false);
  // "Haus" is not the name of an old slot, so no load is attempted.
  EXPECT_EQ(app.statusText, "Fehler: Es konnte Nichts geladen werden!");
  Damaged("_alteAblage03.Vx3");
  Damaged("_alteAblage12.Vx3");
  const std::vector<std::string> entries = StorageFileList(app);
  // The entry for all slots comes first, and the file names are listed without their extension.
  EXPECT_EQ(entries, (std::vector<std::string>{kAllOldSlotsEntry, "_alteAblage03", "_alteAblage12"}));
  r = LoadAllOldSlots(app, entries, false);
  EXPECT_EQ(app.statusText, "Es wurde versucht 2 Ausschnitte zu laden, dabei gab es 2Fehler");
  EXPECT_EQ(reporter.beeps, 2);
  EXPECT_FALSE(SlotInUse(app.storageSlots[3]));
}

TEST_F(StorageCommands, TheCutBoxStartsAroundThePointer) {
  app.pointer.position = {1, 2, 3};
  app.cutBox.followsPointer = kSet;
  // The first press only switches the box on; the second one below tries to copy what is inside.
  const StorageReply r = CutBoxButton(app, {.slot = 1});
  EXPECT_EQ(r.focus, StorageFocus::View);
  EXPECT_TRUE(IsSet(app.cutBox.active));
  EXPECT_EQ(app.cutBox.centre, (Vec3d{1, 2, 3}));
  EXPECT_EQ(app.cutBox.minOffset, (Vec3d{-1, -1, -1}));
  EXPECT_EQ(app.cutBox.maxOffset, (Vec3d{1, 1, 1}));
  // Logical buttons 7 and 3 are the physical buttons 7 and 3 in the default map.
  EXPECT_EQ(app.statusText.rfind("Klicke auf 'Loslassen' um die Box vom Zeiger abzukoppeln (=Buttons ", 0), 0u)
      << app.statusText;
  // Nothing inside: the box goes off, the slot stays.
  CutBoxButton(app, {.slot = 1});
  EXPECT_EQ(app.statusText, "Es gab keine vollständigen, ungelöschten Dreiecke in diesem Ausschnitt");
  EXPECT_FALSE(IsSet(app.cutBox.active));
}

TEST_F(StorageCommands, ASlotWithOnlyGroupsMergesThemWithButtonEight) {
  Picture& s = app.storageSlots[4];
  s.groups.resize(2);
  s.groups[1].name = "Glas";
  s.groups[1].material.power = 3;
  StorageReply r = InsertButton(app, {.slot = 4});
  EXPECT_EQ(r.text1, "Der gewählte Ablageplatz enthält nur Gruppen!");
  // Without overwrite the button only informs; the groups are merged by the second call, which
  // sets it.
  EXPECT_EQ(app.picture.groupCount(), 0);
  r = InsertButton(app, {.slot = 4, .overwrite = true});
  EXPECT_EQ(app.picture.groupCount(), 1);
  EXPECT_EQ(app.picture.groups[1].name, "Glas");
  EXPECT_EQ(app.statusText, "Die Gruppen von Ablageplatz 4 wurden ins Bild übernommen");
  r = InsertButton(app, {.slot = 5});
  EXPECT_EQ(r.text1, "Der gewählte Ablageplatz enthält keine Daten");
}

TEST_F(StorageCommands, FollowingAndTheCentreOfAPiece) {
  // Each press toggles followsPointer, and this works even before a piece is active.
  StorageReply r = FollowButton(app);
  EXPECT_EQ(r.text1, "Objekte festgehalten");
  EXPECT_TRUE(IsSet(app.piece.followsPointer));
  app.piece.active = kSet;
  app.piece.centre = {4, 5, 6};
  r = CentreButton(app);
  // While the piece follows the pointer, the pointer cannot be sent to the piece's centre; it has
  // to be released first.
  EXPECT_EQ(r.text1, "Der Zeiger ist leider gefesselt");
  r = FollowButton(app);
  EXPECT_EQ(r.text1, "Objekte losgelassen");
  EXPECT_TRUE(IsSet(app.piece.moved));
  r = CentreButton(app);
  EXPECT_EQ(app.pointer.position, (Vec3d{4, 5, 6}));
  EXPECT_EQ(app.statusText, "Zeiger zur Mitte des Einsatzes");
  EXPECT_EQ(StorageHelp(app, 4, 0, 1), "Wird den eingesetzten Ausschnitt ins Bild übernehmen");
  EXPECT_EQ(StorageHelp(app, 6, 0, 1), "Verwirft den eingesetzten Ausschnitt");
}

TEST_F(StorageCommands, TheGuardsComeBeforeEveryButtonButTheLast) {
  EXPECT_FALSE(StorageRefused(app));
  app.cursor.active = kSet;
  EXPECT_TRUE(StorageRefused(app));
  EXPECT_EQ(app.statusText.rfind("Bitte erst den Auswahl-Cursor abstellen (Button ", 0), 0u);
  app.cursor.verticesHeld = kSet;
  EXPECT_TRUE(StorageRefused(app));
  // Both conditions hold now, and the held vertices take precedence over the cursor in the
  // message.
  EXPECT_EQ(app.statusText, "Bitte erst die Vertizen loslassen!");
}

}  // namespace
}  // namespace kel::test
