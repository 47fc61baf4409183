#pragma once

// 4 x 4 transforms in the convention of the editor's 3D interface: row-major, row vectors
// multiplied from the left (v' = v * M), translation in the last row, left-handed view space
// (the camera looks along +z) and a depth range of 0..1 after the projection.

#include "app/PointerState.h"
#include "model/Geometry.h"

namespace kel {

Matrix4 Multiply(const Matrix4& a, const Matrix4& b);  // a then b
Matrix4 Translation(float x, float y, float z);
Matrix4 Scaling(float x, float y, float z);
Matrix4 LookAtLH(const Vec3f& eye, const Vec3f& at, const Vec3f& up);
Matrix4 PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
// Transforms a point as a row vector; returns x, y, z, w.
std::array<float, 4> TransformPoint(const Matrix4& m, float x, float y, float z);

}  // namespace kel
