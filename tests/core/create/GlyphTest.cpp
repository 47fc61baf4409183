#include <random>

#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/GlyphTracing.h"
#include "create/Generators.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

constexpr std::int64_t F = 10000;  // one unit in fixed point

TEST(GlyphTracing, AFilledSquareGivesFourSidesThatRunRoundIt) {
  InkPicture pic = BlankInk();
  FillInk(pic, 10, 10, 19, 19);
  GlyphTrace trace;
  LinienSuchen(pic, trace);
  ASSERT_EQ(trace.rawSegments.size(), 4u);
  LinienVerbinden(trace.rawSegments, 64);
  int live = 0;
  for (const RawSegment& s : trace.rawSegments) {
    if (s.kind == kMergedAway) continue;
    ++live;
    EXPECT_EQ(s.length, 10);
  }
  EXPECT_EQ(live, 4);
  // Each side ends where the next begins.
  const auto& r = trace.rawSegments;
  for (const RawSegment& s : r) {
    int follows = 0;
    for (const RawSegment& t : r) follows += EndenVergleichen(s, t) == 10;
    EXPECT_EQ(follows, 1);
  }
  // The side with ink below runs right to left along the pixel edge above the square.
  EXPECT_EQ(trace.EdgeCode(12, 9), 4);
  EXPECT_EQ(trace.EdgeCode(12, 12), 0);
}

TEST(GlyphTracing, NotchesBecomeTwoDiagonals) {
  // A U shape: the background pixel in its mouth has ink on three sides.
  InkPicture pic = BlankInk();
  FillInk(pic, 10, 10, 10, 12);
  FillInk(pic, 12, 10, 12, 12);
  FillInk(pic, 11, 12, 11, 12);
  GlyphTrace trace;
  LinienSuchen(pic, trace);
  EXPECT_EQ(trace.EdgeCode(11, 11), 16) << "ink right, below and left";
  int diagonals = 0;
  for (const RawSegment& s : trace.rawSegments) diagonals += s.kind == 4000 || s.kind == 8000;
  EXPECT_EQ(diagonals, 2);
}

TEST(GlyphTracing, EndComparisonAndJoining) {
  const RawSegment p{0, 2 * F, 0, 0, 1, 2};
  const struct {
    RawSegment q;
    int code;
  } cases[] = {
      {{0, 5 * F, 0, 5 * F, 1, 1}, 0},          // same start
      {{5 * F, 0, 5 * F, 0, 1, 1}, 1},          // p starts where q ends
      {{2 * F, 5 * F, 0, 5 * F, 1, 1}, 10},     // p ends where q starts
      {{5 * F, 2 * F, 5 * F, 0, 1, 1}, 11},     // same end
      {{7 * F, 8 * F, 7 * F, 8 * F, 1, 1}, -1}, // apart
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EndenVergleichen(p, c.q), c.code);
    if (c.code < 0) continue;
    RawSegment a = p, b = c.q;
    ZweiLinienVerbinden(a, b, c.code);
    EXPECT_EQ(b.kind, kMergedAway);
  }
  RawSegment a = p, b{2 * F, 5 * F, 0, 0, 1, 3};
  ZweiLinienVerbinden(a, b, 10);
  EXPECT_EQ(a.x2, 5 * F);
}

TEST(GlyphTracing, MergeRulesOfRunsAndSteps) {
  const struct {
    std::int32_t ck, cl, ik, il;
    bool forward, finalPhase;
    bool merges;
    std::int32_t kind, length;
  } cases[] = {
      {1, 3, 1, 4, true, false, true, 1, 7},          // runs along one edge join
      {1000, 2, 1000, 2, true, false, true, 1000, 2}, // equal slants continue
      {1000, 2, 1000, 3, true, false, false, 1000, 2},
      {1000, 2, 3000, 2, true, false, true, 1000, 2}, // partner kinds
      {1000, 2, 2000, 2, true, false, false, 1000, 2},
      {1, 1, 2, 4, true, false, true, 1000, 4},       // a step of one and a run down
      {1, 1, 2, 9, true, false, false, 1, 1},         // beyond the threshold (64 / 9 = 7)
      {1, 1, 2, 1, true, false, false, 1, 1},         // two single steps wait for the end
      {1, 1, 2, 1, true, true, true, 1000, 1},
      {2, 3, 4, 1, true, false, true, 4000, 3},
      {8, 1, 4, 5, false, false, true, 8000, 5},
  };
  int wt, ct;
  JoinThresholds(64, wt, ct);
  EXPECT_EQ(wt, 5);
  EXPECT_EQ(ct, 7);
  for (const auto& c : cases) {
    RawSegment cs{0, 0, 0, 0, c.ck, c.cl};
    const RawSegment is{0, 0, 0, 0, c.ik, c.il};
    EXPECT_EQ(MergeRule(cs, is, c.forward, c.finalPhase, wt, ct), c.merges)
        << c.ck << "+" << c.ik;
    EXPECT_EQ(cs.kind, c.kind) << c.ck << "+" << c.ik;
    EXPECT_EQ(cs.length, c.length) << c.ck << "+" << c.ik;
  }
}

