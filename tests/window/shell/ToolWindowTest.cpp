/*
 * Exercises the shared behaviour of tool windows through a small probe window: painting, focus,
 * presses, closing, placing and moving with the pad. The tests that need the probe register a
 * factory for it, then open it by name, which runs its load step and places it from its stored
 * record. Focusing a control writes the window's name into the application state, and closing
 * writes place and focus number into the record. Records hold twips while widgets use pixels, so
 * places are converted and compared with a tolerance. A stored place must therefore be set before
 * the window is opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <limits>

#include "EditorWindows.h"
#include "ToolWindow.h"

namespace kel::test {
namespace {

// A small tool window as every window of the editor is built: two buttons, a slider with the
// highlight bar, its own direction-pad order.
class Probe : public ToolWindow {
 public:
  Probe(AppState& app, WindowRegistry& r) : ToolWindow(app, r, "Probe", "frmProbe") {
    setFixedSize(200, 120);
    bar_ = new QFrame(this);
    SetHighlightBar(bar_);
    for (int k = 0; k < 2; ++k) {
      auto* b = new QPushButton(QString("B%1").arg(k), this);
      b->setGeometry(10, 10 + 30 * k, 80, 25);
      // The two numbers are the index within the control name and the focus number. They are equal
      // for the buttons, so Focus("cmdProbe", 1) and FocusNumber(1) mean the same control.
      ToolControl& c = AddControl(b, "cmdProbe", k, k, ControlKind::Button);
      // k is captured by value because the handler runs long after the loop variable is gone.
      c.click = [this, k] { clicks.push_back(k); };
    }
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setGeometry(10, 80, 150, 20);
    // Focus number -1 keeps the slider clear of the buttons' 0 and 1 and covers negative numbers.
    AddControl(s, "HScroll1", 0, -1, ControlKind::Slider);
  }
  // The pad moves the window only while button 6 is held; otherwise the call does nothing.
  void BewegeFokus() override {
    if (Held(6)) MoveByPad(Hat());
  }
  void OnLoad() override { PlaceFromRecord({kDefaultLeft, kDefaultTop}); }
  static constexpr int kDefaultLeft = 120, kDefaultTop = 1200;
  // Reads the colour that painting left in the button's "kelBack" property, so no pixels need
  // grabbing. k must be 0 or 1: value() gives a null pointer beyond the list, and it is
  // dereferenced here.
  QColor Back(int k) const {
    return QColor(findChildren<QPushButton*>("cmdProbe").value(k)->property("kelBack").toString());
  }
  QFrame* bar_;
  std::vector<int> clicks;
};

TEST(ToolWindowBase, ButtonsAndFieldsArePaintedFlatInTheColoursOfTheSettings) {
  EditorWindows e;
  QWidget host;
  auto* button = new QPushButton("Taste", &host);
  button->setGeometry(0, 0, 120, 30);
  auto* field = new QLineEdit("Feld", &host);
  field->setGeometry(0, 40, 120, 30);
  host.show();
  const QColor focus = ToolWindow::FromBgr(e.app.view.colours[kColourFocus]);
  const QColor back = ToolWindow::FromBgr(e.app.view.colours[kColourControlBack]);
  const QColor text = ToolWindow::FromBgr(e.app.view.colours[kColourWindowText]);
  ToolWindow::PaintWidget(button, focus);
  ToolWindow::PaintWidget(field, back, &text);
  // Away from the frame and the text, at mid-height and near both ends: the colour as set.
  for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(field)}) {
    const QImage img = w->grab().toImage();
    const QColor want = w == button ? focus : back;
    // The samples sit four pixels inside the edges. name() compares as #rrggbb text, which leaves
    // out alpha and makes a failure readable.
    for (int x : {4, img.width() - 5})
      for (int y : {4, img.height() / 2, img.height() - 5})
        EXPECT_EQ(img.pixelColor(x, y).name().toStdString(), want.name().toStdString())
            << w->metaObject()->className() << " " << x << "," << y;
  }
}

TEST(ToolWindowBase, FocusSetsActiveWindowIndexAndColours) {
  EditorWindows e;
  e.registry->Add("Probe", "frmProbe",
                  [](AppState& a, WindowRegistry& r) { return std::make_unique<Probe>(a, r); });
  // The reference cast throws if the registry hands back another type. The window must not be used
  // after e is gone.
  auto& w = dynamic_cast<Probe&>(*e.registry->Open("Probe"));
  const QColor focus = ToolWindow::FromBgr(e.app.view.colours[kColourFocus]);
  const QColor normal = ToolWindow::FromBgr(e.app.view.colours[kColourControlBack]);
  ASSERT_TRUE(w.Focus("cmdProbe", 1));
  EXPECT_EQ(e.app.activeWindow, "Probe");
  EXPECT_EQ(w.FocusIndex(), 1);
  EXPECT_EQ(w.Back(1), focus);
  ASSERT_TRUE(w.Focus("HScroll1"));
  EXPECT_EQ(w.FocusIndex(), -1) << "negative focus numbers are allowed";
  EXPECT_EQ(w.Back(1), normal) << "losing the focus gives colour 10 back";
  EXPECT_FALSE(w.bar_->isHidden()) << "a slider shows the highlight bar";
  // Chosen by focus number alone, without a control name; moving from the slider to a button hides
  // the bar again.
  w.FocusNumber(0);
  EXPECT_TRUE(w.bar_->isHidden());
  EXPECT_TRUE(w.PressNumber(0));
  EXPECT_TRUE(w.Press("cmdProbe", 1));
  EXPECT_EQ(w.clicks, (std::vector<int>{0, 1}));
  // An unknown control name is reported as false, and no click is recorded.
  EXPECT_FALSE(w.Press("cmdFehlt"));

  // Focus follows the mouse only in the active window.
  e.main->FocusView();
  QEvent enter(QEvent::Enter);
  // sendEvent delivers before it returns, so the result can be checked at once without running the
  // event loop.
  QApplication::sendEvent(w.findChildren<QPushButton*>("cmdProbe").value(1), &enter);
  EXPECT_EQ(e.app.activeWindow, "Bild");
  // Focusing a control makes the probe the active window again, so the same enter event now moves
  // the focus from button 0 to button 1.
  w.Focus("cmdProbe", 0);
  QApplication::sendEvent(w.findChildren<QPushButton*>("cmdProbe").value(1), &enter);
  EXPECT_EQ(w.FocusIndex(), 1);
}

TEST(ToolWindowBase, CloseKeepsThePlaceAndResetsTheFocusIndex) {
  EditorWindows e;
  e.registry->Add("Probe", "frmProbe",
                  [](AppState& a, WindowRegistry& r) { return std::make_unique<Probe>(a, r); });
  auto& w = dynamic_cast<Probe&>(*e.registry->Open("Probe"));
  // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so this is pixel 100, 160. The tolerance
  // of 15 below is that one pixel of rounding.
  w.move(ToolWindow::TwipsToPixels(1500), ToolWindow::TwipsToPixels(2400));
  // A focus number other than 0 is needed here, or the reset on closing would not show.
  w.Focus("cmdProbe", 1);
  w.Close();
  EXPECT_FALSE(w.IsLoaded());
  const WindowRecord& r = e.app.commands.Record("Probe");
  EXPECT_NEAR(r.left, 1500, 15);
  EXPECT_NEAR(r.top, 2400, 15);
  EXPECT_EQ(r.focusIndex, 0);
  EXPECT_EQ(ToolWindow::TwipsToPixels(1440),
            QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

// A stored place is used only where the whole window fits on this screen; values from a
// damaged settings file or from a wider screen give the default place.
TEST(ToolWindowBase, AStoredPlaceOffTheScreenGivesTheDefaultPlace) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int screenW = ToolWindow::PixelsToTwips(screen.width());
  const int screenH = ToolWindow::PixelsToTwips(screen.height());
  const int big = std::numeric_limits<int>::max();
  // The two directions are not treated alike: a bad top gives up the left as well, while a bad
  // left keeps a good top. Values at or just under the int limits also catch arithmetic that would
  // overflow when the window's size is added. At 96 dots per inch the probe is 200 * 15 = 3000
  // twips wide, so a left of screenW - 100 cannot fit.
  const struct {
    int left, top;
    bool keepLeft, keepTop;
  } cases[] = {
      {1500, 900, true, true},
      {1500, big, false, false},
      {1500, big - 100, false, false},
      {big, 900, false, true},
      {screenW + 6000, 900, false, true},  // saved on a wider screen
      {screenW - 100, 900, false, true},   // would stick out on the right
      {1500, screenH - 100, false, false},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), false, false},
  };
  for (const auto& c : cases) {
    // A new editor for each case, so that no loaded window or record carries over from the one
    // before.
    EditorWindows e;
    e.registry->Add("Probe", "frmProbe",
                    [](AppState& a, WindowRegistry& r) { return std::make_unique<Probe>(a, r); });
    WindowRecord& r = e.app.commands.Record("Probe");
    r.left = c.left;
    r.top = c.top;
    auto& w = dynamic_cast<Probe&>(*e.registry->Open("Probe"));
    const int left = ToolWindow::PixelsToTwips(w.x()), top = ToolWindow::PixelsToTwips(w.y());
    // The stored left counts only if both flags are set; for {1500, big} the expected left is the
    // default 120, not 1500.
    EXPECT_NEAR(left, c.keepTop && c.keepLeft ? c.left : Probe::kDefaultLeft, 15)
        << c.left << " " << c.top;
    EXPECT_NEAR(top, c.keepTop ? c.top : Probe::kDefaultTop, 15) << c.left << " " << c.top;
    EXPECT_TRUE(screen.contains(w.geometry())) << c.left << " " << c.top;
  }
}

TEST(ToolWindowBase, MovingWithThePadStopsAtTheMainWindowsTop) {
  EditorWindows e;
  e.registry->Add("Probe", "frmProbe",
                  [](AppState& a, WindowRegistry& r) { return std::make_unique<Probe>(a, r); });
  auto& w = dynamic_cast<Probe&>(*e.registry->Open("Probe"));
  const int mainTop = e.registry->MainTopTwips();
  // Starts 300 twips below the limit, near enough for ten steps upwards to reach it.
  w.move(100, ToolWindow::TwipsToPixels(mainTop + 300));
  e.Hold(6);
  e.Hat(0);
  for (int i = 0; i < 10; ++i) w.BewegeFokus();
  EXPECT_LE(ToolWindow::PixelsToTwips(w.y()), mainTop);
  // The last step may carry the window past the limit, but by less than 120 twips.
  EXPECT_GT(ToolWindow::PixelsToTwips(w.y()), mainTop - 120);
  // The hat gives its direction in hundredths of a degree: 0 is up and 27000 is left. The window
  // starts at pixel 100 and has to stop within 120 twips of the left edge without crossing it.
  e.Hat(27000);
  for (int i = 0; i < 50; ++i) w.BewegeFokus();
  EXPECT_GE(w.x(), 0);
  EXPECT_LT(ToolWindow::PixelsToTwips(w.x()), 120);
}

TEST(ToolWindowBase, TexelLockBringsTheTexelEditorBack) {
  EditorWindows e;
  e.registry->Add("Probe", "frmProbe",
                  [](AppState& a, WindowRegistry& r) { return std::make_unique<Probe>(a, r); });
  auto& w = dynamic_cast<Probe&>(*e.registry->Open("Probe"));
  // While the texel editor is active another window cannot take over: the Focus call below leaves
  // both the active name and the probe's focus number 0 unchanged.
  e.app.activeWindow = "Texel";
  w.Focus("cmdProbe", 1);
  EXPECT_EQ(e.app.activeWindow, "Texel");
  EXPECT_EQ(w.FocusIndex(), 0);
}

}  // namespace
}  // namespace kel::test
