/*
 * Translates between the view settings and the slider values of the option rows, and works out
 * where a direction-pad press leads. ViewRowValue and SetViewRow are inverse to each other and
 * must change together, as must the ranges in ViewRowLimits. AnsichtFokus changes nothing itself:
 * it returns the new focus or slider value, and a setting changes only when SetViewRow is called
 * with that value.
 */
#include "shell/ViewOptions.h"

#include <cmath>

#include "render/FrameComposer.h"

namespace kel {

namespace {

constexpr const char* kLabels[kViewRows] = {
    " Flächen", " Kanten",      " Hilfslinien",   " Koordinaten",   " Texturen",
    " Rendern", " Bildgrösse ", " Sicht: Weite", " Sicht: Breite"};

// Rows with just two values. The field of view belongs here too, since its values 0 and 1 stand
// for pi / 3 and pi / 4.
bool IsSwitch(int row) { return (row >= kViewFaces && row <= kViewRender) || row == kViewWidth; }

}  // namespace

SliderLimits ViewRowLimits(int row) {
  if (row == kViewWindowSize) return {0, 2};
  if (row == kViewFar) return {kFarPlaneMin, kFarPlaneMax};
  return {0, 1};
}

const char* ViewRowLabel(int row) {
  return row >= 0 && row < kViewRows ? kLabels[row] : "";
}

std::string ViewValueText(int row, int value) {
  switch (row) {
    case kViewFaces:
    case kViewEdges:
    case kViewGuides:
    case kViewCoordinates:
      return value == 1 ? "einblenden" : "keine";
    case kViewTextures:
      return value == 1 ? "zeigen" : "keine";
    case kViewRender:
      return value == 1 ? "optimiert" : "Reihenfolge";
    case kViewWindowSize:
      return value == 0 ? "Minimiert" : value == 1 ? "Fenster" : "Maximiert";
    case kViewFar:
      return std::to_string(value);
    case kViewWidth:
      return "Pi / " + std::to_string(value + 3);
    default:
      return {};
  }
}

int ViewRowValue(const AppState& app, int row, int windowState) {
  const ViewSettings& v = app.view;
  switch (row) {
    case kViewFaces:
      return IsSet(v.showFaces) ? 1 : 0;
    case kViewEdges:
      return IsSet(v.showEdges) ? 1 : 0;
    case kViewGuides:
      return IsSet(v.guideLines) ? 1 : 0;
    case kViewCoordinates:
      return IsSet(v.showCoordinates) ? 1 : 0;
    case kViewTextures:
      return IsSet(v.showTextures) ? 1 : 0;
    case kViewRender:
      return IsSet(v.sortGroups) ? 1 : 0;
    case kViewWindowSize:
      return windowState;
    case kViewFar:
      return static_cast<int>(std::lround(v.farPlane));
    case kViewWidth:
      return v.fovDivisor - 3;
    default:
      return 0;
  }
}

void SetViewRow(AppState& app, int row, int value) {
  ViewSettings& v = app.view;
  // Any value but 1 switches a row off.
  const Flag on = ToFlag(value == 1);
  switch (row) {
    case kViewFaces:
      v.showFaces = on;
      break;
    case kViewEdges:
      v.showEdges = on;
      break;
    case kViewGuides:
      v.guideLines = on;
      break;
    case kViewCoordinates:
      v.showCoordinates = on;
      break;
    case kViewTextures:
      v.showTextures = on;
      break;
    case kViewRender:
      v.sortGroups = on;
      if (IsSet(on)) app.shell.cameraMode = kSet;
      break;
    case kViewFar:
      v.farPlane = static_cast<float>(value);
      UpdateViewTransforms(app);
      break;
    case kViewWidth:
      // Reverse of ViewRowValue: slider 1 gives divisor 4, and divisor 4 reads back as 1.
      v.fovDivisor = static_cast<std::int16_t>(value + 3);
      UpdateViewTransforms(app);
      break;
    default:
      // The window size and unknown rows leave here, so passCode is set only after a setting was
      // written.
      return;
  }
  app.shell.passCode = 9;
}

// The focus runs in a ring: rows 0 to 8, then colours, gamepad, cancel and back to row 0; Up takes
// the same way in reverse. A step up or down carries no value, so the caller can tell it from a
// slider change.
ViewFocusStep AnsichtFokus(int focus, HatDir d, int sliderValue) {
  const bool onRow = focus >= 0 && focus < kViewRows;
  switch (d) {
    case HatDir::Up:
      if (focus > 0 && onRow) return {focus - 1, {}};
      if (focus == 0) return {kViewCancel, {}};
      if (focus == kViewCancel) return {kViewGamepad, {}};
      if (focus == kViewGamepad) return {kViewColours, {}};
      // Reached from the colours button, and by any focus number that is neither a row nor a
      // button.
      return {kViewRows - 1, {}};
    case HatDir::Down:
      if (onRow && focus < kViewRows - 1) return {focus + 1, {}};
      if (focus == kViewRows - 1) return {kViewColours, {}};
      if (focus == kViewColours) return {kViewGamepad, {}};
      if (focus == kViewGamepad) return {kViewCancel, {}};
      return {0, {}};
    case HatDir::Right:
    case HatDir::Left: {
      if (!onRow) return {focus, {}};
      const int sign = d == HatDir::Right ? 1 : -1;
      const SliderLimits r = ViewRowLimits(focus);
      // Left and Right both flip a two-valued row, so the sign plays no part here.
      if (IsSwitch(focus)) return {focus, sliderValue == 1 ? 0 : 1};
      if (focus == kViewFar)
        return {focus, WrapValue(sliderValue, sign * kFarPlaneStep, r.minimum, r.maximum)};
      const int v = sliderValue + sign;
      // The window size stops at its ends: Right at 2 gives 3, which is brought back to 2.
      return {focus, v < r.minimum ? r.minimum : v > r.maximum ? r.maximum : v};
    }
  }
  return {focus, {}};
}

}  // namespace kel
