#pragma once

// A renderer drawing into a small offscreen framebuffer with the program folder's resources,
// looking from (0, 0, -5) at the origin, no guide lines, no pointer and no status text.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Renderer.h"
#include "app/AppState.h"

namespace kel::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The lit colour of a vertex as the view computes it, 0..255 per channel.
Rgb LitColour(const Material& m, const Light& light, Vec3f normal);

// The pointer at (0.3, 0, 0.3) (so that the tenths grid does not coincide with the units), the
// eye looking down at it from the side at distance d.
void LookDownAtThePointer(AppState& app, double d);

class ViewTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 256, kHeight = 256;

  void SetUp() override;
  void TearDown() override;
  void DrawFrame();
  Rgb Pixel(int x, int y) const;
  Rgb Centre() const { return Pixel(kWidth / 2, kHeight / 2); }
  // Where a point of the scene lands on screen after the last frame's transforms.
  std::array<int, 2> Project(float x, float y, float z) const;
  // A square from -1 to 1 in the plane z = 0, clockwise (front) or not, in group g.
  void AddSquare(std::int32_t g, bool clockwise, Vec3d normal = {0, 0, -1}, double z = 0);
  int CountPixels(bool (*test)(const Rgb&)) const;

  AppState app;
  Renderer renderer;
  std::vector<std::uint32_t> pixels;
};

::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance = 3);

}  // namespace kel::test
