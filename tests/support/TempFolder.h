#pragma once

#include <filesystem>

namespace kel::test {

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes. Also lays out the program folders when asked.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Creates "Reserven", "Textures", "VexoBilder", "DirectX-Meshes" and "OBJ-Meshes".
  void MakeProgramFolders() const;

 private:
  std::filesystem::path path_;
};

}  // namespace kel::test
