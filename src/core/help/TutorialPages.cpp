/*
 * Computes page names from ranges of page numbers instead of a stored list: an offset taken off in
 * each range makes its names count from 1 again. PageOf picks the tutorial's own mapping, AllPages
 * runs it over the full range, and NextPage and PreviousPage only do arithmetic on the number
 * passed in. The title number lies just before the first page, so paging forward from it needs no
 * special case.
 */
#include "help/TutorialPages.h"

#include <array>
#include <cassert>

namespace kel::help {
namespace {

constexpr int kLastPage1 = 14;
constexpr int kFirstPage2 = 1;
constexpr int kLastPage2 = 13;

// The number is appended as plain digits: "VexoRing00" + 4 is "VexoRing004".
std::string Numbered(const char* stem, int n) {
  return stem + std::to_string(n);
}

// Page 6, for instance, falls in 5..7 and gives 6 - 4 = 2, so "VexoVieleck002".
TutorialPage FirstTutorialPage(int page) {
  auto p = [](std::string base, const char* topic, bool stretched = false) {
    return TutorialPage{std::move(base), std::string("Kelvari - Tutorial ") + topic, stretched};
  };
  if (page == 0) return p("VexoDreieck001", "Dreieck");
  if (page >= 1 && page <= 4) return p(Numbered("VexoGitter00", page), "Gitter");
  if (page >= 5 && page <= 7) return p(Numbered("VexoVieleck00", page - 4), "Vieleck");
  if (page >= 8 && page <= 11) return p(Numbered("VexoRing00", page - 7), "Ring");
  if (page >= 12 && page <= 13) return p(Numbered("VexoStern00", page - 11), "Stern");
  // Any number outside 0..13 ends here, but the comparison stretches the picture for page 14 only.
  return p("VexoTexel001", "Texel", page == kLastPage1);
}

TutorialPage SecondTutorialPage(int page) {
  auto p = [](std::string base) { return TutorialPage{std::move(base), {}, false}; };
  if (page >= 1 && page <= 5) return p(Numbered("VexoTextur00", page));
  if (page >= 6 && page <= 7) return p(Numbered("VexoTeilen00", page - 5));
  if (page >= 8 && page <= 10) return p(Numbered("VexoFangen00", page - 7));
  // Pages 11..13, and any other number, name a cleaning page by page - 10.
  return p(Numbered("VexoReinigen00", page - 10));
}

}  // namespace

int TitlePage(Tutorial t) {
  return t == Tutorial::One ? -1 : 0;
}

TutorialPage PageOf(Tutorial t, int page) {
  return t == Tutorial::One ? FirstTutorialPage(page) : SecondTutorialPage(page);
}

int NextPage(Tutorial t, int page) {
  if (t == Tutorial::One) return page >= kLastPage1 ? 0 : page + 1;
  return page >= kLastPage2 ? kFirstPage2 : page + 1;
}

// Going back from the title screen wraps to the end: -1 gives 14 in the first tutorial, 0 gives 13
// in the second.
int PreviousPage(Tutorial t, int page) {
  if (t == Tutorial::One) return page <= 0 ? kLastPage1 : page - 1;
  return page <= kFirstPage2 ? kLastPage2 : page - 1;
}

int TopicPage(int button) {
  // These are the first pages of the ranges in FirstTutorialPage; both must change together.
  constexpr std::array<int, kTopicButtons> kFirst = {0, 1, 5, 8, 12, 14};
  assert(button >= 0 && button < kTopicButtons);
  return kFirst[static_cast<std::size_t>(button)];
}

std::vector<TutorialPage> AllPages(Tutorial t) {
  std::vector<TutorialPage> pages;
  const int first = t == Tutorial::One ? 0 : kFirstPage2;
  const int last = t == Tutorial::One ? kLastPage1 : kLastPage2;
  for (int p = first; p <= last; ++p) pages.push_back(PageOf(t, p));
  return pages;
}

}  // namespace kel::help
