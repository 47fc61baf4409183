#pragma once

// The Wavefront .obj export with its .mtl material library. Before writing it compacts the
// picture itself (deleted triangles and unused vertices go, all groups stay), so the picture on
// screen changes too. Positions, texture pairs and normals are written once per distinct value;
// every group with members becomes an .obj group with its own material.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "files/export/ObjLists.h"

namespace kel {

// Results of ExportObj besides the step numbers of a failure (which set "Fehler beim
// Speichern! #" + step).
inline constexpr std::int32_t kObjWritten = 0;
inline constexpr std::int32_t kObjFileExists = 1;
inline constexpr std::int32_t kMtlFileExists = 2;
inline constexpr std::int32_t kObjNothingLeft = 3;

using ExportClock = std::function<std::chrono::system_clock::time_point()>;

// Exports into "OBJ-Meshes" below the program folder.
std::int32_t ExportObj(AppState& app, Flag overwrite);
// Exports into any folder; the clock gives the time of the "# Created" lines (the system clock
// when empty).
std::int32_t ExportObj(AppState& app, Flag overwrite, const std::filesystem::path& folder,
                       const ExportClock& clock = {});

// The bytes of both files for a compacted picture (every vertex in use, member lists current)
// with its value lists.
struct ObjFileTexts {
  std::string obj;
  std::string mtl;
};
ObjFileTexts ObjFileTextsOf(const Picture& p, const ObjLists& lists, std::string_view baseName,
                            std::string_view created);

// Writes baseName.obj and baseName.mtl into folder for a compacted picture with its value
// lists, replacing both or neither; false when a file could not be written.
bool WriteObjFiles(const Picture& p, const ObjLists& lists, const std::filesystem::path& folder,
                   std::string_view baseName, std::string_view created);

// The date and time in local time in the program's default text form, "22.12.2026 04:08:00".
std::string DateTimeText(std::chrono::system_clock::time_point t);

}  // namespace kel
