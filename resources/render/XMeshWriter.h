#pragma once

// Writes a triangle mesh in the .X text form: one vertex per triangle corner, normals, texture
// coordinates and a material list whose order is the order of the mesh's subsets.

#include <array>
#include <string>
#include <vector>

namespace kel::resources {

struct Point3 {
  float x = 0, y = 0, z = 0;
};

struct XMaterial {
  std::array<float, 4> faceColour{1, 1, 1, 1};  // red, green, blue, alpha
  float power = 10;
  std::array<float, 3> specular{0, 0, 0};
  std::array<float, 3> emissive{0, 0, 0};
};

struct XTriangle {
  std::array<Point3, 3> corners;  // clockwise seen from the side the normal points to
  std::array<float, 3> u{}, v{};
  Point3 normal;
  int material = 0;
};

std::string WriteXMesh(const std::string& meshName, const std::vector<XMaterial>& materials,
                       const std::vector<XTriangle>& triangles);

// Adds the two triangles of a quad given clockwise as seen from outside (a, b, c, d), with
// texture coordinates (0,0) (1,0) (1,1) (0,1).
void AddQuad(std::vector<XTriangle>& out, Point3 a, Point3 b, Point3 c, Point3 d, Point3 normal,
             int material);

// An axis-aligned box from lo to hi with outward faces.
void AddBox(std::vector<XTriangle>& out, Point3 lo, Point3 hi, int material);

}  // namespace kel::resources
