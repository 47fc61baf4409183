/*
 * Moves the sliders of the colour window and checks what reaches the application state and the
 * swatches. The slider that has the focus writes its value to the state, while the others change
 * just their own number, so the tests focus a slider before setting it. Changes take effect at
 * once and outlast the closing of the window, and windows opened later draw with them.
 */
#include <gtest/gtest.h>

#include "EditorWindows.h"
#include "frmFarben.h"
#include "frmRaster.h"

namespace kel::test {
namespace {

struct ColoursWindow : ::testing::Test {
  frmFarben& Window() {
    e.registry->Open("Farben");
    return e.Get<frmFarben>("Farben");
  }
  // Reads the background colour from the property in which the control keeps it as text.
  static QColor Back(QWidget* w) { return QColor(w->property("kelBack").toString()); }
  EditorWindows e;
};

TEST_F(ColoursWindow, TheFocusedSliderSetsItsColourAndTheOthersWait) {
  frmFarben& w = Window();
  EXPECT_EQ(w.Slider(16)->value(), 64);
  EXPECT_EQ(w.ValueField(16)->text(), "64");
  EXPECT_TRUE(w.ValueField(8)->text().contains("450"));
  w.Focus("HScroll1", 16);
  EXPECT_EQ(e.app.statusText, kColourTestText);
  w.Slider(16)->setValue(10);
  // Slider 16 is the red part, held in bits 16 to 23: 10 is 0x0A, and the untouched green and blue
  // stay at 92, which is 0x5C.
  EXPECT_EQ(static_cast<std::uint32_t>(e.app.view.colours[kColourBackground]), 0x000A5C5Cu);
  EXPECT_EQ(e.app.view.colours[kColourWindowText] & 0xFF, 26);
  EXPECT_EQ(Back(w.ColourSwatchLabel(0)), QColor(10, 92, 92));
  // A slider without the focus shows its value but writes nothing.
  w.Slider(17)->setValue(200);
  EXPECT_EQ(w.ValueField(17)->text(), "200");
  EXPECT_EQ(static_cast<std::uint32_t>(e.app.view.colours[kColourBackground]), 0x000A5C5Cu);
}

TEST_F(ColoursWindow, TheLightAndItsSwatches) {
  frmFarben& w = Window();
  w.Focus("HScroll1", 10);
  w.Slider(10)->setValue(1000);  // diffuse blue
  EXPECT_FLOAT_EQ(e.app.light.diffuse.b, 1);
  EXPECT_EQ(Back(w.LightSwatchLabel(0)).blue(), 255);
  w.Focus("HScroll1", 11);
  w.Slider(11)->setValue(500);
  // The slider counts in thousandths: 500 is 0.5, and 0.5 of 255 is 127.5, rounded to 128. This
  // one sets red, green and blue alike.
  EXPECT_EQ(Back(w.LightSwatchLabel(1)), QColor(128, 128, 128));
}

TEST_F(ColoursWindow, DefaultsComeBackInOneStep) {
  frmFarben& w = Window();
  for (int i : {9, 18, 20, 23, 26}) {
    w.Focus("HScroll1", i);
    w.Slider(i)->setValue(3);
  }
  const AppState fresh;
  // Makes sure the sliders changed something, or the comparison after the reset would prove
  // nothing.
  ASSERT_NE(e.app.view.colours, fresh.view.colours);
  w.Focus("cmdClear");
  w.Press("cmdClear");
  EXPECT_EQ(e.app.view.colours, fresh.view.colours);
  EXPECT_EQ(e.app.view.statusColour, fresh.view.statusColour);
  EXPECT_FLOAT_EQ(e.app.light.diffuse.g, fresh.light.diffuse.g);
  EXPECT_EQ(w.Slider(20)->value(), 192);
}

TEST_F(ColoursWindow, WindowsOpenedAfterwardsTakeTheNewColours) {
  frmFarben& w = Window();
  w.Focus("HScroll1", 25);
  w.Slider(25)->setValue(17);  // the inactive colour's red
  w.Press("cmdCancel");
  EXPECT_FALSE(w.IsLoaded());
  e.registry->Open("Raster");
  auto& raster = e.Get<frmRaster>("Raster");
  EXPECT_EQ(Back(raster.findChild<QPushButton*>("cmdRaster")), QColor(17, 208, 200));
}

}  // namespace
}  // namespace kel::test
