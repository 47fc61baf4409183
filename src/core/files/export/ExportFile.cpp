/*
 * Replaces a whole file in one call, with Commit reporting any earlier failure.
 */
#include "files/export/ExportFile.h"

namespace kel {

bool ReplaceFileWith(const std::filesystem::path& path, std::string_view bytes) {
  ReplacingFile file(path);
  file.Write(bytes);
  return file.Commit();
}

}  // namespace kel
