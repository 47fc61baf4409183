#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingReporter.h"
#include "app/AppState.h"
#include "create/GlyphTracing.h"

namespace kel::test {

class CreateTest : public ::testing::Test {
 protected:
  CreateTest();

  // A group with a texture file, so that texture coordinates are computed.
  std::int32_t TexturedGroup(const std::string& name = "Holz");
  // Chooses the shape (with its corner table) and fills the slots in order.
  void Slots(int shape, std::initializer_list<Vec3d> positions);
  void Pointer(const Vec3d& p);

  AppState app;
  RecordingReporter rec;
};

// The live triangles of a picture.
std::vector<std::int32_t> LiveTriangles(const Picture& p);
// Every edge of every live triangle, taken between positions, is matched by the opposite edge
// of another triangle: the surface is closed and consistently wound. Returns the first
// unmatched edge as text, empty when all pair up.
std::string UnpairedEdge(Picture& p);
// The position of corner k (0..2) of triangle t.
Vec3d CornerPosition(const Picture& p, std::int32_t t, int k);

// A picture of the glyph window with one ink colour on white.
InkPicture BlankInk();
void FillInk(InkPicture& pic, int x0, int y0, int x1, int y1);  // inclusive

// The joining of raw segments as the literal scan over all segments, for comparison.
void ReferenceLinienVerbinden(std::vector<RawSegment>& segments, int fontSize);

}  // namespace kel::test
