#pragma once

// The direction-pad tables of the triangle list and the vertex calculator: from a focus number
// and a pad direction to the focus number the pad moves to.

#include <cstdint>

namespace kel {

// The eight directions of the hat, clockwise from up; none for the centre.
enum class Hat8 : std::int8_t { None = -1, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
Hat8 HatOf(int hundredthsOfDegree);

inline constexpr int kFocusNoMove = -200;  // the pad does nothing
inline constexpr int kFocusView = -100;    // the 3D view gets the focus

// Focus numbers of the triangle list.
enum TriangleListFocus : int {
  kTlOverview = -1,
  kTlNumber = 0,  // the scroll bar HScrollDNr (and the number box)
  kTlGroup = 1,
  kTlVisible = 2,
  kTlFlip = 3,
  kTlSplit = 4,
  kTlGoTo1 = 5,     // cmdGeheZu(i) = 5 + 3 (i - 1)
  kTlOpposite1 = 6, // cmdGegenüber(i) = 6 + 3 (i - 1)
  kTlTexel1 = 7,    // cmdTexel(i) = 7 + 3 (i - 1)
  kTlSelect = 14,
  kTlGroupList = 15,
  kTlDeleted = 20,
  kTlTexelU1 = 21,  // txtTU(i) = 21 + (i - 1)
  kTlTexelV1 = 24,  // txtTV(i) = 24 + (i - 1)
};

// The move for the triangle list without modifiers; the scroll bar's left and right and the
// group list's up and down are the window's own (kFocusNoMove here).
int DreieckeFokus(int focus, Hat8 d);

// Focus numbers of the calculator: rotation bars 0..2, scale bars 3..5, move bars 6..8, the
// buttons "Rotieren" .. "Weg damit" 9..13, the texel boxes 14 (tU) and 15 (tV).
inline constexpr int kCalcButton0 = 9, kCalcTexelU = 14, kCalcTexelV = 15;
int RechnerFokus(int focus, Hat8 d);

}  // namespace kel
