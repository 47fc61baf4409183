#pragma once

// The edge display over drawn faces. A triangle drawn "with its edges" paints the pixels that lie
// within half a pixel of one of its edges, measured across the edge along the axis a line one
// pixel wide is measured in, in the edge colour. Where the drawn surface lies on both sides of an
// edge on screen, the two sides together paint the pixels the line over that edge would cover;
// where it lies on one side only (the rim of a surface, an outline against the back, a segment of
// triangles that are not drawn) half of them would be missing, so such a segment is still drawn
// as a line, over the faces as before. These are the segments of the edge list that FaceEdgeLines
// keeps, in the edge list's order.

#include <cstdint>
#include <vector>

#include "model/Geometry.h"
#include "render/RenderList.h"

namespace kel {

struct FaceEdgeLines {
  RenderList lines;  // the segments of the edge list to draw as lines

  // What lines was made from: the edge list by revision, with its segments by position, the
  // borders of each face list by revision, and the eye.
  const RenderList* edges = nullptr;
  std::uint64_t edgesRevision = 0;
  std::vector<std::uint64_t> table;
  // Where a drawn triangle borders a segment of the edge list: the segment, and the plane
  // through it and the triangle's third corner (normal n through a, the normal's squared
  // length), on whose sides the eye sees the triangle on the one or the other side of the segment.
  struct Border {
    double nx, ny, nz, length2;
    float ax, ay, az;
    std::uint32_t segment;
  };
  struct ListBorders {
    const RenderList* list = nullptr;
    std::uint64_t revision = 0;
    std::vector<Border> borders;
  };
  std::vector<ListBorders> lists;  // in the order drawn
  Vec3f eye{};
  bool valid = false;
  std::vector<std::uint8_t> sides;  // per segment: bit 0 a triangle on one side, bit 1 the other
};

// Brings out.lines up to date for the edge list, the triangle lists drawn with their edges and
// the eye of the frame (the world being the identity). The borders of a face list are found
// again only when it or the edge list changed; the sides are worked out again when anything
// changed or the eye moved. out.lines is touched
// only when its segments changed. Lists of triangles are read in whole triangles.
void UpdateFaceEdgeLines(const RenderList& edges, const std::vector<RenderList*>& faces,
                         const Vec3f& eye, FaceEdgeLines& out);

}  // namespace kel
