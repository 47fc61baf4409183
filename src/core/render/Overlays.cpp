/*
 * Builds the vertex lists of the editing overlays from plain records. Each builder replaces the
 * whole contents of the list it is given, so nothing carries over from one frame to the next.
 * Boxes and the triangle outline come out as vertex pairs for lines, the cut box and the digits as
 * triangles. Positions are computed in double and narrowed to float in P.
 */
#include "render/Overlays.h"

#include <charconv>
#include <string>

namespace kel {

namespace {

RenderVertex P(double x, double y, double z, float tu = 0, float tv = 0) {
  return RenderVertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0, 0, 0,
                      tu, tv};
}

std::string TwoDecimals(double v, char separator) {
  // Room for the largest double written out in full: 309 digits, sign, separator, decimals.
  char buf[320];
  // The conversion ignores the locale and writes a point, which the loop below replaces: 3.14159
  // with a comma as separator becomes 3,14.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  // An empty text makes the caller draw no glyphs for that axis.
  if (r.ec != std::errc()) return {};
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == '.') c = separator;
  return s;
}

}  // namespace

void BuildBoxEdges(const Vec3d& lo, const Vec3d& hi, RenderList& list) {
  list.vertices.clear();
  const double xs[2] = {lo.x, hi.x}, ys[2] = {lo.y, hi.y}, zs[2] = {lo.z, hi.z};
  // The pair a, b picks one of the four parallel edges in each direction. Lines have no winding,
  // so the box also comes out right when lo and hi are swapped.
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      list.vertices.push_back(P(lo.x, ys[a], zs[b]));  // along x
      list.vertices.push_back(P(hi.x, ys[a], zs[b]));
      list.vertices.push_back(P(xs[a], lo.y, zs[b]));  // along y
      list.vertices.push_back(P(xs[a], hi.y, zs[b]));
      list.vertices.push_back(P(xs[a], ys[b], lo.z));  // along z
      list.vertices.push_back(P(xs[a], ys[b], hi.z));
    }
  list.Touch();
}

void BuildCutBoxFaces(const CutBox& box, std::array<RenderList, 3>& faces) {
  // Small letters are the lower bounds and capitals the upper ones, both measured from the centre:
  // centre 5 with offsets -2 and 3 gives 3 and 8. Swapping the bounds of a single axis would
  // reverse the winding, and the faces would show from outside.
  const double x = box.centre.x + box.minOffset.x, X = box.centre.x + box.maxOffset.x;
  const double y = box.centre.y + box.minOffset.y, Y = box.centre.y + box.maxOffset.y;
  const double z = box.centre.z + box.minOffset.z, Z = box.centre.z + box.maxOffset.z;
  faces[0].vertices = {P(X, Y, Z), P(x, Y, Z), P(x, Y, z), P(x, Y, z), P(X, Y, z), P(X, Y, Z),
                       P(X, y, z), P(x, y, z), P(x, y, Z), P(x, y, Z), P(X, y, Z), P(X, y, z)};
  faces[1].vertices = {P(X, Y, Z), P(X, Y, z), P(X, y, z), P(X, y, z), P(X, y, Z), P(X, Y, Z),
                       P(x, Y, z), P(x, Y, Z), P(x, y, Z), P(x, y, Z), P(x, y, z), P(x, Y, z)};
  faces[2].vertices = {P(x, Y, Z), P(X, Y, Z), P(X, y, Z), P(X, y, Z), P(x, y, Z), P(x, Y, Z),
                       P(X, Y, z), P(x, Y, z), P(x, y, z), P(x, y, z), P(X, y, z), P(X, Y, z)};
  for (RenderList& f : faces) f.Touch();
}

