#pragma once

// The start-up steps that are data (folders, defaults, the run state, the one-degree rotations)
// and the backup rule of the shutdown. The program's main procedure runs them in order with the
// window and device steps in between.

#include <array>
#include <cstdint>

#include "app/AppState.h"

namespace kel {

// "Reserven" exists and is writable.
bool ResourceFolderPresent(const AppState& app);

// Button map, every view setting, colour, display material and the light to their defaults.
void SetStartDefaults(AppState& app);

// Creates "Textures", "VexoBilder", "DirectX-Meshes" and "OBJ-Meshes" where they are missing.
void CreateWorkFolders(const AppState& app);

// Removes what saves killed in an earlier run left in the program's own folders ("Reserven"
// for the settings, the picture and export folders); returns how many files went.
int RemoveLeftoverSaves(const AppState& app);

// Alarm colour, up vector, passCode 9; empty storage slots named "frei" and empty undo
// snapshots with unlinked history; the one-degree rotations.
void PrepareRunState(AppState& app);

// Entries 0/1: +-1 degree about x, 2/3 about y, 4/5 about z, for row vectors.
std::array<RotationMatrix, 6> MakeRotationSteps();

// At the end the picture is kept as "_altesBild" when it holds more than two vertices or a
// group besides group 0, and has unsaved changes.
bool ShutdownBackupNeeded(const AppState& app);

inline constexpr const char* kShutdownBackup = "_altesBild";
inline constexpr const char* kFreeSlot = "frei";

// Writes the backup when it is needed, with the pointer position and viewing direction taken
// into the picture. 0, or the step at which the save failed; -1 when none was needed.
std::int32_t WriteShutdownBackup(AppState& app);

}  // namespace kel
