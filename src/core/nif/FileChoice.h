#pragma once

// Reading the picture the user chose in the file list and what the window shows of it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nif/ConverterState.h"
#include "nif/Message.h"

namespace kel::nif {

struct FileChoice {
  std::int32_t code = 0;           // the reading's step code, 0 on success
  std::optional<Message> message;  // an empty picture
  std::string summary;             // the text for the hint label, empty when unchanged
  std::string meshName;            // proposed mesh name
  std::vector<std::string> collisionCandidates;  // untextured groups with members
  std::vector<std::string> groupChoices;         // every group with members
  bool ready = false;
};

// Discards the old picture's readiness, reads entry and prepares the groups: on success the
// picture's name becomes the proposed mesh name and each group with members has its centre
// and radius.
FileChoice ChooseFile(ConverterState& s, const std::string& entry);

// The same from a path (the batch command).
FileChoice ChooseFilePath(ConverterState& s, const std::string& shownName,
                          const std::filesystem::path& path);

// The same from bytes in memory.
FileChoice ChooseFileBytes(ConverterState& s, const std::string& shownName,
                           std::span<const std::uint8_t> bytes);

}  // namespace kel::nif
