#pragma once

// A file written under a temporary name in the target's folder and renamed over the target only
// when everything was written: an interrupted save leaves the old file as it was. Every writer
// of the program goes through it.
//
// The target must be a regular file or not exist: a folder, a device or a pipe at the path is
// refused, never replaced. The temporary name is short and hidden whatever the target's name
// (".kel-" and a 16-digit hash of the name), and the same for every save of that target, so a
// killed save leaves at most one file behind and the next save of the target takes it over. A
// save holds a lock on its temporary file while it runs; a second save of the same target at the
// same time takes the next of a few numbered names.
//
// Failures note their cause with NoteFileProblem (files/FileProblem.h).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kel {

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}
  ~AtomicFile();  // removes the temporary file unless it was committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when the target is no regular file or the folder does
  // not take the file.
  bool Open();
  // False, now and for good, when the bytes could not be written.
  bool Write(std::span<const std::uint8_t> data);
  bool Write(std::string_view bytes);
  // Sets aside room on the disk for about `bytes` before they are written: where the file
  // system takes it, the blocks are found at once, and the rename over an old file does not
  // have to find them first. A file that comes out longer gets more room as it grows; one
  // that comes out shorter gives the rest back when it is closed.
  void Reserve(std::uint64_t bytes);
  // Closes and renames over the target.
  bool Commit();
  // Opened and every write so far went through.
  bool ok() const { return fd_ >= 0 && !failed_; }
  const std::filesystem::path& target() const { return target_; }

  // Commits two files as a pair: either both targets get their new bytes or both keep what they
  // held. The first is renamed into place first; when the second cannot follow, the first
  // target gets its old file back.
  friend bool CommitTogether(AtomicFile& first, AtomicFile& second);

 private:
  bool Close();
  void Release();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;      // for writing
  int lockFd_ = -1;  // holds the lock until the temporary name is gone
  bool failed_ = false;
  bool committed_ = false;
  std::uint64_t written_ = 0;
  std::uint64_t reserved_ = 0;
  std::uint64_t blockSize_ = 1;  // of the file system: room set aside comes in whole blocks
};

bool CommitTogether(AtomicFile& first, AtomicFile& second);

// The temporary name a save of target writes under; index 1.. for saves at the same time.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, int index = 0);

// Removes what killed saves left in the folder (temporary files that no running save holds,
// also those of the older per-process names); returns how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace kel
