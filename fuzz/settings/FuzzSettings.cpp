// The settings file reader on arbitrary bytes: it reads what it can and keeps the defaults for
// the rest, never reading past the end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/AppState.h"
#include "shell/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kel::AppState app;
  kel::ParseSettings(std::span<const std::uint8_t>(data, size), app);
  // What was read must serialise again.
  (void)kel::SerializeSettings(app);
  return 0;
}
