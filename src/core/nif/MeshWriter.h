#pragma once

// The mesh file: header, the planned blocks in the order of their numbers, footer.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "nif/ConverterState.h"
#include "nif/Message.h"

namespace kel::nif {

// The bytes of the whole file for a finished plan.
std::vector<std::uint8_t> EncodeMesh(const MeshPlan& plan);

// Where the plan is written: "MW-Meshes" + root node name + ".nif".
std::filesystem::path MeshPath(const ConverterState& s);

// Writes the file anew (through a temporary file, so a failure never leaves half a mesh in
// place of an old one). Returns the message of a failure, or nothing.
std::optional<Message> WriteMeshFile(const MeshPlan& plan, const std::filesystem::path& path);

// The message shown after a successful save.
Message SavedMessage(const std::filesystem::path& path);

}  // namespace kel::nif
