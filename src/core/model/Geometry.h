#pragma once

// Small value types and numeric helpers shared by the whole program: vector records, the
// rounding rules that keep coordinates at four decimals, distances, the face normal, the
// per-degree sine and cosine table and the rotation by whole degrees.

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "model/Flag.h"

namespace kel {

struct Vec3d {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3d&, const Vec3d&) = default;
};

struct Vec3f {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3f&, const Vec3f&) = default;
};

// The master data of a vertex: position, vertex normal, texture coordinates.
struct VertexData {
  double x = 0, y = 0, z = 0;
  double nx = 0, ny = 0, nz = 0;
  double tu = 0, tv = 0;
  friend bool operator==(const VertexData&, const VertexData&) = default;
};

// The centre of a triangle: the mean of its three corners' positions.
inline Vec3d TriangleCentre(const VertexData& a, const VertexData& b, const VertexData& c) {
  return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
}

// Widens the box from lo to hi so that it takes in the point q (the position of d).
inline void WidenBox(Vec3d& lo, Vec3d& hi, const Vec3d& q) {
  if (q.x < lo.x) lo.x = q.x;
  if (q.x > hi.x) hi.x = q.x;
  if (q.y < lo.y) lo.y = q.y;
  if (q.y > hi.y) hi.y = q.y;
  if (q.z < lo.z) lo.z = q.z;
  if (q.z > hi.z) hi.z = q.z;
}
inline void WidenBox(Vec3d& lo, Vec3d& hi, const VertexData& d) {
  WidenBox(lo, hi, Vec3d{d.x, d.y, d.z});
}

// The vertex as the renderer takes it: 32 bytes, position, normal, one texture pair.
struct RenderVertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  float tu = 0, tv = 0;
  friend bool operator==(const RenderVertex&, const RenderVertex&) = default;
};
static_assert(sizeof(RenderVertex) == 32);

// A rectangle in pixels for text drawn into the 3D view.
struct ScreenRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Sine and cosine of whole degrees 0..360, with pi taken as 3.141592.
struct DegreeTable {
  std::array<double, 361> cos{};
  std::array<double, 361> sin{};
};

// The current rotation, applied to row vectors (v' = v * M).
struct RotationMatrix {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// Round4 of a value whose magnitude times 10000 leaves the 32-bit integer range.
struct RoundingOverflow : std::overflow_error {
  RoundingOverflow() : std::overflow_error("Überlauf") {}
};

Vec3d MakeVec3d(double x, double y, double z);
Vec3f MakeVec3f(float x, float y, float z);
VertexData MakeVertexData(double x, double y, double z, double nx, double ny, double nz, double tu,
                          double tv);
RenderVertex MakeRenderVertex(float x, float y, float z, float nx, float ny, float nz, float tu,
                              float tv);
Vec3d ToVec3d(const Vec3f& v);
Vec3f ToVec3f(const Vec3d& v);
RenderVertex ToRenderVertex(const VertexData& d);
// Note the argument order: left, right, top, bottom.
ScreenRect MakeScreenRect(float left, float right, float top, float bottom);

// Rounds to four decimals; throws RoundingOverflow beyond the 32-bit range. Inline: it runs for
// every value of every vertex a bulk operation touches.
inline double Round4(double a);
// Four decimals, or truncated to six decimals when truncate is set (-1).
float RoundSingle(double a, Flag truncate = kClear);
double Distance(const Vec3d& p, const Vec3d& q);
Vec3d FaceNormal(const Vec3d& p1, const Vec3d& p2, const Vec3d& p3);
double TriangleMeasure(const Vec3d& p, const Vec3d& q, const Vec3d& r);
std::int32_t ColourFromFloats(float red, float green, float blue, float alpha = 0);

// The program-wide degree table, filled once at start.
const DegreeTable& Degrees();

// Rotation by whole degrees: alpha about x, beta about y, gamma about z. The angles are
// normalised into 0..359 in place. The matrix is the caller's (the program keeps one).
void SetRotation(RotationMatrix& m, std::int16_t& alpha, std::int16_t& beta, std::int16_t& gamma);
Vec3d RotatePoint(const RotationMatrix& m, const Vec3d& v);
VertexData RotateVertexData(const RotationMatrix& m, const VertexData& d);

[[noreturn]] void ThrowRoundingOverflow();

// 10000 * (a +- 0.00001), to the nearest integer with halves to even: adding and taking away
// 1.5 * 2^52 leaves exactly that integer, because doubles of that size have no fraction bits and
// the addition rounds to nearest, halves to even (the program never changes the rounding mode).
// No library call and no branch on the value, whose sign and rest are as good as random in a
// picture. Zero needs no case of its own: it comes out as +0, as does everything that rounds
// to 0.
inline double Round4(double a) {
  if (a != a) return 0;  // not a number
  const double t = 10000 * (a + std::copysign(0.00001, a));
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  const double n = (t + kShift) - kShift;
  if (!(n >= -2147483648.0 && n <= 2147483647.0)) ThrowRoundingOverflow();
  return n / 10000;
}

// The middle of the box from lo to hi, to four decimals: a group's centre.
inline Vec3d RoundedBoxCentre(const Vec3d& lo, const Vec3d& hi) {
  return {Round4((lo.x + hi.x) / 2), Round4((lo.y + hi.y) / 2), Round4((lo.z + hi.z) / 2)};
}

}  // namespace kel
