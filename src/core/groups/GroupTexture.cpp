/*
 * Resolves texture names to files in the texture folder and puts the textures on groups. A name
 * goes through FindTextureFile, which settles its spelling, before the createTexture hook gets a
 * path. Assigning by name makes its checks first and replaces the group's texture only once the
 * hook has delivered one; a new group copies the names of its source and has its texture created
 * afresh.
 */
#include "groups/GroupTexture.h"

#include <system_error>

#include "files/FileTests.h"
#include "files/PictureFile.h"
#include "model/ModelOps.h"
#include "model/TextCase.h"

namespace kel {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() &&
         EqualsIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

std::optional<std::string> FindTextureFile(const AppState& app, std::string_view name) {
  if (name.empty() || !IsPlainTextureName(name)) return std::nullopt;
  const std::filesystem::path folder = TextureFolder(app);
  std::error_code ec;
  // A direct hit returns the name as it was given, even where the file system ignores case and the
  // file is spelled differently.
  if (std::filesystem::is_regular_file(folder / std::string(name), ec)) return std::string(name);
  std::optional<std::string> found;
  // The error code versions are used so that a missing folder ends the search with no result
  // instead of throwing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (!EqualsIgnoringCase(entry, name) || !it->is_regular_file(ec)) continue;
    // Directory order is not fixed, so the smallest name in byte order wins: for "a.bmp", "A.bmp"
    // beats "a.BMP".
    if (!found || entry < *found) found = entry;  // the same file on every run
  }
  return found;
}

std::shared_ptr<TextureHandle> CreateFolderTexture(AppState& app, std::string_view name) {
  if (!app.hooks.createTexture) return nullptr;
  const auto file = FindTextureFile(app, name);
  if (!file) return nullptr;
  return app.hooks.createTexture(TextureFolder(app) / *file);
}

std::optional<std::string> TwinPreview(AppState& app, std::string_view textureName) {
  if (!EndsWithIgnoringCase(textureName, ".DDS") && !EndsWithIgnoringCase(textureName, ".TGA"))
    return std::nullopt;
  // Only the three letters after the dot are replaced: "Holz.dds" becomes "Holz.BMP", which also
  // finds "holz.bmp".
  const std::string twin = std::string(textureName.substr(0, textureName.size() - 3)) + "BMP";
  if (const auto file = FindTextureFile(app, twin);
      file && IsSet(FileHasContent(TextureFolder(app) / *file)))
    return *file;
  return std::string(kNoFile);
}

TextureByName AssignTextureByName(AppState& app, std::int32_t group, std::string_view text) {
  Picture& p = app.picture;
  if (group == 0) return TextureByName::GroupZero;
  if (group < 0 || group > p.groupCount()) return TextureByName::Ignored;
  if (CharacterCount(text) <= 3) {
    app.reporter->Beep();
    SetStatus(app, "Dateiname zu kurz!");
    return TextureByName::TooShort;
  }
  const auto file = FindTextureFile(app, text);
  if (!file || !IsSet(FileHasContent(TextureFolder(app) / *file))) {
    app.reporter->Beep();
    return TextureByName::Missing;
  }
  Group& g = p.groups[group];
  // Created into a local first, so that a refusal leaves the group's old texture and file name in
  // place.
  std::shared_ptr<TextureHandle> texture =
      app.hooks.createTexture ? app.hooks.createTexture(TextureFolder(app) / *file) : nullptr;
  if (!texture) {
    SetStatus(app, std::string(text) + " scheint keine gültige Textur zu sein");
    app.reporter->Beep();
    g.textureLoaded = kClear;
    return TextureByName::Refused;
  }
  g.texture = std::move(texture);
  g.textureFile = *file;
  g.textureLoaded = kSet;
  if (auto preview = TwinPreview(app, *file)) g.previewFile = *preview;
  // The group draws with its new texture from the next frame on.
  g.dirty = kSet;
  p.sceneDirty = kSet;
  app.unsavedChanges = kSet;
  return TextureByName::Assigned;
}

std::int32_t NewGroupFrom(AppState& app, std::int32_t source) {
  const std::int32_t n = AddGroup(app);
  if (n < 0) return n;
  // References into the groups are taken only after AddGroup, which may move them in memory.
  Picture& p = app.picture;
  // The new group itself is ruled out as a source too; group 0 stands in.
  if (source < 0 || source >= n) source = 0;
  const Group& s = p.groups[source];
  Group& g = p.groups[n];
  g.material = s.material;
  g.textureFile = s.textureFile;
  g.previewFile = s.previewFile;
  if (!g.textureFile.empty() && g.textureFile != kNoFile) {
    g.texture = CreateFolderTexture(app, g.textureFile);
    // When creation fails the group still keeps the copied file name, with the loaded flag
    // cleared.
    g.textureLoaded = ToFlag(g.texture != nullptr);
  }
  SetStatus(app, "Gruppe " + std::to_string(n) + " erstellt");
  return n;
}

}  // namespace kel
