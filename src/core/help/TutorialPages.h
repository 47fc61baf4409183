#pragma once

// The two tutorial viewers' page tables and their paging. A page is a picture and a text of
// the same base name in "Daten"; before the first page the viewer shows a title screen.

#include <string>
#include <vector>

namespace kel::help {

enum class Tutorial { One, Two };

struct TutorialPage {
  std::string baseName;  // "VexoGitter002"
  std::string caption;   // the window caption for the page; empty: the caption stays
  bool stretched;        // the picture fills the picture area instead of its own size
};

// The page number of the title screen: the first tutorial marks it with -1; the second starts
// with no number at all, which counts as 0.
int TitlePage(Tutorial t);

// The page of a number; numbers outside the table give the table's last page.
TutorialPage PageOf(Tutorial t, int page);

// "Weiter" and "Zurück", wrapping at both ends of the table.
int NextPage(Tutorial t, int page);
int PreviousPage(Tutorial t, int page);

// The first tutorial's topic buttons "Dreieck", "Gitter", "Vieleck", "Ring", "Stern", "Texel".
inline constexpr int kTopicButtons = 6;
int TopicPage(int button);

// Every page of a tutorial in order.
std::vector<TutorialPage> AllPages(Tutorial t);

}  // namespace kel::help
