#include <gtest/gtest.h>

#include <cmath>

#include "model/Geometry.h"

namespace kel {
namespace {

TEST(Round4, RoundsToFourDecimalsWithHalvesToEven) {
  const struct {
    double in, out;
  } cases[] = {{0.00005, 0.0001}, {-0.00005, -0.0001}, {1.23456, 1.2346}, {0.00004, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round4(c.in), c.out) << c.in;
  EXPECT_EQ(Round4(std::nan("")), 0);
}

TEST(Round4, OverflowsBeyondTheIntegerRange) {
  EXPECT_THROW(Round4(214749.0), RoundingOverflow);
  EXPECT_THROW(Round4(-214749.0), RoundingOverflow);
  EXPECT_NO_THROW(Round4(214748.0));
}

}  // namespace
}  // namespace kel
