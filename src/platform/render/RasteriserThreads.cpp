/*
 * Caps Mesa's software rasteriser through the environment, keeping an existing value.
 */
#include "RasteriserThreads.h"

#include <cstdlib>

namespace kel {

void UseTwoRasteriserThreads() { setenv("LP_NUM_THREADS", "2", 0); }

}  // namespace kel
