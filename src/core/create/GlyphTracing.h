#pragma once

// Tracing the outline of a glyph drawn into a 196 x 196 picture: edges between ink and
// background become straight segments, notches and staircases become diagonals, and runs that
// continue each other are joined into longer lines.

#include <cstdint>
#include <vector>

#include "app/AppState.h"
#include "create/NewTriangleEffect.h"

namespace kel {

inline constexpr int kGlyphPictureSize = 196;
inline constexpr int kGlyphTraceSize = 193;  // pixels 0..192 are traced

// The drawn glyph as plain colour values, row by row. The colour of pixel (0, 0) is the
// background; every other colour is ink.
struct InkPicture {
  int width = kGlyphPictureSize;
  int height = kGlyphPictureSize;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kGlyphPictureSize * kGlyphPictureSize);

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void Set(int x, int y, std::uint32_t c) { pixels[static_cast<std::size_t>(y) * width + x] = c; }
};

// Kinds of raw segments: the straight edges run round every ink region in one turning
// direction, so the end of one is the start of the next.
enum SegmentKind : std::int32_t {
  kMergedAway = 0,
  kInkAbove = 1,  // left to right
  kInkRight = 2,  // top to bottom
  kInkBelow = 4,  // right to left
  kInkLeft = 8,   // bottom to top
  // 1000 .. 8000: diagonals
};

// A segment in pixels, fixed point with four decimals: pixel centres lie on whole numbers,
// pixel edges on halves.
struct RawSegment {
  std::int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::int32_t kind = 0;
  std::int32_t length = 0;  // in pixels
  friend bool operator==(const RawSegment&, const RawSegment&) = default;
};

struct GlyphTrace {
  std::vector<std::int32_t> edgeCodes;  // kGlyphTraceSize^2 codes, index y * 193 + x
  std::vector<RawSegment> rawSegments;
  std::int32_t EdgeCode(int x, int y) const { return edgeCodes[y * kGlyphTraceSize + x]; }
};

// Fills the edge codes and the raw segments from the picture.
void LinienSuchen(const InkPicture& picture, GlyphTrace& trace);

// Joins the raw segments; the thresholds follow the font size. Each pass starts at a segment
// drawn from a generator seeded alike for every glyph, so one glyph always gives the same
// segments.
void LinienVerbinden(std::vector<RawSegment>& segments, int fontSize);

// 0 same start, 1 p starts where q ends, 10 p ends where q starts, 11 same end, -1 otherwise.
int EndenVergleichen(const RawSegment& p, const RawSegment& q);
// code 10: p's end := q's end; 11: p's end := q's start; 0: p's start := q's end; 1: p's
// start := q's start; then q is merged away.
void ZweiLinienVerbinden(RawSegment& p, RawSegment& q, int code);

// Whether the current segment c may take in its neighbour i, found in a forward (c ends where
// i starts) or backward pass; on true c's kind and length are those of the joined line.
bool MergeRule(RawSegment& c, const RawSegment& i, bool forward, bool finalPhase, int wt, int ct);
// The two thresholds of the joining: the font size over 12 and over 9, each at least 1.
void JoinThresholds(int fontSize, int& wt, int& ct);
// The seed of the pass starts: the same for every glyph.
inline constexpr std::uint32_t kGlyphJoinSeed = 5489u;

// Taking the glyph: traces the picture, joins the segments and stores at most 1500 of them,
// scaled to picture units (scale: one pixel is scale x 0.01 units), in glyphSegments.
// characterValue is the glyph window's row 0: 32 or less for a bitmap, else the character code.
NewTriangleEffect ZeichenUebernehmen(AppState& app, const InkPicture& picture, int characterValue,
                                     int fontSize, int scale);

}  // namespace kel
