/*
 * Drives the pad navigation with made-up hat positions and checks the result through the window
 * log, the active window and the pass code. The hat value goes into AppState, SteuerkreuzAuswerten
 * or MainBewegeFokus evaluates it, and the fake windows record what was opened, closed or focused.
 * Arming carries over from one call to the next, so the order of hat positions within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "FakeWindows.h"
#include "RecordingReporter.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

struct PadFixture : ::testing::Test {
  // The directory enters itself in app and takes itself out again when destroyed, so app has to be
  // declared before dir and thereby outlive it.
  PadFixture() : dir(app) {
    app.reporter = &reporter;
    dir.AddStandard();
    app.shell.passCode = 0;
  }
  void Hat(int v) { app.shell.joy.pov[0] = v; }
  AppState app;
  RecordingReporter reporter;
  FakeDirectory dir;
};

// Returning to -1 arms the pad, the next 9000 acts, and the call after that does nothing because
// the hat was not released. With button 8 held the same position acts on three calls running,
// which together with the first press makes the 4 logged moves.
TEST_F(PadFixture, PadActsOncePerPressAndRepeatsWithButtonEight) {
  app.activeWindow = "Menu";
  Hat(9000);
  EXPECT_EQ(SteuerkreuzAuswerten(app), kClear) << "not armed before it was seen centred";
  Hat(-1);
  SteuerkreuzAuswerten(app);
  Hat(9000);
  EXPECT_EQ(SteuerkreuzAuswerten(app), kSet);
  EXPECT_EQ(app.shell.passCode, 9);
  EXPECT_EQ(SteuerkreuzAuswerten(app), kClear);
  HoldButton(app, 8);
  Hat(-1);
  SteuerkreuzAuswerten(app);
  Hat(9000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SteuerkreuzAuswerten(app), kSet);
  EXPECT_EQ(std::count(dir.log.begin(), dir.log.end(), "BewegeFokus Menu"), 4);
}

TEST_F(PadFixture, NobodyAndUnknownNamesGiveTheViewTheFocus) {
  for (const char* name : {"niemand", "", "Irgendwas"}) {
    app.activeWindow = name;
    // Arming by hand saves the centring call that would otherwise have to come before the first
    // press.
    app.commands.padArmed = kSet;
    Hat(0);
    EXPECT_EQ(SteuerkreuzAuswerten(app), kSet);
    EXPECT_EQ(app.activeWindow, "Bild");
  }
}

struct Recovery {
  const char* window;
  std::vector<std::string> expected;
};

TEST(PadRecovery, AWindowThatIsNotLoadedIsOpenedOrTheViewFocused) {
  const Recovery cases[] = {
      {"Datei", {"Open Datei", "Focus Datei.cmdDatei 0"}},
      {"Vertex-Liste", {"Open Vertex-Liste", "Focus Vertex-Liste.cmdAuswahl 0"}},
      {"Ablage", {"Open Ablage", "Focus Ablage.cmdAblage 0"}},
      {"Gruppen", {"FocusView"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    AppState app;
    FakeDirectory dir(app);
    dir.AddStandard();
    // Added without being loaded, which is the condition that leads into the recovery path.
    dir.Add(c.window);
    app.activeWindow = c.window;
    app.commands.padArmed = kSet;
    app.shell.passCode = 0;
    app.shell.joy.pov[0] = 18000;
    EXPECT_EQ(SteuerkreuzAuswerten(app), kSet);
    EXPECT_EQ(app.statusText, std::string("Fehler bei POV-Abfrage ") + c.window + " --- 18000");
    EXPECT_TRUE(InOrder(dir.log, c.expected)) << Joined(dir.log);
    EXPECT_TRUE(IsSet(app.commands.padArmed)) << "the pad stays armed";
    EXPECT_EQ(app.shell.passCode, 9);
  }
}

// Texel is brought to the front and stays active, whereas Datei is closed and gives way to Bild.
TEST_F(PadFixture, ViewFocusKeepsTheTexelLock) {
  dir.Add("Texel", true);
  dir.Add("Datei", true);
  app.activeWindow = "Texel";
  ViewGotFocus(app);
  EXPECT_EQ(app.activeWindow, "Texel");
  EXPECT_TRUE(InOrder(dir.log, {"Front Texel"}));
  app.activeWindow = "Datei";
  ViewGotFocus(app);
  EXPECT_EQ(app.activeWindow, "Bild");
  EXPECT_TRUE(InOrder(dir.log, {"Close Datei"}));
}

// Maximise and Restore switch the flag alone and leave width and height as they were, so the test
// can tell resizing from maximising.
struct FakeFrame : MainFrame {
  bool IsMaximised() const override { return maximised; }
  bool IsMinimised() const override { return false; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  int ScreenWidth() const override { return 19200; }
  int ScreenHeight() const override { return 15360; }
  void Maximise() override { maximised = true; }
  void Restore() override { maximised = false; }
  void Resize(int w, int h) override {
    width = w;
    height = h;
  }
  bool maximised = false;
  int width = 8000, height = 6000;
};

TEST_F(PadFixture, MainWindowNarrowsWithPadButNotBelowOneFifthOfTheScreen) {
  FakeFrame frame;
  app.activeWindow = "Bild";
  HoldButton(app, 6);
  Hat(27000);
  // At 120 a step, 34 steps lead from 8000 to 3920, and the remaining calls must leave the width
  // there.
  for (int i = 0; i < 100; ++i) MainBewegeFokus(app, frame);
  EXPECT_EQ(frame.width, 3920) << "one step more would go below 3840, a fifth of the screen";
  Hat(9000);
  // This is 15375, one step of 120 short of 15495, so the first call still leaves the frame
  // unmaximised and the second maximises it.
  frame.width = 19200 * 4 / 5 + 135 - 120;
  MainBewegeFokus(app, frame);
  EXPECT_FALSE(frame.maximised);
  MainBewegeFokus(app, frame);
  EXPECT_TRUE(frame.maximised);
  Hat(0);
  MainBewegeFokus(app, frame);
  EXPECT_FALSE(frame.maximised);
}

TEST_F(PadFixture, MainWindowPadOpensMenuStorageAndNewTriangle) {
  FakeFrame frame;
  dir.Add("Neues Dreieck");
  dir.Add("Ablage");
  app.activeWindow = "Bild";
  // The menu is to be focused at its remembered index, so the 4 must turn up again in the log
  // line.
  app.commands.Record("Menu").focusIndex = 4;
  Hat(0);
  MainBewegeFokus(app, frame);
  EXPECT_TRUE(InOrder(dir.log, {"Focus Menu.cmdMenu 4"}));
  Hat(18000);
  MainBewegeFokus(app, frame);
  EXPECT_TRUE(InOrder(dir.log, {"Open Neues Dreieck", "Focus Neues Dreieck.txtXPos 1"}));
  // Clearing drops the earlier Open and Focus lines. Neues Dreieck is still open from the previous
  // step, which is why its Close is expected before Ablage opens.
  dir.log.clear();
  HoldButton(app, 5);
  MainBewegeFokus(app, frame);
  EXPECT_TRUE(InOrder(dir.log, {"Close Neues Dreieck", "Open Ablage", "Focus Ablage.cmdAblage 6"}))
      << Joined(dir.log);
}

}  // namespace
}  // namespace kel::test
