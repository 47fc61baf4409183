#pragma once

// The view settings record and the light. Fields marked (file) are kept in the settings file.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Flag.h"
#include "model/Geometry.h"
#include "model/Material.h"
#include "model/Picture.h"
#include "app/PointerState.h"

namespace kel {

inline constexpr int kDisplayMaterialCount = 15;

// Entries 0..6 are 3D colours as ARGB, entries 7..11 window colours as 0x00BBGGRR.
enum ColourIndex : int {
  kColourBackground = 0,
  kColourAlarm = 3,
  kColourWindowBack = 7,
  kColourWindowText = 8,
  kColourFocus = 9,
  kColourControlBack = 10,
  kColourCaption = 11,
};

std::array<std::int32_t, 12> DefaultColours();
std::array<Material, kDisplayMaterialCount> DefaultDisplayMaterials();

struct ViewSettings {
  Flag windowActive = kSet;  // passes poll and draw; cleared while minimised or busy
  std::int16_t fovDivisor = 4;              // field of view pi / fovDivisor (file)
  std::string lastPictureName = kNoFile;    // (file)
  Flag showCoordinates = kClear;            // (file)
  std::shared_ptr<TextureHandle> digitsTexture;
  Flag rasterOn = kSet;                     // (file)
  std::array<std::int32_t, 12> colours = DefaultColours();
  ScreenRect statusRect{20, 65, 1240, 165};
  std::uint32_t statusColour = 0xFFC0C0D0;  // ARGB (file)
  Flag guideLines = kSet;                   // (file)
  Flag showEdges = kClear;                  // (file)
  std::array<Material, kDisplayMaterialCount> displayMaterials = DefaultDisplayMaterials();
  Matrix4 projection = kIdentity4;
  Flag sortGroups = kClear;  // draw groups ordered by distance ("optimiert") (file)
  double rasterWidth = 0.25; // (file)
  std::shared_ptr<TextureHandle> rasterTexture;
  Flag showFaces = kSet;     // clear: wire frame (file)
  Flag showTextures = kSet;  // (file)
  float farPlane = 768;      // far clipping distance and camera range (file)

  const Material& defaultMaterial() const { return displayMaterials[0]; }
};

// The one directional light.
struct Light {
  ColourValue diffuse{0.45f, 0.45f, 0.35f, 1};
  ColourValue specular{0.1f, 0.1f, 0, 0};
  Vec3f position{1, 1, 1};
  float range = 1;
  Vec3f direction{0.66f, -1, 0.33f};
};

}  // namespace kel
