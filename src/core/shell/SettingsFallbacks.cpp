/*
 * Goes through the view settings, the light colours and the button map once and overwrites a value
 * in place when it fails its test. The replacements come from freshly built defaults, so one bad
 * value does not cost the good ones beside it.
 */
#include "shell/SettingsFallbacks.h"

#include "shell/JoyState.h"
#include "shell/ViewOptions.h"

namespace kel {

namespace {

bool InUnitRange(float v) { return v >= 0 && v <= 1; }  // false for no number

bool LightColourValid(const ColourValue& c) {
  return InUnitRange(c.r) && InUnitRange(c.g) && InUnitRange(c.b) && InUnitRange(c.a);
}

}  // namespace

void ApplySettingsFallbacks(AppState& app) {
  const ViewSettings defaults;
  ViewSettings& v = app.view;
  // Negated range test on purpose: NaN fails both comparisons and so gets the default, while "<
  // min or > max" would let it stay.
  if (!(v.farPlane >= kFarPlaneMin && v.farPlane <= kFarPlaneMax)) v.farPlane = defaults.farPlane;
  if (v.fovDivisor != 3 && v.fovDivisor != 4) v.fovDivisor = defaults.fovDivisor;
  if (!(v.rasterWidth > 0 && v.rasterWidth <= 999.99 + 1e-9)) v.rasterWidth = defaults.rasterWidth;

  const auto colours = DefaultColours();
  for (int c : {kColourWindowBack, kColourWindowText, kColourFocus, kColourControlBack,
                kColourCaption}) {
    const auto i = static_cast<std::size_t>(c);
    if (v.colours[i] < 0 || v.colours[i] > 0xFFFFFF) v.colours[i] = colours[i];
  }

  const Light light;
  if (!LightColourValid(app.light.diffuse)) app.light.diffuse = light.diffuse;
  if (!LightColourValid(app.light.specular)) app.light.specular = light.specular;

  const ButtonMap map = DefaultButtonMap();
  // Logical buttons count from 1, so entry 0 is not checked; the stored values are physical
  // indices that count from 0.
  for (int n = 1; n <= kLogicalButtons; ++n) {
    auto& entry = app.shell.buttonMap[static_cast<std::size_t>(n)];
    if (entry < 0 || entry >= static_cast<int>(JoyState{}.buttons.size()))
      entry = map[static_cast<std::size_t>(n)];
  }
}

}  // namespace kel
