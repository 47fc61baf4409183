#pragma once

// The direction pad as the settings windows read it: the four straight directions (diagonals
// and the centre do nothing), and one step of a value that wraps round at its ends.

#include <cstdint>
#include <optional>

namespace kel {

enum class HatDir : std::int8_t { Up, Right, Down, Left };

// pov in hundredths of a degree clockwise from up; nothing for the centre and the diagonals.
std::optional<HatDir> HatDirOf(std::int32_t pov);

// value + delta; beyond the maximum it starts again at the minimum, below the minimum at the
// maximum.
int WrapValue(int value, int delta, int minimum, int maximum);

}  // namespace kel
