/*
 * Process id and counter give each object its own folder, which is emptied, created, and removed
 * again at the end.
 */
#include "TempFolder.h"

#include <atomic>
#include <string>

#include <unistd.h>

namespace kel::test {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("kelvari-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::MakeProgramFolders() const {
  for (const char* f : {"Reserven", "Textures", "VexoBilder", "DirectX-Meshes", "OBJ-Meshes"})
    std::filesystem::create_directories(path_ / f);
}

}  // namespace kel::test
