// Saving and loading the current picture. The file is laid out in memory first and written
// under a temporary name that replaces the old file only when all of it is written. A
// loaded picture is checked and made ready completely before it replaces anything.

#include "files/PictureFile.h"

#include <span>

#include "files/AtomicFile.h"
#include "files/BinaryIo.h"
#include "files/EndSelection.h"
#include "files/FileBytes.h"
#include "files/FileTests.h"
#include "files/PictureLayout.h"
#include "model/ModelOps.h"

namespace kel {
namespace {

constexpr const char* kExtension = ".Vx3";

// Reserved names, written as backups and slot carriers, never count as the picture's name.
bool IsReservedName(std::string_view name) {
  return !name.empty() && name.front() == '_';
}

std::string GivenName(const std::filesystem::path& file) {
  return file.stem().string();
}

std::span<const std::uint8_t> Section(const PictureBytes& b, PictureSection s) {
  const std::size_t from = s == kSectionMagic ? 0 : b.end[s - 1];
  return std::span<const std::uint8_t>(b.bytes).subspan(from, b.end[s] - from);
}

std::int32_t SaveTo(AppState& app, const std::filesystem::path& file, std::string_view given,
                    Flag keepStoredPointer) {
  Picture& p = app.picture;
  try {
    if (!IsSet(keepStoredPointer)) {
      p.pointerPosition = app.pointer.position;
      p.viewAngle = app.pointer.viewAngle;
      Recount(p);
    }
    // A zero-only file at the path is removed here; a file with content is replaced by the
    // rename at the end, not deleted before the new one exists.
    FileHasContent(file);
  } catch (const std::exception&) {
    return 1;
  }

  std::string name = p.name.empty() ? std::string(kUntitled) : p.name;
  if (!IsReservedName(given) && name == kUntitled) name = given;
  const PictureBytes bytes = LayOutPicture(p, name);

  AtomicFile out(file);
  if (!out.Open() || !out.Write(Section(bytes, kSectionMagic))) return 2;
  if (!out.Write(Section(bytes, kSectionHeader))) return 4;
  if (!out.Write(Section(bytes, kSectionGroups))) return 5;
  if (!out.Write(Section(bytes, kSectionVertices))) return 7;
  if (!out.Write(Section(bytes, kSectionTriangles))) return 9;
  p.name = name;
  if (!out.Write(Section(bytes, kSectionTail)) || !out.Commit()) return 12;

  if (!IsReservedName(given)) {
    p.fileName = std::string(given);
    app.view.lastPictureName = std::string(given);
    app.unsavedChanges = kClear;
  }
  return 0;
}

void CreateTextures(AppState& app, Picture& p) {
  for (Group& g : p.groups) {
    g.textureLoaded = kClear;
    g.texture.reset();
    if (g.textureFile.empty() || g.textureFile == kNoFile) continue;
    // A name that would lead out of "Textures" counts as a missing texture.
    if (!IsPlainTextureName(g.textureFile) || !app.hooks.createTexture) continue;
    g.texture = app.hooks.createTexture(TextureFolder(app) / g.textureFile);
    g.textureLoaded = ToFlag(g.texture != nullptr);
  }
}

}  // namespace

bool IsPlainTextureName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::int32_t SavePicture(AppState& app, std::string_view fileName, Flag keepStoredPointer) {
  return SaveTo(app, PictureFolder(app) / (std::string(fileName) + kExtension), fileName,
                keepStoredPointer);
}

std::int32_t SavePictureFile(AppState& app, const std::filesystem::path& file,
                             Flag keepStoredPointer) {
  return SaveTo(app, file, GivenName(file), keepStoredPointer);
}

std::int32_t LoadPicture(AppState& app, std::string_view fileName, std::int32_t slot) {
  const FileBytes file(PictureFolder(app) / (std::string(fileName) + kExtension));
  if (!file.ok()) return 5;
  return LoadPictureBytes(app, file.bytes(), fileName, slot);
}

std::int32_t LoadPictureFile(AppState& app, const std::filesystem::path& file, std::int32_t slot) {
  const FileBytes content(file);
  if (!content.ok()) return 5;
  return LoadPictureBytes(app, content.bytes(), GivenName(file), slot);
}

std::int32_t LoadPictureBytes(AppState& app, std::span<const std::uint8_t> bytes,
                              std::string_view givenName, std::int32_t slot) {
  Picture loaded;
  if (const std::int32_t code = ParsePicture(bytes, app.view.defaultMaterial(), loaded))
    return code;

  CreateTextures(app, loaded);

  if (slot >= 1) {
    // A slot takes the picture as it is: no recount, no name check.
    if (slot > kStorageSlots) return 29;
    app.storageSlots[slot] = std::move(loaded);
    return 0;
  }

  // Everything that can fail happens on the loaded copy, before the current picture goes.
  if (IsValidPictureName(loaded.name) != 0)
    loaded.name =
        IsValidPictureName(app.picture.name) == 0 ? app.picture.name : std::string(kUntitled);
  if (!IsReservedName(givenName)) loaded.fileName = std::string(givenName);
  try {
    Recount(loaded);
    BuildAllGroupMembers(loaded);
  } catch (const std::exception&) {
    // Coordinates beyond the range of the rounding: the picture could not be worked with.
    return 22;
  }

  // Selection and hold state, the corner slots and the windows that show the old picture.
  EndSelectionAndHold(app);
  ResetNewTriangleState(app.newTriangle);
  for (const char* w : {"frmTextur", "frmMatSammlung", "frmGruppen", "frmDreiecke", "frmVertizen",
                        "frmNeuesDreieck"})
    app.hooks.CloseWindow(w);

  app.picture = std::move(loaded);
  app.hooks.ResizeGroupTable(app.picture.groupCount());
  app.pointer.exactPosition = app.picture.pointerPosition;
  app.pointer.position = app.picture.pointerPosition;
  app.pointer.renderPosition = ToVec3f(app.picture.pointerPosition);
  app.pointer.viewAngle = app.picture.viewAngle;
  app.view.lastPictureName = std::string(givenName);
  app.hooks.RefreshWindow("frmDreiecke");
  app.hooks.RefreshWindow("frmVertizen");
  app.picture.sceneDirty = kSet;
  app.hooks.RequestFullRebuild();
  return 0;
}

}  // namespace kel
