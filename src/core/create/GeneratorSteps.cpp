/*
 * Gathers texture choices from the options and groups, and builds the callback through which a
 * generator reports progress and learns when to stop.
 */
#include "create/GeneratorSteps.h"

#include "create/CreateText.h"
#include "create/Generators.h"
#include "create/ShapeSink.h"

namespace kel {

ShapeTexture TextureChoice(const AppState& app, std::int32_t topGroup, std::int32_t sideGroup) {
  const NewTriangleState& s = app.newTriangle;
  ShapeTexture t;
  t.top = HasTexture(app.picture.groups[topGroup]);
  t.side = HasTexture(app.picture.groups[sideGroup]);
  t.topMode = s.optionValue[kOptTopTexture];
  t.sideMode = s.optionValue[kOptSideTexture];
  t.direction = s.optionValue[kOptSideDirection];
  t.repeat = s.optionValue[kOptSideRepeat];
  return t;
}

// The callback keeps references, so sink and progress must outlive it. The limit is looked at only
// on every `every`-th call; false tells the caller to stop.
ShapeStep LimitedProgressStep(const PictureSink& sink, GeneratorProgress& progress, int every) {
  return [&sink, &progress, every, counted = 0]() mutable {
    if (++counted >= every) {
      if (sink.LastTriangle() > kGridTriangleLimit - 1) return false;
      progress.Raise();
      counted = 0;
    }
    return true;
  };
}

}  // namespace kel
