/*
 * Splits a texture coordinate into whole part and fraction, steps either of them, and writes their
 * sum back to the vertex. The editor state is separate from the picture until TexelSchreiben runs.
 */
#include "edit/TexelEditor.h"

#include <algorithm>
#include <cmath>

#include "edit/EditGuards.h"

namespace kel {

namespace {

constexpr double kWholeLimit = 32767;

// The strict comparisons leave a fraction of exactly 0 or 1 as it is. One correction is enough as
// long as a step is no larger than 1.
void Normalise(TexelValue& t) {
  if (t.fraction > 1) {
    t.fraction -= 1;
    t.whole += 1;
  } else if (t.fraction < 0) {
    t.fraction += 1;
    t.whole -= 1;
  }
}

void Step(TexelValue& t, int d, bool whole) {
  if (d == 0) return;
  if (whole) {
    t.whole = std::clamp(t.whole + d, -kWholeLimit, kWholeLimit);
    return;
  }
  t.fraction += d * t.step;
  Normalise(t);
}

}  // namespace

TexelValue TexelZerlegen(double t) {
  TexelValue out;
  out.whole = std::floor(t + 0.001);
  out.fraction = t - out.whole;
  // Only a coordinate of exactly 1 is shown as 0 + 1; 2 stays 2 + 0.
  if (out.fraction == 0 && out.whole == 1) {
    out.fraction = 1;
    out.whole = 0;
  }
  // The 0.001 above can round up too far: 2.9995 gives 3 and -0.0005, which becomes 2 and 0.9995
  // here.
  while (out.fraction < 0) {
    out.fraction += 1;
    out.whole -= 1;
  }
  return out;
}

void TexelSchritt(TexelEditorState& s, int dx, int dy, bool whole) {
  Step(s.u, dx, whole);
  Step(s.v, dy, whole);
}

void TexelSchreiben(AppState& app, const TexelEditorState& s) {
  Picture& p = app.picture;
  if (s.vertex < 1 || s.vertex > p.vertexCount()) return;
  Vertex& vx = p.vertices[static_cast<std::size_t>(s.vertex)];
  vx.data.tu = s.u.Value();
  vx.data.tv = s.v.Value();
  vx.render.tu = static_cast<float>(vx.data.tu);
  vx.render.tv = static_cast<float>(vx.data.tv);
  MarkChanged(app, s.group);
}

TexelPlace TexelBildLage(const TexelEditorState& s, int areaWidth, int areaHeight,
                         int pictureWidth, int pictureHeight) {
  TexelPlace out;
  out.left = static_cast<int>(std::lround(areaWidth / 2.0 - s.u.fraction * pictureWidth));
  out.top = static_cast<int>(std::lround(areaHeight / 2.0 - s.v.fraction * pictureHeight));
  return out;
}

}  // namespace kel
