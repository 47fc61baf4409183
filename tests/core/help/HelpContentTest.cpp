// The delivered help texts and tutorial pages: every topic and page has its files, every file
// is Windows-1252 with CR LF line ends, and every name a text puts in double quotes is a text
// of the editor (a string in its sources), so that a renamed button shows up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "files/TextCodec.h"
#include "help/HelpTopics.h"
#include "help/TutorialPages.h"

namespace kel::help {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = KELVARI_SOURCE_DIR;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Why the bytes are no Windows-1252 text with CR LF line ends; empty when they are.
std::string EncodingFault(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
        return "CR ohne LF bei " + std::to_string(i);
      ++i;
    } else if (b == '\n') {
      return "LF ohne CR bei " + std::to_string(i);
    } else if ((b < 0x20 && b != '\t') || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F ||
               b == 0x90 || b == 0x9D) {
      return "Byte " + std::to_string(b) + " bei " + std::to_string(i);
    }
  }
  return {};
}

// The string literals of a C++ source, adjacent literals joined, escapes resolved. Comments
// and character literals are skipped.
void CollectLiterals(const std::string& s, std::vector<std::string>& out) {
  std::size_t i = 0;
  bool joinNext = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      i = s.find('\n', i);
      if (i == std::string::npos) return;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      i = s.find("*/", i + 2);
      if (i == std::string::npos) return;
      i += 2;
    } else if (c == '\'') {
      ++i;
      while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
      ++i;
      joinNext = false;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
      const std::size_t open = s.find('(', i);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      if (end == std::string::npos) return;
      out.push_back(s.substr(open + 1, end - open - 1));
      i = end + close.size();
      joinNext = false;
    } else if (c == '"') {
      std::string text;
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\') {
          text += s[i];
          continue;
        }
        const char e = s[++i];
        text += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
      }
      ++i;
      if (joinNext && !out.empty()) {
        out.back() += text;
      } else {
        out.push_back(text);
      }
      joinNext = true;
      continue;
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      joinNext = false;
    }
    ++i;
  }
}

// The editor's texts: the literals of its sources.
const std::vector<std::string>& EditorTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const auto& root : {kSource / "src", kSource / "apps" / "Kelvari"}) {
      for (const auto& e : fs::recursive_directory_iterator(root)) {
        const fs::path& p = e.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        // The help programs' own texts and the converter's are no texts of the editor.
        const fs::path area = p.parent_path().filename();
        if (area == "help" || area == "nif") continue;
        CollectLiterals(Bytes(p), t);
      }
    }
    // A mnemonic marker is no part of the shown caption.
    for (std::string& s : t) std::erase(s, '&');
    return t;
  }();
  return texts;
}

// The texts in double quotes on each line of a decoded file.
std::vector<std::string> QuotedNames(const std::string& text) {
  std::vector<std::string> names;
  std::size_t line = 0;
  while (line < text.size()) {
    std::size_t end = text.find('\n', line);
    if (end == std::string::npos) end = text.size();
    std::size_t open = text.find('"', line);
    while (open < end) {
      const std::size_t close = text.find('"', open + 1);
      if (close >= end) break;
      names.push_back(text.substr(open + 1, close - open - 1));
      open = text.find('"', close + 1);
    }
    line = end + 1;
  }
  return names;
}

struct Delivered {
  fs::path path;
  std::size_t minBytes;  // the viewers read a topic of 0 or 1 byte as missing
};

std::vector<Delivered> DeliveredTexts() {
  std::vector<Delivered> files;
  for (const Topic& t : Topics()) {
    if (t.kind == TopicKind::File) {
      files.push_back({kSource / "resources" / "help" / (std::string(t.key) + ".txt"), 2});
    }
  }
  for (Tutorial tut : {Tutorial::One, Tutorial::Two}) {
    for (const TutorialPage& p : AllPages(tut)) {
      files.push_back({kSource / "resources" / "tutorial" / (p.baseName + ".txt"), 1});
    }
  }
  return files;
}

TEST(HelpContent, EveryTopicAndPageHasItsFilesAndNoOtherFileLies) {
  std::set<fs::path> expected;
  for (const Delivered& d : DeliveredTexts()) {
    expected.insert(d.path);
    EXPECT_GE(fs::exists(d.path) ? fs::file_size(d.path) : 0, d.minBytes) << d.path;
  }
  for (Tutorial tut : {Tutorial::One, Tutorial::Two}) {
    for (const TutorialPage& p : AllPages(tut)) {
      const fs::path jpg = kSource / "resources" / "tutorial" / (p.baseName + ".jpg");
      expected.insert(jpg);
      const std::string b = Bytes(jpg);
      EXPECT_TRUE(b.size() > 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0) << jpg;
    }
  }
  // A misspelt file name would never be read.
  for (const char* folder : {"help", "tutorial"}) {
    for (const auto& e : fs::directory_iterator(kSource / "resources" / folder)) {
      if (e.path().extension() == ".txt" || e.path().extension() == ".jpg") {
        EXPECT_TRUE(expected.count(e.path())) << "nicht gelesen: " << e.path();
      }
    }
  }
}

TEST(HelpContent, TextsAreWindows1252WithCrLfAndNameOnlyTheEditorsTexts) {
  for (const Delivered& d : DeliveredTexts()) {
    if (!fs::exists(d.path)) continue;  // reported above
    SCOPED_TRACE(d.path.filename().string());
    const std::string bytes = Bytes(d.path);
    EXPECT_EQ(EncodingFault(bytes), "");
    for (const std::string& name : QuotedNames(Cp1252ToUtf8(bytes))) {
      const auto& texts = EditorTexts();
      const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.find(name) != std::string::npos;
      });
      EXPECT_TRUE(found) << "kein Text des Editors: \"" << name << "\"";
    }
  }
}

TEST(HelpContent, TheChecksSeeWhatTheyLookFor) {
  EXPECT_EQ(EncodingFault("a\r\nb"), "");
  EXPECT_NE(EncodingFault("a\nb"), "");
  EXPECT_NE(EncodingFault("a\rb"), "");
  EXPECT_NE(EncodingFault("a\x81"), "");
  std::vector<std::string> lit;
  CollectLiterals("f(\"Spei\" \"chern\", 'x', \"a\\\"b\"); // \"nicht\"\n/* \"auch nicht\" */",
                  lit);
  EXPECT_EQ(lit, (std::vector<std::string>{"Speichern", "a\"b"}));
  EXPECT_EQ(QuotedNames("\"Laden\" und \"Speichern\"\n\"offen"),
            (std::vector<std::string>{"Laden", "Speichern"}));
  // The editor's own sources are read: a caption of the menu window is among them.
  const auto& t = EditorTexts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Datei"), t.end());
}

}  // namespace
}  // namespace kel::help
