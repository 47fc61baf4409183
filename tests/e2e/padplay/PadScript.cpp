/*
 * Splits each line of script text into words in one walk over its characters, with two flags:
 * whether a quote is open, and whether a word has begun, even an empty one. A second, separate
 * check judges from the path text alone, without asking the disk, whether a script may write a
 * file there.
 */
#include "PadScript.h"

#include <filesystem>
#include <sstream>

namespace kel::padplay {

bool ParseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(source);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ScriptLine line;
    line.number = number;
    std::string word;
    bool quoted = false, inWord = false;
    size_t end = raw.size();
    for (size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (quoted) {
        if (c == '"')
          quoted = false;
        else
          word += c;
        continue;
      }
      if (c == '#') {
        end = i;
        break;
      }
      if (c == '"') {
        // The opening quote already begins a word, so "" yields an empty word and a"b c"d the
        // single word ab cd.
        quoted = inWord = true;
      } else if (c == ' ' || c == '\t') {
        if (inWord) line.words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    if (quoted) {
      error = "Zeile " + std::to_string(number) + ": Anführungszeichen nicht geschlossen";
      return false;
    }
    if (inWord) line.words.push_back(word);
    if (line.words.empty()) continue;
    line.text = raw.substr(0, end);
    while (!line.text.empty() && (line.text.back() == ' ' || line.text.back() == '\t'))
      line.text.pop_back();
    out.push_back(std::move(line));
  }
  return true;
}

bool IsFileBelowFolder(const std::string& path, const std::string& extension) {
  const std::filesystem::path p(path);
  // "Bilder/" ends in an empty file name with no extension, so it fails here as well.
  if (path.empty() || !p.is_relative() || p.has_root_name() || p.extension() != extension) {
    return false;
  }
  // Refuses each ".." part, even in a/../b.jpg, which would stay inside.
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace kel::padplay
