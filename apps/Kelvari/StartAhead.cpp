#include "StartAhead.h"

#include <fontconfig/fontconfig.h>

namespace kel {

// The toolkit asks for the same configuration later and finds it read.
StartAhead::StartAhead() : thread_([] { FcInit(); }) {}

StartAhead::~StartAhead() { Finish(); }

void StartAhead::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace kel
