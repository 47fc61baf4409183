/*
 * Supplies the start texts of the options, empties the corner slots and turns the chosen corner
 * option into a corner count and step angle.
 */
#include "create/NewTriangleState.h"

#include <algorithm>

namespace kel {

std::array<std::string, kOptionCount> OptionStartTexts() {
  // Must stay in step with kOptionStartValues, entry by entry: index 3 pairs "+Y" with value 2.
  return {"umlaufend", "umlaufend", "erstellen", "+Y",     "3 (120°)", "Gürtel",
          "5 (72°)",   "1 Feld",    "1 Feld",    "",       ""};
}

void ResetNewTriangleState(NewTriangleState& s) {
  s.cornersActive = kClear;
  s.slotFilled = {};
  s.slotU = {};
  s.slotV = {};
  s.slotPosition = {};
  s.slotRender = {};
  s.proposalCount = 0;
  s.proposalIndex = 0;
  s.proposalSecond.clear();
  s.proposalThird.clear();
}

void ApplyCornerChoice(NewTriangleState& s) {
  auto pick = [&](const auto& table, int index) {
    // An index past the end takes the last entry: 25 in the 22-entry polygon table becomes 21,
    // giving 360 corners of 1 degree.
    index = std::clamp(index, 0, static_cast<int>(table.size()) - 1);
    s.cornerCount = table[index].cornerCount;
    s.stepAngle = table[index].stepAngle;
  };
  switch (s.shape) {
    case kShapeSphere:
      pick(kSphereCornerTable, s.optionValue[kOptSphereCorners]);
      break;
    case kShapePolygon:
    case kShapeRing:
    case kShapeStar:
      pick(kPolygonCornerTable, s.optionValue[kOptCorners]);
      break;
    default:
      break;
  }
}

}  // namespace kel
