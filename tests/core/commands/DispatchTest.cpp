/*
 * Checks how logical gamepad buttons turn into commands, by comparing what a fake window directory
 * logs, the status text and the shared application state with what is expected. The fixture tests
 * either drive ButtonsAuswerten pass by pass, where arming, release and braking depend on earlier
 * passes, or call one handler several times on the same state. The table test calls one handler
 * per row on a fresh state, with the active window, its focus index and the held modifier buttons
 * deciding the outcome. Windows have to be registered in the directory before the handler runs,
 * because the expected log lines name their controls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CommandTestSupport.h"
#include "FakeWindows.h"
#include "RecordingReporter.h"
#include "shell/Dispatch.h"

namespace kel::test {
namespace {

// The member order matters: app has to exist before dir is constructed with it, and reporter
// outlives dir because members are destroyed in reverse. The pass code is zeroed after the
// standard windows are added, so a later value comes from the test's own steps.
struct DispatchFixture : ::testing::Test {
  DispatchFixture() : dir(app) {
    app.reporter = &reporter;
    dir.AddStandard();
    app.shell.passCode = 0;
  }
  AppState app;
  RecordingReporter reporter;
  FakeDirectory dir;
};

// Walks one button through its whole cycle. Each change of the button needs a pass of its own to
// be noticed, which is why ButtonsAuswerten is also called right after a release with its result
// ignored.
TEST_F(DispatchFixture, HeldButtonRunsOnceAndAgainOnlyAfterRelease) {
  app.activeWindow = "Menu";
  app.commands.Record("Menu").focusIndex = 5;
  HoldButton(app, 2);
  EXPECT_EQ(ButtonsAuswerten(app), kClear) << "a button held at start is not armed";
  ReleaseAll(app);
  ButtonsAuswerten(app);
  HoldButton(app, 2);
  EXPECT_EQ(ButtonsAuswerten(app), kSet);
  EXPECT_EQ(app.shell.passCode, 9);
  // Cleared by hand, so the 9 left by the first press plays no part in the next pass.
  app.shell.passCode = 0;
  EXPECT_EQ(ButtonsAuswerten(app), kClear) << "still held: no second command";
  ReleaseAll(app);
  ButtonsAuswerten(app);
  HoldButton(app, 2);
  ButtonsAuswerten(app);
  // Two presses out of six passes: the hold at the start, the two passes after a release and the
  // continued hold add nothing to the log.
  EXPECT_EQ(std::count(dir.log.begin(), dir.log.end(), "Press Menu.cmdMenu 5"), 2);
}

// The button state holds only flags, so the sequence of the two HoldButton calls leaves no trace;
// the dispatcher's own order decides. Button 2 presses the menu entry on the first pass, and
// button 1, still down, gets its turn on the next one, where it is refused with a status text
// because the menu is active.
TEST_F(DispatchFixture, TwoButtonsOnOnePassRunOnlyTheFirstInOrder) {
  app.activeWindow = "Menu";
  app.commands.Record("Menu").focusIndex = 1;
  ButtonsAuswerten(app);  // arms everything
  HoldButton(app, 2);
  HoldButton(app, 1);
  ButtonsAuswerten(app);
  EXPECT_EQ(app.statusText, "");
  EXPECT_TRUE(InOrder(dir.log, {"Press Menu.cmdMenu 1"}));
  ButtonsAuswerten(app);
  EXPECT_EQ(app.statusText,
            "Die Auswahl kann nicht gestartet werden solange das Menu-Fenster aktiv ist");
}

// The command still counts as run, hence kSet, but the pass code stays 0 where the same button
// otherwise leaves 9. The end request is set before the arming pass, so it is pending throughout.
TEST_F(DispatchFixture, ButtonTwoSetsNoPassCodeWhileAnEndRequestIsPending) {
  app.activeWindow = "Menu";
  app.commands.Record("Menu").focusIndex = 10;
  app.shell.endRequested = kSet;
  ButtonsAuswerten(app);
  HoldButton(app, 2);
  EXPECT_EQ(ButtonsAuswerten(app), kSet);
  EXPECT_EQ(app.shell.passCode, 0);
}

// A pass that returns kSet is held back, one that returns kClear goes through. The loop makes 1 +
// 63 = 64 passes, of which 4 go through and 60 are held back.
TEST_F(DispatchFixture, BrakeLetsOnePassInTwentyOneThrough) {
  ButtonsAuswerten(app);
  HoldButton(app, 8);
  int through = 0;
  for (int pass = 0; pass < 1 + 21 * 3; ++pass)
    if (!IsSet(ButtonsAuswerten(app))) ++through;
  EXPECT_EQ(through, 1 + 3);  // the first pass only disarms, then one in 21
  ReleaseAll(app);
  EXPECT_EQ(ButtonsAuswerten(app), kClear);
  EXPECT_EQ(app.commands.brakeCounter, 0);
}

// One command, chosen by window, focus index and modifiers.
struct Case {
  // Shown by SCOPED_TRACE when the row fails, so it should identify the row on its own.
  const char* what;
  // Called directly and not through ButtonsAuswerten, so no arming pass is needed and held buttons
  // act only as modifiers.
  void (*handler)(AppState&);
  const char* active;
  // Stored as a 16-bit value in the window's record, so it has to fit that range; negative values
  // are used too, as in the view options row.
  int focus;
  // Logical button numbers, translated through the button map by HoldButton.
  std::vector<int> held;
  // Runs after focus and held buttons are set, so it can override both.
  std::function<void(AppState&, FakeDirectory&)> setup;
  // Compared with InOrder, which tolerates extra lines in between. An empty list therefore matches
  // whatever was logged; such rows rely on the status, if they give one.
  std::vector<std::string> expected;
  // Null skips the check, while an empty string demands that the status text is empty.
  const char* status = nullptr;
};

void Nothing(AppState&, FakeDirectory&) {}
// The lambda keeps only the pointer and lives in the static table, so the name must be a string
// literal or last equally long. The true registers the window as already loaded; rows that leave
// it out expect an Open line first.
auto Loaded(const char* w) {
  return [w](AppState&, FakeDirectory& d) { d.Add(w, true); };
}

// Built once, on the first call, and kept until the program ends. Rows are grouped by handler.
// Focus indexes count across a whole window, while the logged index counts within one control:
// raster focus 6 is expected as cmdRaster 1, triangle list focus 13 as cmdTexel 3.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"menu presses its focused button",
       ButtonAktion,
       "Menu",
       7,
       {},
       Nothing,
       {"Press Menu.cmdMenu 7"}},
      {"raster above 4 presses cmdRaster",
       ButtonAktion,
       "Raster",
       6,
       {},
       Loaded("Raster"),
       {"Press Raster.cmdRaster 1"}},
      {"file window button",
       ButtonAktion,
       "Datei",
       3,
       {},
       Loaded("Datei"),
       {"Press Datei.cmdDatei 3"}},
      {"file window name box gets Enter",
       ButtonAktion,
       "Datei",
       8,
       {},
       Loaded("Datei"),
       {"Invoke Datei.SendEnter 0"}},
      {"file window list entry",
       ButtonAktion,
       "Datei",
       12,
       {},
       Loaded("Datei"),
       {"DoubleClick Datei.List1 0"}},
      {"file window 9 does nothing", ButtonAktion, "Datei", 9, {}, Loaded("Datei"), {}},
      {"triangle list corner 2",
       ButtonAktion,
       "Dreiecks-Liste",
       8,
       {},
       Loaded("Dreiecks-Liste"),
       {"Press Dreiecks-Liste.cmdGeheZu 2"}},
      {"triangle list texel 3",
       ButtonAktion,
       "Dreiecks-Liste",
       13,
       {},
       Loaded("Dreiecks-Liste"),
       {"Press Dreiecks-Liste.cmdTexel 3"}},
      {"storage slot entries focus Einsetzen",
       ButtonAktion,
       "Ablage",
       500,
       {},
       Loaded("Ablage"),
       {"Focus Ablage.cmdAblage 4"}},
      {"storage list",
       ButtonAktion,
       "Ablage",
       999,
       {},
       Loaded("Ablage"),
       {"DoubleClick Ablage.List1 0"}},
      {"view options -3",
       ButtonAktion,
       "Ansicht",
       -3,
       {},
       Loaded("Ansicht"),
       {"Press Ansicht.cmdGamepad 0"}},
      {"3D view opens the new-triangle window",
       ButtonAktion,
       "Bild",
       0,
       {},
       [](AppState&, FakeDirectory& d) { d.Add("Neues Dreieck"); },
       {"Open Neues Dreieck", "Focus Neues Dreieck.txtXPos 1"}},
      {"3D view with the new-triangle window: a corner",
       ButtonAktion,
       "Bild",
       0,
       {},
       [](AppState& a, FakeDirectory& d) {
         // The view is the active window, so the corner has to come from the focus index in this
         // window's own record. Being loaded already, the window is not opened again.
         d.Add("Neues Dreieck", true);
         a.commands.Record("Neues Dreieck").focusIndex = 1;
       },
       {"Invoke Neues Dreieck.EckeEinsetzen 0"}},
      {"3D view with held vertices: Festhalten of a closed list",
       ButtonAktion,
       "Bild",
       0,
       {},
       [](AppState& a, FakeDirectory& d) {
         // Registered but not loaded, so the list must be opened before its button can take the
         // focus.
         d.Add("Vertex-Liste");
         a.cursor.verticesHeld = kSet;
       },
       {"Open Vertex-Liste", "Focus Vertex-Liste.cmdAuswahl 2"}},
      {"3D view with the cut box: Ausschneiden",
       ButtonAktion,
       "Bild",
       0,
       {},
       [](AppState& a, FakeDirectory& d) {
         // The same button, window and focus index as in the rows above; the active cut box alone
         // redirects the press to the storage window.
         d.Add("Ablage", true);
         a.cutBox.active = kSet;
       },
       {"Press Ablage.cmdAblage 0"}},
      {"a window not built yet is a program fault",
       ButtonAktion,
       "Gamepad",
       12,
       {},
       Nothing,
       {},
       kProgramFault},
      {"texel editor closes towards the triangle list",
       ButtonAktion,
       "Texel",
       0,
       {},
       [](AppState&, FakeDirectory& d) {
         // Both windows are loaded: one to be closed, the other to receive the focus afterwards.
         d.Add("Texel", true);
         d.Add("Dreiecks-Liste", true);
       },
       {"Close Texel", "Focus Dreiecks-Liste.cmdTexel 1"}},

      {"discard in the menu focuses Ende",
       ButtonVerwerfen,
       "Menu",
       4,
       {},
       Nothing,
       {"Focus Menu.cmdMenu 10"}},
      {"discard on Ende goes to the view", ButtonVerwerfen, "Menu", 10, {}, Nothing, {"FocusView"}},
      {"discard in the file window",
       ButtonVerwerfen,
       "Datei",
       2,
       {},
       Loaded("Datei"),
       {"Press Datei.cmdDatei 6"}},
      {"discard in the raster window",
       ButtonVerwerfen,
       "Raster",
       2,
       {},
       Loaded("Raster"),
       {"Hide Raster", "Focus Menu.cmdMenu 0"}},
      {"discard a filled slot without 6 and 8 only tells",
       ButtonVerwerfen,
       "Ablage",
       13,
       {},
       [](AppState& a, FakeDirectory& d) {
         // Focus 13 means slot row 3, since slot rows start at 10 + s, and the array is indexed by
         // the slot number itself. Having groups is what makes the slot count as filled.
         d.Add("Ablage", true);
         a.storageSlots[3].groups.resize(2);
       },
       {},
       "Buttons 6+8 zusätzlich halten um Ablageplatz 3 wirklich zu entleeren!"},
      {"discard a filled slot with 6 and 8",
       ButtonVerwerfen,
       "Ablage",
       13,
       {6, 8},
       [](AppState& a, FakeDirectory& d) {
         // Same slot and contents as in the row before, so the held buttons 6 and 8 make the whole
         // difference.
         d.Add("Ablage", true);
         a.storageSlots[3].groups.resize(2);
       },
       {"Beschriften Ablage"},
       "Ablageplatz 3 wurde geräumt"},
      {"discard an empty slot focuses cmdAblage 0",
       ButtonVerwerfen,
       "Ablage",
       14,
       {},
       Loaded("Ablage"),
       {"Focus Ablage.cmdAblage 0"}},

      {"vertex list button from the menu",
       ButtonVertexListe,
       "Menu",
       0,
       {},
       [](AppState&, FakeDirectory& d) { d.Add("Vertex-Liste"); },
       {"Open Vertex-Liste", "Focus Vertex-Liste.cmdAuswahl 0"}},
      {"vertex list button in the file window beeps",
       ButtonVertexListe,
       "Datei",
       0,
       {},
       Loaded("Datei"),
       {},
       ""},
      {"hold all selected with button 7",
       ButtonVertexListe,
       "Bild",
       0,
       {7},
       [](AppState& a, FakeDirectory& d) {
         // Sets the fake's answer to the WelcheAnsicht query to 1. With that answer the scroll bar
         // has to be put to 0 before button 3 and then button 2 are pressed.
         d.Add("Vertex-Liste", true).queries["WelcheAnsicht"] = 1;
         a.cursor.active = kSet;
         a.cursor.selectedCount = 2;
       },
       {"Set Vertex-Liste.HScroll1 0", "Press Vertex-Liste.cmdAuswahl 3",
        "Press Vertex-Liste.cmdAuswahl 2"}},
      {"selection in the full list switches it first",
       ButtonVertexListe,
       "Bild",
       0,
       {},
       [](AppState& a, FakeDirectory& d) {
         // No view answer is set and button 7 is not held, so the list is only switched and
         // focused, and nothing gets held.
         d.Add("Vertex-Liste", true);
         a.cursor.active = kSet;
         a.cursor.selectedCount = 1;
       },
       {"Press Vertex-Liste.cmdAuswahl 6", "Focus Vertex-Liste.cmdAuswahl 1"}},

      {"menu button with 6 undoes", ButtonMenu, "Bild", 0, {6}, Nothing, {"Press Menu.cmdMenu 3"}},
      {"menu button with 5 switches faces",
       ButtonMenu,
       "Bild",
       0,
       {5},
       Nothing,
       {},
       "Kanten zeigen"},
      {"menu button in the raster window closes it",
       ButtonMenu,
       "Raster",
       0,
       {6},
       Loaded("Raster"),
       {"Hide Raster", "Focus Menu.cmdMenu 0"}},
      {"menu button in the menu withdraws the end request",
       ButtonMenu,
       "Menu",
       10,
       {},
       [](AppState& a, FakeDirectory&) { a.shell.endRequested = kSet; },
       {"Invoke Menu.Panel2 abgebrochen", "FocusView"},
       "abgebrochen"},
      {"menu button from the view closes the tool windows",
       ButtonMenu,
       "Bild",
       0,
       {},
       [](AppState&, FakeDirectory& d) {
         // Added in the opposite order to the expected one, so the log shows the handler's order
         // and not that of registration. The vertex list is only hidden, the file window is
         // closed.
         d.Add("Datei", true);
         d.Add("Vertex-Liste", true);
       },
       {"Hide Vertex-Liste", "Close Datei", "Focus Menu.cmdMenu 0"}},

      {"triangles without triangles",
       ButtonDreiecke,
       "Bild",
       0,
       {},
       Nothing,
       {},
       "Es gibt noch keine Dreiecke"},
      {"position remembered", ButtonDreiecke, "Bild", 0, {6}, Nothing, {}, "Position gemerkt"},
      {"no return while holding",
       ButtonDreiecke,
       "Bild",
       0,
       {8},
       [](AppState& a, FakeDirectory&) { a.cursor.verticesHeld = kSet; },
       {},
       "Bitte erst loslassen!"},
  };
  return cases;
}

// Every row gets its own state, reporter and directory, so rows can be added, removed or reordered
// freely. EXPECT is used so that one failing row does not stop the rest.
TEST(DispatchTable, EachRowPressesOrFocusesItsControl) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    AppState app;
    RecordingReporter reporter;
    app.reporter = &reporter;
    FakeDirectory dir(app);
    dir.AddStandard();
    app.activeWindow = c.active;
    app.commands.Record(c.active).focusIndex = static_cast<std::int16_t>(c.focus);
    for (int b : c.held) HoldButton(app, b);
    c.setup(app, dir);
    // Whatever the preparation may have logged must not satisfy an expected line.
    dir.log.clear();
    c.handler(app);
    EXPECT_TRUE(InOrder(dir.log, c.expected)) << Joined(dir.log);
    if (c.status) {
      EXPECT_EQ(app.statusText, c.status);
    }
  }
}

// Nothing was remembered beforehand, so the return leads to the origin. Button 8 is the modifier
// that turns the triangle button into this return.
TEST_F(DispatchFixture, ReturnToTheRememberedPositionRightAfterStart) {
  app.pointer.exactPosition = app.pointer.position = {3, 1, -2};
  app.camera.eyeExact = {1, 3.5, 0};
  app.activeWindow = "Bild";
  HoldButton(app, 8);
  ButtonDreiecke(app);
  EXPECT_EQ(app.statusText, "Zurück zur gemerkten Position");
  EXPECT_EQ(app.pointer.position, (Vec3d{0, 0, 0}));
  // The eye moves along with the pointer and keeps its offset: (1, 3.5, 0) minus (3, 1, -2) gives
  // (-2, 2.5, 2), which is also the new eye position with the pointer at the origin.
  EXPECT_EQ(app.camera.eyeExact, (Vec3d{-2, 2.5, 2}));
  EXPECT_TRUE(IsSet(app.shell.limitHit));
  EXPECT_EQ(app.shell.passCode, 9);
}

// Three calls on one state: the first starts the selection at the pointer, the second ends it, the
// third is refused because vertices are held.
TEST_F(DispatchFixture, SelectionStartsAndEndsWithButtonOne) {
  app.activeWindow = "Bild";
  app.pointer.position = {1, 2, 3};
  ButtonAuswahl(app);
  EXPECT_TRUE(IsSet(app.cursor.active));
  EXPECT_EQ(app.cursor.centre, (Vec3d{1, 2, 3}));
  EXPECT_EQ(app.shell.passCode, 18);
  EXPECT_EQ(app.statusText, "Auswahl begonnen (halte Button 7 um den Cursor zu Skalieren)");
  app.shell.buttonMap[1] = 4;  // texts name the physical button
  ButtonAuswahl(app);
  EXPECT_FALSE(IsSet(app.cursor.active));
  EXPECT_EQ(app.statusText, "Auswahl beendet");
  app.cursor.verticesHeld = kSet;
  ButtonAuswahl(app);
  EXPECT_EQ(app.statusText, "Bitte erst die Vertizen loslassen!");
  // Counted over the whole test, so starting and ending the selection made no sound; only the
  // refusal did.
  EXPECT_EQ(reporter.beeps, 1);
}

// The same button toggles between holding and releasing, but holding needs a chosen face. The test
// sets face 3 itself between the first and the second press.
TEST_F(DispatchFixture, CutBoxFaceIsHeldAndReleasedWithButtonOne) {
  app.activeWindow = "Bild";
  app.cutBox.active = kSet;
  ButtonAuswahl(app);
  EXPECT_FALSE(IsSet(app.cutBox.faceHeld)) << "no face chosen yet";
  app.cutBox.heldFace = 3;
  ButtonAuswahl(app);
  EXPECT_TRUE(IsSet(app.cutBox.faceHeld));
  EXPECT_EQ(app.statusText, "Begrenzung wird festgehalten");
  ButtonAuswahl(app);
  EXPECT_FALSE(IsSet(app.cutBox.faceHeld));
  // Releasing also drops the choice, so a new face has to be chosen before the next hold.
  EXPECT_EQ(app.cutBox.heldFace, -1);
  EXPECT_EQ(app.statusText, "Begrenzung losgelassen");
}

}  // namespace
}  // namespace kel::test
