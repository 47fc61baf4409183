#pragma once

// The material collection file "Reserven/Materialien.dat": the magic "VxM", then 199 slot
// records for slots 1..199, each the slot name as length-prefixed text and 17 floats (ambient,
// diffuse, emissive, specular as red, green, blue, alpha; then the power). No count, no
// trailer. Slot 0 is the group's own material and is never stored.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/Material.h"

namespace kel {

inline constexpr int kCollectionSlots = 199;

struct MaterialSlot {
  std::string name;  // at most 32 characters when typed
  Material material;
  friend bool operator==(const MaterialSlot&, const MaterialSlot&) = default;
};

// Slot 0 plus the 199 collection slots.
using MaterialSlots = std::array<MaterialSlot, kCollectionSlots + 1>;

// "Neues Material" in slot 0, "Material001" .. "Material199" with all values 0 in the others.
MaterialSlots DefaultMaterialSlots();

enum class MaterialFileStatus {
  Missing,     // no file, or only zero bytes: the defaults stand
  Read,        // all 199 records
  WrongMagic,  // the defaults stand
  Short,       // the file ended inside the records: the whole records before stand
};

// Reads the records into slots 1..199. A record cut short leaves its slot as it was.
MaterialFileStatus ParseMaterialFile(std::span<const std::uint8_t> bytes, MaterialSlots& slots);
// The same from the file; Missing when FileHasContent finds no file there.
MaterialFileStatus ReadMaterialFile(const std::filesystem::path& path, MaterialSlots& slots);

std::vector<std::uint8_t> MaterialFileBytes(const MaterialSlots& slots);
// Written to a temporary name and renamed over the old file; false when that failed (the old
// file then stays as it was).
bool WriteMaterialFile(const std::filesystem::path& path, const MaterialSlots& slots);

// "Reserven/Materialien.dat" below the program folder.
std::filesystem::path MaterialFilePath(const std::filesystem::path& programFolder);

}  // namespace kel
