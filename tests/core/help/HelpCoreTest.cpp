/*
 * Checks the parts of the help and tutorial viewers that need neither a window nor a file: the
 * page tables, the paging, the placing of the help window and the topic table. The two tutorials
 * number their pages differently, and most expected values follow from that. The first counts its
 * 15 pages from 0 with the title at -1; the second has its title at 0 and its 13 pages at 1 to 13.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpGeometry.h"
#include "help/HelpTopics.h"
#include "help/TutorialPages.h"

namespace kel::help {
namespace {

// Keeps the table order, so comparing the result checks the sequence as well as the names.
std::vector<std::string> BaseNames(Tutorial t) {
  std::vector<std::string> names;
  for (const TutorialPage& p : AllPages(t)) names.push_back(p.baseName);
  return names;
}

// A page's place in this list decides what follows what when paging, so a new or moved page must
// be entered here too.
TEST(TutorialPages, TablesNameEveryPageInOrder) {
  EXPECT_EQ(
      BaseNames(Tutorial::One),
      (std::vector<std::string>{"VexoDreieck001", "VexoGitter001", "VexoGitter002", "VexoGitter003",
                                "VexoGitter004", "VexoVieleck001", "VexoVieleck002",
                                "VexoVieleck003", "VexoRing001", "VexoRing002", "VexoRing003",
                                "VexoRing004", "VexoStern001", "VexoStern002", "VexoTexel001"}));
  EXPECT_EQ(BaseNames(Tutorial::Two),
            (std::vector<std::string>{
                "VexoTextur001", "VexoTextur002", "VexoTextur003", "VexoTextur004", "VexoTextur005",
                "VexoTeilen001", "VexoTeilen002", "VexoFangen001", "VexoFangen002", "VexoFangen003",
                "VexoReinigen001", "VexoReinigen002", "VexoReinigen003"}));
  // Only the first tutorial's last page is stretched; only the first names its topics.
  EXPECT_TRUE(PageOf(Tutorial::One, 14).stretched);
  // Page 13 is "VexoStern002", the last one before the stretched "VexoTexel001".
  EXPECT_FALSE(PageOf(Tutorial::One, 13).stretched);
  EXPECT_EQ(PageOf(Tutorial::One, 9).caption, "Kelvari - Tutorial Ring");
  EXPECT_EQ(PageOf(Tutorial::Two, 9).caption, "");
}

// Paging goes round the content pages and does not return to the title: in the second tutorial 13
// leads on to 1, and 1 back to 13. From the title, back leads to the last page. A number beyond
// the end, such as 20, goes forward to the first page, but back only by one, to 19.
TEST(TutorialPages, PagingWrapsAtBothEnds) {
  const struct {
    Tutorial t;
    int page, next, previous;
  } cases[] = {
      {Tutorial::One, -1, 0, 14}, {Tutorial::One, 0, 1, 14}, {Tutorial::One, 14, 0, 13},
      {Tutorial::One, 20, 0, 19}, {Tutorial::Two, 0, 1, 13}, {Tutorial::Two, 1, 2, 13},
      {Tutorial::Two, 13, 1, 12}, {Tutorial::Two, 7, 8, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(NextPage(c.t, c.page), c.next);
    EXPECT_EQ(PreviousPage(c.t, c.page), c.previous);
  }
  EXPECT_EQ(TitlePage(Tutorial::One), -1);
  EXPECT_EQ(TitlePage(Tutorial::Two), 0);
}

// Sizes are in twips, 15 to a pixel here: 28800 / 1920. The rectangles give left, top, width and
// height. The width is always 14175, and the height lies between 3000 and the screen height less
// 120. A window that sticks out is moved, not shrunk: at top 18000 with height 6000 it would end
// at 24000, so its top becomes 21600 - 6000 = 15600.
TEST(HelpGeometry, TheWindowKeepsItsWidthItsMinimumHeightAndStaysOnScreen) {
  constexpr int W = 28800, H = 21600;  // a screen of 1920 x 1440 pixels
  const struct {
    const char* name;
    TwipRect in, out;
  } cases[] = {
      {"narrower", {600, 600, 9000, 6000}, {600, 600, 14175, 6000}},
      {"too low", {600, 600, 14175, 2000}, {600, 600, 14175, 3000}},
      {"screen high", {0, 0, 14175, H}, {0, 0, 14175, H - 120}},
      {"above and left of the screen", {-300, -50, 14175, 6000}, {0, 0, 14175, 6000}},
      {"below the screen", {600, 18000, 14175, 6000}, {600, H - 6000, 14175, 6000}},
      {"right of the screen", {20000, 600, 14175, 6000}, {W - 14175, 600, 14175, 6000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConstrainHelpWindow(c.in, W, H), c.out);
  }
}

// The list follows the table's order. These topics need no text file, so the check of the
// delivered files passes over them; a topic that changes its kind must change here as well.
TEST(HelpTopics, FourTopicsReadNoFile) {
  std::vector<std::string_view> noFile;
  for (const Topic& t : Topics()) {
    if (t.kind != TopicKind::File) noFile.push_back(t.key);
  }
  EXPECT_EQ(noFile,
            (std::vector<std::string_view>{"GPFenster", "Button11", "Button12", "Fenster"}));
  EXPECT_EQ(NodeOfKey("Kleingedruckt"), 52);
  // An unknown key gives 0, so 0 cannot be told apart from a real node and must stay unused as
  // one.
  EXPECT_EQ(NodeOfKey("nichts"), 0);
}

}  // namespace
}  // namespace kel::help
