#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kel {

// Puts bytes into the file at path, replacing whatever file was there. They are written to a
// temporary name in the same folder first and renamed over the old file only when all went
// well, so a failed write leaves the old file as it was.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::filesystem::path path);
  ~ReplacingFile();  // removes the temporary file unless committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool ok() const { return ok_; }
  // False (now and for good) when the bytes could not be written.
  bool Write(std::string_view bytes);
  // Closes the file and renames it over the old one; false when any step failed.
  bool Commit();

 private:
  std::filesystem::path path_, temp_;
  std::FILE* file_ = nullptr;
  bool ok_ = false;
  bool committed_ = false;
};

// The whole file at once.
bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kel
