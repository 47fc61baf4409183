/*
 * Runs a shell command to its end, then reads back the two files that caught its output.
 */
#include "CommandRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kel::test {

CommandOutcome RunCommand(const std::string& command, const std::filesystem::path& folder) {
  const auto out = folder / "out.txt", err = folder / "err.txt";
  // The parentheses make the redirections cover the whole command, even several joined by a
  // semicolon; the quotes keep paths with spaces in one piece.
  const std::string line = "(" + command + ") >'" + out.string() + "' 2>'" + err.string() + "'";
  CommandOutcome r;
  const int raw = std::system(line.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = FileText(out);
  r.err = FileText(err);
  return r;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kel::test
