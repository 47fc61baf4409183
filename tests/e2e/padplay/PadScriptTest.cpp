/*
 * Checks the script splitter and the path rule with literal input; neither needs a file, a pad or
 * the editor.
 */
#include <gtest/gtest.h>

#include "PadScript.h"

namespace kel::padplay {
namespace {

TEST(PadScript, SplitsWordsQuotesAndComments) {
  const std::string source =
      "# a comment line\n"
      "\n"
      "pad x=100  y=-5\t rz=0   # trailing comment\r\n"
      "expect status \"Nr. #3 verfügbar\"\n"
      "text \"\"\n"
      "click Datei cmdDatei 3\n";
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ParseScript(source, lines, error)) << error;
  ASSERT_EQ(lines.size(), 4u);
  // The comment line and the blank line give no entry but are counted, so the first command
  // carries number 3.
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"pad", "x=100", "y=-5", "rz=0"}));
  // The inner double blank and the tab survive in the text; the comment, the blanks before it and
  // the carriage return do not.
  EXPECT_EQ(lines[0].text, "pad x=100  y=-5\t rz=0");
  // Inside quotes the # belongs to the word and starts no comment.
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"expect", "status", "Nr. #3 verfügbar"}));
  EXPECT_EQ(lines[2].words, (std::vector<std::string>{"text", ""}));
  EXPECT_EQ(lines[3].words, (std::vector<std::string>{"click", "Datei", "cmdDatei", "3"}));
}

TEST(PadScript, AnOpenQuoteIsRefusedWithItsLine) {
  std::vector<ScriptLine> lines;
  std::string error;
  EXPECT_FALSE(ParseScript("passes 1\nexpect status \"offen\n", lines, error));
  EXPECT_EQ(error, "Zeile 2: Anführungszeichen nicht geschlossen");
}

TEST(PadScript, ShotsStayBelowTheProgramFolder) {
  const struct {
    const char* path;
    bool ok;
  } cases[] = {
      {"Bilder/Seite1.jpg", true},  {"Seite1.jpg", true},     {"", false},
      {"/tmp/Seite1.jpg", false},   {"../Seite1.jpg", false}, {"Bilder/../../x.jpg", false},
      {"Bilder/Seite1.png", false}, {"Bilder/", false},
  };
  // "Bilder/../../x.jpg" shows that the whole path is searched for "..", not just its beginning.
  for (const auto& c : cases) {
    EXPECT_EQ(IsFileBelowFolder(c.path, ".jpg"), c.ok) << c.path;
  }
}

}  // namespace
}  // namespace kel::padplay
