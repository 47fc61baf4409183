/*
 * Opens the gamepad window the way a user does, through the menu and the view options, and checks
 * how it shows, refuses and applies a button map. Each row stands for one logical button, and its
 * scroll bar picks the physical button for it. The choices stay in the window until Apply, which
 * checks them together and writes the map to the shell. Other windows then name the buttons by the
 * new map.
 */
#include <gtest/gtest.h>

#include "EditorWindows.h"
#include "PadPicture.h"
#include "frmGamepad.h"
#include "frmMenu.h"

namespace kel::test {
namespace {

struct GamepadWindow : ::testing::Test {
  frmGamepad& OpenFromViewOptions() {
    e.registry->Find("Menu")->Press("cmdMenu", 2);
    e.registry->Find("Ansicht")->Press("cmdGamepad");
    return e.Get<frmGamepad>("Gamepad");
  }
  EditorWindows e;
};

TEST_F(GamepadWindow, ShowsTheMapWithItsLabelsAndTheExplanation) {
  // The index is the logical button counted from 1, the value the physical one counted from 0.
  // Rows count from 0 and show physical buttons from 1, so this entry puts "8" into row 2 and the
  // next one puts "3" into row 7.
  e.app.shell.buttonMap[3] = 7;
  e.app.shell.buttonMap[8] = 2;
  frmGamepad& w = OpenFromViewOptions();
  EXPECT_EQ(e.app.activeWindow, "Gamepad");
  EXPECT_EQ(w.FocusIndex(), kGamepadCancel);
  EXPECT_EQ(w.Field(2)->text(), "8");
  EXPECT_EQ(w.Field(7)->text(), "3");
  EXPECT_EQ(w.Field(0)->text(), "1");
  EXPECT_EQ(w.Caption(1)->text(), QString::fromUtf8("OK, Ausführen, Bestätigen"));
  const QString explanation = w.findChild<QLabel*>("Label1")->text();
  EXPECT_TRUE(explanation.startsWith(QString(51, ' ') + "Die Linien"));
  EXPECT_TRUE(explanation.contains(QString::fromUtf8("brechen.") + QString(41, ' ') + "Da die"));
}

TEST_F(GamepadWindow, OnlyTheFocusedRowShowsItsLinesToThePicture) {
  frmGamepad& w = OpenFromViewOptions();
  EXPECT_FALSE(w.ControlVisible("Line1", 4));
  w.Focus("HScroll1", 4);
  for (int row = 0; row < kMappedButtons; ++row) {
    EXPECT_EQ(w.ControlVisible("Line1", row), row == 4) << row;
    EXPECT_EQ(w.ControlVisible("Line2", row), row == 4) << row;
  }
  // From beside the label to the picture's edge, then to a button inside the picture.
  const QRect picture = w.Picture()->geometry();
  for (int row = 0; row < kMappedButtons; ++row) {
    const QLine a = w.Line(1, row), b = w.Line(2, row);
    EXPECT_EQ(a.p2(), b.p1());
    EXPECT_TRUE(picture.contains(b.p2())) << row;
    EXPECT_FALSE(picture.contains(a.p1())) << row;
  }
  w.Focus("cmdCancel", kGamepadApply);
  EXPECT_FALSE(w.ControlVisible("Line1", 4));
  EXPECT_FALSE(w.Bar()->isVisibleTo(&w));
}

TEST_F(GamepadWindow, OneButtonForTwoFunctionsIsRefused) {
  frmGamepad& w = OpenFromViewOptions();
  w.SetValue("HScroll1", 6, 1);  // logical button 7 on the physical button of logical button 2
  w.Press("cmdCancel", kGamepadApply);
  EXPECT_EQ(e.reporter.beeps, 1);
  EXPECT_TRUE(w.IsVisible());
  EXPECT_EQ(w.FocusIndex(), 1);
  // The refused map is not written even in part.
  EXPECT_EQ(e.app.shell.buttonMap, DefaultButtonMap());
}

TEST_F(GamepadWindow, TheAppliedMapNamesItsButtonsEverywhere) {
  frmGamepad& w = OpenFromViewOptions();
  w.SetValue("HScroll1", 8, 4);  // the menu on physical button 5
  // The two rows trade buttons. Both are on value 4 for a moment, which does no harm because
  // duplicates are looked for when the map is applied.
  w.SetValue("HScroll1", 4, 8);  // the camera on physical button 9
  w.Press("cmdCancel", kGamepadApply);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Menu");
  // Row 8 is logical button 9 and its value 4 is stored as it is; texts add 1, hence "Button 5"
  // below.
  EXPECT_EQ(e.app.shell.buttonMap[9], 4);
  EXPECT_EQ(e.app.shell.buttonMap[5], 8);
  EXPECT_EQ(e.app.shell.buttonMap[11], 10) << "the stick presses stay";
  auto& menu = e.Get<frmMenu>("Menu");
  menu.Focus("cmdMenu", 3);
  e.main->FocusView();
  EXPECT_EQ(menu.PanelText(2), "Button 5 für Menu");
  e.main->showMinimized();
  EXPECT_EQ(e.main->windowTitle(), QString::fromUtf8("Button 5 für Kelvari"));
  e.main->showNormal();
}

}  // namespace
}  // namespace kel::test
