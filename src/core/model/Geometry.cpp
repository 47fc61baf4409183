/*
 * Builds and converts the vertex records, rounds values, measures and orients triangles, packs
 * colours and rotates points about the origin. Rotation runs in two steps: SetRotation turns three
 * whole-degree angles into a matrix by way of the shared degree table, and RotatePoint or
 * RotateVertexData then applies that matrix. The degree table is the only state kept here;
 * everything else works on its arguments.
 */
#include "model/Geometry.h"

#include <cmath>
#include <limits>

namespace kel {

namespace {

// Nearest integer with halves to even, for the helpers that are not on a hot path; the same
// shift as in Round4 (the program never changes the rounding mode).
double RoundHalfEven(double v) {
  if (!(std::fabs(v) < 2251799813685248.0)) return v;  // 2^51: already whole, or not a number
  constexpr double kShift = 6755399441055744.0;         // 1.5 * 2^52
  return (v + kShift) - kShift;
}

DegreeTable MakeDegreeTable() {
  DegreeTable t;
  for (int i = 0; i <= 360; ++i) {
    // With this shortened pi the right angles are not exact: the cosine of 90 degrees comes out
    // near 0.0000003, not 0.
    const double angle = i * 0.01745328888888889;  // pi taken as 3.141592, over 180
    t.cos[i] = std::cos(angle);
    t.sin[i] = std::sin(angle);
  }
  return t;
}

// The result is an index into the degree table, so negative angles must wrap too: -90 becomes 270,
// and 360 becomes 0.
void NormaliseDegrees(std::int16_t& a) {
  while (a >= 360) a = static_cast<std::int16_t>(a - 360);
  while (a < 0) a = static_cast<std::int16_t>(a + 360);
}

}  // namespace

Vec3d MakeVec3d(double x, double y, double z) {
  return {x, y, z};
}
Vec3f MakeVec3f(float x, float y, float z) {
  return {x, y, z};
}

VertexData MakeVertexData(double x, double y, double z, double nx, double ny, double nz, double tu,
                          double tv) {
  return {x, y, z, nx, ny, nz, tu, tv};
}

RenderVertex MakeRenderVertex(float x, float y, float z, float nx, float ny, float nz, float tu,
                              float tv) {
  return {x, y, z, nx, ny, nz, tu, tv};
}

Vec3d ToVec3d(const Vec3f& v) {
  return {v.x, v.y, v.z};
}

Vec3f ToVec3f(const Vec3d& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

RenderVertex ToRenderVertex(const VertexData& d) {
  return {static_cast<float>(d.x),  static_cast<float>(d.y),  static_cast<float>(d.z),
          static_cast<float>(d.nx), static_cast<float>(d.ny), static_cast<float>(d.nz),
          static_cast<float>(d.tu), static_cast<float>(d.tv)};
}

ScreenRect MakeScreenRect(float left, float right, float top, float bottom) {
  auto r = [](float v) { return static_cast<std::int32_t>(RoundHalfEven(v)); };
  return {r(left), r(top), r(right), r(bottom)};
}

void ThrowRoundingOverflow() {
  throw RoundingOverflow();
}

float RoundSingle(double a, Flag truncate) {
  // 1.23456789 gives 1.234567 here and 1.2346 below. Neither way has the range check of Round4, so
  // large values do not throw.
  if (truncate == kSet) return static_cast<float>(std::trunc(a * 1000000) * 0.000001);
  return static_cast<float>(RoundHalfEven(a * 10000) / 10000);
}

double Distance(const Vec3d& p, const Vec3d& q) {
  const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Vec3d FaceNormal(const Vec3d& p1, const Vec3d& p2, const Vec3d& p3) {
  const Vec3d e1{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  const Vec3d e2{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  const Vec3d c{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
  double len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
  // The floor avoids dividing by zero when the corners lie on one line, which gives a zero vector.
  // Small triangles get a normal shorter than 1: legs of 0.1 at a right angle give a cross product
  // of length 0.01, hence a normal of length 0.2.
  if (len < 0.05) len = 0.05;
  return {c.x / len, c.y / len, c.z / len};
}

double TriangleMeasure(const Vec3d& p, const Vec3d& q, const Vec3d& r) {
  double d1 = Distance(p, q), d2 = Distance(q, r), d3 = Distance(r, p);
  if (d1 == 0 || d2 == 0 || d3 == 0) return 0;
  auto isosceles = [](double s, double b) {
    return (b / 2) * std::sqrt(s * s - (b / 2) * (b / 2));
  };
  if (d1 == d2) return isosceles(d1, d3);
  if (d1 == d3) return isosceles(d1, d2);
  if (d2 == d3) return isosceles(d2, d1);
  // The two swaps bring the longest side into d3; sides 3, 4 and 5 give 3 * 4 * (5 / 5) * 0.5 = 6.
  if (d2 > d3) std::swap(d2, d3);
  if (d1 > d3) std::swap(d1, d3);
  return d1 * d2 * (std::sqrt(d1 * d1 + d2 * d2) / d3) * 0.5;
}

std::int32_t ColourFromFloats(float red, float green, float blue, float /*alpha*/) {
  auto c = [](float v) {
    if (v != v) return 0;  // a colour read from a damaged file may be no number
    double n = RoundHalfEven(static_cast<double>(v) * 255);
    if (n < 0) n = 0;
    if (n > 255) n = 255;
    return static_cast<std::int32_t>(n);
  };
  // Red takes the lowest byte and alpha is ignored: (1, 0.5, 0) gives 255 + 256 * 128 = 33023, as
  // 127.5 rounds to the even 128.
  return c(red) + 256 * c(green) + 65536 * c(blue);
}

const DegreeTable& Degrees() {
  // Filled on the first call; later calls return the same table.
  static const DegreeTable table = MakeDegreeTable();
  return table;
}

void SetRotation(RotationMatrix& m, std::int16_t& alpha, std::int16_t& beta, std::int16_t& gamma) {
  NormaliseDegrees(alpha);
  NormaliseDegrees(beta);
  NormaliseDegrees(gamma);
  const DegreeTable& t = Degrees();
  const double ca = t.cos[alpha], sa = t.sin[alpha];
  const double cb = t.cos[beta], sb = t.sin[beta];
  const double cg = t.cos[gamma], sg = t.sin[gamma];
  // For row vectors this product turns about z first, then y, then x; changing the order changes
  // the result.
  m.m[0][0] = cg * cb;
  m.m[0][1] = cg * sb * sa + sg * ca;
  m.m[0][2] = -cg * sb * ca + sg * sa;
  m.m[1][0] = -sg * cb;
  m.m[1][1] = -sg * sb * sa + cg * ca;
  m.m[1][2] = sg * sb * ca + cg * sa;
  m.m[2][0] = sb;
  m.m[2][1] = -cb * sa;
  m.m[2][2] = cb * ca;
}

Vec3d RotatePoint(const RotationMatrix& m, const Vec3d& v) {
  return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
          v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
          v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

VertexData RotateVertexData(const RotationMatrix& m, const VertexData& d) {
  const Vec3d p = RotatePoint(m, {d.x, d.y, d.z});
  const Vec3d n = RotatePoint(m, {d.nx, d.ny, d.nz});
  // Only the normal is rounded, so Round4 may throw for it; the position keeps its full precision.
  return {p.x, p.y, p.z, Round4(n.x), Round4(n.y), Round4(n.z), d.tu, d.tv};
}

}  // namespace kel
