/*
 * Carries out the buttons of the storage window and supplies its texts. Data goes two ways:
 * CutBoxButton and CopyButton fill a slot from the picture, InsertButton brings a slot back as a
 * piece and, on a second press, into the picture. The functions work on the cut box, the piece and
 * the slots in the AppState and answer with a StorageReply that tells the window what to show,
 * refresh, focus or close. Cut box and piece exclude each other, which the checks at the start of
 * CutBoxButton and InsertButton keep up.
 */
#include "storage/StorageCommands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "files/PictureFile.h"
#include "files/Undo.h"
#include "storage/Storage.h"

namespace kel {

namespace {

std::string Num(std::int32_t n) { return std::to_string(n); }

// The number the user sees for a logical button: its physical index + 1.
std::string Button(const AppState& app, int logical) {
  return std::to_string(app.shell.buttonMap[static_cast<std::size_t>(logical)] + 1);
}

void Beep(AppState& app) { app.reporter->Beep(); }

// Narrower than SlotInUse: a slot that holds nothing but loose vertices does not count here.
bool HasGroupsOrTriangles(const Picture& s) { return s.groupCount() > 0 || s.triangleCount() > 0; }

// To be called after the slot was filled. CopyToSlot keeps the old name, so a name given by the
// user survives unless the slot was overwritten on purpose.
void NameFilledSlot(Picture& slot, bool overwritten, const char* prefix) {
  if (SlotTakesAutomaticName(slot, overwritten)) slot.name = SlotNameNow(prefix);
}

// The reply asks for no refresh and no focus change, so the user can simply press again with the
// overwrite button held.
StorageReply InUseRefusal(AppState& app, std::int32_t slot) {
  StorageReply r;
  r.text1 = "Der Ablageplatz " + Num(slot) + " enthält bereits Daten";
  Beep(app);
  SetStatus(app, "Halte Button " + Button(app, 8) + " gedrückt um dennoch diesen Ablageplatz zu verwenden");
  return r;
}

}  // namespace

// Returns true when the storage may not be used now, after telling the user why. Held vertices are
// reported first, so with both conditions present the cursor message comes only once they are
// released.
bool StorageRefused(AppState& app) {
  if (IsSet(app.cursor.verticesHeld)) {
    SetStatus(app, "Bitte erst die Vertizen loslassen!");
    Beep(app);
    return true;
  }
  if (IsSet(app.cursor.active)) {
    SetStatus(app, "Bitte erst den Auswahl-Cursor abstellen (Button " + Button(app, 1) + ")");
    Beep(app);
    return true;
  }
  return false;
}

// Works in two presses: the first puts up the box around the pointer, the second copies its
// contents into the slot and takes the box down.
StorageReply CutBoxButton(AppState& app, const StorageInputs& in) {
  StorageReply r;
  CutBox& box = app.cutBox;
  if (IsSet(app.piece.active)) {
    SetStatus(app, "Bitte erst den eingesetzten Ausschnitt übernehmen oder verwerfen");
    box.active = kClear;
    Beep(app);
    return r;
  }
  if (IsSet(box.active)) {
    Picture* slot = SlotAt(app, in.slot);
    // Has to be read before the copy, since a freshly filled slot is always in use.
    const bool inUse = slot && SlotInUse(*slot);
    if (inUse && !in.overwrite) {
      r.text1 = "Ablageplatz " + Num(in.slot) + " enthält noch Daten";
      Beep(app);
      SetStatus(app, "Halte Button " + Button(app, 8) + " gedrückt um dennoch den belegten Platz zu verwenden");
      // The box stays active on this way out, so its adjusted size is not lost and the press can
      // be repeated.
      return r;
    }
    // Mode 1 alone removes the originals. Modes 0 and 2 both copy, and 2 also has the caller start
    // its timer.
    const CopyRegion region{.halfSpace = false, .copyMode = 0, .cut = in.cutMode == 1};
    if (slot && IsSet(CopyToSlot(app, in.slot, region))) {
      SetStatus(app, "Ablageplatz " + Num(in.slot) + " wurde belegt");
      NameFilledSlot(*slot, inUse && in.overwrite, "Ausschnitt v. ");
      r.refresh = true;
      if (in.cutMode == 2)
        r.startTimer = true;
      else
        r.focus = StorageFocus::SlotList;
    } else {
      SetStatus(app, "Es gab keine vollständigen, ungelöschten Dreiecke in diesem Ausschnitt");
    }
    // The box goes away whether or not something was copied, together with any face still held.
    box.active = kClear;
    box.faceHeld = kClear;
    box.heldFace = -1;
    return r;
  }
  const Vec3d& p = app.pointer.position;
  box.centre = p;
  // The offsets are relative to the centre, so a new box is a cube with edges of 2: with the
  // pointer at x = 5 it reaches from 4 to 6.
  box.minOffset = {-1, -1, -1};
  box.maxOffset = {1, 1, 1};
  box.faceHeld = kClear;
  box.heldFace = -1;
  box.active = kSet;
  app.commands.lastBoxPointer = p;
  r.focus = StorageFocus::View;
  if (IsSet(box.followsPointer))
    SetStatus(app, "Klicke auf 'Loslassen' um die Box vom Zeiger abzukoppeln (=Buttons " +
                       Button(app, 7) + "+" + Button(app, 3) + ")");
  else
    SetStatus(app, "Zum Anpassen der Box halte Button " + Button(app, 7) +
                       " und gehe Richtung Begrenzung");
  return r;
}

StorageReply FollowButton(AppState& app) {
  StorageReply r;
  // The cut box's flag decides and the piece receives the same value, so one press brings the two
  // back in step even if they differed.
  const Flag now = IsSet(app.cutBox.followsPointer) ? kClear : kSet;
  app.cutBox.followsPointer = now;
  app.piece.followsPointer = now;
  if (IsSet(now)) {
    // The box now moves as a whole, so a single face can no longer be held.
    app.cutBox.faceHeld = kClear;
    r.text1 = "Objekte festgehalten";
    SetStatus(app, "Objekt wird festgehalten");
  } else {
    app.piece.moved = kSet;
    r.text1 = "Objekte losgelassen";
    SetStatus(app, "Zeiger bewegt sich frei");
  }
  r.refresh = true;
  return r;
}

StorageReply SlotBusyMessage(AppState& app) {
  StorageReply r;
  SetStatus(app, "Der Inhalt des Ablageplatzes wird gerade verwendet");
  Beep(app);
  r.text1 = "Ausschnitt " + Num(app.piece.slot) + " ist noch im Bild eingesetzt";
  return r;
}

// Copy modes 1 to 6 take one side of the pointer, any other mode the whole picture. The checks run
// before the slot is touched, so a refusal leaves its contents alone.
StorageReply CopyButton(AppState& app, const StorageInputs& in) {
  StorageReply r;
  if (app.picture.triangleCount() == 0) {
    r.text1 = "also nicht zu tun";
    Beep(app);
    SetStatus(app, "Das Bild ist doch leer...");
    return r;
  }
  // An inserted piece blocks copying into every slot, not only into the one it came from.
  if (IsSet(app.piece.active)) return SlotBusyMessage(app);
  Picture* slot = SlotAt(app, in.slot);
  if (slot == nullptr) return r;
  // Remembered from before the copy, because the naming below has to know whether older contents
  // were replaced.
  const bool inUse = SlotInUse(*slot);
  if (inUse && !in.overwrite) return InUseRefusal(app, in.slot);
  const char* prefix;
  if (in.copyMode >= 1 && in.copyMode <= 6) {
    // The cut member keeps its default of false, so the picture loses nothing.
    if (!IsSet(CopyToSlot(app, in.slot, {.halfSpace = true, .copyMode = in.copyMode}))) {
      SetStatus(app, "Es gab im gewünschten Abschnitt kein ungelöschtes bzw. vollständiges Dreieck");
      return r;
    }
    prefix = "Abschnitt v. ";
  } else {
    // The whole picture goes through its file, as saving and loading it would.
    std::int32_t code = SavePicture(app, "_aktuellesBild");
    // Loading runs only after a successful save; otherwise an older file of that name could end up
    // in the slot. The code shown is that of the step that failed.
    if (code == 0) code = LoadPicture(app, "_aktuellesBild", in.slot);
    if (code != 0) {
      SetStatus(app, "Fehler beim Kopieren des Bildes - " + Num(code));
      Beep(app);
      return r;
    }
    prefix = "Bild v. ";
  }
  NameFilledSlot(*slot, inUse && in.overwrite, prefix);
  r.refresh = true;
  r.focus = StorageFocus::Button4;
  return r;
}

// The same button places a piece and takes it over: with a piece active it goes into the picture,
// otherwise the slot is inserted. A slot with groups but no triangles has nothing to place, so its
// groups are merged directly.
StorageReply InsertButton(AppState& app, const StorageInputs& in) {
  StorageReply r;
  PastePiece& piece = app.piece;
  if (IsSet(app.cutBox.active)) {
    r.text1 = "Der Ablageplatz soll doch gerade belegt werden?!?";
    Beep(app);
    SetStatus(app, "Bevor etwas eingesetzt werden kann sollte das Ausschneiden beendet werden");
    return r;
  }
  if (IsSet(piece.active)) {
    // TakeOverPiece relies on its caller for the undo snapshot, which has to show the picture
    // without the piece.
    TakeUndoSnapshot(app);
    TakeOverPiece(app);
    piece.active = kClear;
    // The piece belongs to no slot any more.
    piece.slot = -1;
    app.hooks.RefreshWindow("frmVertizen");
    app.hooks.RefreshWindow("frmDreiecke");
    // The take-over can add groups to the picture, so the group window is closed rather than left
    // with its old state.
    app.hooks.CloseWindow("frmGruppen");
    r.refresh = true;
    return r;
  }
  const Picture* slot = SlotAt(app, in.slot);
  // Deleted triangles count here too, so a slot can pass this test and still turn out empty in
  // PreparePiece, which then answers -1.
  if (slot && slot->triangleCount() > 0) {
    // PreparePiece and MergeSlotGroups read the slot from app.selectedSlot, so it has to be set
    // before they are called.
    app.selectedSlot = in.slot;
    PreparePiece(app);
    if (piece.slot == -1) {
      r.text1 = "Da ist Nichts zum Einsetzen. Womöglich sind alle Dreiecke gelöscht";
      Beep(app);
      SetStatus(app, "Das Bild auf der Ablage enthält nur 'Gelöscht' markierte Dreiecke :(");
    } else if (piece.slot == -2) {
      r.text1 = "Platzmangel: Es würde die Grenze von 32767 Dreiecken überschritten";
      Beep(app);
      SetStatus(app, "Bild und Ausschnitt haben zusammen mehr als 32767 Dreiecke!");
    } else {
      SetStatus(app, "Halte Button " + Button(app, 7) + " und drücke Button " + Button(app, 3) +
                         " um festzuhalten bzw. loszulassen");
      // Switched on only once PreparePiece has delivered; after -1 or -2 the piece stays inactive.
      piece.active = kSet;
      r.focus = StorageFocus::View;
    }
    r.refresh = true;
    return r;
  }
  if (slot && slot->groupCount() > 0) {
    // Merging changes the picture at once, without a piece to look at first, so it asks for the
    // overwrite button.
    if (in.overwrite) {
      TakeUndoSnapshot(app);
      app.selectedSlot = in.slot;
      // The returned table is not needed: without triangles there is nothing to renumber.
      MergeSlotGroups(app);
      app.unsavedChanges = kSet;
      app.picture.sceneDirty = kSet;
    } else {
      r.text1 = "Der gewählte Ablageplatz enthält nur Gruppen!";
      Beep(app);
      SetStatus(app, "Halte Button " + Button(app, 8) + " gedrückt um die Gruppen von Ablageplatz " +
                         Num(in.slot) + " ins Bild zu übernehmen");
    }
    return r;
  }
  r.text1 = "Der gewählte Ablageplatz enthält keine Daten";
  Beep(app);
  return r;
}

StorageReply CentreButton(AppState& app) {
  StorageReply r;
  PastePiece& piece = app.piece;
  // While the piece hangs on the pointer, moving the pointer would drag the piece along, so it has
  // to be let go first.
  if (IsSet(piece.active) && IsSet(piece.followsPointer)) {
    SetStatus(app, "Bitte erst den eingesetzten Ausschnitt loslassen (Buttons " + Button(app, 7) +
                       "+" + Button(app, 3) + ")!");
    r.text1 = "Der Zeiger ist leider gefesselt";
    Beep(app);
  } else if (IsSet(piece.active)) {
    // The pointer's position is kept in three forms; they are set together so that they do not
    // disagree.
    app.pointer.position = piece.centre;
    app.pointer.exactPosition = piece.centre;
    app.pointer.renderPosition = ToVec3f(piece.centre);
    piece.moved = kSet;
    SetStatus(app, "Zeiger zur Mitte des Einsatzes");
    r.focus = StorageFocus::View;
  } else {
    r.text1 = "Da ist kein Ausschnitt eingesetzt";
    SetStatus(app, "Es kann nur die Mitte eines eingesetzten Ausschnittes gezeigt werden");
  }
  return r;
}

// Undoes one stage per press: first a held face, then the box, then the piece, and only with none
// of these left does the window close. With a face held that makes three presses to close it:
// face, box, window.
StorageReply CancelButton(AppState& app) {
  StorageReply r;
  CutBox& box = app.cutBox;
  if (IsSet(box.active)) {
    if (IsSet(box.faceHeld)) {
      SetStatus(app, "Begrenzung freigegeben");
      box.faceHeld = kClear;
      box.heldFace = -1;
    } else {
      SetStatus(app, "Ausschneiden abgebrochen");
      box.active = kClear;
    }
  } else if (IsSet(app.piece.active)) {
    SetStatus(app, "Einsatz verworfen");
    app.piece.active = kClear;
    // Discarding the piece touches neither the picture nor the slot, so it can be inserted again.
    app.piece.slot = -1;
    r.refresh = true;
  } else {
    r.close = true;
  }
  return r;
}

StorageReply LoadSlotFile(AppState& app, const StorageInputs& in, const std::string& entry) {
  StorageReply r;
  Picture* slot = SlotAt(app, in.slot);
  if (slot == nullptr) return r;
  if (SlotInUse(*slot) && !in.overwrite) return InUseRefusal(app, in.slot);
  // Any code but 0 is a failure and ends the command without a refresh or a new focus.
  if (const std::int32_t code = LoadPicture(app, entry, in.slot)) {
    SetStatus(app, "Fehler beim Laden der Datei - " + Num(code));
    return r;
  }
  r.refresh = true;
  r.focus = StorageFocus::Button4;
  return r;
}

// Works in three passes: find the slot files in the list, check that no filled slot would be lost,
// then load. A file that fails to load does not stop the rest.
StorageReply LoadAllOldSlots(AppState& app, const std::vector<std::string>& entries, bool overwrite) {
  StorageReply r;
  // The slot file of each slot, when the list has one; every entry is looked at, so that slot
  // files behind many other pictures are found too.
  std::vector<std::string> found(static_cast<std::size_t>(kStorageSlots) + 1);
  for (int m = 1; m <= kStorageSlots; ++m) {
    char name[16];
    // Two digits with a leading zero, so slot 3 looks for "_alteAblage03"; with the final zero
    // byte that is 14 characters, which fits the buffer.
    std::snprintf(name, sizeof name, "_alteAblage%02d", m);
    if (std::find(entries.begin(), entries.end(), name) != entries.end()) found[m] = name;
  }
  // All slots are checked before the first is loaded, so a refusal leaves every one of them
  // unchanged. A filled slot without a file of its own does not matter, as nothing would replace
  // it.
  if (!overwrite) {
    for (int m = 1; m <= kStorageSlots; ++m) {
      if (found[m].empty() || !HasGroupsOrTriangles(app.storageSlots[static_cast<std::size_t>(m)]))
        continue;
      r.text1 = "Ablageplatz " + Num(m) + " enthält noch Daten";
      Beep(app);
      SetStatus(app, "Halte Button " + Button(app, 8) + " gedrückt um dennoch alle Ablageplätze zu belegen");
      return r;
    }
  }
  int attempts = 0, failures = 0, successes = 0, first = 0;
  for (int m = 1; m <= kStorageSlots; ++m) {
    if (found[m].empty()) continue;
    ++attempts;
    if (LoadPicture(app, found[m], m) != 0) {
      ++failures;
    } else {
      ++successes;
      // Remembers the lowest slot that loaded, which becomes the selected one.
      if (first == 0) first = m;
    }
  }
  if (successes == 0) {
    // Tells files that all failed from a list that held no slot file at all.
    if (attempts > 0)
      SetStatus(app, "Es wurde versucht " + Num(attempts) + " Ausschnitte zu laden, dabei gab es " +
                         Num(failures) + "Fehler");
    else
      SetStatus(app, "Fehler: Es konnte Nichts geladen werden!");
    Beep(app);
  } else {
    std::string s = Num(successes) + " Ausschnitte wurden geladen";
    if (failures > 0) {
      s += ", es gab bei insgesamt " + Num(attempts) + " Versuchen " + Num(failures) + " Fehler";
      Beep(app);
    }
    SetStatus(app, s);
    app.selectedSlot = first;
  }
  r.refresh = true;
  r.focus = StorageFocus::Button4;
  return r;
}

// Lists the pictures by name without extension, sorted without regard to the case of letters, with
// the entry for loading all slots placed just ahead of the first slot file.
std::vector<std::string> StorageFileList(const AppState& app) {
  std::vector<std::string> files;
  std::error_code ec;
  // With the error code a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(PictureFolder(app), ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string file = e.path().filename().string();
    // The extension has to match in upper and lower case, and a name must be left in front of it.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".Vx3") == 0)
      files.push_back(file.substr(0, file.size() - 4));
  }
  auto lower = [](std::string s) {
    // The cast is needed because tolower is undefined for negative values, which umlaut bytes have
    // where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::sort(files.begin(), files.end(),
            [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  const auto slotFile = std::find_if(files.begin(), files.end(), [](const std::string& f) {
    // The prefix has 11 characters; the length test demands at least one more after it.
    return f.size() > 11 && f.rfind("_alteAblage", 0) == 0;
  });
  if (slotFile != files.end()) files.insert(slotFile, kAllOldSlotsEntry);
  return files;
}

std::string CutModeCaption(int cutMode) {
  // Every value besides 0 and 2 is captioned as cutting.
  return cutMode == 0 ? "Kopieren" : cutMode == 2 ? "Duplizieren" : "Ausschneiden";
}

std::string CopyModeCaption(int copyMode) {
  constexpr const char* k[7] = {"aktuelles Bild", "<= X", ">= X", "<= Y", ">= Y", "<= Z", ">= Z"};
  // Numbers outside 0..6 fall back to the whole picture, matching what CopyButton does with them.
  return k[copyMode >= 0 && copyMode <= 6 ? copyMode : 0];
}

// The texts for buttons 1, 4 and 6 depend on the state of the box or the piece, so they have to be
// fetched again when that changes.
std::string StorageHelp(const AppState& app, int button, int copyMode, std::int32_t slot) {
  const bool box = IsSet(app.cutBox.active), piece = IsSet(app.piece.active);
  switch (button) {
    case 0: return "Anfang und Ende für einen Ausschnitt festlegen";
    case 1:
      if (!IsSet(app.cutBox.followsPointer)) return "Der Zeiger wird sich frei bewegen";
      return box ? "Die farbige Box wird sich mit dem Zeiger mitbewegen" : "Objekte am Zeiger festhalten";
    case 2: {
      constexpr const char* k[7] = {
          "kopiert das derzeitige Bild auf Ablageplatz ",   "kopiert alles links vom Zeiger auf Ablageplatz ",
          "kopiert alles rechts vom Zeiger auf Ablageplatz ", "kopiert alles unter dem Zeiger auf Ablageplatz ",
          "kopiert alles über dem Zeiger auf Ablageplatz ",  "kopiert alles vor dem Zeiger auf Ablageplatz ",
          "kopiert alles hinter dem Zeiger auf Ablageplatz "};
      return k[copyMode >= 0 && copyMode <= 6 ? copyMode : 0] + Num(slot);
    }
    case 3: return "Lädt ein gespeichertes Bild auf Ablageplatz " + Num(slot);
    case 4:
      return piece ? "Wird den eingesetzten Ausschnitt ins Bild übernehmen"
                   : "Setzt den Ausschnitt von Ablageplatz " + Num(slot) + " ins Bild ein";
    case 5: return "Positioniert den Zeiger in der Mitte eines Ausschnittes";
    case 6:
      // Follows the order in CancelButton: held face, box, piece, window.
      if (box)
        return IsSet(app.cutBox.faceHeld) ? "Löst den Zeiger von der Begrenzung der Box"
                                          : "Beendet das Ausschneiden";
      return piece ? "Verwirft den eingesetzten Ausschnitt" : "Schliesst dieses Fenster";
    default: return {};
  }
}

std::string SlotStateText(const AppState& app, std::int32_t slot) {
  // SlotAt wants a changeable AppState, so the range is tested here; a number outside it reads as
  // unused.
  const Picture* s = slot >= 1 && slot <= kStorageSlots ? &app.storageSlots[static_cast<std::size_t>(slot)] : nullptr;
  return "Ablage - Platz " + Num(slot) + (s && SlotInUse(*s) ? " ist belegt" : " ist unbenutzt");
}

}  // namespace kel
