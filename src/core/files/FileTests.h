#pragma once

#include <filesystem>

#include "model/Flag.h"

namespace kel {

// -1 when a probe file "test.test" can be created in the folder and deleted again.
Flag FolderIsWritable(const std::filesystem::path& folder);

// -1 when the file exists and holds at least one non-zero byte. A file of zero bytes only is
// deleted, and so is a link that leads nowhere; a folder, a device or a pipe stays.
Flag FileHasContent(const std::filesystem::path& path);

}  // namespace kel