void BuildTriangleOutline(const Picture& picture, std::int32_t t, RenderList& list) {
  list.vertices.clear();
  if (t >= 1 && t <= picture.triangleCount()) {
    const Triangle& tri = picture.triangles[static_cast<std::size_t>(t)];
    // All corners are checked before the first vertex is added, so the outline is either complete
    // or empty.
    bool valid = true;
    for (int c = 0; c < 3; ++c) valid = valid && tri.corners[c] >= 1 && tri.corners[c] <= picture.vertexCount();
    if (valid) {
      for (int c = 0; c < 3; ++c) {
        list.vertices.push_back(picture.vertices[static_cast<std::size_t>(tri.corners[c])].render);
        // The remainder closes the outline: after corner 2 comes corner 0.
        list.vertices.push_back(
            picture.vertices[static_cast<std::size_t>(tri.corners[(c + 1) % 3])].render);
      }
    }
  }
  list.Touch();
}

void BuildCoordinateDigits(const Vec3d& position, double d, char separator, RenderList& list) {
  list.vertices.clear();
  // Sizes and offsets grow with the distance, so the digits keep about the same size on the
  // screen.
  const double e = d / 48;
  const double values[3] = {position.x, position.y, position.z};
  for (int axis = 0; axis < 3; ++axis) {
    const std::string text = TwoDecimals(values[axis], separator);
    // Each axis has its own quarter of the texture's height: x from 0, y from 0.25, z from 0.5.
    const float v0 = 0.25f * static_cast<float>(axis), v1 = v0 + 0.25f;
    const int length = static_cast<int>(text.size());
    for (int n = 0; n < length; ++n) {
      // Read from the end, so n = 0 is the last character and lies nearest the pointer; longer
      // numbers grow outwards.
      const char c = text[static_cast<std::size_t>(length - 1 - n)];
      float u0, u1;
      if (c >= '0' && c <= '9') {
        const double k = c - '0';
        // The digits stand side by side in the texture at steps of 0.08433333; a 4 covers about
        // 0.405 to 0.490.
        u0 = static_cast<float>(0.0755 + 0.08433333 * k - 0.008);
        u1 = static_cast<float>(0.0755 + 0.08433333 * k + 1.0 / 13);
      } else if (c == '-') {
        u0 = static_cast<float>(12.0 / 13 - 0.008);
        u1 = 1;
      } else if (c == separator) {
        u0 = 0;
        u1 = 0.065f;
      } else {
        // Other characters, such as the letters of inf or nan, draw nothing but still take up
        // their place.
        continue;
      }
      // Outer and inner ends of the glyph (x, z), its top and bottom (y).
      double ox, oz, ix, iz, top, bottom;
      // The rows are stacked so that they do not overlap: x at heights e to 2e, z at 3e to 4e, y
      // at 5e to 6e. For d = 48 the last character of x spans -9 to -8. The y row runs diagonally
      // between the other two, hence equal x and z.
      if (axis == 0) {
        ox = -(n + 9) * e, ix = -(n + 8) * e, oz = iz = 0, bottom = e, top = 2 * e;
      } else if (axis == 1) {
        ox = oz = -0.8 * (n + 7) * e, ix = iz = -0.8 * (n + 6) * e, bottom = 5 * e, top = 6 * e;
      } else {
        ox = ix = 0, oz = -(n + 9) * e, iz = -(n + 8) * e, bottom = 3 * e, top = 4 * e;
      }
      for (int mirror = 0; mirror < 2; ++mirror) {
        // The copy is mirrored across the plane of its axis so that it reads from behind.
        const double mx = (mirror && axis != 2) ? -1 : 1;
        // The x row flips only x, the z row only z, and the diagonal y row both. The texture
        // coordinates stay with the outer and inner ends, so the first character is outermost in
        // the copy too.
        const double mz = (mirror && axis != 0) ? -1 : 1;
        const RenderVertex topOuter = P(mx * ox, top, mz * oz, u0, v0);
        const RenderVertex topInner = P(mx * ix, top, mz * iz, u1, v0);
        const RenderVertex bottomInner = P(mx * ix, bottom, mz * iz, u1, v1);
        const RenderVertex bottomOuter = P(mx * ox, bottom, mz * oz, u0, v1);
        // Two triangles for each quad make 12 vertices for a glyph with its copy, so 1.25 yields
        // 48.
        for (const RenderVertex& v : {topOuter, topInner, bottomInner, bottomInner, bottomOuter, topOuter})
          list.vertices.push_back(v);
      }
    }
  }
  list.Touch();
}

}  // namespace kel
