// The material collection reader on arbitrary bytes: it keeps the whole records it read and
// the defaults for the rest, never reading past the end; what it read writes again and reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "groups/MaterialFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kel::MaterialSlots slots = kel::DefaultMaterialSlots();
  const auto status = kel::ParseMaterialFile(std::span<const std::uint8_t>(data, size), slots);
  if (status != kel::MaterialFileStatus::Read) return 0;
  const std::vector<std::uint8_t> bytes = kel::MaterialFileBytes(slots);
  kel::MaterialSlots again = kel::DefaultMaterialSlots();
  if (kel::ParseMaterialFile(bytes, again) != kel::MaterialFileStatus::Read) std::abort();
  if (kel::MaterialFileBytes(again) != bytes) std::abort();
  return 0;
}
