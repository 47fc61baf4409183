#pragma once

// A converter state holding a test picture read and prepared as the window does it.

#include <filesystem>

#include "PictureBuilder.h"
#include "nif/ConverterState.h"
#include "nif/FileChoice.h"

namespace kel::test {

inline nif::ConverterState Prepared(const TestPicture& tp) {
  nif::ConverterState s;
  const auto path = std::filesystem::temp_directory_path() /
                    ("kelvari-nif-" + std::to_string(reinterpret_cast<std::uintptr_t>(&s)) + ".Vx3");
  WriteFile(path.string(), tp.Bytes());
  nif::ChooseFilePath(s, path.filename().string(), path);
  std::filesystem::remove(path);
  return s;
}

}  // namespace kel::test
