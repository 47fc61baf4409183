/*
 * Tests the window that sets the raster width by five digits, each with a slider and a text field,
 * and switches the raster on or off. The digits go to the view when the raster is switched on, and
 * a width of zero is refused. Both switches hide the window without unloading it, so the same
 * object can be opened again. A last test covers the arrow keys on the sliders of this window and
 * of the gamepad window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "EditorWindows.h"
#include "frmRaster.h"

namespace kel::test {
namespace {

struct RasterWindow : ::testing::Test {
  frmRaster& OpenFromMenu() {
    e.registry->Find("Menu")->Press("cmdMenu", 5);
    return e.Get<frmRaster>("Raster");
  }
  QString Digits(frmRaster& w) {
    QString s;
    for (int i = 0; i < kRasterDigits; ++i) s += w.Digit(i)->text();
    return s;
  }
  EditorWindows e;
};

TEST_F(RasterWindow, ShowsTheWidthAsFiveDigitsAndTheStateByItsMark) {
  e.app.view.rasterWidth = 12.5;
  frmRaster& w = OpenFromMenu();
  EXPECT_EQ(e.app.activeWindow, "Raster");
  EXPECT_EQ(w.FocusIndex(), 0);
  // Three digits before the decimal point and two after it: 12.5 becomes 012 and 50, so the slider
  // at index 2 holds the ones.
  EXPECT_EQ(Digits(w), "01250");
  EXPECT_EQ(w.Slider(2)->value(), 2);
  EXPECT_EQ(w.Mark(1)->text(), "X");
  EXPECT_EQ(w.Mark(0)->text(), "");
}

TEST_F(RasterWindow, ATypedDigitGoesToItsSliderWhenTheFieldIsLeft) {
  frmRaster& w = OpenFromMenu();
  w.Focus("txtDigit", 3);
  w.Digit(3)->clear();
  QTest::keyClicks(w.Digit(3), "7");
  w.Focus("txtDigit", 4);
  EXPECT_EQ(w.Slider(3)->value(), 7);
  w.Digit(4)->setText("x");
  w.Focus("cmdRaster", 0);
  // The default width 0.25 reads 00025, so the last slider still holds 5 and the field returns to
  // it.
  EXPECT_EQ(w.Digit(4)->text(), "5") << "no digit: the field shows its slider again";
}

TEST_F(RasterWindow, SwitchingOnWithAllDigitsZeroBeepsAndKeepsTheWindow) {
  frmRaster& w = OpenFromMenu();
  for (int i = 0; i < kRasterDigits; ++i) w.SetValue("VScroll1", i, 0);
  w.Press("cmdRaster", 1);
  EXPECT_EQ(e.reporter.beeps, 1);
  EXPECT_TRUE(w.IsVisible());
  // The refusal keeps the old width in the view, while the fields keep the zeros that were set.
  EXPECT_EQ(e.app.view.rasterWidth, 0.25);
  EXPECT_EQ(Digits(w), "00000");
}

TEST_F(RasterWindow, TheButtonsAndTheirMarksSwitchAndHideTheWindow) {
  frmRaster& w = OpenFromMenu();
  // Turns 00025 into 90025, which is read as 900.25.
  w.SetValue("VScroll1", 0, 9);
  w.Press("cmdRaster", 1);
  EXPECT_EQ(e.app.view.rasterWidth, 900.25);
  EXPECT_TRUE(IsSet(e.app.view.rasterOn));
  EXPECT_TRUE(QString::fromStdString(e.app.statusText).startsWith("Raster 900"));
  EXPECT_FALSE(w.IsVisible());
  EXPECT_TRUE(w.IsLoaded()) << "hidden, not closed";
  EXPECT_EQ(e.app.activeWindow, "Bild");
  EXPECT_EQ(w.FocusIndex(), kRasterOn);

  // The reference is still good because the window was hidden and not unloaded.
  w.Open();
  QTest::mouseClick(w.Mark(0), Qt::LeftButton);  // the mark over "Raster aus"
  EXPECT_FALSE(IsSet(e.app.view.rasterOn));
  EXPECT_EQ(e.app.statusText, "Raster aus");
  EXPECT_EQ(w.Mark(0)->text(), "X");
  EXPECT_FALSE(w.IsVisible());
}

TEST_F(RasterWindow, TheMouseOverADigitFocusesItsSlider) {
  frmRaster& w = OpenFromMenu();
  // A move without a pressed button, sent straight to the field, so the real mouse pointer plays
  // no part.
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w.Digit(3), &move);
  EXPECT_EQ(w.FocusIndex(), 3);
  ASSERT_NE(w.FocusedControl(), nullptr);
  EXPECT_EQ(w.FocusedControl()->name, "VScroll1");
}

}  // namespace
}  // namespace kel::test

namespace kel::test {
namespace {

// The arrow keys count as the pad does: up and right count up, whatever way a scroll bar turns
// them by itself.
TEST(SettingsSliderKeys, UpAndRightCountUp) {
  EditorWindows e;
  e.registry->Open("Raster");
  auto& raster = e.Get<frmRaster>("Raster");
  QTest::keyClick(raster.Slider(1), Qt::Key_Up);
  // The slider starts at 0, since the default width reads 00025. A plain vertical scroll bar
  // counts down on this key and would stay there.
  EXPECT_EQ(raster.Slider(1)->value(), 1);
  EXPECT_EQ(raster.Digit(1)->text(), "1");
  e.registry->Open("Gamepad");
  auto* pad = dynamic_cast<QWidget*>(e.registry->Find("Gamepad"));
  QScrollBar* row2 = nullptr;
  // The scroll bars of the rows share one object name and are told apart by their kelIndex
  // property.
  for (auto* s : pad->findChildren<QScrollBar*>("HScroll1"))
    if (s->property("kelIndex").toInt() == 2) row2 = s;
  ASSERT_NE(row2, nullptr);
  QTest::keyClick(row2, Qt::Key_Right);
  // Row 2 starts at value 2 in the default map: one step right gives 3, and two steps left give 1.
  EXPECT_EQ(row2->value(), 3);
  QTest::keyClick(row2, Qt::Key_Left);
  QTest::keyClick(row2, Qt::Key_Left);
  EXPECT_EQ(row2->value(), 1);
}

}  // namespace
}  // namespace kel::test
