#pragma once

#include <cstdint>

namespace kel {

// Flags are 16-bit values: -1 when set, 0 when clear. Readers treat any non-zero value as set.
using Flag = std::int16_t;

inline constexpr Flag kSet = -1;
inline constexpr Flag kClear = 0;

constexpr bool IsSet(Flag f) { return f != 0; }
constexpr Flag ToFlag(bool b) { return b ? kSet : kClear; }

}  // namespace kel
