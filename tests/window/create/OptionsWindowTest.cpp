/*
 * Works the rows of the options window and checks that each value reaches e.app.newTriangle,
 * together with the text and the further values derived from it. The window shares this state with
 * the new-triangle window, whose labels must follow a change at once. Beschriften repaints the
 * rows and brings back into range a value that no longer fits the picture, and a timer tick closes
 * the window once another one is active.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "CreateFixture.h"
#include "frmNDOptionen.h"
#include "frmNeuesDreieck.h"

namespace kel::test {
namespace {

struct OptionsWindow : CreateWindows {
  frmNDOptionen& Window() {
    frmNDOptionen& w = Open<frmNDOptionen>("ND-Optionen");
    // Gives every test the same start: "Weg damit" has focus index -1, just above row 0.
    w.Focus("cmdCancel");
    return w;
  }
};

TEST_F(OptionsWindow, RowsShowTheirCaptionsAndStartTexts) {
  frmNDOptionen& w = Window();
  const char* captions[9] = {" Oben: Textur", " Seiten: Textur", " Seiten: Gruppe",
                             " Obere Fläche", " Ecken/Spitzen", " Bauch mit",
                             " Ecken",        " Waagerecht ",    " Senkrecht"};
  const char* texts[9] = {"umlaufend", "umlaufend", "Neue erstellen", "+Y",    "3 (120°)",
                          "Gürtel",    "5 (72°)",   "1 Feld",    "1 Feld"};
  // Painting moves row 2 from its scroll bar's start to option value 1, whose text it shows.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(w.Caption(i)->text(), QString::fromUtf8(captions[i]));
    EXPECT_EQ(w.Text(i)->text(), QString::fromUtf8(texts[i])) << i;
    EXPECT_EQ(w.Row(i)->objectName(), "HScroll1");
  }
  EXPECT_EQ(w.Row(1)->maximum(), 129);
  EXPECT_EQ(w.Row(4)->maximum(), 21);
  EXPECT_EQ(w.Cancel()->text(), "Weg damit");
}

TEST_F(OptionsWindow, TextsAndDerivedValues) {
  frmNDOptionen& w = Window();
  struct Case {
    int row, value;
    const char* text;
    int opt9, opt10;
  };
  // From value 4 on, row 1 holds the repeat count as value / 2 and runs backwards when odd: 5
  // gives 2 and -1, 129 gives 64 and -1. The last two columns are compared for row 1 only, so the
  // zeros of the other rows mean nothing.
  const Case cases[] = {{1, 4, "2 * umlaufend", 1, 2},     {1, 5, "2 * rücklaufend", -1, 2},
                        {1, 129, "64 * rücklaufend", -1, 64}, {1, 2, "rücklaufend", 0, 0},
                        {7, 12, "12 Felder", 0, 0},          {4, 3, "6  (60°)", 0, 0}};
  for (const Case& c : cases) {
    w.Row(c.row)->setValue(c.value);
    EXPECT_EQ(w.Text(c.row)->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(e.app.newTriangle.optionValue[c.row], c.value);
    if (c.row == 1) {
      EXPECT_EQ(e.app.newTriangle.optionValue[kOptSideDirection], c.opt9) << c.value;
      EXPECT_EQ(e.app.newTriangle.optionValue[kOptSideRepeat], c.opt10) << c.value;
    }
  }
  // The choice is split into an axis and a sign: -Z becomes axis 2 with sign -1.
  w.Row(3)->setValue(5);
  EXPECT_EQ(w.Text(3)->text(), "-Z");
  EXPECT_EQ(e.app.newTriangle.topAxis, 2);
  EXPECT_EQ(e.app.newTriangle.topSign, -1);
}

TEST_F(OptionsWindow, CornerRowUpdatesTheNewTriangleWindowAtOnce) {
  frmNeuesDreieck& nd = Open<frmNeuesDreieck>("Neues Dreieck");
  nd.SetValue("VScroll2", 0, kShapePolygon);
  EXPECT_EQ(nd.LabelByName("lblnEcken")->text(), "3");
  frmNDOptionen& w = Window();
  // The last value of the row stands for 360 corners, which makes the step angle 360 / 360 = 1
  // degree. No timer tick is run before the other window is checked.
  w.Row(4)->setValue(21);
  EXPECT_EQ(e.app.newTriangle.cornerCount, 360);
  EXPECT_EQ(e.app.newTriangle.stepAngle, 1);
  EXPECT_EQ(nd.LabelByName("lblnEcken")->text(), "360");
}

TEST_F(OptionsWindow, ASideGroupBeyondTheLastGroupFallsBackOnPainting) {
  std::string a = "Dach", b = "Dach_S";
  AddGroup(e.app, a);
  AddGroup(e.app, b);
  frmNDOptionen& w = Window();
  // A group appears in this row at its number plus 2, so group 2, "Dach_S", has value 4 and "Dach"
  // has value 3.
  w.Row(2)->setValue(4);
  EXPECT_EQ(w.Text(2)->text(), "Dach_S");
  EXPECT_EQ(e.app.statusText.rfind("Info: Seiten-Gruppe-Einstellung", 0), 0u) << "once per run";
  w.Row(2)->setValue(3);
  EXPECT_EQ(e.app.statusText, "Dach- Textur: (keine)");
  w.Row(2)->setValue(4);
  e.app.picture.groups.resize(2);  // the groups went away
  // Only groups 0 and 1 are left, so the maximum is 1 + 2 = 3 and the stored 4 points to nothing.
  // Painting sets it back to 1, the entry for creating a new group.
  w.Beschriften();
  EXPECT_EQ(e.app.newTriangle.optionValue[kOptSideGroup], 1);
  EXPECT_EQ(w.Row(2)->maximum(), 3);
}

TEST_F(OptionsWindow, DirectionPadAndClosing) {
  frmNDOptionen& w = Window();
  e.Hat(18000);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 0) << "from Weg damit down to row 0";
  e.Hat(27000);
  w.BewegeFokus();
  EXPECT_EQ(e.app.newTriangle.optionValue[0], 3) << "below the minimum to the maximum";
  e.Hat(0);
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), -1);
  // The hat still points up, so a second call goes on from "Weg damit" and round to the last row,
  // 8.
  w.BewegeFokus();
  EXPECT_EQ(w.FocusIndex(), 8);
  e.Hat(9000);
  w.BewegeFokus();
  EXPECT_EQ(e.app.newTriangle.optionValue[8], 2);
  // Another window taking over closes it at the next tick.
  e.app.activeWindow = "Bild";
  // The window notices the change of the active window only here, not when the name is set.
  w.Timer1Tick();
  EXPECT_FALSE(w.IsLoaded());
  // "Weg damit" hands over to the new-triangle window.
  frmNDOptionen& again = Window();
  again.Press("cmdCancel");
  EXPECT_FALSE(again.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
  EXPECT_EQ(e.Get<frmNeuesDreieck>("Neues Dreieck").FocusIndex(), 1);
}

}  // namespace
}  // namespace kel::test
