#pragma once

// The converter's own reading of a picture file: the editor's layout and magic checks, no
// textures, no name check, then a recount and fresh member lists.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "nif/ConverterState.h"

namespace kel::nif {

// Reads fileName (a list entry, extension included) from "VexoBilder" into the converter's
// picture. 0 on success, otherwise the number of the step reached; on failure the converter's
// picture is left as it was.
std::int32_t LoadForConversion(ConverterState& s, const std::string& fileName);

// The same from any path (the batch command names its file directly).
std::int32_t LoadForConversionFrom(ConverterState& s, const std::filesystem::path& path);

// The same from bytes already in memory.
std::int32_t LoadForConversionBytes(ConverterState& s, std::span<const std::uint8_t> bytes);

// The picture files of a folder: regular files whose extension is ".Vx3" in any letter case,
// sorted by name without regard to case. Empty when the folder cannot be read.
std::vector<std::string> ListPictureFiles(const std::filesystem::path& folder);

}  // namespace kel::nif
