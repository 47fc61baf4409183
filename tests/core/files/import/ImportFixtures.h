#pragma once

// Helpers of the import tests: reading a mesh file into a fresh picture the way `vx3 import`
// does, and writing small source files.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel::test {

struct ImportRun {
  bool ok = false;
  std::string message;
  std::string notes;
};

// Reads file, brings its textures into textureFolder and builds app.picture.
ImportRun ImportInto(AppState& app, const std::filesystem::path& file,
                     const std::filesystem::path& textureFolder, double scale = 1.0);

void WriteText(const std::filesystem::path& path, std::string_view text);

}  // namespace kel::test
