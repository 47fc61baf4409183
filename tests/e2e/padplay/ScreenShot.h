#pragma once

// The screen as the user sees it (the 3D view and every window over it), saved as a JPEG of a
// modest size for the tutorial pages.

#include <filesystem>
#include <string>

namespace kel::padplay {

// Saves the whole screen to `file`, scaled down to at most `maxWidth` pixels wide. False with
// a message when the screen cannot be read or the file cannot be written.
bool SaveScreenShot(const std::filesystem::path& file, int maxWidth, std::string& error);

}  // namespace kel::padplay
