/*
 * Saves the picture at shutdown; -1 stays distinct from SavePicture's 0 for success.
 */
#include "files/PictureFile.h"
#include "shell/StartupSteps.h"

namespace kel {

std::int32_t WriteShutdownBackup(AppState& app) {
  if (!ShutdownBackupNeeded(app)) return -1;
  return SavePicture(app, kShutdownBackup);
}

}  // namespace kel
