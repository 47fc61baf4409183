#pragma once

// What the generators share around their geometry: the texture choices of the wall-building
// shapes (polygon, ring, star), taken from the options and the groups, and the step that
// checks the picture limit and raises the progress every few corners or fields.

#include <cstdint>

#include "app/AppState.h"
#include "create/GeneratorProgress.h"
#include "create/ShapeGeometry.h"

namespace kel {

class PictureSink;

// Texture modes from the options; top and side tell whether those groups carry a texture.
ShapeTexture TextureChoice(const AppState& app, std::int32_t topGroup, std::int32_t sideGroup);

// Every `every` corners: stop once the picture holds more than the generators' limit, else
// raise the progress by one percent.
ShapeStep LimitedProgressStep(const PictureSink& sink, GeneratorProgress& progress, int every);

}  // namespace kel
