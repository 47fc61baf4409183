#pragma once

// The geometry of the star, ring, polygon and glyph, shared by each generator and its preview.
// The generator fills in groups and texture choices and passes a picture sink; the preview
// passes a preview sink and sets `preview`, which selects the preview's few differences (its
// normals, its fans, no texture coordinates).

#include <cstdint>
#include <functional>
#include <vector>

#include "create/NewTriangleState.h"
#include "create/ShapeSink.h"
#include "model/Geometry.h"

namespace kel {

// Called after each corner (or segment); false stops the shape there.
using ShapeStep = std::function<bool()>;

// Texture choices of a generator; all off for a preview.
struct ShapeTexture {
  bool top = false;   // the top group has a texture
  bool side = false;  // the side group has a texture
  int topMode = 0;    // option 0
  int sideMode = 0;   // option 1
  int direction = 0;  // option 9
  int repeat = 0;     // option 10
};

struct StarInput {
  Vec3d centre;
  Vec3d tip;    // offset of the first point from the centre, never zero
  Vec3d notch;  // offset of the notch, before it is moved into the points' plane
  bool hasNotch = false;
  int corners = 0;
  int step = 0;  // degrees per point, the sign gives the direction
  int axis = 1;
  std::int32_t group = 0, sideGroup = 0;
  ShapeTexture texture;
};

// Height of the notch off the points' plane: the star is a solid exactly when it is not 0.
double StarHeight(const StarInput& in);
void StarGeometry(const StarInput& in, ShapeSink& sink, bool preview, const ShapeStep& step = {});

struct RingInput {
  Vec3d centre, inner, rim, fourth;
  int points = 2;  // 2 centre and inner point, 3 with a rim, 4 with the lower edge of a wall
  int corners = 0;
  int step = 0;
  int axis = 1;
  std::int32_t group = 0, innerGroup = 0, outerGroup = 0;
  ShapeTexture texture;  // side: the inner wall's group has a texture (it decides both walls)
};

double RingInnerHeight(const RingInput& in);
void RingGeometry(const RingInput& in, ShapeSink& sink, bool preview, const ShapeStep& step = {});

struct PolygonInput {
  Vec3d centre, radius, depth;  // radius and depth as offsets from the centre
  Vec3d pointer;
  int form = 1;  // bit 1 radius, 2 depth, 4 a fourth point
  int corners = 0;
  int step = 0;
  int axis = 1;
  std::int32_t group = 0, sideGroup = 0;
  ShapeTexture texture;
};

struct PolygonForm {
  int f = 1;
  bool flatTop = false, walls = false, pyramid = false, flatBottom = false;
  Vec3d bottomCentre;  // the centre with the pointer's component along the axis
};
PolygonForm PolygonFormOf(const PolygonInput& in);
void PolygonGeometry(const PolygonInput& in, ShapeSink& sink, bool preview,
                     const ShapeStep& step = {});

// Start and end of a glyph segment in space for the reading direction (option 3), computed in
// fixed point from the corner rounded to four decimals.
void GlyphSegmentEnds(const Vec3d& corner, const GlyphSegment& seg, int readingDirection,
                      Vec3d& start, Vec3d& end);

}  // namespace kel
