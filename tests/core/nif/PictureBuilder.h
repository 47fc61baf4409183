#pragma once

// Small pictures for the converter's tests, written in the picture file layout by hand so that
// the converter's reader is checked against the layout, not against the editor's writer.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Material.h"

namespace kel::test {

struct TestGroup {
  TestGroup(std::string n, std::string tex = "(keine)", std::string prev = "(keine)",
            Material m = {})
      : name(std::move(n)), texture(std::move(tex)), preview(std::move(prev)), material(m) {}
  std::string name;
  std::string texture = "(keine)";
  std::string preview = "(keine)";
  Material material;
  std::int16_t visible = -1;
};

struct TestVertex {
  std::int32_t group = 0;
  double x = 0, y = 0, z = 0, nx = 0, ny = 0, nz = 0, tu = 0, tv = 0;
};

struct TestTriangle {
  std::int32_t group = 0;
  std::int32_t a = 0, b = 0, c = 0;
  std::int16_t deleted = 0;
  std::int16_t visible = -1;
  double nx = 0, ny = 0, nz = 0;
};

struct TestPicture {
  std::string name = "Zwei";
  std::vector<TestGroup> groups;  // groups 1..G
  std::vector<TestVertex> vertices;
  std::vector<TestTriangle> triangles;

  // Adds a triangle of three new vertices of the group.
  void AddTriangle(std::int32_t group, double x0, double y0, double z0, double x1, double y1,
                   double z1, double x2, double y2, double z2);
  std::vector<std::uint8_t> Bytes() const;
};

Material SampleMaterial(float base);

// Groups 1 (untextured) and 2 (textured "stein.bmp"), one triangle each; group 1 also holds an
// unused vertex. With collisionGroup an untextured group 3 with one triangle follows.
TestPicture TwoGroups(bool collisionGroup = false);

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kel::test
