/*
 * Supplies the start values that ViewSettings takes for its colour table and display materials.
 * Both functions fill a fresh array by index and return it by value, so a new record gets its own
 * copy.
 */
#include "app/ViewSettings.h"

namespace kel {

// Entries 1, 2 and 4 to 6 are not set here and stay 0.
std::array<std::int32_t, 12> DefaultColours() {
  std::array<std::int32_t, 12> c{};
  c[kColourBackground] = (64 << 16) | (92 << 8) | 92;  // alpha 0
  // The constant is unsigned because it exceeds the int32 range; the cast keeps its bits, so alpha
  // and red are 255.
  c[kColourAlarm] = static_cast<std::int32_t>(0xFFFF0000u);
  c[kColourWindowBack] = 0x005C5C40;
  c[kColourWindowText] = 0x004C4C30;
  // From entry 7 on the high byte is blue, so this is red 255, green 255, blue 225.
  c[kColourFocus] = (225 << 16) | (255 << 8) | 255;
  c[kColourControlBack] = (200 << 16) | (208 << 8) | 212;
  c[kColourCaption] = (208 << 16) | (192 << 8) | 192;
  return c;
}

std::array<Material, kDisplayMaterialCount> DefaultDisplayMaterials() {
  auto all = [](ColourValue c, float power) { return Material{c, c, c, c, power}; };
  std::array<Material, kDisplayMaterialCount> m{};
  m[0].diffuse = m[0].ambient = {0.75f, 0.75f, 0.75f, 1};
  m[0].specular = {0.75f, 0.75f, 0.75f, 0};
  m[0].emissive = {0, 0, 0, 0};
  m[0].power = 0.75f;
  m[1] = all({1, 0.2f, 0, 1}, 1);
  m[2] = all({0.3f, 0.35f, 0.35f, 0.5f}, 0.5f);
  m[3] = all({0.25f, 0.25f, 0.25f, 0.5f}, 0.5f);
  for (int i : {4, 5, 6}) {
    m[i] = Material{};
    m[i].specular.a = 1;
    m[i].power = 1;
  }
  // 7..12 are the six pointer materials, taken from the small pointer mesh at start-up.
  m[13].ambient = m[13].diffuse = m[13].emissive = {1, 1, 0, 1};
  m[13].power = 1;
  m[14].ambient = m[14].diffuse = m[14].specular = {1, 1, 1, 1};
  m[14].power = 1;
  return m;
}

}  // namespace kel
