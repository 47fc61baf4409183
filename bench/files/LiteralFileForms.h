#pragma once

// The literal forms the fast file operations are measured against (the pairwise recount is the
// tests' reference): the member lists as one scan per group, the file written and read one
// value at a time, the picture copied one field at a time.

#include <filesystem>

#include "model/Picture.h"

namespace kel::bench {

void LiteralBuildAllGroupMembers(Picture& p);
// Writes the layout value by value through a file stream; false on failure.
bool LiteralWritePicture(const Picture& p, const std::filesystem::path& file);
// Reads the layout value by value through a file stream; false on failure.
bool LiteralReadPicture(const std::filesystem::path& file, Picture& out);
void FieldByFieldCopy(const Picture& from, Picture& to);

}  // namespace kel::bench
