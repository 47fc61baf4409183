#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "model/Geometry.h"

namespace kel {

// A rounding of one component that remembers its last value: bulk work rounds the corners of a
// triangle one after the other, and they mostly share their normal and often a coordinate, so
// most calls repeat the one before. Values are compared bit for bit (-0 and +0 apart, a NaN
// equal to itself), so the remembered result is exactly what the rounding would give.
template <class T, T (*Round)(T)>
class RepeatedRounding {
 public:
  T operator()(T v) {
    const Bits bits = std::bit_cast<Bits>(v);
    if (!valid_ || bits != in_) {
      out_ = Round(v);  // may throw; then nothing is remembered
      in_ = bits;
      valid_ = true;
    }
    return out_;
  }

 private:
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  Bits in_ = 0;
  T out_ = 0;
  bool valid_ = false;
};

using RepeatedRound4 = RepeatedRounding<double, &Round4>;

}  // namespace kel
