#pragma once

// A regular file's bytes read in one go into a buffer that is not cleared first, for readers of
// large files. ok() is false when the file cannot be opened or is no regular file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace kel {

class FileBytes {
 public:
  explicit FileBytes(const std::filesystem::path& path);

  bool ok() const { return ok_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::span<const std::uint8_t> bytes_;
  bool ok_ = false;
};

}  // namespace kel
