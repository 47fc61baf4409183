#include "files/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/BinaryIo.h"
#include "files/FileProblem.h"

namespace kel {
namespace {

constexpr int kTemporaryNames = 4;
constexpr std::string_view kTempPrefix = ".kel-";
constexpr std::string_view kTempSuffix = ".tmp";

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens an existing temporary file without following a link and without blocking on a pipe.
int OpenTemporary(const std::filesystem::path& path, int flags) {
  return ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

// Removes the temporary file at path when no save holds it; true when it went.
bool RemoveIfUnheld(const std::filesystem::path& path) {
  const int fd = OpenTemporary(path, O_RDONLY);
  if (fd < 0) return false;
  bool removed = false;
  struct stat held {
  }, named{};
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
      ::lstat(path.c_str(), &named) == 0 && SameFile(held, named))
    removed = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

// A rename over a file, or an unlink, that takes its last name frees its blocks and its cached
// pages at once, which takes milliseconds for a file of a few megabytes. A descriptor held on
// the file keeps it until the descriptor is closed; closed on a thread of its own, the save
// does not wait for the freeing. O_PATH opens nothing behind the name (no device, no pipe).
int HoldLeavingFile(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

void ReleaseLeavingFile(int fd) {
  if (fd < 0) return;
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);  // no thread to be had: the caller waits
  }
}

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return false;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  if (name.size() < 16) return false;
  for (std::size_t i = 0; i < 16; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name.size() == 16 || name[16] == '-';
}

// The names earlier versions wrote: "." + target name + "." + process id + "." + n + ".tmp".
// One belongs to a killed save when its process is gone.
bool IsOrphanedProcessTemporary(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(kTempSuffix)) return false;
  name.remove_suffix(kTempSuffix.size());
  const auto counterDot = name.rfind('.');
  if (counterDot == std::string_view::npos || counterDot == 0) return false;
  const auto pidDot = name.rfind('.', counterDot - 1);
  if (pidDot == std::string_view::npos || pidDot == 0) return false;
  const std::string_view counter = name.substr(counterDot + 1);
  const std::string_view pidText = name.substr(pidDot + 1, counterDot - pidDot - 1);
  unsigned n = 0;
  int pid = 0;
  if (counter.empty() || pidText.empty()) return false;
  if (std::from_chars(counter.data(), counter.data() + counter.size(), n).ptr !=
          counter.data() + counter.size() ||
      std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid).ptr !=
          pidText.data() + pidText.size() ||
      pid <= 0)
    return false;
  return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, int index) {
  // FNV-1a over the bytes of the name.
  std::uint64_t h = 14695981039346656037ull;
  const std::string name = target.filename().native();
  for (const char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char temp[48];
  if (index == 0)
    std::snprintf(temp, sizeof temp, ".kel-%016llx.tmp", static_cast<unsigned long long>(h));
  else
    std::snprintf(temp, sizeof temp, ".kel-%016llx-%d.tmp", static_cast<unsigned long long>(h),
                  index);
  return target.parent_path() / temp;
}

AtomicFile::~AtomicFile() {
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  Release();
}

void AtomicFile::Release() {
  if (fd_ >= 0) ::close(fd_);
  if (lockFd_ >= 0) ::close(lockFd_);
  fd_ = lockFd_ = -1;
}

bool AtomicFile::Open() {
  // A folder, a device or a pipe at the path stays what it is.
  struct stat st {};
  const bool replacing = ::stat(target_.c_str(), &st) == 0;
  if (replacing && !S_ISREG(st.st_mode)) {
    NoteFileProblem(FileProblem::kNotRegular);
    return false;
  }
  for (int index = 0; index < kTemporaryNames; ++index) {
    const std::filesystem::path temp = TemporaryPathFor(target_, index);
    const int fd = OpenTemporary(temp, O_WRONLY | O_CREAT);
    if (fd < 0) {
      // Something that is no file of ours sits at the name (a link, a pipe): the next name.
      const int error = errno;
      if (error == ELOOP || error == ENXIO || error == EISDIR || error == ETXTBSY) continue;
      // A file under the name that is not ours to write (another user's) in a folder that
      // takes files.
      struct stat there {};
      if ((error == EACCES || error == EPERM) && ::lstat(temp.c_str(), &there) == 0) continue;
      NoteWriteError(error);
      return false;
    }
    struct stat held {
    }, named{};
    // A save of the same target that runs now holds the lock; a file that went between the
    // opening and the locking was the leftover of a killed save, removed by another one.
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::lstat(temp.c_str(), &named) != 0 || !SameFile(held, named)) {
      ::close(fd);
      continue;
    }
    // What a killed save left under the name is overwritten from its start.
    const int flags = ::fcntl(fd, F_GETFL);
    const bool leftover = named.st_size != 0 || named.st_blocks != 0;
    if ((leftover && ::ftruncate(fd, 0) != 0) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      NoteWriteError(errno);
      ::unlink(temp.c_str());
      ::close(fd);
      return false;
    }
    lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ < 0) {
      NoteWriteError(errno);
      ::unlink(temp.c_str());
      ::close(fd);
      return false;
    }
    fd_ = fd;
    temp_ = temp;
    blockSize_ = held.st_blksize > 0 ? static_cast<std::uint64_t>(held.st_blksize) : 1;
    // The file that replaces an existing one keeps that one's permissions.
    if (replacing && (held.st_mode & 07777) != (st.st_mode & 07777))
      ::fchmod(fd_, st.st_mode & 07777);
    return true;
  }
  NoteFileProblem(FileProblem::kOther);
  return false;
}

