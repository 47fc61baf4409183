#pragma once

// Textures of groups: files in "Textures" below the program folder, created through the
// renderer's hook. A name with a path separator or ".." never reaches a file: it counts as a
// file that is not there.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// The name of the file in "Textures" that the name stands for: the name itself when that file
// exists, else the one file whose name equals it without regard to letter case (names come from
// a system that ignores case). Nothing for a name that leads outside the folder or no file.
std::optional<std::string> FindTextureFile(const AppState& app, std::string_view name);

// The texture of a file in "Textures"; empty when the name leads outside, the file is missing
// or cannot be decoded.
std::shared_ptr<TextureHandle> CreateFolderTexture(AppState& app, std::string_view name);

// The preview picture of a .dds or .tga texture: the same name ending in "BMP" when such a
// file is in "Textures" (the name found there), else "(keine)". Nothing for other extensions.
std::optional<std::string> TwinPreview(AppState& app, std::string_view textureName);

enum class TextureByName { Assigned, GroupZero, TooShort, Missing, Refused, Ignored };

// Enter in the groups window's texture box. Group 0: the caller resets the box. Too short:
// "Dateiname zu kurz!". Missing: a beep (the caller resets the box to the group's file).
// Refused: name + " scheint keine gültige Textur zu sein"; the group keeps its texture.
TextureByName AssignTextureByName(AppState& app, std::int32_t group, std::string_view text);

// "Neue Gruppe bilden": a new group with a copy of the source group's material, texture file
// and preview, whose texture is created again. kGroupLimitReached at the limit.
std::int32_t NewGroupFrom(AppState& app, std::int32_t source);

}  // namespace kel
