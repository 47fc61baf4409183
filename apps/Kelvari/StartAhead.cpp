#include "StartAhead.h"

#include <fontconfig/fontconfig.h>

#include "model/AllocatorSteps.h"

namespace kel {

StartAhead::StartAhead() {
  SetAllocatorSteps();
  // The toolkit asks for the same configuration later and finds it read.
  thread_ = std::thread([] { FcInit(); });
}

StartAhead::~StartAhead() { Finish(); }

void StartAhead::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kel
