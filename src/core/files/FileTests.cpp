#include "files/FileTests.h"

#include <fstream>
#include <system_error>

namespace kel {

Flag FolderIsWritable(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "test.test";
  {
    std::ofstream f(probe, std::ios::binary | std::ios::trunc);
    if (!f) return kClear;
    f.close();
    if (f.fail()) return kClear;
  }
  std::error_code ec;
  return ToFlag(std::filesystem::remove(probe, ec) && !ec);
}

Flag FileHasContent(const std::filesystem::path& path) {
  if (path.native().size() <= 2) return kClear;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  if (!IsSet(FolderIsWritable(folder))) return kClear;

  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    char buffer[65536];
    while (in) {
      in.read(buffer, sizeof buffer);
      const std::streamsize got = in.gcount();
      for (std::streamsize k = 0; k < got; ++k)
        if (buffer[k] != 0) return kSet;
    }
  }
  // Nothing of worth is there: an empty or zero-only file goes (or the link to it, or a link
  // that leads nowhere), so that the name is free. A folder, a device or a pipe is no file of
  // the program and stays; the writers refuse such a target.
  const auto linkStatus = std::filesystem::symlink_status(path, ec);
  if (ec || !std::filesystem::exists(linkStatus)) return kClear;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::is_regular_file(status) || !std::filesystem::exists(status))
    std::filesystem::remove(path, ec);
  return kClear;
}

}  // namespace kel
