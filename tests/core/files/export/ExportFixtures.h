#pragma once

// Small pictures built record by record, so that every number in the expected files can be
// followed by hand, and the helpers the export tests share.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/Picture.h"

namespace kel::test {

std::int32_t AddVertex(Picture& p, const VertexData& d, std::int32_t group);
std::int32_t AddTriangleRecord(Picture& p, std::int32_t a, std::int32_t b, std::int32_t c,
                               std::int32_t group, bool deleted = false);
Group MakeGroup(std::string name, const Material& m, std::string textureFile = "(keine)");

Material RoofMaterial();  // group "Dach"
Material WallMaterial();  // group "Wand"

// "Haus": group 0 with a deleted triangle only; "Dach" (textured "ziegel.bmp") with one
// triangle; "Wand" (no texture) with one triangle whose corners lie on two of the roof's corner
// positions with other normals. A texture pair (0.25, 1) and a coordinate -0.5 are in it.
Picture HousePicture();
// "Platte": one triangle in group 0, normals and texture coordinates all zero.
Picture PlainPicture();

// The clock of the "# Created" lines: 22.12.2026 04:08:00 in UTC, and the process's time zone
// set to UTC so that the text is the same everywhere.
std::chrono::system_clock::time_point FixedClock();
inline constexpr const char* kFixedClockText = "22.12.2026 04:08:00";

// LF line ends written in a test's expected text become CR LF.
std::string WithCrLf(std::string_view text);
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kel::test
