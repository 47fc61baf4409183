#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

#include "EditorWindows.h"
#include "ToolWindow.h"

namespace kel::test {
namespace {

// Every window opened with a stored place from a damaged settings file or from a wider screen
// lands with its top left corner on this screen.
TEST(WindowPlacement, NoStoredPlacePutsAWindowOffTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int big = std::numeric_limits<int>::max();
  const int wide = ToolWindow::PixelsToTwips(screen.width()) + 6000;
  const std::pair<int, int> places[] = {
      {big, big}, {big - 50, 900}, {900, big - 50}, {wide, 900}, {900, wide}};
  int opened = 0;
  for (const auto& entry : WindowCatalog()) {
    if (entry.name == "Menu") continue;
    for (const auto& [left, top] : places) {
      EditorWindows e;
      WindowRecord& r = e.app.commands.Record(entry.name);
      r.left = left;
      r.top = top;
      WindowPort* port = e.registry->Open(entry.name);
      auto* w = dynamic_cast<QWidget*>(port);
      if (!w || !w->isVisible()) continue;
      ++opened;
      EXPECT_LT(w->x(), screen.width()) << entry.name << " " << left << " " << top;
      EXPECT_LT(w->y(), screen.height()) << entry.name << " " << left << " " << top;
      EXPECT_GT(w->x(), -w->width()) << entry.name << " " << left << " " << top;
      EXPECT_GE(w->y(), 0) << entry.name << " " << left << " " << top;
    }
  }
  EXPECT_GT(opened, 20);
}

}  // namespace
}  // namespace kel::test
