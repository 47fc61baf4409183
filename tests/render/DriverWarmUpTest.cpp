// The driver's warm-up on a thread of its own: it does its work on the X server the tests run
// on, and it can be finished more than once.

#include <gtest/gtest.h>

#include "GlDriverWarmUp.h"

namespace kel {
namespace {

TEST(DriverWarmUp, CompilesOnItsOwnConnectionAndFinishesOnce) {
  GlDriverWarmUp warmUp;
  warmUp.Finish();
  EXPECT_TRUE(warmUp.Completed());
  warmUp.Finish();
  EXPECT_TRUE(warmUp.Completed());
}

TEST(DriverWarmUp, EndsWithItsOwnerWithoutBeingFinished) {
  for (int i = 0; i < 3; ++i) GlDriverWarmUp warmUp;
}

}  // namespace
}  // namespace kel
