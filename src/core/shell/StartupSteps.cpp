/*
 * Puts the AppState into its starting condition, prepares the folders on disk and decides whether
 * the shutdown needs a backup. SetStartDefaults has to come before PrepareRunState: it replaces
 * app.view as a whole, which would drop the alarm colour set there.
 */
#include "shell/StartupSteps.h"

#include <system_error>

#include "files/AtomicFile.h"
#include "files/FileTests.h"

namespace kel {

bool ResourceFolderPresent(const AppState& app) {
  return IsSet(FolderIsWritable(ResourceFolder(app)));
}

void SetStartDefaults(AppState& app) {
  app.shell.buttonMap = DefaultButtonMap();
  app.view = ViewSettings{};
  app.light = Light{};
}

void CreateWorkFolders(const AppState& app) {
  for (const auto& folder :
       {TextureFolder(app), PictureFolder(app), XMeshFolder(app), ObjMeshFolder(app)}) {
    if (IsSet(FolderIsWritable(folder))) continue;
    // The error code keeps a failure from throwing and is not looked at, so one folder that cannot
    // be made does not stop the others.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
}

int RemoveLeftoverSaves(const AppState& app) {
  int removed = 0;
  for (const auto& folder :
       {ResourceFolder(app), PictureFolder(app), XMeshFolder(app), ObjMeshFolder(app)})
    removed += RemoveLeftoverTemporaries(folder);
  return removed;
}

std::array<RotationMatrix, 6> MakeRotationSteps() {
  std::array<RotationMatrix, 6> steps{};
  // 359 degrees stands for -1, so the angles stay within 0..359; entry 3, for example, is {0, 359,
  // 0}, one degree back about y.
  const std::int16_t angles[6][3] = {{1, 0, 0},   {359, 0, 0}, {0, 1, 0},
                                     {0, 359, 0}, {0, 0, 1},   {0, 0, 359}};
  for (int i = 0; i < 6; ++i) {
    std::int16_t a = angles[i][0], b = angles[i][1], c = angles[i][2];
    SetRotation(steps[i], a, b, c);
  }
  return steps;
}

void PrepareRunState(AppState& app) {
  // As a signed number this is -65536, outside the 0..0xFFFFFF range that ApplySettingsFallbacks
  // demands of the colours it checks; the alarm colour is not among those.
  app.view.colours[kColourAlarm] = static_cast<std::int32_t>(0xFFFF0000u);
  app.shell.upVector = {0, 1, 0};
  app.shell.passCode = 9;

  Picture empty;
  empty.groups[0] = MakeUngroupedGroup(app.view.defaultMaterial());
  for (Picture& slot : app.storageSlots) {
    slot = empty;
    slot.name = kFreeSlot;
  }
  app.undo = UndoHistory{};
  for (Picture& snapshot : app.undo.snapshots) snapshot = empty;

  (void)Degrees();  // the table is filled on first use; fill it now, before the first pass
  app.shell.rotationSteps = MakeRotationSteps();
}

bool ShutdownBackupNeeded(const AppState& app) {
  const bool worthKeeping = app.picture.vertexCount() > 2 || app.picture.groupCount() > 0;
  return worthKeeping && IsSet(app.unsavedChanges);
}

}  // namespace kel
