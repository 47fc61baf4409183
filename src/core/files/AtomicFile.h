#pragma once

// A file written under a temporary name in the target's folder and renamed over the target only
// when everything was written: an interrupted save leaves the old file as it was.

#include <cstdint>
#include <filesystem>
#include <span>

namespace kel {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}
  ~AtomicFile();  // removes the temporary file unless it was committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when the folder does not take it.
  bool Open();
  bool Write(std::span<const std::uint8_t> data);
  // Closes and renames over the target.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace kel
