#pragma once

// A pad script: plain text, one command a line, "#" starts a comment (outside quotes).
// Words are separated by blanks; a word in double quotes may hold blanks.

#include <string>
#include <vector>

namespace kel::padplay {

struct ScriptLine {
  int number = 0;    // line number in the file, from 1
  std::string text;  // the line as written, without its comment
  std::vector<std::string> words;
};

// Reads the script; false with a message for a line that cannot be split (an open quote).
bool ParseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error);

// A file a script may write ("shot"): a relative path ending in `extension` that stays below
// the program folder.
bool IsFileBelowFolder(const std::string& path, const std::string& extension);

}  // namespace kel::padplay
