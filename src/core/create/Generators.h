#pragma once

// The shape generators of the new-triangle window. Each reads the new-triangle state and the
// pointer position, takes an undo snapshot before it adds anything, adds through the model
// operations, leaves its message in the status text and returns -1 on success, 0 on refusal.
// Where a refusal moves the focus in the new-triangle window, focus receives the control.

#include "app/AppState.h"
#include "create/NewTriangleEffect.h"
#include "model/Flag.h"

namespace kel {

Flag GitterErstellen(AppState& app, NdFocus* focus = nullptr);
Flag KugelErstellen(AppState& app, NdFocus* focus = nullptr);
Flag SternErstellen(AppState& app, NdFocus* focus = nullptr);
Flag RingErstellen(AppState& app, NdFocus* focus = nullptr);
Flag VieleckErstellen(AppState& app, NdFocus* focus = nullptr);
Flag ZeichenErstellen(AppState& app, NdFocus* focus = nullptr);

// The limits at which the generators stop adding.
inline constexpr std::int32_t kShapeTriangleLimit = 32000;  // no new shape from here on
inline constexpr std::int32_t kGridTriangleLimit = 32700;
inline constexpr std::int32_t kGlyphTriangleLimit = 32500;

}  // namespace kel
