#pragma once

#include "render/RenderScene.h"

namespace kel {

// Builds the fixed geometry of the view once at start-up: the base quad, the five line grids
// (scales 1 to 10000), the four scale labels, the texture-wall layout and the outline of the
// chosen tile. Grid worlds start as identity.
void SzeneAufbauen(RenderScene& scene);

// World translation of texture tile t (0..59): three columns of twenty rows.
Matrix4 TileWorld(int tile);

}  // namespace kel
