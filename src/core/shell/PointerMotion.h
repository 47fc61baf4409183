#pragma once

// One pointer step per pass: the left stick moves the pointer in the horizontal plane relative
// to the viewing direction, the right stick up and down or round the standing camera. Every
// step ends with the camera update.

#include <cstdint>

#include "app/AppState.h"

namespace kel {

// The nearest whole multiple of width (halves to the even multiple). A width that is not
// positive leaves the value as it is.
double SnapToRaster(double value, double width);

// The shown position from exactPosition: snapped when the raster is on, then Round4.
void DerivePosition(AppState& app);

// One pointer step for passCode, its follow-up work and the camera update; passCode := 0.
void ZeigerBewegen(AppState& app);

// Codes 7 and 8: turns the view by one degree, the pointer swinging round the camera.
void ZeigerDrehen(AppState& app);

// Whole degrees into 0..360 for the table lookups (360 is a valid viewing direction).
int TableDegree(int angle);

}  // namespace kel
