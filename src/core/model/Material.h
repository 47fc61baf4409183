#pragma once

namespace kel {

struct ColourValue {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const ColourValue&, const ColourValue&) = default;
};

// 17 floats in the order the 3D interface takes a material. The user interface and the
// picture file list the colours as ambient, diffuse, emissive, specular.
struct Material {
  ColourValue diffuse;
  ColourValue ambient;
  ColourValue specular;
  ColourValue emissive;
  float power = 0;  // specular exponent
  friend bool operator==(const Material&, const Material&) = default;
};
static_assert(sizeof(Material) == 17 * sizeof(float));

}  // namespace kel