// The indexed joining gives exactly the segments of the literal scan, for random ink.
TEST(GlyphTracing, JoiningMatchesTheLiteralScan) {
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    InkPicture pic = BlankInk();
    const int blobs = 3 + round;
    for (int b = 0; b < blobs; ++b) {
      const int x = static_cast<int>(random() % 170), y = static_cast<int>(random() % 170);
      const int w = 1 + static_cast<int>(random() % 20), h = 1 + static_cast<int>(random() % 20);
      FillInk(pic, x, y, x + w, y + h);
    }
    for (int k = 0; k < 300; ++k)  // speckle: notches and single steps
      pic.Set(static_cast<int>(random() % 190) + 2, static_cast<int>(random() % 190) + 2, 0);
    GlyphTrace trace;
    LinienSuchen(pic, trace);
    std::vector<RawSegment> fast = trace.rawSegments, literal = trace.rawSegments;
    const int size = 8 + 10 * round;
    LinienVerbinden(fast, size);
    ReferenceLinienVerbinden(literal, size);
    ASSERT_EQ(fast, literal) << "round " << round;
  }
}

class GlyphTest : public CreateTest {};

TEST_F(GlyphTest, TakingAGlyphScalesItsSegmentsAndTheSameGlyphGivesTheSameSegments) {
  InkPicture pic = BlankInk();
  FillInk(pic, 4, 1, 13, 10);
  const NewTriangleEffect fx = ZeichenUebernehmen(app, pic, 81, 64, 25);
  EXPECT_EQ(fx.focus, NdFocus::Coordinates);
  EXPECT_EQ(app.newTriangle.glyphCode, 81);
  ASSERT_EQ(app.newTriangle.glyphSegmentCount(), 4);
  // The top side lies on the pixel edge at y 0.5: (0.5 + 0.5) * 0.25 units.
  bool top = false;
  for (const GlyphSegment& s : app.newTriangle.glyphSegments)
    top = top || (s.y1 == F / 4 && s.y2 == F / 4 && (s.x1 == 1 * F || s.x2 == 1 * F));
  EXPECT_TRUE(top);
  const auto first = app.newTriangle.glyphSegments;
  ZeichenUebernehmen(app, pic, 81, 64, 25);
  EXPECT_EQ(app.newTriangle.glyphSegments, first);

  ZeichenUebernehmen(app, BlankInk(), 20, 64, 25);
  EXPECT_EQ(app.statusText, "Konnte daraus keine Linien bilden :(");
  EXPECT_EQ(app.newTriangle.glyphCode, 32) << "a bitmap";
  EXPECT_EQ(app.newTriangle.glyphSegmentCount(), 0);
}

TEST_F(GlyphTest, ADarkTopLeftPixelIsTheBackground) {
  InkPicture pic = BlankInk();
  std::fill(pic.pixels.begin(), pic.pixels.end(), 0u);
  for (int y = 50; y <= 59; ++y)
    for (int x = 50; x <= 59; ++x) pic.Set(x, y, 0xFFFFFFu);
  ZeichenUebernehmen(app, pic, 81, 64, 100);
  EXPECT_EQ(app.newTriangle.glyphSegmentCount(), 4);
}

TEST_F(GlyphTest, TooManyLinesKeepTheFirst1500) {
  InkPicture pic = BlankInk();
  for (int y = 0; y < 192; y += 2)
    for (int x = (y / 2) % 2; x < 192; x += 2) pic.Set(x + 1, y + 1, 0);  // a checker of dots
  ZeichenUebernehmen(app, pic, 81, 8, 25);
  EXPECT_EQ(app.statusText, "Zu viele Linien! Es können nicht alle verwendet werden!");
  EXPECT_EQ(app.newTriangle.glyphSegmentCount(), kMaxGlyphSegments);
}

TEST_F(GlyphTest, ExtrudingASquareGivesFourWallQuads) {
  InkPicture pic = BlankInk();
  FillInk(pic, 4, 1, 13, 10);
  ZeichenUebernehmen(app, pic, 81, 64, 25);
  const std::int32_t g = TexturedGroup();
  Slots(kShapeGlyph, {{1, 0, 0}, {1, 1, 0}});  // reading direction +Y: the depth along Y
  app.newTriangle.targetGroup = g;
  ASSERT_EQ(ZeichenErstellen(app), kSet);
  EXPECT_EQ(app.statusText, "Zeichen wurde erstellt");
  const Picture& p = app.picture;
  ASSERT_EQ(p.triangleCount(), 8);
  for (std::int32_t v = 1; v <= p.vertexCount(); ++v) {
    const VertexData& d = p.vertices[v].data;
    // The glyph lies across Y with its x to +X and its downward y to -Z.
    EXPECT_GE(d.x, 1.0);
    EXPECT_LE(d.z, 0.0);
    EXPECT_EQ(d.tu, 0);
    EXPECT_EQ(d.tv, d.y == 1 ? 1 : 0) << "V runs from the glyph's plane to the far edge";
  }
}

TEST_F(GlyphTest, ExtrusionRefusals) {
  Slots(kShapeGlyph, {{0, 0, 0}, {1, 0, 0}});
  app.newTriangle.glyphCode = 65;
  EXPECT_EQ(ZeichenErstellen(app), kClear);
  EXPECT_EQ(app.statusText, "Es gibt scheinbar keine Linien die das Zeichen definieren");
  EXPECT_EQ(app.newTriangle.glyphCode, 0);

  app.newTriangle.glyphSegments = {{0, F, 0, 0}};
  NdFocus focus = NdFocus::Keep;
  EXPECT_EQ(ZeichenErstellen(app, &focus), kClear);  // depth along X, reading across Y
  EXPECT_EQ(app.statusText, "Das Zeichen hat keine verwendbare Tiefe!");
  EXPECT_EQ(focus, NdFocus::Coordinates);
}

}  // namespace
}  // namespace kel::test
