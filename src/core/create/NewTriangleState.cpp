#include "create/NewTriangleState.h"

namespace kel {

void ResetNewTriangleState(NewTriangleState& s) {
  s.cornersActive = kClear;
  s.slotFilled = {};
  s.slotU = {};
  s.slotV = {};
  s.slotPosition = {};
  s.slotRender = {};
}

}  // namespace kel
