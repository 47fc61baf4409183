/*
 * Restarts the status message and derives the data folders from programFolder on each call,
 * without creating or checking them.
 */
#include "app/AppState.h"

namespace kel {

void SetStatus(AppState& app, std::string_view text) {
  app.statusText = text;
  // Reset even when the text is unchanged, so a repeated message starts afresh.
  app.statusAge = 0;
}

std::filesystem::path ResourceFolder(const AppState& app) { return app.programFolder / "Reserven"; }
std::filesystem::path PictureFolder(const AppState& app) { return app.programFolder / "VexoBilder"; }
std::filesystem::path TextureFolder(const AppState& app) { return app.programFolder / "Textures"; }
std::filesystem::path XMeshFolder(const AppState& app) {
  return app.programFolder / "DirectX-Meshes";
}
std::filesystem::path ObjMeshFolder(const AppState& app) { return app.programFolder / "OBJ-Meshes"; }

}  // namespace kel
