/*
 * Fills the scene with geometry that does not depend on the picture: the base quad, line grids,
 * scale labels and the layout of the texture wall. SzeneAufbauen calls the builders in turn, and
 * each replaces the contents of the list it is given. Grids and labels lie in the plane y = 0, and
 * a label shares its index and scale with the grid it belongs to.
 */
#include "render/GuideGeometry.h"

#include <cmath>

#include "render/Matrices.h"

namespace kel {

namespace {

RenderVertex V(float x, float y, float z, float ny = 0, float tu = 0, float tv = 0) {
  return RenderVertex{x, y, z, 0, ny, 0, tu, tv};
}

void BuildBaseQuad(RenderList& q) {
  // Seen from above and from below: each face is listed with its own winding.
  q.vertices = {V(-5, 0, 5, 1),  V(5, 0, 5, 1),   V(5, 0, -5, 1),  V(5, 0, -5, 1),
                V(-5, 0, -5, 1), V(-5, 0, 5, 1),  V(5, 0, 5, -1),  V(-5, 0, 5, -1),
                V(-5, 0, -5, -1), V(-5, 0, -5, -1), V(5, 0, -5, -1), V(5, 0, 5, -1)};
  q.Touch();
}

// Draws 19 lines each way at tenths of f, leaving out the border. With f = 10 they lie at -9, -8
// and so on to 9 and run from -10 to 10.
void BuildLineGrid(RenderList& grid, float f) {
  grid.vertices.clear();
  for (int k = 0; k <= 18; ++k) {
    // Computed afresh from k, so rounding errors do not add up from line to line.
    const float t = static_cast<float>(-0.9 + 0.1 * k);
    grid.vertices.push_back(V(f * t, 0, -f));
    grid.vertices.push_back(V(f * t, 0, f));
    grid.vertices.push_back(V(-f, 0, f * t));
    grid.vertices.push_back(V(f, 0, f * t));
  }
  grid.Touch();
}

// The texture holds four strips, so k must be 0 to 3. For k = 2 the scale is 100, the strip runs
// from v = 0.5 to 0.75, and the rectangles lie between 200 and 250 from the centre, outside the
// grid's reach of 100.
void BuildScaleLabel(RenderList& label, int k) {
  const float s = static_cast<float>(std::pow(10.0, k));
  const float v0 = 0.25f * static_cast<float>(k);
  const float v1 = 0.25f * static_cast<float>(k + 1);
  const float a = 2.5f * s, b = 2 * s;
  // Four rectangles 0.5 s by s, one on each side of the grid, each read with the strip of
  // its own scale.
  label.vertices = {
      V(0, 0, a, 1, 0, v0),   V(s, 0, a, 1, 1, v0),   V(0, 0, b, 1, 0, v1),
      V(s, 0, a, 1, 1, v0),   V(s, 0, b, 1, 1, v1),   V(0, 0, b, 1, 0, v1),
      V(0, 0, -a, 1, 0, v0),  V(-s, 0, -a, 1, 1, v0), V(0, 0, -b, 1, 0, v1),
      V(-s, 0, -a, 1, 1, v0), V(-s, 0, -b, 1, 1, v1), V(0, 0, -b, 1, 0, v1),
      V(-a, 0, -s, 1, 0, v0), V(-a, 0, 0, 1, 1, v0),  V(-b, 0, -s, 1, 0, v1),
      V(-a, 0, 0, 1, 1, v0),  V(-b, 0, 0, 1, 1, v1),  V(-b, 0, -s, 1, 0, v1),
      V(a, 0, s, 1, 0, v0),   V(a, 0, 0, 1, 1, v0),   V(b, 0, s, 1, 0, v1),
      V(a, 0, 0, 1, 1, v0),   V(b, 0, 0, 1, 1, v1),   V(b, 0, s, 1, 0, v1),
  };
  label.Touch();
}

}  // namespace

Matrix4 TileWorld(int tile) {
  static constexpr float kColumns[3] = {-2.25f, 0, 2.25f};
  // Tile 45 is column 2, row 5, and lands at x = 2.25, y = 26.75. A tile of 60 or more would read
  // past kColumns.
  const int column = tile / 20, row = tile % 20;
  return Translation(kColumns[column], 38 - 2.25f * static_cast<float>(row), 0);
}

void SzeneAufbauen(RenderScene& scene) {
  for (int g = 1; g <= 5; ++g) scene.gridWorlds[static_cast<std::size_t>(g)] = kIdentity4;
  BuildBaseQuad(scene.guideGrids[0]);
  float f = 1;
  for (int g = 1; g <= 5; ++g, f *= 10) BuildLineGrid(scene.guideGrids[static_cast<std::size_t>(g)], f);
  for (int k = 0; k <= 3; ++k) BuildScaleLabel(scene.scaleLabels[static_cast<std::size_t>(k + 1)], k);
  for (int t = 0; t < kTextureTiles; ++t) scene.tileWorlds[static_cast<std::size_t>(t)] = TileWorld(t);
  // Four separate segments around the origin, 2 units wide; the tile spacing of 2.25 leaves a gap
  // of 0.25 between neighbours.
  scene.tileOutline.vertices = {V(-1, 1, 0), V(1, 1, 0),   V(1, 1, 0),   V(1, -1, 0),
                                V(1, -1, 0), V(-1, -1, 0), V(-1, -1, 0), V(-1, 1, 0)};
  scene.tileOutline.Touch();
}

}  // namespace kel
