#include "CommandLine.h"

#include <iostream>

namespace kel::vx3 {

int Fail(const std::string& text) {
  std::cerr << "vx3: " << text << "\n";
  return 1;
}

}  // namespace kel::vx3
