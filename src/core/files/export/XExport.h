#pragma once

// The DirectX .X text export ("xof 0302txt 0064"): one mesh named after the picture, one
// material per group with live triangles, vertex normals, texture coordinates, the vertex
// duplication indices and the material list. Deleted triangles and unused vertices are left
// out; hidden triangles are exported.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/AppState.h"

namespace kel {

// Recounts the picture and writes the file at path, replacing an existing one. -1 when the file
// was written; 0 when the picture is not a mesh ("Das ist kein Mesh!", beep; no file touched)
// or when the file could not be written ("Fehler beim Speichern!", beep; an older file stays).
Flag ExportX(AppState& app, const std::filesystem::path& path);

// The bytes of the file for a recounted picture under the given mesh name; empty when the
// picture is not a mesh (fewer than three used vertices or no live triangle).
std::string XFileText(const Picture& p, std::string_view meshName);

}  // namespace kel
