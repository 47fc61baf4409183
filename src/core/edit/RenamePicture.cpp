/*
 * Checks the name before anything is written, so a refused name leaves the picture and its flags
 * untouched.
 */
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel {

bool RenamePicture(AppState& app, std::string_view name) {
  if (IsValidPictureName(name) != 0) return false;
  app.picture.name = std::string(name);
  app.picture.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  return true;
}

}  // namespace kel
