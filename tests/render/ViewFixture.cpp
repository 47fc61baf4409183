/*
 * Sets up the view that render tests share and turns its frames into numbers a test can compare.
 * SetUp sizes the pixel buffer, DrawFrame fills it, and Pixel and CountPixels read that copy, so a
 * change to the state shows only after another DrawFrame. Project works from the view and
 * projection matrices held in the app state. LitColour computes the expected colour on the CPU,
 * and Near compares it with a pixel.
 */
#include "ViewFixture.h"

#include <algorithm>
#include <cmath>

#include "HandPicture.h"
#include "render/Matrices.h"

namespace kel::test {

void LookDownAtThePointer(AppState& app, double d) {
  // The eye goes up and back by the same h, so its distance is sqrt(h * h + h * h) = d; for d = 3,
  // h is about 2.12.
  const float h = static_cast<float>(d / std::sqrt(2.0));
  app.pointer.position = {0.3, 0, 0.3};
  app.pointer.renderPosition = {0.3f, 0, 0.3f};
  app.camera.eye = {0.3f, h, 0.3f - h};
  app.camera.eyeExact = {0.3, h, 0.3 - h};
  app.shell.pointerDistance = d;
}

Rgb LitColour(const Material& m, const Light& light, Vec3f n) {
  const float len = std::sqrt(light.direction.x * light.direction.x + light.direction.y * light.direction.y +
                              light.direction.z * light.direction.z);
  // Only the light direction is divided by its length, so n must be a unit vector. A normal of (0,
  // 0, -1) against a direction of (0, 0, 1) gives 1; a face turned away stops at 0.
  const float lambert = std::max(0.f, -(n.x * light.direction.x + n.y * light.direction.y +
                                        n.z * light.direction.z) / len);
  const float ga[3] = {200 / 255.f, 200 / 255.f, 224 / 255.f};
  const float e[3] = {m.emissive.r, m.emissive.g, m.emissive.b};
  const float a[3] = {m.ambient.r, m.ambient.g, m.ambient.b};
  const float d[3] = {m.diffuse.r, m.diffuse.g, m.diffuse.b};
  const float l[3] = {light.diffuse.r, light.diffuse.g, light.diffuse.b};
  int out[3];
  for (int i = 0; i < 3; ++i) {
    const float c = std::clamp(e[i] + a[i] * ga[i] + d[i] * l[i] * lambert, 0.f, 1.f);
    out[i] = static_cast<int>(std::lround(c * 255));
  }
  return {out[0], out[1], out[2]};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

void ViewTest::SetUp() {
  app.programFolder = KELVARI_PROGRAM_DIR;
  renderer.UseOffscreenTarget(kWidth, kHeight);
  renderer.SetPresentEnabled(false);
  ASSERT_TRUE(renderer.InitDevice(app));
  ASSERT_TRUE(renderer.LoadPointerMeshes(app));
  ASSERT_TRUE(renderer.LoadTileMesh(app));
  renderer.LoadOptionalTextures(app);
  renderer.BuildScene(app);
  app.view.guideLines = kClear;
  app.camera.eye = {0, 0, -5};
  app.camera.eyeExact = {0, 0, -5};
  app.shell.pointerDistance = 5;
  // ReadPixels gets only a raw pointer, so the buffer must have its full size before the first
  // frame.
  pixels.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
}

void ViewTest::TearDown() { renderer.Release(); }

void ViewTest::DrawFrame() {
  const FrameResult r = renderer.DrawFrame(app);
  // A failed ASSERT leaves only this function; the calling test runs on with the earlier pixels.
  ASSERT_TRUE(r.ok()) << r.failedStep << " " << r.detail;
  ASSERT_TRUE(renderer.ReadPixels(pixels.data()));
}

Rgb ViewTest::Pixel(int x, int y) const {
  const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

std::array<int, 2> ViewTest::Project(float x, float y, float z) const {
  const auto c = TransformPoint(Multiply(app.camera.view, app.view.projection), x, y, z);
  // The divide by w gives -1 to 1. Row 0 is the top, so y is flipped: ny = 0.5 lands on row 64 of
  // 256.
  const float nx = c[0] / c[3], ny = c[1] / c[3];
  return {static_cast<int>((nx + 1) / 2 * kWidth), static_cast<int>((1 - ny) / 2 * kHeight)};
}

void ViewTest::AddSquare(std::int32_t g, bool clockwise, Vec3d n, double z) {
  std::array<Corner, 3> a{{{-1, 1, z}, {1, 1, z}, {1, -1, z}}};
  std::array<Corner, 3> b{{{1, -1, z}, {-1, -1, z}, {-1, 1, z}}};
  // Swapping the last two corners of each triangle reverses its winding and keeps its shape.
  if (!clockwise) {
    std::swap(a[1], a[2]);
    std::swap(b[1], b[2]);
  }
  AddHandTriangle(app.picture, g, a, kSet, n);
  AddHandTriangle(app.picture, g, b, kSet, n);
  app.picture.sceneDirty = kSet;
}

int ViewTest::CountPixels(bool (*test)(const Rgb&)) const {
  int n = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) n += test(Pixel(x, y)) ? 1 : 0;
  return n;
}

}  // namespace kel::test
