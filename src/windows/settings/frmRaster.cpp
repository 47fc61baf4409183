/*
 * Edits the raster width as five digits and switches the raster on or off. Each digit has a field
 * and a slider; the slider holds the value that counts, and typed text reaches it in DigitLeft or
 * at the latest in ButtonClicked. OnLoad fills both from the settings, but the digits go back only
 * when "Raster ein" passes SliderDigits to RasterEin. A completed click gives the focus to the
 * view and hides the window.
 */
#include "frmRaster.h"

#include <QGuiApplication>
#include <QScreen>

#include "WindowRegistry.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Raster", "frmRaster", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmRaster>(app, r);
});

// Places in twips: five digits side by side with the comma between units and tenths, their
// sliders behind them, the two buttons with their marks below.
constexpr int kDigitTop = 360, kDigitWidth = 375, kDigitHeight = 495, kDigitStep = 495;
// The last two digits sit 120 twips further right to leave room for the comma: 180, 675, 1170,
// then 1785 and 2280.
constexpr int kDigitLeft[kRasterDigits] = {180, 180 + kDigitStep, 180 + 2 * kDigitStep,
                                           300 + 3 * kDigitStep, 300 + 4 * kDigitStep};
constexpr int kSliderWidth = 255;
constexpr int kCommaLeft = 180 + 3 * kDigitStep - 60;
constexpr int kMarkTop = kDigitTop + kDigitHeight + 120, kMarkHeight = 255;
constexpr int kButtonTop = kMarkTop + kMarkHeight, kButtonHeight = 375, kButtonWidth = 1200;
constexpr int kButtonLeft[2] = {180, 1500};
constexpr int kWidth = 3060, kHeight = kButtonTop + kButtonHeight + 180;
// A digit's 375 twips plus the 60 that DigitFocused leaves on either side.
constexpr int kBarWidth = 495;

}  // namespace

frmRaster::frmRaster(AppState& app, WindowRegistry& registry)
    : SettingsWindow(app, registry, "Raster", "frmRaster") {
  shape1_ = MakeBar();
  QFont big = font();
  big.setBold(true);
  big.setPointSize(14);
  for (int i = 0; i < kRasterDigits; ++i) {
    auto* field = new QLineEdit("0", this);
    field->setGeometry(Px({kDigitLeft[i], kDigitTop, kDigitWidth, kDigitHeight}));
    field->setFont(big);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(1);
    txt_[static_cast<std::size_t>(i)] = field;
    QScrollBar* s = MakeSlider(Qt::Vertical, 0, 9,
                               {kDigitLeft[i] + kDigitWidth, kDigitTop, kSliderWidth, kDigitHeight});
    // The larger digit at the top: the upper arrow counts up, as the pad's up does.
    s->setInvertedAppearance(true);
    vscroll_[static_cast<std::size_t>(i)] = s;
    // The field first: moving to a digit focuses its field.
    ToolControl& t = AddControl(field, "txtDigit", i, i, ControlKind::Field);
    t.followsMouse = false;
    t.gotFocus = [this, i] { DigitFocused(i); };
    t.lostFocus = [this, i] { DigitLeft(i); };
    ToolControl& c = AddControl(s, "VScroll1", i, i, ControlKind::Slider);
    c.gotFocus = [this, i] { DigitFocused(i); };
    LeadsTo(field, c, false);  // the mouse over a digit focuses its slider; a click types
    connect(s, &QScrollBar::valueChanged, this,
            [this, i](int v) { txt_[static_cast<std::size_t>(i)]->setText(QString::number(v)); });
    // Return ends the typing without a loss of focus, so DigitLeft hangs on this signal too.
    // Running it twice for one edit does no harm, since the second pass finds text and slider
    // equal.
    connect(field, &QLineEdit::editingFinished, this, [this, i] { DigitLeft(i); });
  }
  QLabel* comma = MakeLabel(",", "Label1", 0, {kCommaLeft, kDigitTop, 120, kDigitHeight});
  comma->setFont(big);
  const char* texts[2] = {"Raster aus", "Raster ein"};
  for (int k = 0; k < 2; ++k) {
    QLabel* mark = MakeLabel("", "lblEinrasten", k,
                             {kButtonLeft[k], kMarkTop, kButtonWidth, kMarkHeight});
    mark->setAlignment(Qt::AlignCenter);
    marks_[static_cast<std::size_t>(k)] = mark;
    QPushButton* b =
        MakeButton(texts[k], {kButtonLeft[k], kButtonTop, kButtonWidth, kButtonHeight});
    ToolControl& c = AddControl(b, "cmdRaster", k, kRasterOff + k, ControlKind::Button);
    c.click = [this, k] { ButtonClicked(k); };
    ClickRuns(mark, [this, k] { ButtonClicked(k); });
  }
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
}

