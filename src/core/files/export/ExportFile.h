#pragma once

#include <filesystem>
#include <string_view>

namespace kel {

// Puts the bytes into the file at path, replacing whatever file was there. They are written to
// a temporary name in the same folder first and renamed over the old file, so a failed write
// leaves the old file as it was. False when any step fails.
bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kel
