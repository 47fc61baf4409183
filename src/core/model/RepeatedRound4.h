#pragma once

#include <bit>
#include <cstdint>

#include "model/Geometry.h"

namespace kel {

// Round4 remembering the last value of one component: bulk work rounds the corners of a
// triangle one after the other, and they mostly share their normal and often a coordinate.
class RepeatedRound4 {
 public:
  double operator()(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    if (!valid_ || bits != in_) {
      out_ = Round4(v);  // may throw; then nothing is remembered
      in_ = bits;
      valid_ = true;
    }
    return out_;
  }

 private:
  std::uint64_t in_ = 0;
  double out_ = 0;
  bool valid_ = false;
};

}  // namespace kel
