#pragma once

// Runs a program as a test sees it from outside: a shell command with its standard output and
// error caught in files of a folder, and the exit status. For the tests of the command-line
// tool.

#include <filesystem>
#include <string>

namespace kel::test {

struct CommandOutcome {
  int status = -1;  // the exit status, -1 when the command did not exit by itself
  std::string out, err;
};

// Runs command through the shell (it may set limits or change the user first) with its output
// and error in "out.txt" and "err.txt" of folder.
CommandOutcome RunCommand(const std::string& command, const std::filesystem::path& folder);

// A file's bytes, empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

}  // namespace kel::test