bool AtomicFile::Write(std::span<const std::uint8_t> data) {
  if (!ok()) return false;
  // Once room was set aside, it stays ahead of the bytes: blocks left to find at the rename
  // would cost the time the room was to save.
  if (reserved_ > 0 && written_ + data.size() > reserved_)
    Reserve((written_ + data.size()) + (written_ + data.size()) / 4);
  const std::uint8_t* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      NoteWriteError(errno);
      failed_ = true;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
    written_ += static_cast<std::uint64_t>(n);
  }
  return true;
}

void AtomicFile::Reserve(std::uint64_t bytes) {
  if (!ok() || bytes <= reserved_) return;
  // Only a help: a file system without it simply finds the blocks as the bytes come.
  if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes)) == 0) reserved_ = bytes;
}

bool AtomicFile::Write(std::string_view bytes) {
  return Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool AtomicFile::Close() {
  if (!ok()) return false;
  // No flush to the disk before the rename: the rename alone keeps the old file whole when the
  // program is interrupted, and waiting for the disk would double the time of a large save.
  // The lock stays on the second descriptor until the name is gone. Room set aside beyond
  // the block of the last byte is given back (a truncation to the same length frees it).
  const std::uint64_t lastBlockEnd = (written_ + blockSize_ - 1) / blockSize_ * blockSize_;
  if (reserved_ > lastBlockEnd && ::ftruncate(fd_, static_cast<off_t>(written_)) != 0) {
    NoteWriteError(errno);
    ::close(fd_);
    fd_ = -1;
    failed_ = true;
    return false;
  }
  const bool closed = ::close(fd_) == 0;
  if (!closed) NoteWriteError(errno);
  fd_ = -1;
  failed_ = !closed;
  return closed;
}

bool AtomicFile::Commit() {
  if (!Close()) return false;
  const int old = HoldLeavingFile(target_);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    NoteWriteError(errno);
    if (old >= 0) ::close(old);
    failed_ = true;
    return false;
  }
  ReleaseLeavingFile(old);
  committed_ = true;
  Release();
  // Saves of the same target that ran at the same time and were killed.
  for (int index = 1; index < kTemporaryNames; ++index)
    RemoveIfUnheld(TemporaryPathFor(target_, index));
  return true;
}

bool CommitTogether(AtomicFile& first, AtomicFile& second) {
  if (!first.ok() || !second.ok()) return false;
  if (!first.Close() || !second.Close()) return false;
  struct stat st {};
  const bool hadOld = ::lstat(first.target_.c_str(), &st) == 0;
  // The old first file changes places with the new one, so that it can come back.
  bool exchanged = false;
  if (hadOld) {
    exchanged = ::renameat2(AT_FDCWD, first.temp_.c_str(), AT_FDCWD, first.target_.c_str(),
                            RENAME_EXCHANGE) == 0;
    if (!exchanged && errno != EINVAL && errno != ENOSYS) {
      NoteWriteError(errno);
      return false;
    }
  }
  if (!exchanged && ::rename(first.temp_.c_str(), first.target_.c_str()) != 0) {
    NoteWriteError(errno);
    return false;
  }
  const int oldSecond = HoldLeavingFile(second.target_);
  if (::rename(second.temp_.c_str(), second.target_.c_str()) != 0) {
    const int error = errno;
    if (oldSecond >= 0) ::close(oldSecond);
    if (exchanged) {
      // The new first file goes back under the temporary name and is removed with it.
      ::renameat2(AT_FDCWD, first.temp_.c_str(), AT_FDCWD, first.target_.c_str(), RENAME_EXCHANGE);
    } else if (!hadOld) {
      ::unlink(first.target_.c_str());
      first.committed_ = true;  // nothing is left under the temporary name
    }
    NoteWriteError(error);
    return false;
  }
  ReleaseLeavingFile(oldSecond);
  // After an exchange the temporary name holds the old first file.
  if (exchanged) {
    const int oldFirst = HoldLeavingFile(first.temp_);
    ::unlink(first.temp_.c_str());
    ReleaseLeavingFile(oldFirst);
  }
  first.committed_ = second.committed_ = true;
  first.Release();
  second.Release();
  return true;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsTemporaryName(name)) {
      removed += RemoveIfUnheld(it->path());
    } else if (IsOrphanedProcessTemporary(name)) {
      std::error_code removeError;
      removed +=
          it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError);
    }
  }
  return removed;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> data) {
  AtomicFile f(target);
  return f.Open() && f.Write(data) && f.Commit();
}

}  // namespace kel
