#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include <cstdio>

#include <malloc.h>
#include <unistd.h>

#include "EditorWindows.h"
#include "PaletteKeyStyle.h"

namespace kel::test {
namespace {

long ResidentKb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  long size = 0, resident = 0;
  if (f && std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
  if (f) std::fclose(f);
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void OpenAndCloseEveryWindow(EditorWindows& e, int times) {
  for (int i = 0; i < times; ++i) {
    for (const auto& entry : WindowCatalog()) {
      if (entry.name == "Menu") continue;
      e.registry->Open(entry.name);
      QApplication::processEvents();
      if (WindowPort* w = e.registry->Find(entry.name)) w->Close();
      QApplication::processEvents();
    }
  }
}

// Every window opened and closed a thousand times: the memory stays as it was after the first
// rounds, in which each window is made and the caches fill.
TEST(WindowLeak, OpeningAndClosingEveryWindowKeepsTheMemory) {
  const QString style = QApplication::style()->name();
  QApplication::setStyle(new PaletteKeyStyle(style));
  {
    EditorWindows e;
    OpenAndCloseEveryWindow(e, 30);
    ::malloc_trim(0);
    const long start = ResidentKb();
    OpenAndCloseEveryWindow(e, 1000);
    ::malloc_trim(0);
    const long grown = ResidentKb() - start;
    EXPECT_LT(grown, 1024) << "KB";
    RecordProperty("grownKb", static_cast<int>(grown));
  }
  QApplication::setStyle(style);
}

}  // namespace
}  // namespace kel::test
