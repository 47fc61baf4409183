/*
 * Finds where a direction-pad push moves the focus in two windows. HatOf turns the raw angle into
 * a direction, and DreieckeFokus and RechnerFokus look it up in a constant table with a row per
 * control and a column per direction. A focus without a row, or a centred pad, yields
 * kFocusNoMove, so callers need no check beforehand.
 */
#include "edit/EditFocus.h"

#include <array>
#include <map>

namespace kel {

namespace {

constexpr int N = kFocusNoMove, V = kFocusView;
// The numbers of the three corners interleave, so the next corner lies 3 further on: Z(2) is 5 + 3
// = 8, O(2) is 9 and E(2) is 10.
constexpr int Z(int i) { return kTlGoTo1 + 3 * (i - 1); }
constexpr int O(int i) { return kTlOpposite1 + 3 * (i - 1); }
constexpr int E(int i) { return kTlTexel1 + 3 * (i - 1); }

// Columns: up, up-right, right, down-right, down, down-left, left, up-left (the order of Hat8).
using Row = std::array<int, 8>;

const std::map<int, Row>& TriangleTable() {
  static const std::map<int, Row> t = {
      {kTlOverview, {kTlSelect, N, N, N, kTlNumber, N, V, N}},
      {kTlNumber, {kTlOverview, N, N, N, kTlGroup, N, N, N}},
      {kTlGroup, {kTlNumber, N, N, N, kTlVisible, kTlVisible, V, N}},
      {kTlVisible, {kTlGroup, N, kTlDeleted, kTlSplit, kTlFlip, kTlFlip, V, N}},
      {kTlDeleted, {kTlGroup, N, N, kTlSplit, kTlSplit, N, kTlVisible, N}},
      {kTlFlip, {kTlVisible, kTlDeleted, kTlSplit, E(1), Z(1), Z(1), V, N}},
      {kTlSplit, {kTlDeleted, kTlDeleted, N, E(1), E(1), Z(1), kTlFlip, kTlVisible}},
      {Z(1), {kTlFlip, kTlSplit, E(1), E(2), O(1), O(1), V, kTlFlip}},
      {O(1), {Z(1), E(1), N, E(2), Z(2), Z(2), V, N}},
      {E(1), {kTlSplit, kTlSplit, N, E(2), E(2), O(1), Z(1), kTlFlip}},
      {Z(2), {O(1), E(1), E(2), E(3), O(2), O(2), V, O(1)}},
      {O(2), {Z(2), E(2), N, E(3), Z(3), Z(3), V, N}},
      {E(2), {E(1), E(1), N, E(3), E(3), O(2), Z(2), O(1)}},
      {Z(3), {O(2), E(2), E(3), N, O(3), O(3), V, O(2)}},
      {O(3), {Z(3), E(3), N, N, kTlSelect, N, V, N}},
      {E(3), {E(2), E(2), N, N, kTlSelect, O(3), Z(3), O(2)}},
      {kTlSelect, {O(3), N, N, N, kTlOverview, N, V, N}},
      {kTlGroupList, {N, N, N, N, N, N, V, N}},
  };
  return t;
}

const std::map<int, Row>& CalculatorTable() {
  // R0..R2 = 0..2, S0..S2 = 3..5, M0..M2 = 6..8, B0..B4 = 9..13, T0 = 14, T1 = 15.
  constexpr int B0 = 9, B1 = 10, B2 = 11, B3 = 12, B4 = 13, T0 = 14, T1 = 15;
  // The moves wrap round: from B4 the three downward directions lead to 0, 3 and 6, and up from
  // each of those leads back to B4.
  static const std::map<int, Row> t = {
      {0, {B4, N, N, N, 1, N, N, N}},       {1, {0, N, N, N, 2, N, N, N}},
      {2, {1, N, N, B1, B0, N, N, N}},      {3, {B4, N, N, N, 4, N, N, N}},
      {4, {3, N, N, N, 5, N, N, N}},        {5, {4, N, N, B2, B1, B0, N, N}},
      {6, {B4, N, N, N, 7, N, N, N}},       {7, {6, N, N, N, 8, N, N, N}},
      {8, {7, N, N, N, B2, B1, N, N}},      {B0, {2, 5, B1, B3, T0, T1, B2, N}},
      {B1, {5, 8, B2, T1, B3, T0, B0, 2}},  {B2, {8, N, B0, N, T1, B3, B1, 5}},
      {T0, {B0, N, B3, N, B4, B4, T1, N}},  {B3, {B1, B2, T1, N, B4, N, T0, B0}},
      {T1, {B2, N, T0, N, B4, B4, B3, B1}}, {B4, {B3, T1, N, 6, 3, 0, N, T0}},
  };
  return t;
}

int Lookup(const std::map<int, Row>& table, int focus, Hat8 d) {
  // None is -1 and would index far outside the row once cast to size_t, so it has to leave first.
  if (d == Hat8::None) return kFocusNoMove;
  const auto it = table.find(focus);
  if (it == table.end()) return kFocusNoMove;
  return it->second[static_cast<std::size_t>(d)];
}

}  // namespace

// Only exact multiples of 4500 from 0 to 31500 match; any other value, such as -1, counts as
// centred.
Hat8 HatOf(int h) {
  switch (h) {
    case 0: return Hat8::Up;
    case 4500: return Hat8::UpRight;
    case 9000: return Hat8::Right;
    case 13500: return Hat8::DownRight;
    case 18000: return Hat8::Down;
    case 22500: return Hat8::DownLeft;
    case 27000: return Hat8::Left;
    case 31500: return Hat8::UpLeft;
    default: return Hat8::None;
  }
}

int DreieckeFokus(int focus, Hat8 d) {
  // Covers 21 to 26, the six boxes that have no row in the table. Focus 25 gives (25 - 21) % 3 + 1
  // = 2, so left leads to E(2).
  if (focus >= kTlTexelU1 && focus < kTlTexelV1 + 3) {
    const int corner = (focus - kTlTexelU1) % 3 + 1;
    if (d == Hat8::Down) return kTlOverview;
    if (d == Hat8::Left) return E(corner);
    return kFocusNoMove;
  }
  return Lookup(TriangleTable(), focus, d);
}

int RechnerFokus(int focus, Hat8 d) { return Lookup(CalculatorTable(), focus, d); }

}  // namespace kel
