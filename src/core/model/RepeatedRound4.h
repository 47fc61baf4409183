#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "model/Geometry.h"

namespace kel {

// A rounding of one component that remembers its last value: bulk work rounds the corners of a
// triangle one after the other, and they mostly share their normal and often a coordinate, so
// most calls repeat the one before. Values are compared bit for bit (-0 and +0 apart, a NaN
// equal to itself), so the remembered result is exactly what the rounding would give. It starts
// out remembering +0, so that a call needs no test of whether anything is remembered yet.
template <class T, T (*Round)(T)>
class RepeatedRounding {
 public:
  RepeatedRounding() : out_(Round(T{0})) {}

  T operator()(T v) {
    const Bits bits = std::bit_cast<Bits>(v);
    if (bits != in_) {
      out_ = Round(v);  // may throw; then the last value stays remembered
      in_ = bits;
    }
    return out_;
  }

 private:
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  Bits in_ = std::bit_cast<Bits>(T{0});
  T out_;
};

using RepeatedRound4 = RepeatedRounding<double, &Round4>;

}  // namespace kel