void frmRaster::OnLoad() {
  // The stored place when it leaves the window inside the screen, each coordinate by itself;
  // otherwise the top left of the screen's right half.
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const WindowRecord& r = Record();
  int left = screen.width() / 2, top = TwipsToPixels(registry().MainTopTwips()) + 60;
  // On a screen 1280 wide, a window of 200 pixels stored at pixel 1200 would end at 1400, so left
  // stays at 640. A stored 0 counts as no place.
  if (r.left > 0 && TwipsToPixels(r.left) + width() <= screen.width()) left = TwipsToPixels(r.left);
  if (r.top > 0 && TwipsToPixels(r.top) + height() <= screen.height()) top = TwipsToPixels(r.top);
  move(left, top);
  PaintAll();
  const QColor text = TableColour(kColourWindowText), back = TableColour(kColourControlBack);
  for (QLineEdit* d : txt_) PaintWidget(d, back, &text);
  for (QLabel* m : marks_) PaintWidget(m, back, &text);
  const RasterDigitValues digits = RasterDigitsOf(app().view.rasterWidth);
  for (int i = 0; i < kRasterDigits; ++i) {
    Slider(i)->setValue(digits[static_cast<std::size_t>(i)]);
    // Written directly because valueChanged does not fire for a digit the slider already holds,
    // such as 0 on a new slider.
    Digit(i)->setText(QString::number(digits[static_cast<std::size_t>(i)]));
  }
  Beschriften();
}

void frmRaster::paintEvent(QPaintEvent* e) {
  // The marks are renewed before each paint, so a raster switched elsewhere shows here when the
  // window is next drawn.
  Beschriften();
  SettingsWindow::paintEvent(e);
}

void frmRaster::Beschriften() {
  // A value other than -1 and 0 leaves the marks as they are.
  const Flag on = app().view.rasterOn;
  if (on != kSet && on != kClear) return;
  const int marked = on == kSet ? 1 : 0;
  for (int k = 0; k < 2; ++k) {
    const QString want = k == marked ? "X" : "";
    // Beschriften also runs inside paintEvent, so the text is touched only when it differs; a
    // repaint then does not ask for the next one.
    if (marks_[static_cast<std::size_t>(k)]->text() != want)
      marks_[static_cast<std::size_t>(k)]->setText(want);
  }
}

RasterDigitValues frmRaster::SliderDigits() const {
  RasterDigitValues d{};
  for (int i = 0; i < kRasterDigits; ++i) d[static_cast<std::size_t>(i)] = Slider(i)->value();
  return d;
}

void frmRaster::ShowDigitsFromSliders() {
  for (int i = 0; i < kRasterDigits; ++i) Digit(i)->setText(QString::number(Slider(i)->value()));
}

void frmRaster::DigitFocused(int i) {
  const QWidget* field = Digit(i);
  shape1_->setGeometry(field->x() - TwipsToPixels(60), field->y() - TwipsToPixels(60),
                       TwipsToPixels(kBarWidth), field->height() + TwipsToPixels(120));
  shape1_->lower();
  shape1_->show();
  PaintButtons();
}

void frmRaster::DigitLeft(int i) {
  HideHighlight();
  QLineEdit* field = Digit(i);
  // With the slider at 3, an accepted 7 moves it to 7; text that TypedDigit does not accept leaves
  // it alone, and the field goes back to 3.
  if (const auto d = TypedDigit(field->text().trimmed().toStdString()))
    Slider(i)->setValue(*d);
  field->setText(QString::number(Slider(i)->value()));
}

void frmRaster::ButtonClicked(int k) {
  AppState& a = app();
  // What is still being typed counts as left.
  for (int i = 0; i < kRasterDigits; ++i)
    if (const auto d = TypedDigit(Digit(i)->text().trimmed().toStdString()))
      Slider(i)->setValue(*d);
  // A click on a mark arrives here without the button having taken the focus, so the index is set
  // by hand.
  SetFocusIndex(static_cast<std::int16_t>(kRasterOff + k));
  // RasterEin runs for k == 1 alone, because the index is tested first. When it refuses, the
  // fields return to the slider digits and the window stays open.
  if (k == 1 && !RasterEin(a, SliderDigits(), DecimalSign())) {
    a.reporter->Beep();
    ShowDigitsFromSliders();
    return;
  }
  if (k == 0) RasterAus(a);
  Beschriften();
  try {
    cmd::FocusView(a);
  } catch (const cmd::CommandFailure&) {
  }
  // Reached even when the view could not take the focus, so the window is hidden either way.
  Hide();
}

bool frmRaster::SetValue(std::string_view control, int index, int value) {
  if (control != "VScroll1" || index < 0 || index >= kRasterDigits) return false;
  Slider(index)->setValue(value);
  return true;
}

void frmRaster::BewegeFokus() {
  const auto d = HatDirOf(Hat());
  if (!d) return;
  const int f = FocusIndex();
  const bool onDigit = f >= 0 && f < kRasterDigits;
  const RasterFocusStep step = RasterFokus(f, *d, onDigit ? Slider(f)->value() : 0);
  // Leaving for the menu takes precedence over a digit or focus in the same step, and hides the
  // window whether or not the menu button could be focused.
  if (step.toMenu) {
    try {
      cmd::FocusMenuButton(app());
    } catch (const cmd::CommandFailure&) {
    }
    Hide();
    return;
  }
  if (step.digit && onDigit) Slider(f)->setValue(*step.digit);
  if (step.focus != f || !FocusedControl()) FocusNumber(step.focus);
}

}  // namespace kel
