#pragma once

// A line segment of a line list as a key: its two ends by position, in a fixed order, so that
// both directions of a segment give the same key. Positions are compared exactly, +0 and -0
// alike; normals and texture pairs do not take part.

#include <bit>
#include <cstdint>
#include <vector>

#include "model/Geometry.h"

namespace kel {

struct SegmentEnd {
  float x, y, z;
  friend bool operator==(const SegmentEnd&, const SegmentEnd&) = default;
};

inline SegmentEnd EndOf(const RenderVertex& v) {
  // +0 and -0 are the same position and must hash alike.
  return {v.x == 0 ? 0.f : v.x, v.y == 0 ? 0.f : v.y, v.z == 0 ? 0.f : v.z};
}

struct SegmentKey {
  SegmentEnd lo, hi;

  static SegmentKey Of(const RenderVertex& a, const RenderVertex& b) {
    const SegmentEnd p = EndOf(a), q = EndOf(b);
    return Before(q, p) ? SegmentKey{q, p} : SegmentKey{p, q};
  }
  // The segment of the line list that starts at vertex i.
  static SegmentKey At(const std::vector<RenderVertex>& v, std::size_t i) {
    return Of(v[i], v[i + 1]);
  }

  std::uint64_t Hash() const {
    std::uint64_t h = 0xBF58476D1CE4E5B9ull;
    for (const float f : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}) {
      h ^= std::bit_cast<std::uint32_t>(f);
      h *= 0x9E3779B97F4A7C15ull;
      h ^= h >> 29;
    }
    return h;
  }
  friend bool operator==(const SegmentKey&, const SegmentKey&) = default;

 private:
  static bool Before(const SegmentEnd& a, const SegmentEnd& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
  }
};

// The size of an open-addressing table for n keys: a power of two, at most half full.
inline std::size_t SegmentTableSize(std::size_t n) {
  std::size_t cap = 16;
  while (cap < n * 2) cap *= 2;
  return cap;
}

}  // namespace kel
