/*
 * Pins down the numeric helpers of the model code with fixed values and, for Round4, with two
 * million random ones. LiteralRound4 restates the rounding rule in plain library calls and serves
 * as the yardstick, so a faster Round4 has to agree with it bit for bit apart from the sign of
 * zero. The rotation tests first fill a matrix through SetRotation, then pass points or vertices
 * through it. Exact comparisons are used where rounding must leave no residue, tolerances where
 * table values take part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "model/Geometry.h"

namespace kel {
namespace {

TEST(Round4, RoundsToFourDecimalsWithHalvesToEven) {
  const struct {
    double in, out;
  } cases[] = {{0.00005, 0.0001},   {-0.00005, -0.0001}, {1.23456, 1.2346}, {0.00004, 0}, {0, 0},
               {-1.23456, -1.2346}, {2.5, 2.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round4(c.in), c.out) << c.in;
  EXPECT_EQ(Round4(std::nan("")), 0);
  EXPECT_FALSE(std::signbit(Round4(-0.0)));
}

// The literal rule: nearest integer with halves to even through the library, then the range.
double LiteralRound4(double a) {
  // The test for zero also catches -0, which returns as plain 0; NaN becomes 0 here, before the
  // range check could throw.
  if (a == 0 || std::isnan(a)) return 0;
  // The small push away from zero comes before rounding: 0.00005 gives 0.6 and rounds up to
  // 0.0001, while 0.00004 gives about 0.5, a tie that goes to the even 0.
  const double t = a > 0 ? 10000 * (a + 0.00001) : 10000 * (a - 0.00001);
  const double n = std::nearbyint(t);
  if (!(n >= -2147483648.0 && n <= 2147483647.0)) throw RoundingOverflow();
  return n / 10000;
}

TEST(Round4, MatchesTheLiteralRuleOnRandomValues) {
  std::mt19937_64 rng(5);
  // The bounds keep ten thousand times the value inside 32 bits, so no draw throws.
  std::uniform_real_distribution<double> any(-214748.3, 214748.3);
  for (int i = 0; i < 2000000; ++i) {
    double a = any(rng);
    switch (i % 4) {
      case 1:
        a = std::ldexp(a, -static_cast<int>(rng() % 40));
        break;  // small values
      case 2:
        // Odd multiples of 0.00005 lie midway between two results: 1.23456 becomes 24691 / 20000 =
        // 1.23455. The product can reach about 4.29 billion, hence the 64-bit cast.
        a = static_cast<double>(static_cast<std::int64_t>(a * 20000)) / 20000;
        break;  // halves
      case 3:
        a = static_cast<double>(static_cast<std::int64_t>(a * 10000)) / 10000;
        break;  // already round
      default:
        break;
    }
    const double expected = LiteralRound4(a), got = Round4(a);
    ASSERT_EQ(got, expected) << a;
    // The equality above takes -0 and 0 for the same, so the sign needs its own check.
    ASSERT_FALSE(got == 0 && std::signbit(got)) << a;  // never -0
  }
  // Values at the edge of the range: 214748.36465 scales to about 2147483646.6 and rounds to the
  // largest integer allowed, -214748.36475 to the smallest.
  for (double a : {214748.36465, 214748.3646, -214748.36475, -214748.3648, 0.00004999, -0.00005})
    EXPECT_EQ(Round4(a), LiteralRound4(a)) << a;
}

TEST(Round4, OverflowsBeyondTheIntegerRange) {
  EXPECT_THROW(Round4(214749.0), RoundingOverflow);
  EXPECT_THROW(Round4(-214749.0), RoundingOverflow);
  EXPECT_THROW(Round4(INFINITY), RoundingOverflow);
  EXPECT_NO_THROW(Round4(214748.0));
}

TEST(RoundSingle, RoundsOrTruncates) {
  EXPECT_FLOAT_EQ(RoundSingle(1.23456), 1.2346f);
  // No push is added here: 312.5 goes to 312, where Round4's rule would make it 313. With kSet,
  // digits after the sixth decimal are cut toward zero.
  EXPECT_FLOAT_EQ(RoundSingle(0.03125), 0.0312f);  // exact halves go to even
  EXPECT_FLOAT_EQ(RoundSingle(0.09375), 0.0938f);
  EXPECT_FLOAT_EQ(RoundSingle(1.2345678, kSet), 1.234567f);
  EXPECT_FLOAT_EQ(RoundSingle(-1.2345678, kSet), -1.234567f);
}

TEST(FaceNormal, IsTheUnitCrossProductAndShortForSmallTriangles) {
  EXPECT_EQ(FaceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), (Vec3d{0, 0, 1}));
  // Corners on one line have a zero cross product; the result must be zeros, not the NaN of 0/0.
  EXPECT_EQ(FaceNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), (Vec3d{0, 0, 0}));
  // Cross product 0.01 long: divided by 0.05 instead of its length.
  const Vec3d n = FaceNormal({0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0});
  EXPECT_DOUBLE_EQ(n.z, 0.2);
}

TEST(TriangleMeasure, CoversScaleneIsoscelesAndDegenerate) {
  EXPECT_DOUBLE_EQ(TriangleMeasure({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), 6);
  EXPECT_DOUBLE_EQ(TriangleMeasure({0, 0, 0}, {4, 0, 0}, {2, 3, 0}), 6);  // isosceles, area
  EXPECT_EQ(TriangleMeasure({1, 1, 1}, {1, 1, 1}, {2, 0, 0}), 0);
}

TEST(SetRotation, NormalisesTheCallersAngles) {
  RotationMatrix m;
  std::int16_t a = -90, b = 0, c = 720;
  SetRotation(m, a, b, c);
  // The angles are written back through the arguments: -90 becomes 270, and two full turns become
  // 0.
  EXPECT_EQ(a, 270);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST(SetRotation, TurnsAboutEachAxisForRowVectors) {
  RotationMatrix m;
  std::int16_t a = 0, b = 0, c = 90;
  SetRotation(m, a, b, c);
  Vec3d v = RotatePoint(m, {1, 0, 0});
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-9);
  EXPECT_NE(v.x, 0);  // the table's cos 90 is not exactly 0
  // The positive turns run in a cycle: the third angle takes x to y, the first y to z, the second
  // z to x.
  a = 90, c = 0;
  SetRotation(m, a, b, c);
  v = RotatePoint(m, {0, 1, 0});
  EXPECT_NEAR(v.z, 1, 1e-9);
  a = 0, b = 90;
  SetRotation(m, a, b, c);
  v = RotatePoint(m, {0, 0, 1});
  EXPECT_NEAR(v.x, 1, 1e-9);
}

TEST(RotateVertexData, RoundsOnlyTheNormal) {
  RotationMatrix m;
  std::int16_t a = 0, b = 0, c = 90;
  SetRotation(m, a, b, c);
  // Position and normal start out equal, so both pick up the same tiny cosine remainder; it
  // survives in x and is rounded away in nx.
  const VertexData d = RotateVertexData(m, {1, 0, 0, 1, 0, 0, 0.25, 0.75});
  EXPECT_NE(d.x, 0);
  EXPECT_EQ(d.nx, 0);
  EXPECT_EQ(d.ny, 1);
  EXPECT_EQ(d.tu, 0.25);
  EXPECT_EQ(d.tv, 0.75);
}

TEST(Helpers, ColoursRectanglesAndWidening) {
  EXPECT_EQ(ColourFromFloats(1, 0, 0), 255);
  EXPECT_EQ(ColourFromFloats(0, 1, 0), 255 * 256);
  EXPECT_EQ(ColourFromFloats(0.5f, 2, -1), 128 + 255 * 256);  // 127.5 to even, clamped
  EXPECT_EQ(ColourFromFloats(NAN, 0, 1), 255 * 65536);
  // The result holds both starts before both ends, so the middle arguments change places. Halves
  // go to even: 1.5 and 2.5 both give 2.
  EXPECT_EQ(MakeScreenRect(1.5f, 10.4f, 2.5f, 20.6f), (ScreenRect{2, 2, 10, 21}));
  EXPECT_EQ(ToVec3d(MakeVec3f(0.1f, 0, 0)).x, static_cast<double>(0.1f));
  const DegreeTable& t = Degrees();
  EXPECT_EQ(t.cos[0], 1);
  EXPECT_NEAR(t.cos[360], 1, 1e-11);
  EXPECT_NEAR(t.sin[90], 1, 1e-12);
}

}  // namespace
}  // namespace kel
