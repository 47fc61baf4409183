#pragma once

#include <filesystem>
#include <string_view>

#include "files/AtomicFile.h"

namespace kel {

// Puts bytes into the file at path, replacing the regular file that was there. They go through
// the program's one atomic writer: a failed write leaves the old file as it was, and a target
// that is a folder, a device or a pipe is refused.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::filesystem::path path) : file_(std::move(path)) { file_.Open(); }

  bool ok() const { return file_.ok(); }
  // False (now and for good) when the bytes could not be written.
  bool Write(std::string_view bytes) { return file_.Write(bytes); }
  // Closes the file and renames it over the old one; false when any step failed.
  bool Commit() { return file_.Commit(); }
  AtomicFile& file() { return file_; }

 private:
  AtomicFile file_;
};

// The whole file at once.
bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kel
