/*
 * Builds and applies the view's transforms as flat arrays of 16 floats, where element i * 4 + j is
 * row i, column j. Each function returns a new value and keeps no state, so a chain of transforms
 * is put together with Multiply in the order in which they act.
 */
#include "render/Matrices.h"

#include <cmath>

namespace kel {

namespace {

Vec3f Sub(const Vec3f& a, const Vec3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const Vec3f& a, const Vec3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3f Cross(const Vec3f& a, const Vec3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3f Normalised(const Vec3f& v) {
  const float len = std::sqrt(Dot(v, v));
  // A zero vector comes back unchanged, which keeps a division by zero and its NaNs out of
  // LookAtLH.
  if (len == 0) return v;
  return {v.x / len, v.y / len, v.z / len};
}

}  // namespace

// The order matters: scaling by 2 and then moving by 1 takes x = 1 to 3, the reverse order takes
// it to 4.
Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
      r[i * 4 + j] = s;
    }
  return r;
}

Matrix4 Translation(float x, float y, float z) {
  Matrix4 m = kIdentity4;
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

Matrix4 Scaling(float x, float y, float z) {
  Matrix4 m = kIdentity4;
  m[0] = x;
  m[5] = y;
  m[10] = z;
  return m;
}

// The axes stand in the columns and the last row moves the eye to the origin. With the eye at z =
// -5 looking at the origin, the origin gets view depth 5. The up vector must not be parallel to
// the line of sight, or xAxis and yAxis become zero.
Matrix4 LookAtLH(const Vec3f& eye, const Vec3f& at, const Vec3f& up) {
  const Vec3f zAxis = Normalised(Sub(at, eye));
  const Vec3f xAxis = Normalised(Cross(up, zAxis));
  const Vec3f yAxis = Cross(zAxis, xAxis);
  return {xAxis.x, yAxis.x, zAxis.x, 0,
          xAxis.y, yAxis.y, zAxis.y, 0,
          xAxis.z, yAxis.z, zAxis.z, 0,
          -Dot(xAxis, eye), -Dot(yAxis, eye), -Dot(zAxis, eye), 1};
}

// The angle is in radians, and zNear and zFar must differ. The last column copies view z into w,
// so depth after division is 0 at zNear and 1 at zFar.
Matrix4 PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  const float yScale = 1.0f / std::tan(fovY / 2);
  const float xScale = yScale / aspect;
  const float q = zFar / (zFar - zNear);
  return {xScale, 0, 0, 0,
          0, yScale, 0, 0,
          0, 0, q, 1,
          0, 0, -zNear * q, 0};
}

// The result is not divided by w; after a projection the caller has to do that.
std::array<float, 4> TransformPoint(const Matrix4& m, float x, float y, float z) {
  std::array<float, 4> r{};
  for (int j = 0; j < 4; ++j) r[j] = x * m[j] + y * m[4 + j] + z * m[8 + j] + m[12 + j];
  return r;
}

}  // namespace kel
