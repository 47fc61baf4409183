#include "files/FileBytes.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

FileBytes::FileBytes(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // Only regular files: a device or a pipe could be read without end.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer_.get() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the file became shorter while it was read
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes_ = std::span<const std::uint8_t>(buffer_.get(), got);
  ok_ = true;
}

}  // namespace kel
