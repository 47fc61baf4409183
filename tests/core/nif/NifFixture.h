#pragma once

// A converter state holding a test picture read and prepared as the window does it.

#include "PictureBuilder.h"
#include "nif/ConverterState.h"
#include "nif/FileChoice.h"

namespace kel::test {

inline nif::ConverterState Prepared(const TestPicture& tp) {
  nif::ConverterState s;
  nif::ChooseFileBytes(s, "Test.Vx3", tp.Bytes());
  return s;
}

}  // namespace kel::test
