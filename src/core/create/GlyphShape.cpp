// Where a glyph segment lies in space: the glyph's x and downward y are laid into the plane
// across the reading axis, in fixed point with four decimals so that segments that meet in the
// glyph meet exactly in space.

#include <cmath>

#include "create/ShapeGeometry.h"

namespace kel {

void GlyphSegmentEnds(const Vec3d& corner, const GlyphSegment& seg, int readingDirection,
                      Vec3d& start, Vec3d& end) {
  auto fixed = [](double v) { return static_cast<std::int64_t>(std::nearbyint(v * 10000)); };
  const std::int64_t cx = fixed(corner.x), cy = fixed(corner.y), cz = fixed(corner.z);
  auto place = [&](std::int64_t x, std::int64_t y) {
    std::int64_t px = cx, py = cy, pz = cz;
    switch (readingDirection) {
      case 0: py = cy - y, pz = cz + x; break;
      case 1: py = cy - y, pz = cz - x; break;
      case 2: px = cx + x, pz = cz - y; break;
      case 3: px = cx - x, pz = cz - y; break;
      case 4: px = cx - x, py = cy - y; break;
      default: px = cx + x, py = cy - y; break;
    }
    return Vec3d{px / 10000.0, py / 10000.0, pz / 10000.0};
  };
  start = place(seg.x1, seg.y1);
  end = place(seg.x2, seg.y2);
}

}  // namespace kel
