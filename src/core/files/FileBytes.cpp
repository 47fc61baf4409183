#include "files/FileBytes.h"

#include <cerrno>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/BinaryIo.h"
#include "files/FileProblem.h"

namespace kel {
namespace {

// Only regular files are read: a device or a pipe could be read without end, and a pipe with
// no writer would already block the opening. The path is looked at before it is opened, and
// what was opened is looked at again, without ever waiting. Returns the descriptor and the
// size, or -1 with the problem noted.
int OpenRegular(const std::filesystem::path& path, std::size_t& size) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    NoteReadError(errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    NoteFileProblem(FileProblem::kNotRegular);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    NoteReadError(errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    NoteFileProblem(FileProblem::kNotRegular);
    ::close(fd);
    return -1;
  }
  size = static_cast<std::size_t>(st.st_size);
  return fd;
}

// Reads up to size bytes; returns how many came (fewer when the file became shorter while it
// was read), or -1 on a read error.
std::ptrdiff_t ReadUpTo(int fd, std::uint8_t* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, into + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      NoteReadError(errno);
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(got);
}

}  // namespace

FileBytes::FileBytes(const std::filesystem::path& path) {
  std::size_t size = 0;
  const int fd = OpenRegular(path, size);
  if (fd < 0) return;
  try {
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  } catch (const std::bad_alloc&) {
    NoteFileProblem(FileProblem::kNoMemory);
    ::close(fd);
    return;
  }
  const std::ptrdiff_t got = ReadUpTo(fd, buffer_.get(), size);
  ::close(fd);
  if (got < 0) return;
  bytes_ = std::span<const std::uint8_t>(buffer_.get(), static_cast<std::size_t>(got));
  ok_ = true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
  std::size_t size = 0;
  const int fd = OpenRegular(path, size);
  if (fd < 0) return false;
  try {
    out.assign(size, 0);
  } catch (const std::bad_alloc&) {
    NoteFileProblem(FileProblem::kNoMemory);
    ::close(fd);
    return false;
  }
  const std::ptrdiff_t got = ReadUpTo(fd, out.data(), size);
  ::close(fd);
  if (got < 0) return false;
  out.resize(static_cast<std::size_t>(got));
  return true;
}

}  // namespace kel
