#pragma once

// Values of the settings file that the settings windows could never have set are replaced by
// their defaults when the file is read, so that a damaged file cannot spoil the projection,
// the pointer's raster, the colours or the input.

#include "app/AppState.h"

namespace kel {

// The far plane outside 128..8192, a field-of-view divisor other than 3 or 4, a raster width
// not above 0 or beyond 999.99, a window colour that is no plain colour (outside 0..0xFFFFFF),
// a light component outside 0..1 (the whole colour of the light goes back), a button map entry
// outside the pad's 32 buttons: each goes back to its default.
void ApplySettingsFallbacks(AppState& app);

}  // namespace kel
