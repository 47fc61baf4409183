// Writes "Reserven/Materialien.dat" below the program folder given as the argument: the
// editor's standard material in slot 1, then a few everyday materials; the other slots keep
// their default names and stay black.

#include <cstdio>
#include <filesystem>

#include "groups/MaterialFile.h"

namespace {

kel::Material Matte(float r, float g, float b) {
  kel::Material m;
  m.diffuse = m.ambient = {r, g, b, 1};
  m.specular = {0, 0, 0, 0};
  return m;
}

kel::Material Shiny(float r, float g, float b, float power) {
  kel::Material m = Matte(r, g, b);
  m.specular = {1, 1, 1, 1};
  m.power = power;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s PROGRAMMORDNER\n", argv[0]);
    return 2;
  }
  kel::MaterialSlots slots = kel::DefaultMaterialSlots();
  // The material every new group starts with.
  kel::Material standard = Matte(0.75f, 0.75f, 0.75f);
  standard.specular = {0.75f, 0.75f, 0.75f, 0};
  standard.power = 0.75f;
  const struct {
    const char* name;
    kel::Material material;
  } delivered[] = {
      {"Standardgrau", standard},
      {"Weiß matt", Matte(1, 1, 1)},
      {"Schwarz matt", Matte(0.05f, 0.05f, 0.05f)},
      {"Rot glänzend", Shiny(0.8f, 0.1f, 0.1f, 0.4f)},
      {"Grün matt", Matte(0.2f, 0.6f, 0.2f)},
      {"Blau glänzend", Shiny(0.15f, 0.25f, 0.8f, 0.4f)},
      {"Holzbraun", Matte(0.55f, 0.35f, 0.2f)},
      {"Sandgelb", Matte(0.85f, 0.75f, 0.5f)},
      {"Metall", Shiny(0.6f, 0.6f, 0.65f, 0.8f)},
  };
  int slot = 1;
  for (const auto& d : delivered) {
    slots[static_cast<std::size_t>(slot)].name = d.name;
    slots[static_cast<std::size_t>(slot)].material = d.material;
    ++slot;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "Reserven");
  if (!kel::WriteMaterialFile(kel::MaterialFilePath(folder), slots)) {
    std::fprintf(stderr, "Materialsammlung nicht geschrieben\n");
    return 1;
  }
  return 0;
}
