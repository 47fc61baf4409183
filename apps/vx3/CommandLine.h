#pragma once

#include <string>
#include <vector>

namespace kel::vx3 {

// One subcommand of vx3: its arguments after the command name; returns the exit status.
// Failures write one German line to standard error naming the file and the step code or
// message.
int RunInfo(const std::vector<std::string>& args);
int RunExportX(const std::vector<std::string>& args);
int RunExportObj(const std::vector<std::string>& args);
int RunCompact(const std::vector<std::string>& args);
int RunNif(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunBearbeiten(const std::vector<std::string>& args);

// Writes "vx3: " + text to standard error and returns 1.
int Fail(const std::string& text);

}  // namespace kel::vx3
