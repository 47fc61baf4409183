#pragma once

#include <exception>
#include <string>
#include <vector>

namespace kel::vx3 {

// One subcommand of vx3: its arguments after the command name; returns the exit status.
// Failures write one German line to standard error naming the file and the step code or
// message, with the cause in parentheses where one is known.
int RunInfo(const std::vector<std::string>& args);
int RunExportX(const std::vector<std::string>& args);
int RunExportObj(const std::vector<std::string>& args);
int RunCompact(const std::vector<std::string>& args);
int RunNif(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunBearbeiten(const std::vector<std::string>& args);

// Writes "vx3: " + text to standard error and returns 1.
int Fail(const std::string& text);

// text + " (cause)" when the last file operation noted why it failed, otherwise text.
std::string WithCause(const std::string& text);
// "CODE - Fehler beim Laden von FILE (cause)" and "... Speichern ...", returning 1.
int FailLoad(int code, const std::string& file);
int FailSave(int code, const std::string& file);
// An exception that ended a command, in German ("zu wenig Speicher").
std::string ExceptionText(const std::exception& e);

}  // namespace kel::vx3
