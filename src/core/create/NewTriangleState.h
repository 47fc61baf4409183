#pragma once

// The corner slots of a new triangle and all shape options: one program-wide record, filled by
// the new-triangle window, the triangle list and the vertex list, drawn by the renderer.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Flag.h"
#include "model/Geometry.h"

namespace kel {

inline constexpr int kOptionCount = 11;

// The option rows of the options window, and the two values derived from row 1.
enum OptionRow : int {
  kOptTopTexture = 0,    // texture mode of top faces, 0..3
  kOptSideTexture = 1,   // texture mode of side faces, 0..129
  kOptSideGroup = 2,     // 0 same group, 1 create one, n >= 2 group n - 2
  kOptTopFace = 3,       // +X, -X, +Y, -Y, +Z, -Z (also the glyph's reading direction)
  kOptCorners = 4,       // corner choice of polygon, ring and star, 0..21
  kOptSphereMiddle = 5,  // 0 belt, 1 equator
  kOptSphereCorners = 6, // corner choice of the sphere, 0..19
  kOptFieldsAcross = 7,  // grid fields across, 1..64
  kOptFieldsDown = 8,    // grid fields down, 1..64
  kOptSideDirection = 9, // +1, -1, or 0 for the plain side modes
  kOptSideRepeat = 10,   // 2..64 side repeats, 0 for the plain side modes
};

enum Shape : std::int16_t {
  kShapeTriangle = 0,
  kShapePolygon = 1,
  kShapeSphere = 2,
  kShapeRing = 3,
  kShapeGrid = 4,
  kShapeStar = 5,
  kShapeGlyph = 6,
};

// One outline segment of a glyph in picture units, fixed point with four decimals (value times
// 10000); y grows downwards as in the drawn picture.
struct GlyphSegment {
  std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  friend bool operator==(const GlyphSegment&, const GlyphSegment&) = default;
};

inline constexpr int kMaxGlyphSegments = 1500;

struct CornerChoice {
  std::int16_t cornerCount;
  std::int16_t stepAngle;
};

// Sphere corner choices (option 6, 0..19) and polygon, ring and star choices (option 4, 0..21).
inline constexpr std::array<CornerChoice, 20> kSphereCornerTable = {{
    {5, 72}, {6, 60}, {8, 45}, {9, 40}, {10, 36}, {12, 30}, {15, 24}, {18, 20}, {20, 18},
    {24, 15}, {30, 12}, {36, 10}, {40, 9}, {45, 8}, {60, 6}, {72, 5}, {90, 4}, {120, 3},
    {180, 2}, {360, 1},
}};
inline constexpr std::array<CornerChoice, 22> kPolygonCornerTable = {{
    {3, 120}, {4, 90}, {5, 72}, {6, 60}, {8, 45}, {9, 40}, {10, 36}, {12, 30}, {15, 24},
    {18, 20}, {20, 18}, {24, 15}, {30, 12}, {36, 10}, {40, 9}, {45, 8}, {60, 6}, {72, 5},
    {90, 4}, {120, 3}, {180, 2}, {360, 1},
}};

// The start values of the options; rows 4 and 6 start with one blank before the bracket, the
// texts chosen in the options window have two.
inline constexpr std::array<std::int16_t, kOptionCount> kOptionStartValues = {0, 0, 1, 2, 0, 0,
                                                                              0, 1, 1, 0, 0};
std::array<std::string, kOptionCount> OptionStartTexts();

struct NewTriangleState {
  std::int16_t topAxis = 1;             // 0 X, 1 Y, 2 Z: option 3 divided by 2
  Flag cornersActive = kClear;          // corner entry has begun; slots shown only while set
  std::array<Flag, 3> slotFilled{};     // slot 1..3 holds a position
  std::array<double, 3> slotU{};        // texture U of slot 1..3
  std::array<double, 3> slotV{};
  std::array<Vec3d, 3> slotPosition{};
  std::int16_t topSign = 1;             // +1 or -1 along topAxis (odd option 3 values give -1)
  std::int16_t shape = kShapeTriangle;  // 0 Dreieck .. 6 Zeichen
  std::int32_t targetGroup = 0;         // group that receives new triangles
  std::int16_t cornerCount = 0;         // corners (polygon, ring, sphere) or points (star)
  Vec3d lastNormal;                     // face normal of the last single triangle built
  std::array<std::int16_t, kOptionCount> optionValue = kOptionStartValues;
  std::array<std::string, kOptionCount> optionText = OptionStartTexts();
  std::int16_t stepAngle = 0;           // whole degrees between neighbouring corners
  std::array<RenderVertex, 3> slotRender{};  // drawing copies of the slots
  std::uint8_t glyphCode = 0;           // 0 none, 32 a bitmap, 33..255 a character code

  // The glyph outline taken from the glyph window, at most 1500 segments.
  std::vector<GlyphSegment> glyphSegments;

  // Fill proposals of the new-triangle window: the second and third corner of each; they are
  // emptied whenever the window opens.
  std::vector<Vec3d> proposalSecond;
  std::vector<Vec3d> proposalThird;
  std::int32_t proposalCount = 0;
  std::int32_t proposalIndex = 0;  // the proposal shown, 0-based

  // Notes of the options window shown once per program run.
  Flag sphereNoteShown = kClear;
  Flag polygonNoteShown = kClear;
  Flag sideGroupNoteShown = kClear;
  Flag textureNoteShown = kClear;

  std::int32_t glyphSegmentCount() const { return static_cast<std::int32_t>(glyphSegments.size()); }
};

// Empties the corner slots and ends corner entry; the shape and the options stay.
void ResetNewTriangleState(NewTriangleState& s);

// cornerCount and stepAngle for the chosen shape: the sphere follows option 6, polygon, ring
// and star follow option 4; the other shapes keep their values.
void ApplyCornerChoice(NewTriangleState& s);

}  // namespace kel
