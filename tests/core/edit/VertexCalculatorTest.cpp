/*
 * Checks the calculator that rotates, scales, moves and sets texture coordinates of ticked
 * vertices. Typed text first becomes an integer bar value, the bars are kept in a CalculatorState,
 * and RechnerBefehl applies one command from that state to the picture. Its outcome tells whether
 * the calculator is to be hidden or a field focused, while messages go to the status text. The
 * fixture ticks a single vertex of one triangle, so the other corners show that unticked vertices
 * stay put.
 */
#include "EditFixture.h"
#include "edit/VertexCalculator.h"

namespace kel::test {
namespace {

// Rotation bars hold 180 plus whole degrees, scale bars hold percent, and move bars hold 12800
// plus hundredths. So 450° wraps to 90 and gives 270, -190 wraps to +170 and gives 350, and -128
// lands on bar value 0. Comma and point both work as the decimal sign.
TEST(VertexCalculatorTyping, TypedValuesBecomeBarValuesOrAreRefused) {
  const struct {
    const char* text;
    std::optional<int> (*parse)(std::string_view, bool&);
    std::optional<int> bar;
    bool beep;
  } cases[] = {
      {"450°", RotationTyped, 180 + 90, false},  {"-190", RotationTyped, 180 + 170, false},
      {"45,6", RotationTyped, 180 + 46, false},  {"abc", RotationTyped, std::nullopt, true},
      {"40000", RotationTyped, std::nullopt, true},
      {"0.005", ScaleTyped, std::nullopt, false}, {"*0,005", ScaleTyped, std::nullopt, false},
      {"*2", ScaleTyped, 200, false},            {"0,01", ScaleTyped, 1, false},
      {"11", ScaleTyped, std::nullopt, false},   {"+1.5", MoveTyped, 12800 + 150, false},
      {"-128", MoveTyped, 0, false},             {"129", MoveTyped, std::nullopt, true},
      {"", MoveTyped, std::nullopt, true},
  };
  for (const auto& c : cases) {
    // Starting from the opposite of the expected flag makes the test fail if a refusal leaves beep
    // untouched. The flag is compared only when no bar value comes back.
    bool beep = !c.beep;
    EXPECT_EQ(c.parse(c.text, beep), c.bar) << c.text;
    if (!c.bar) {
      EXPECT_EQ(beep, c.beep) << c.text;
    }
  }
  // The texts turn bar values back into units: 270 - 180 = 90 degrees, and 12950 - 12800 = 150
  // hundredths, shown as +1,5.
  EXPECT_EQ(RotationText(270), "90°");
  EXPECT_EQ(ScaleText(100, ','), "*1");
  EXPECT_EQ(ScaleText(150, ','), "* 1,5");
  EXPECT_EQ(MoveText(12950, ','), "+1,5");
  EXPECT_EQ(MoveText(12700, ','), "-1");
  EXPECT_EQ(TexelTyped("*", ','), "*");
  EXPECT_EQ(TexelTyped("0.5", ','), "0,5000");
  // Text that is no number becomes zero, while a star passes through as the sign to keep a
  // coordinate.
  EXPECT_EQ(TexelTyped("x", ','), "0,0000");
}

class VertexCalculatorTest : public EditFixture {
 protected:
  void SetUp() override {
    Triangle({2, 0, 0}, {2, 1, 0}, {2, 0, 1});
    // Only the corner at (2,0,0) is ticked; the other two are the control.
    app.picture.vertices[1].checked = kSet;
  }
  // Scaling and moving renumber the vertices (their normals are recomputed and the picture
  // compacted), so the corners are read through the triangle.
  const VertexData& D(std::int32_t corner) { return Vx(Tri(1).corners[corner - 1]).data; }
  // A fresh state is neutral, so each test sets just the bars it needs.
  CalculatorState s;
};

// The pointer is the fixed point: with 200 percent on x, the corner goes to 1 + (2 - 1) * 2 = 3.
TEST_F(VertexCalculatorTest, ScalingIsAboutThePointer) {
  app.pointer.position = {1, 0, 0};
  s.scale = {200, 100, 100};
  const CalculatorOutcome o = RechnerBefehl(app, s, kCalcScale, false);
  EXPECT_TRUE(o.hide);
  EXPECT_DOUBLE_EQ(D(1).x, 3);
  EXPECT_DOUBLE_EQ(D(2).x, 2);  // not ticked
  EXPECT_EQ(app.statusText, "1 angekreuzte Vertizen skaliert");
}

TEST_F(VertexCalculatorTest, MovingByOneAndAHalfIsExact) {
  bool beep = false;
  s.move[0] = *MoveTyped("+1.5", beep);
  RechnerBefehl(app, s, kCalcMove, false);
  EXPECT_DOUBLE_EQ(D(1).x, 3.5);
  // The render copy of the position has to follow the exact one.
  EXPECT_FLOAT_EQ(Vx(Tri(1).corners[0]).render.x, 3.5f);
}

TEST_F(VertexCalculatorTest, RotationAboutThePointerTurnsPositionAndNormal) {
  app.pointer.position = {1, 0, 0};
  s.rotation = {180, 180, 270};  // 90 degrees about z
  RechnerBefehl(app, s, kCalcRotate, false);
  EXPECT_EQ(app.statusText, "1 angekreuzte Vertizen rotiert");
  // (2,0,0) is one unit from the pivot along x; a quarter turn about z puts it on the y line.
  // The degree table holds rounded sines, so the turn is exact only to about six places.
  EXPECT_NEAR(D(1).x, 1, 1e-5);
  // The absolute value leaves the sense of the turn open.
  EXPECT_NEAR(std::fabs(D(1).y), 1, 1e-5);
  EXPECT_TRUE(IsSet(app.unsavedChanges));
}

TEST_F(VertexCalculatorTest, NothingSetKeepsTheCalculatorOpenAndNothingTickedIsReported) {
  // With nothing set the calculator stays open for another entry.
  CalculatorOutcome o = RechnerBefehl(app, s, kCalcRotate, false);
  EXPECT_FALSE(o.hide);
  EXPECT_EQ(app.statusText, "Es ist keine Rotation eingestellt");
  app.picture.vertices[1].checked = kClear;
  // 12900 is one unit along y, so the command gets past the check for an empty setting and reaches
  // the one for missing ticks.
  s.move[1] = 12900;
  o = RechnerBefehl(app, s, kCalcMove, false);
  EXPECT_TRUE(o.hide);
  EXPECT_EQ(app.statusText, "Es ist Nichts angekreuzt!");
}

TEST_F(VertexCalculatorTest, TexelStarKeepsThatCoordinate) {
  const double tu = D(1).tu;
  s.texel = {"*", "0,5"};
  RechnerBefehl(app, s, kCalcTexel, false);
  EXPECT_DOUBLE_EQ(D(1).tu, tu);
  EXPECT_DOUBLE_EQ(D(1).tv, 0.5);
  // Two stars would change nothing, so the command is refused and the focus goes to the first
  // texel field.
  s.texel = {"*", "*"};
  EXPECT_TRUE(RechnerBefehl(app, s, kCalcTexel, false).focusTexelU);
  EXPECT_EQ(app.statusText, "Das mach keinen Sinn...");
}

TEST_F(VertexCalculatorTest, CloseResetsOnlyWhenPressedWithItsFocus) {
  s.scale[2] = 300;
  // The last argument says whether the button had the focus; without it the bars keep their
  // values.
  RechnerBefehl(app, s, kCalcClose, false);
  EXPECT_EQ(s.scale[2], 300);
  RechnerBefehl(app, s, kCalcClose, true);
  EXPECT_EQ(s.scale[2], kScaleStart);
}

TEST_F(VertexCalculatorTest, AnIndexThatNamesNoCommandDoesNothing) {
  const CalculatorOutcome o = RechnerBefehl(app, s, 5, false);
  EXPECT_FALSE(o.hide);
  // A current index of -1 means no undo step was taken.
  EXPECT_EQ(app.undo.current, -1) << "no snapshot";
  EXPECT_EQ(app.statusText, "");
}

TEST_F(VertexCalculatorTest, HeldVerticesAreRefused) {
  app.cursor.verticesHeld = kSet;
  // 13000 asks for +2, which would put the corner at x = 4; it has to stay at 2.
  s.move[0] = 13000;
  RechnerBefehl(app, s, kCalcMove, false);
  EXPECT_EQ(app.statusText, "Bitte erst die Vertizen loslassen!");
  EXPECT_DOUBLE_EQ(D(1).x, 2);
}

}  // namespace
}  // namespace kel::test
