#pragma once

// The picture file "*.Vx3" in "VexoBilder". The operations return 0 on success, otherwise the
// number of the step that failed; they show nothing themselves.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"

namespace kel {

// Writes the current picture as fileName + ".Vx3". Unless keepStoredPointer is set, the pointer
// position and viewing direction are copied in first and the picture is recounted.
std::int32_t SavePicture(AppState& app, std::string_view fileName, Flag keepStoredPointer = kClear);

// Reads fileName + ".Vx3" into the current picture (slot < 1) or into storage slot 1..30.
// On failure before the picture is installed, the target stays unchanged.
std::int32_t LoadPicture(AppState& app, std::string_view fileName, std::int32_t slot = 0);

// The same for a file anywhere; the name the rules of reserved "_" names and of the picture
// name look at is the file's name without folder and extension.
std::int32_t SavePictureFile(AppState& app, const std::filesystem::path& file,
                             Flag keepStoredPointer = kClear);
std::int32_t LoadPictureFile(AppState& app, const std::filesystem::path& file,
                             std::int32_t slot = 0);

// Everything the loader does once the file's bytes are read: parsing, textures, installing.
std::int32_t LoadPictureBytes(AppState& app, std::span<const std::uint8_t> bytes,
                              std::string_view givenName, std::int32_t slot = 0);

// The code of a file with more triangles than a picture can hold (the code of the triangle
// count), for callers that tell why.
inline constexpr std::int32_t kPictureTooManyTriangles = 16;

// The parsing of the layout alone: fills out (only on success) or returns the step code.
// Texture creation and installing are the loader's.
std::int32_t ParsePicture(std::span<const std::uint8_t> bytes, const Material& defaultMaterial,
                          Picture& out);

// The bytes of a picture in the file layout (the picture as it is, no recount).
std::vector<std::uint8_t> SerializePicture(const Picture& p);

// True when a texture file name read from a picture names a file directly inside "Textures":
// no folder part, no way up.
bool IsPlainTextureName(std::string_view name);

}  // namespace kel
