/*
 * Converts the material collection between its slots and the bytes of its file. ParseMaterialFile
 * and MaterialFileBytes mirror each other: both walk slots 1..199, put the name first and take the
 * colours from FileOrder, so a change to the record must be made in both. The functions taking a
 * path add the content test and the replacing write around them.
 */
#include "groups/MaterialFile.h"

#include <cstdio>

#include "files/BinaryIo.h"
#include "files/FileBytes.h"
#include "files/FileTests.h"

namespace kel {

namespace {

constexpr std::uint8_t kMagic[3] = {'V', 'x', 'M'};
constexpr std::size_t kValuesSize = 17 * 4;

// The file order of the colours.
std::array<ColourValue*, 4> FileOrder(Material& m) {
  // The pointers lead into m and are valid only while it lives.
  return {&m.ambient, &m.diffuse, &m.emissive, &m.specular};
}

}  // namespace

MaterialSlots DefaultMaterialSlots() {
  MaterialSlots slots;
  slots[0].name = "Neues Material";
  for (int i = 1; i <= kCollectionSlots; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Material%03d", i);
    slots[static_cast<std::size_t>(i)].name = name;
  }
  return slots;
}

MaterialFileStatus ParseMaterialFile(std::span<const std::uint8_t> bytes, MaterialSlots& slots) {
  // No bytes at all count as a missing file; one or two bytes are a file cut short.
  if (bytes.size() < 3) return bytes.empty() ? MaterialFileStatus::Missing : MaterialFileStatus::Short;
  for (int k = 0; k < 3; ++k)
    if (bytes[static_cast<std::size_t>(k)] != kMagic[k]) return MaterialFileStatus::WrongMagic;
  BinaryReader in(bytes.subspan(3));
  for (int i = 1; i <= kCollectionSlots; ++i) {
    // A record is taken whole or not at all.
    std::string name = ReadText(in);
    const std::uint8_t* v = in.Take(kValuesSize);
    // Checked before the slot is touched, so a name whose values are incomplete is dropped with
    // them.
    if (!in.ok() || v == nullptr) return MaterialFileStatus::Short;
    MaterialSlot& slot = slots[static_cast<std::size_t>(i)];
    slot.name = std::move(name);
    for (ColourValue* c : FileOrder(slot.material)) {
      c->r = LittleF32(v);
      c->g = LittleF32(v + 4);
      c->b = LittleF32(v + 8);
      c->a = LittleF32(v + 12);
      v += 16;
    }
    // After four colours of 16 bytes v stands at byte 64 of the 68, the power.
    slot.material.power = LittleF32(v);
  }
  return MaterialFileStatus::Read;
}

MaterialFileStatus ReadMaterialFile(const std::filesystem::path& path, MaterialSlots& slots) {
  if (!IsSet(FileHasContent(path))) return MaterialFileStatus::Missing;
  const FileBytes file(path);
  // A file that has content but cannot be read reports Short with no slot changed.
  if (!file.ok()) return MaterialFileStatus::Short;
  return ParseMaterialFile(file.bytes(), slots);
}

std::vector<std::uint8_t> MaterialFileBytes(const MaterialSlots& slots) {
  BinaryWriter out;
  // Room for names as long as "Material001", 11 bytes: 3 + 199 x 83 = 16520 bytes.
  out.Reserve(3 + static_cast<std::size_t>(kCollectionSlots) * (4 + 11 + kValuesSize));
  out.Bytes(std::string_view(reinterpret_cast<const char*>(kMagic), 3));
  for (int i = 1; i <= kCollectionSlots; ++i) {
    // A copy, because FileOrder hands out writable pointers and the slots are const here.
    MaterialSlot slot = slots[static_cast<std::size_t>(i)];
    WriteText(out, slot.name);
    for (const ColourValue* c : FileOrder(slot.material)) {
      out.F32(c->r);
      out.F32(c->g);
      out.F32(c->b);
      out.F32(c->a);
    }
    out.F32(slot.material.power);
  }
  return std::move(out.data());
}

bool WriteMaterialFile(const std::filesystem::path& path, const MaterialSlots& slots) {
  return WriteFileAtomically(path, MaterialFileBytes(slots));
}

std::filesystem::path MaterialFilePath(const std::filesystem::path& programFolder) {
  return programFolder / "Reserven" / "Materialien.dat";
}

}  // namespace kel
