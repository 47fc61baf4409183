#include "files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/BinaryIo.h"

namespace kel {

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
  }
}

bool AtomicFile::Open() {
  static std::atomic<unsigned> counter{0};
  // A hidden name that no file list pattern of the program matches.
  const std::string base = "." + target_.filename().string() + "." + std::to_string(::getpid());
  for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
    temp_ = target_.parent_path() / (base + "." + std::to_string(counter++) + ".tmp");
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    temp_.clear();
    return false;
  }
  // The file that replaces an existing one keeps that one's permissions.
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
  return true;
}

bool AtomicFile::Write(std::span<const std::uint8_t> data) {
  if (fd_ < 0) return false;
  const std::uint8_t* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return false;
  // No flush to the disk before the rename: the rename alone keeps the old file whole when the
  // program is interrupted, and waiting for the disk would double the time of a large save.
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed) return false;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  committed_ = true;
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> data) {
  AtomicFile f(target);
  return f.Open() && f.Write(data) && f.Commit();
}

}  // namespace kel
