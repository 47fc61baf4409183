/*
 * Checks that the Ansicht window and the view settings in AppState stay in step. The tests open
 * the window through the menu, move its row sliders directly or by the pad, and compare the
 * settings, the text fields and the main window's state afterwards. Settings meant to show on
 * opening are written before the window opens. After that, a slider change is expected to reach
 * the state without a confirming step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "EditorWindows.h"
#include "frmAnsicht.h"
#include "shell/FocusNavigation.h"

namespace kel::test {
namespace {

struct ViewOptionsWindow : ::testing::Test {
  // Presses menu button 2, as a user would, so the way from the menu is tested too, and then
  // fetches the window from the registry.
  frmAnsicht& OpenFromMenu() {
    e.registry->Find("Menu")->Press("cmdMenu", 2);
    return e.Get<frmAnsicht>("Ansicht");
  }
  EditorWindows e;
};

TEST_F(ViewOptionsWindow, OpensFromTheMenuShowingTheSettings) {
  e.app.view.showEdges = kSet;
  e.app.view.showTextures = kClear;
  e.app.view.farPlane = 1024;
  e.app.view.fovDivisor = 3;
  frmAnsicht& w = OpenFromMenu();
  EXPECT_TRUE(w.IsVisible());
  EXPECT_EQ(e.app.activeWindow, "Ansicht");
  EXPECT_EQ(w.FocusIndex(), kViewCancel);
  const char* texts[kViewRows] = {"einblenden", "einblenden", "einblenden", "keine", "keine",
                                  "Reihenfolge", "Fenster", "1024", "Pi / 3"};
  for (int i = 0; i < kViewRows; ++i) {
    EXPECT_EQ(w.ValueField(i)->text(), QString::fromUtf8(texts[i])) << i;
    EXPECT_EQ(w.Slider(i)->objectName(), "HScroll1");
  }
  EXPECT_EQ(w.Slider(kViewFar)->maximum(), 8192);
  EXPECT_EQ(w.Slider(kViewFar)->minimum(), 128);
}

TEST_F(ViewOptionsWindow, AChangedRowTakesEffectAtOnce) {
  frmAnsicht& w = OpenFromMenu();
  // A copy, because the live matrix is overwritten when the width row changes.
  const Matrix4 before = e.app.view.projection;
  w.Focus("HScroll1", kViewEdges);
  w.Slider(kViewEdges)->setValue(1);
  EXPECT_TRUE(IsSet(e.app.view.showEdges));
  w.Slider(kViewTextures)->setValue(0);
  EXPECT_FALSE(IsSet(e.app.view.showTextures));
  EXPECT_EQ(w.ValueField(kViewTextures)->text(), "keine");
  // Slider value 0 of this row means divisor 3, so the row's value is not the divisor itself.
  w.Slider(kViewWidth)->setValue(0);
  EXPECT_EQ(e.app.view.fovDivisor, 3);
  EXPECT_NE(e.app.view.projection[5], before[5]) << "the projection was rebuilt";
  // This one row sets two flags in different parts of the state, the sorting in view and the
  // camera mode in shell.
  w.Slider(kViewRender)->setValue(1);
  EXPECT_TRUE(IsSet(e.app.view.sortGroups));
  EXPECT_TRUE(IsSet(e.app.shell.cameraMode));
}

TEST_F(ViewOptionsWindow, WithButton8TheHeldPadRaisesTheFarPlaneEveryPassAndWraps) {
  frmAnsicht& w = OpenFromMenu();
  w.Focus("HScroll1", kViewFar);
  // One step of 32 below the maximum, so the first pass lands exactly on 8192 and the second has
  // to wrap.
  w.SetValue("HScroll1", kViewFar, 8160);
  e.Hold(8);
  e.Hat(9000);
  e.app.commands.padArmed = kSet;  // centred once, then held
  for (int pass = 0; pass < 3; ++pass) SteuerkreuzAuswerten(e.app);
  EXPECT_EQ(w.Slider(kViewFar)->value(), 160) << "8192, then 128, then 160";
  EXPECT_EQ(e.app.view.farPlane, 160);
  e.Hold(8, false);
  // The direction is still held and the pad is not armed again, so two passes make one step: 160 +
  // 32 = 192.
  SteuerkreuzAuswerten(e.app);
  SteuerkreuzAuswerten(e.app);
  EXPECT_EQ(w.Slider(kViewFar)->value(), 192) << "without button 8 once per press";
}

TEST_F(ViewOptionsWindow, TheSizeRowFollowsTheMainWindowAndMinimisingClosesTheWindow) {
  frmAnsicht& w = OpenFromMenu();
  // The row must follow a change made outside the window; the lines after it go the other way,
  // from the slider to the main window.
  e.main->showMaximized();
  EXPECT_EQ(w.Slider(kViewWindowSize)->value(), 2);
  EXPECT_EQ(w.ValueField(kViewWindowSize)->text(), "Maximiert");
  w.Slider(kViewWindowSize)->setValue(1);
  EXPECT_FALSE(e.main->isMaximized());
  w.Slider(kViewWindowSize)->setValue(0);
  EXPECT_TRUE(e.main->isMinimized());
  EXPECT_FALSE(w.IsLoaded());
  e.main->showNormal();
}

TEST_F(ViewOptionsWindow, TheMouseOverALabelFocusesItsRow) {
  frmAnsicht& w = OpenFromMenu();
  QWidget* label = nullptr;
  // The row labels share one object name, so the index property finds the label of row 4.
  for (auto* l : w.findChildren<QLabel*>("lblBeschriftung"))
    if (l->property("kelIndex").toInt() == 4) label = l;
  ASSERT_NE(label, nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // sendEvent delivers the event before it returns, so the focus can be checked right away.
  QApplication::sendEvent(label, &move);
  EXPECT_EQ(w.FocusIndex(), 4);
  EXPECT_TRUE(w.Bar()->isVisibleTo(&w));
}

}  // namespace
}  // namespace kel::test
