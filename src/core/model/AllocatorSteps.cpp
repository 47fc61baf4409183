/*
 * Passes three glibc malloc limits to mallopt, shifting MiB into bytes.
 */
#include "model/AllocatorSteps.h"

#include <malloc.h>

namespace kel {

void SetAllocatorSteps() {
  mallopt(M_TOP_PAD, 16 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace kel
