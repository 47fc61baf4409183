#pragma once

// Vector arithmetic and whole-degree rotations shared by the shape generators and previews.

#include <cstdint>

#include "model/Geometry.h"

namespace kel::create {

inline Vec3d operator+(const Vec3d& a, const Vec3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3d operator-(const Vec3d& a, const Vec3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3d operator-(const Vec3d& a) { return {-a.x, -a.y, -a.z}; }
inline Vec3d operator*(double k, const Vec3d& a) { return {k * a.x, k * a.y, k * a.z}; }
inline bool IsZero(const Vec3d& a) { return a.x == 0 && a.y == 0 && a.z == 0; }
inline double Length(const Vec3d& a) { return Distance({}, a); }

// Component a (0 x, 1 y, 2 z) of a vector.
inline double& At(Vec3d& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }
inline double At(const Vec3d& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }
// The vector with h in component a and 0 elsewhere.
inline Vec3d AxisVector(int a, double h) {
  Vec3d v;
  At(v, a) = h;
  return v;
}
// The two components other than a are both 0.
inline bool OnAxis(const Vec3d& v, int a) {
  return (a == 0 || v.x == 0) && (a == 1 || v.y == 0) && (a == 2 || v.z == 0);
}

inline RotationMatrix Rotation(int alpha, int beta, int gamma) {
  RotationMatrix m;
  std::int16_t a = static_cast<std::int16_t>(alpha), b = static_cast<std::int16_t>(beta),
               g = static_cast<std::int16_t>(gamma);
  SetRotation(m, a, b, g);
  return m;
}
// s degrees about axis a.
inline RotationMatrix AxisRotation(int a, int s) {
  return Rotation(a == 0 ? s : 0, a == 1 ? s : 0, a == 2 ? s : 0);
}

}  // namespace kel::create
