#pragma once

// The storage window's buttons as the core carries them out: guards, messages, the operations
// of Storage.h and what the window has to do afterwards. The window reads its controls (cut
// mode, copy mode, the selected slot, whether logical button 8 is held), calls these and shows
// the reply.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppState.h"

namespace kel {

inline constexpr const char* kAllOldSlotsEntry = "_alteAblage: Alle laden";

// What the window does after a command.
enum class StorageFocus { Keep, View, SlotList, Button3, Button4 };
struct StorageReply {
  std::string text1;      // shown in the name box when not empty
  StorageFocus focus = StorageFocus::Keep;
  bool refresh = false;     // Beschriften, with the selected slot's row shown
  bool startTimer = false;  // "Duplizieren": the copy is inserted as a piece 100 ms later
  bool close = false;       // the window closes towards the 3D view
};

// The guard before every button but "Weg damit": held vertices or an active selection cursor.
// True (with message and beep) when the button must not run.
bool StorageRefused(AppState& app);

// What the window's controls tell a command.
struct StorageInputs {
  std::int32_t slot = 0;  // selectedSlot
  int cutMode = 1;        // 0 "Kopieren", 1 "Ausschneiden", 2 "Duplizieren"
  int copyMode = 0;       // 0 whole picture, 1..6 the half-spaces
  bool overwrite = false; // logical button 8 is held
};

StorageReply CutBoxButton(AppState& app, const StorageInputs& in);     // button 0
StorageReply FollowButton(AppState& app);                               // button 1
StorageReply CopyButton(AppState& app, const StorageInputs& in);       // button 2
StorageReply InsertButton(AppState& app, const StorageInputs& in);     // button 4
StorageReply CentreButton(AppState& app);                               // button 5
StorageReply CancelButton(AppState& app);                               // button 6
// Buttons 2 and 3 while a piece is placed.
StorageReply SlotBusyMessage(AppState& app);

// Loading a picture file of the folder into the selected slot, or every "_alteAblage" file of
// the list into its own slot; entries are the list's file names without ".Vx3".
StorageReply LoadSlotFile(AppState& app, const StorageInputs& in, const std::string& entry);
StorageReply LoadAllOldSlots(AppState& app, const std::vector<std::string>& entries, bool overwrite);

// The file list of the storage window: the folder's pictures without ".Vx3", sorted without
// regard to case, with "_alteAblage: Alle laden" before the first slot file.
std::vector<std::string> StorageFileList(const AppState& app);

// Captions and help texts.
std::string CutModeCaption(int cutMode);
std::string CopyModeCaption(int copyMode);
std::string StorageHelp(const AppState& app, int button, int copyMode, std::int32_t slot);
// "Ablage - Platz n ist unbenutzt" / " ist belegt".
std::string SlotStateText(const AppState& app, std::int32_t slot);

}  // namespace kel
