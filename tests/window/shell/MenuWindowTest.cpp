/*
 * Tests the menu, the progress window, the command frame and the main window through the real
 * windows. Input comes as presses, focus changes, pad directions or Qt events, and the outcome is
 * read from AppState and from the visible texts. The menu's panels and its information label are
 * refreshed by Timer1Tick, so a test changes the state first and then ticks by hand. Ending the
 * program takes two requests, with endRequested holding the first one until it is confirmed or
 * withdrawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "EditorWindows.h"
#include "MainWindowBehaviour.h"
#include "frmMenu.h"
#include "frmStatusbalken.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

// Texts show the map entry plus one, since the map counts buttons from 0. With entry 9 set to 4
// the menu button is called "Button 5".
TEST(MenuWindow, ButtonsAndHelpTextsNameThePhysicalButtons) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  const char* captions[] = {"Datei",   "Bearbeiten", "Ansicht",  "",       "",    "Raster",
                            "Gruppen", "Dreiecke",   "Vertizen", "Ablage", "Ende"};
  for (int k = 0; k < 11; ++k) {
    // value(k) gives a null pointer past the end of the list, so a missing button stops the test
    // at the assertion. Buttons 3 and 4 have empty captions because they carry the undo and redo
    // arrows.
    auto* b = menu.findChildren<QPushButton*>("cmdMenu").value(k);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(captions[k]));
  }
  EXPECT_EQ(menu.PanelText(2), "Button 9 für Menu");
  // The map changes while the menu is open, so the texts have to be built from the current map
  // each time they are asked for.
  e.app.shell.buttonMap[9] = 4;
  e.app.shell.buttonMap[6] = 7;
  EXPECT_EQ(menu.HelpText(3), "Macht letzte Änderungen rückgängig (=Buttons 8+5)");
  EXPECT_EQ(menu.HelpText(5),
            "Einstellen ob und in welchen Abständen der Zeiger einrastet (=Buttons 8+5)");
  EXPECT_EQ(menu.HelpText(7), "Anzeigen und Bearbeiten der Dreiecke (=Button 10)");
  menu.Focus("cmdMenu", 8);
  EXPECT_EQ(e.app.activeWindow, "Menu");
  EXPECT_EQ(menu.FocusIndex(), 8);
  EXPECT_EQ(menu.PanelText(2), "Liste der Vertizen einblenden (=Button 3)");
  e.main->FocusView();
  EXPECT_EQ(menu.PanelText(2), "Button 5 für Menu") << "losing the focus names the menu button";
}

// At start-up the arrows of undo and redo come after the first frame; until then an empty icon
// keeps both buttons as wide as they will be.
TEST(MenuWindow, TheArrowsComeAfterTheFirstFrameAndTheButtonsKeepTheirWidth) {
  // EditorWindows cannot be used here: it opens the menu in its constructor, and the hold has to
  // be in place before that.
  AppState app;
  WindowRegistry registry(app);
  registry.HoldUntilFirstFrame();
  auto* menu = dynamic_cast<frmMenu*>(registry.Open("Menu"));
  ASSERT_NE(menu, nullptr);
  const auto button = [&](int k) { return menu->findChildren<QPushButton*>("cmdMenu").value(k); };
  // Icons have no comparison of their own, so they are drawn to images and compared there.
  const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
  const QImage back = image(menu->style()->standardIcon(QStyle::SP_ArrowBack));
  const QImage forward = image(menu->style()->standardIcon(QStyle::SP_ArrowForward));
  ASSERT_FALSE(back.isNull());
  // The expected placeholder has the arrow's size and is fully transparent. Both images need the
  // same format, because QImage treats different formats as unequal.
  QImage empty(back.size(), back.format());
  empty.fill(Qt::transparent);
  EXPECT_EQ(image(button(3)->icon()).convertToFormat(back.format()), empty);
  // Taken while the placeholders are in place and compared after the arrows arrive; a difference
  // would make the row of buttons jump.
  const QSize before[2] = {button(3)->sizeHint(), button(4)->sizeHint()};
  registry.FirstFrameShown();
  EXPECT_EQ(image(button(3)->icon()), back);
  EXPECT_EQ(image(button(4)->icon()), forward);
  EXPECT_EQ(button(3)->sizeHint(), before[0]);
  EXPECT_EQ(button(4)->sizeHint(), before[1]);
}

// The first press on "Ende" only sets the request and the second clears running. Moving the pad in
// between takes the request back.
TEST(MenuWindow, EndRequestAsksWithdrawsAndEnds) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  menu.Focus("cmdMenu", 10);
  menu.Press("cmdMenu", 10);
  EXPECT_TRUE(IsSet(e.app.shell.endRequested));
  EXPECT_EQ(e.app.statusText, "Nochmals drücken um wirklich zu beenden");
  EXPECT_EQ(menu.PanelText(2),
            "OK-Button (2) für Ende,  Menu-Button (9) oder Steuerkreuz zum Abbrechen");
  e.Hat(9000);
  // With a request pending, the move to the right is used up by the withdrawal, so the focus stays
  // on 10 instead of wrapping to 0.
  menu.BewegeFokus();
  EXPECT_FALSE(IsSet(e.app.shell.endRequested));
  EXPECT_EQ(e.app.statusText, "abgebrochen");
  EXPECT_EQ(menu.FocusIndex(), 10) << "withdrawing moves nothing";
  // After the withdrawal the count starts afresh, so two presses are needed again.
  menu.Press("cmdMenu", 10);
  menu.Press("cmdMenu", 10);
  EXPECT_FALSE(IsSet(e.app.shell.running));
}

TEST(MenuWindow, ClosingTheMainWindowTwiceEndsAndAMenuButtonWithdraws) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  // The first close leaves the program running and only records the request, the same flag that
  // the menu button sets.
  e.main->close();
  EXPECT_EQ(e.app.statusText, "Wirklich Ende? Nochmal zum Bestätigen bitte...");
  EXPECT_TRUE(IsSet(e.app.shell.running));
  // Giving another menu button the focus is enough to withdraw; it need not be pressed.
  menu.Focus("cmdMenu", 2);
  EXPECT_EQ(e.app.statusText, "abgebrochen");
  EXPECT_FALSE(IsSet(e.app.shell.endRequested));
  e.main->close();
  e.main->close();
  EXPECT_FALSE(IsSet(e.app.shell.running));
}

// BewegeFokus is called directly, so the pad need not be armed between the moves. The indexes run
// from 0 to 10, and right from 10 gives 0.
TEST(MenuWindow, PadMovesAlongTheRowWithWrapAndDownGoesToTheView) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  menu.Focus("cmdMenu", 10);
  e.Hat(9000);
  menu.BewegeFokus();
  EXPECT_EQ(menu.FocusIndex(), 0);
  e.Hat(27000);
  menu.BewegeFokus();
  EXPECT_EQ(menu.FocusIndex(), 10);
  // Up has no target in the menu, so the window stays active.
  e.Hat(0);
  menu.BewegeFokus();
  EXPECT_EQ(e.app.activeWindow, "Menu");
  e.Hat(18000);
  menu.BewegeFokus();
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

// A status text reaches panel 2 if it is longer than five characters and is not a camera text.
// Once the status line is empty, the last text stays for two ticks and the third brings back the
// help text.
TEST(MenuWindow, StatusPanelsFollowTheStatusLine) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  menu.SetHelp("Hilfe");
  SetStatus(e.app, "Bild Aaa geladen");
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Bild Aaa geladen");
  SetStatus(e.app, "Kamera ganz nah");
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Bild Aaa geladen") << "camera texts never reach panel 2";
  SetStatus(e.app, "kurz");
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Bild Aaa geladen") << "five characters never replace it";
  // Counting bytes would give seven and let this text through.
  SetStatus(e.app, "Größe");  // five characters in seven bytes
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Bild Aaa geladen") << "umlauts count as one character each";
  // The wait for the help text begins with the empty status line; the ticks with rejected texts
  // before it did not bring the help back.
  SetStatus(e.app, "");
  menu.Timer1Tick();
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Bild Aaa geladen");
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(2), "Hilfe") << "back to the help text two seconds after";

  EXPECT_EQ(menu.PanelText(1), "Unbenannt");
  e.app.unsavedChanges = kSet;
  // The centre's three coordinates go to panels 3, 4 and 5 with four decimals, so 0.25 shows as
  // 0.2500.
  e.app.picture.centre = {1.5, -2, 0.25};
  menu.Timer1Tick();
  EXPECT_EQ(menu.PanelText(1), "Unbenannt*");
  // The expected texts take the decimal sign from the locale, so the test passes where a comma is
  // used as well as a point.
  const QString dec = QLocale().decimalPoint();
  EXPECT_EQ(menu.PanelText(3), "1" + dec + "5000");
  EXPECT_EQ(menu.PanelText(4), "-2" + dec + "0000");
  EXPECT_EQ(menu.PanelText(5), "0" + dec + "2500");
}

TEST(MenuWindow, InformationLabelShowsTheMode) {
  // A table of state changes and the label text each must give. Where a selection is active and
  // vertices are held, the selection's text wins over "(Festhalten)".
  struct Row {
    const char* what;
    void (*set)(AppState&);
    const char* text;
  } rows[] = {
      {"nothing", [](AppState&) {}, ""},
      {"texel", [](AppState& a) { a.activeWindow = "Texel"; }, "Texturieren"},
      {"selection holding", [](AppState& a) { a.cursor.active = a.cursor.verticesHeld = kSet; },
       "Auswählen (F)"},
      {"held", [](AppState& a) { a.cursor.verticesHeld = kSet; }, "(Festhalten)"},
      {"piece at pointer", [](AppState& a) { a.piece.active = a.piece.followsPointer = kSet; },
       "Einsetzen (F)"},
      {"cut box without storage window", [](AppState& a) { a.cutBox.active = kSet; },
       "Ausschneiden"},
      {"grid",
       [](AppState& a) {
         // For shape 4, options 7 and 8 give the two numbers of the label in that order, here 3
         // and 2 for "Gitter 3x2".
         a.newTriangle.cornersActive = kSet;
         a.newTriangle.shape = 4;
         a.newTriangle.optionValue[7] = 3;
         a.newTriangle.optionValue[8] = 2;
       },
       "Gitter 3x2"},
      {"glyph bitmap",
       [](AppState& a) {
         a.newTriangle.cornersActive = kSet;
         a.newTriangle.shape = 6;
         // Code 32 would be a blank in the label, so the text "BMP" stands in its place.
         a.newTriangle.glyphCode = 32;
       },
       "Zeichen: BMP"},
      {"glyph code 128, the euro in Windows-1252",
       [](AppState& a) {
         a.newTriangle.cornersActive = kSet;
         a.newTriangle.shape = 6;
         // Latin-1 has no euro sign at 128, so this row shows which code page is used. Code 196 is
         // "Ä" in both and could not tell them apart.
         a.newTriangle.glyphCode = 128;
       },
       "Zeichen: €"},
      {"glyph code 196",
       [](AppState& a) {
         a.newTriangle.cornersActive = kSet;
         a.newTriangle.shape = 6;
         a.newTriangle.glyphCode = 196;
       },
       "Zeichen: Ä"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EditorWindows e;
    frmMenu& menu = e.Get<frmMenu>("Menu");
    // Has to come before the tick, which fills the label from the state.
    r.set(e.app);
    menu.Timer1Tick();
    EXPECT_EQ(menu.InfoText(), QString::fromUtf8(r.text));
  }
}

TEST(MenuWindow, UndoRightAfterStartAndMissingWindowsSaySo) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  menu.Press("cmdMenu", 3);
  EXPECT_EQ(e.app.statusText, "Es gibt kein Bild mehr vor diesem");
  // Checked right after the undo, before later presses could add beeps.
  EXPECT_EQ(e.reporter.beeps, 1);
  menu.Press("cmdMenu", 6);
  EXPECT_EQ(e.app.activeWindow, "Gruppen");
  EXPECT_EQ(e.app.commands.Record("Gruppen").focusIndex, 0);  // its name box
  // An empty picture has no triangles to list, so the press leaves a message instead.
  menu.Press("cmdMenu", 7);
  EXPECT_EQ(e.app.statusText, "Es gibt keine Dreiecke");
  menu.Press("cmdMenu", 0);
  EXPECT_EQ(e.app.activeWindow, "Datei");
}

TEST(ProgressWindow, BarGrowsWithThePercentage) {
  EditorWindows e;
  ASSERT_NE(e.app.reporter, &e.reporter) << "the menu puts the progress window in place";
  frmStatusbalken w(e.app, e.main.get());
  w.Load("Titel");
  // At zero percent the bar still has 15 twips. Half of the full 5835 is 2917.5, and the fraction
  // is dropped, giving 2917.
  EXPECT_EQ(w.BarWidthTwips(), 15);
  w.SetzeProzent(50);
  EXPECT_EQ(w.BarWidthTwips(), 2917);
  w.SetzeProzent(100);
  EXPECT_EQ(w.BarWidthTwips(), 5835);
}

// Dispatch and navigation through the real windows: window, focus index, modifiers -> what
// gets the focus.
TEST(RealWindows, ButtonsAndPadMoveBetweenViewMenuAndFileWindow) {
  EditorWindows e;
  e.app.activeWindow = "Bild";
  ButtonMenu(e.app);
  EXPECT_EQ(e.app.activeWindow, "Menu");
  ButtonAktion(e.app);  // "Datei" has the menu's focus
  EXPECT_EQ(e.app.activeWindow, "Datei");
  ButtonVerwerfen(e.app);  // "Weg damit"
  EXPECT_EQ(e.app.activeWindow, "Bild");
  EXPECT_FALSE(e.registry->Find("Datei")->IsLoaded());

  e.app.commands.padArmed = kSet;
  e.Hat(0);
  SteuerkreuzAuswerten(e.app);  // up in the view: the menu
  EXPECT_EQ(e.app.activeWindow, "Menu");
  // Only the name is set, while the window itself was closed by the discard above. The pad
  // evaluation must report this and load the window.
  e.app.activeWindow = "Datei";  // named active but not loaded
  // The evaluation before this one used up the press, so the pad is armed again.
  e.app.commands.padArmed = kSet;
  SteuerkreuzAuswerten(e.app);
  EXPECT_EQ(e.app.statusText, "Fehler bei POV-Abfrage Datei --- 0");
  EXPECT_TRUE(e.registry->Find("Datei")->IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Datei");
}

// While "Texel" is the active window, neither the menu nor the view may take its place, even when
// asked for the focus directly.
TEST(RealWindows, TexelLockKeepsTheFocus) {
  EditorWindows e;
  frmMenu& menu = e.Get<frmMenu>("Menu");
  e.app.activeWindow = "Texel";
  menu.Focus("cmdMenu", 4);
  EXPECT_EQ(e.app.activeWindow, "Texel");
  e.main->FocusView();
  EXPECT_EQ(e.app.activeWindow, "Texel");
}

TEST(CommandFrame, ShowsHidesAndRunsItsCommands) {
  EditorWindows e;
  // behaviour() returns a more general type, and the command frame is reached through
  // MainWindowBehaviour.
  auto* b = dynamic_cast<MainWindowBehaviour*>(&e.main->behaviour());
  ASSERT_NE(b, nullptr);
  b->ShowCommandFrame(*e.main, QPoint(10, 10));
  EXPECT_TRUE(b->CommandFrame()->isVisible());
  EXPECT_GE(b->CommandFrame()->x(), 0) << "kept inside the window";
  e.main->Focus("cmdRausHier", 2);
  EXPECT_EQ(e.app.activeWindow, "Bild");
  // Frame buttons have their own place in the main window's focus numbering: index 2 of
  // cmdRausHier is recorded as 7.
  EXPECT_EQ(e.main->FocusIndex(), 7);
  e.main->Press("cmdRausHier", 2);  // "Auswahl"
  EXPECT_TRUE(IsSet(e.app.cursor.active));
  EXPECT_FALSE(b->CommandFrame()->isVisible());
  // The captions are read after the frame has been hidden, so its buttons must outlive the hiding.
  const char* captions[] = {"Action!", "Verwerfen", "Auswahl", "Halten", "Weg damit"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b->FrameButton(k)->text(), captions[k]);
}

// Each case opens the frame with a right click, changes one thing and then runs Beschriften, which
// decides whether the frame stays.
TEST(CommandFrame, StaysAfterAFrameOnlyWhileTheMainWindowIsActiveAndNothingIsEdited) {
  const struct {
    const char* what;
    std::function<void(EditorWindows&)> then;
    bool stays;
  } cases[] = {
      {"Bild active", [](EditorWindows&) {}, true},
      {"the view gets the focus", [](EditorWindows& e) { e.main->FocusView(); }, true},
      {"another window active", [](EditorWindows& e) { e.app.activeWindow = "Datei"; }, false},
      {"a field edited", [](EditorWindows& e) { e.main->Focus("txtBlickrichtung"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditorWindows e;
    auto* b = dynamic_cast<MainWindowBehaviour*>(&e.main->behaviour());
    b->RightClick(*e.main, QPoint(100, 100));
    // The right click itself makes "Bild" active; the cases start from there.
    EXPECT_EQ(e.app.activeWindow, "Bild");
    c.then(e);
    e.main->Beschriften();
    EXPECT_EQ(b->CommandFrame()->isVisible(), c.stays);
  }
}

TEST(MainWindow, PlacementWithoutAndWithAStoredPlace) {
  {
    // The inner block destroys the first set of windows before the second is built.
    EditorWindows e;
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(ToolWindow::PixelsToTwips(e.main->y()), 810);
    // The width is four fifths of the screen plus 135 twips. For a screen of 28800 twips that is
    // 23040 + 135 = 23175. The tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(ToolWindow::PixelsToTwips(e.main->width()),
                ToolWindow::PixelsToTwips(s.width()) * 4 / 5 + 135, 15);
  }
  EditorWindows e;  // a stored place that fits is taken
  // The windows are already placed when this record is written, so Place has to be called again to
  // use it. The second value is the left edge and the fourth the width.
  e.app.commands.Record("Bild") = WindowRecord{0, 1500, 3000, 6000, 4500};
  e.main->behaviour().Place(*e.main);
  EXPECT_NEAR(ToolWindow::PixelsToTwips(e.main->x()), 1500, 15);
  EXPECT_NEAR(ToolWindow::PixelsToTwips(e.main->width()), 6000, 15);
}

}  // namespace
}  // namespace kel::test

namespace kel::test {
namespace {

// Minimising unloads the file window but merely hides the menu, so restoring brings the menu back
// and makes "Bild" active.
TEST(MainWindow, MinimisingPausesAndHidesRestoringShowsAgain) {
  EditorWindows e;
  e.app.shell.buttonMap[9] = 4;
  e.registry->Open("Datei");
  ProgressReporter* progress = e.Get<frmMenu>("Menu").Progress();
  ASSERT_NE(progress, nullptr);
  progress->ShowProgress("Kugel", 10);
  ASSERT_TRUE(progress->window()->isVisible());
  e.main->setWindowState(Qt::WindowMinimized);
  // The window's reaction to its new state may still wait in the event queue, so the queue is
  // emptied before the checks.
  QApplication::processEvents();
  EXPECT_EQ(e.main->windowTitle(), "Button 5 für Kelvari");
  EXPECT_FALSE(progress->window()->isVisible()) << "the progress window hides too";
  EXPECT_FALSE(IsSet(e.app.view.windowActive));
  EXPECT_FALSE(e.registry->Find("Datei")->IsLoaded());
  EXPECT_FALSE(e.registry->Find("Menu")->IsVisible());
  e.main->setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(e.main->windowTitle(), "");
  EXPECT_TRUE(IsSet(e.app.view.windowActive));
  EXPECT_TRUE(e.registry->Find("Menu")->IsVisible());
  EXPECT_EQ(e.app.activeWindow, "Bild");
}

TEST(MainWindow, MaximisedTheMenuComesBackWhenTheMouseEntersAStripAsHighAsTheMenu) {
  EditorWindows e;
  e.main->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  ASSERT_TRUE(e.main->isMaximized());
  frmMenu& menu = e.Get<frmMenu>("Menu");
  const int h = menu.height();
  ASSERT_GT(h, 15);
  // The menu starts hidden, otherwise the last check would pass without any mouse move.
  menu.Hide();
  e.main->ViewWidget()->setMouseTracking(true);  // as the renderer's view window reports moves
  auto moveTo = [&](int y) {
    QMouseEvent m(QEvent::MouseMove, QPointF(100, y), QPointF(100, y), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(e.main->ViewWidget(), &m);
  };
  // The move below the strip comes first. It shows that the height counts and that not just any
  // move brings the menu back.
  moveTo(h + 10);
  EXPECT_FALSE(menu.IsVisible());
  moveTo(h / 2);
  EXPECT_TRUE(menu.IsVisible());
}

}  // namespace
}  // namespace kel::test
