/*
 * Fills the colour window with three columns of sliders and carries values between them and the
 * colour settings. Each slider's valueChanged runs SliderChanged, which renews its value text and
 * the swatches and then decides whether the change is written to the settings. Beschriften goes
 * the other way, from the settings to the sliders, with filling_ set so that nothing is written
 * back. applyAll_ lets changes through regardless of the focus while DefaultsClicked restores the
 * set.
 */
#include "frmFarben.h"

#include <QGuiApplication>
#include <QScreen>

#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Farben", "frmFarben", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmFarben>(app, r);
});

// Places in twips: three columns, each a heading, then rows of label, slider and value.
constexpr int kColumnWidth = 3900, kColumnLeft = 60;
constexpr int kLabelWidth = 1440, kSliderLeft = 1500, kSliderWidth = 1680;
constexpr int kFieldLeft = 3240, kFieldWidth = 600;
constexpr int kHeadingTop = 60, kTop = 360, kRowStep = 330, kRowHeight = 270;
constexpr int kGroupGap = 180;  // between the two groups of one column
constexpr int kSwatchSize = 300;

struct Column {
  const char* heading;
  int first, last;  // sliders
};
// The ranges join without a gap, and ColumnOf repeats their upper ends 15 and 21, so the two must
// change together.
constexpr Column kColumns[3] = {{" Licht", 8, 15}, {" Hintergrund", 16, 21}, {" Elemente", 22, 27}};

int ColumnOf(int slider) { return slider <= 15 ? 0 : slider <= 21 ? 1 : 2; }

// The top of slider i's row; each column holds two groups (4 + 4 or 3 + 3 sliders).
int RowTop(int i) {
  // Slider 19 has n = 3 and group = 3, so its top is 360 + 3 * 330 + 180 = 1530; slider 18 stays
  // above the gap at 1020.
  const Column& c = kColumns[ColumnOf(i)];
  const int n = i - c.first;
  const int group = (c.last - c.first + 1) / 2;
  return kTop + n * kRowStep + (n >= group ? kGroupGap : 0);
}

// Sized for the longest column, eight rows: 360 + 8 * 330 + 180 + 120 = 3300 twips.
constexpr int kButtonsTop = kTop + 8 * kRowStep + kGroupGap + 120, kButtonHeight = 375;
constexpr int kWidth = kColumnLeft + 3 * kColumnWidth + 60;
constexpr int kHeight = kButtonsTop + kButtonHeight + 120;

}  // namespace

frmFarben::frmFarben(AppState& app, WindowRegistry& registry)
    : SettingsWindow(app, registry, "Farben", "frmFarben") {
  SetPointSize(this, 8);
  shape1_ = MakeBar();
  for (int col = 0; col < 3; ++col) {
    const Column& c = kColumns[col];
    const int left = kColumnLeft + col * kColumnWidth;
    QLabel* h = MakeLabel(c.heading, "lblÜberschrift", col,
                          {left, kHeadingTop, kColumnWidth - 120, kRowHeight});
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    // The arrays are indexed by slider number, so the entries below 8 stay null and loops over
    // them must start at kFirstColourSlider.
    for (int i = c.first; i <= c.last; ++i) {
      const int top = RowTop(i);
      QLabel* label = MakeLabel(QString::fromUtf8(ColourSliderLabel(i)), "lblBeschriftung", i,
                                {left, top, kLabelWidth, kRowHeight});
      QScrollBar* s = MakeSlider(Qt::Horizontal, 0, ColourSliderMaximum(i),
                                 {left + kSliderLeft, top, kSliderWidth, kRowHeight});
      s->setPageStep(10);
      hscroll_[static_cast<std::size_t>(i)] = s;
      txt_[static_cast<std::size_t>(i)] =
          MakeValueField("txtAnsicht", i, {left + kFieldLeft, top, kFieldWidth, kRowHeight});
      ToolControl& ctl = AddControl(s, "HScroll1", i, i, ControlKind::Slider);
      ctl.gotFocus = [this, i] { SliderFocused(i); };
      LeadsTo(label, ctl);
      LeadsTo(txt_[static_cast<std::size_t>(i)], ctl);
      connect(s, &QScrollBar::valueChanged, this, [this, i](int v) { SliderChanged(i, v); });
    }
  }
  // The swatches beside the headings: the light's four in the first column, the four window
  // colours two by two in the others.
  for (int k = 0; k < 4; ++k) {
    lblLicht_[static_cast<std::size_t>(k)] = MakeLabel(
        "", "lblLicht", k,
        {kColumnLeft + 1500 + k * (kSwatchSize + 60), kHeadingTop - 30, kSwatchSize, kSwatchSize});
    // k / 2 picks the column, k % 2 the place in it: k = 3 starts at 60 + 2 * 3900 + 2220 + 360 =
    // 10440 twips.
    const int col = 1 + k / 2;
    lblFarbe_[static_cast<std::size_t>(k)] =
        MakeLabel("", "lblFarbe", k,
                  {kColumnLeft + col * kColumnWidth + 2220 + (k % 2) * (kSwatchSize + 60),
                   kHeadingTop - 30, kSwatchSize, kSwatchSize});
  }
  QPushButton* defaults =
      MakeButton("Grundeinstellungen verwenden",
                 {kColumnLeft + kColumnWidth, kButtonsTop, kColumnWidth - 120, kButtonHeight});
  ToolControl& d = AddControl(defaults, "cmdClear", 0, kColoursDefaults, ControlKind::Button);
  d.click = [this] { DefaultsClicked(); };
  QPushButton* cancel = MakeButton(
      "Weg damit", {kColumnLeft + 2 * kColumnWidth, kButtonsTop, kColumnWidth - 120, kButtonHeight});
  ToolControl& c = AddControl(cancel, "cmdCancel", 0, kColoursCancel, ControlKind::Button);
  c.click = [this] { CancelClicked(); };
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
}

void frmFarben::OnLoad() {
  // Above the main window's status bar at the bottom of the screen; the stored place is not
  // used.
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int top = screen.height() - height() - TwipsToPixels(registry().StatusBarHeightTwips());
  move(std::max(0, (screen.width() - width()) / 2), std::max(0, top));
  PaintAll();
  // The headings colour 10 on 8.
  const QColor text = TableColour(kColourWindowText), control = TableColour(kColourControlBack);
  for (QLabel* h : findChildren<QLabel*>(QString::fromUtf8("lblÜberschrift")))
    PaintWidget(h, text, &control);
  Beschriften();
}

void frmFarben::showEvent(QShowEvent* e) {
  SettingsWindow::showEvent(e);
  Beschriften();
}

ColourSliders frmFarben::Values() const {
  ColourSliders v{};
  for (int i = kFirstColourSlider; i <= kLastColourSlider; ++i)
    v[static_cast<std::size_t>(i)] = Slider(i)->value();
  return v;
}

void frmFarben::Beschriften() {
  const ColourSliders v = ColourSlidersOf(app());
  filling_ = true;
  for (int i = kFirstColourSlider; i <= kLastColourSlider; ++i) {
    // setValue emits nothing when the slider already holds the value, so the text is written here
    // as well. The swatches are painted once more after the loop, when the sliders no longer mix
    // old and new values.
    Slider(i)->setValue(v[static_cast<std::size_t>(i)]);
    ValueField(i)->setText(Text(ColourValueText(i, Slider(i)->value(), DecimalSign())));
  }
  filling_ = false;
  PaintSwatches();
}

void frmFarben::PaintSwatches() {
  const ColourSliders v = Values();
  for (int k = 0; k < 4; ++k) {
    PaintWidget(lblLicht_[static_cast<std::size_t>(k)], FromBgr(LightSwatch(k, v)));
    PaintWidget(lblFarbe_[static_cast<std::size_t>(k)], FromBgr(ColourSwatch(k, v)));
  }
}

void frmFarben::SliderChanged(int i, int value) {
  ValueField(i)->setText(Text(ColourValueText(i, value, DecimalSign())));
  PaintSwatches();
  // Filling the window writes nothing back; a change is the focused slider's, or any slider's
  // while the defaults are restored.
  if (filling_) return;
  // The focused slider counts only while this window is also the active one. A value set through
  // SetValue on a slider without the focus changes its text and the swatches, but not the
  // settings.
  if (IsSet(applyAll_) || (FocusIndex() == i && app().activeWindow == Name()))
    SetColourSlider(app(), i, Values());
}

void frmFarben::SliderFocused(int i) {
  const QWidget* s = Slider(i);
  // The bar starts at the label, 1500 twips left of the slider, and is 1500 + 1680 + 60 = 3240
  // wide, so it ends where the value text begins.
  shape1_->setGeometry(s->x() - TwipsToPixels(1500), s->y() - TwipsToPixels(30),
                       TwipsToPixels(1500) + s->width() + TwipsToPixels(60),
                       s->height() + TwipsToPixels(60));
  shape1_->lower();
  shape1_->show();
  PaintButtons();
  if (i >= 16 && i <= 21) SetStatus(app(), kColourTestText);
}

// Sliders are written one at a time in rising order, so Values() holds defaults up to the current
// one and the earlier values after it. applyAll_ must be set before the first setValue, since
// SliderChanged would otherwise write at most the focused slider.
void frmFarben::DefaultsClicked() {
  applyAll_ = kSet;
  const ColourSliders d = DefaultColourSliders();
  for (int i = kFirstColourSlider; i <= kLastColourSlider; ++i) {
    // A slider that already stands at its default still sets its colour.
    if (Slider(i)->value() == d[static_cast<std::size_t>(i)])
      SetColourSlider(app(), i, Values());
    Slider(i)->setValue(d[static_cast<std::size_t>(i)]);
  }
  applyAll_ = kClear;
}

// The window closes even if the menu button cannot take the focus. Changes already applied are not
// undone.
void frmFarben::CancelClicked() {
  try {
    cmd::FocusMenuButton(app());
  } catch (const cmd::CommandFailure&) {
  }
  Close();
}

bool frmFarben::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < kFirstColourSlider || index > kLastColourSlider) return false;
  Slider(index)->setValue(value);
  return true;
}

void frmFarben::BewegeFokus() {
  const auto d = PadDirectionUnlessMoving();
  if (!d) return;
  const int f = FocusIndex();
  const bool onSlider = f >= kFirstColourSlider && f <= kLastColourSlider;
  const ColourFocusStep step = FarbenFokus(f, *d, onSlider ? Slider(f)->value() : 0, Held(5), Held(7));
  if (step.value && onSlider) Slider(f)->setValue(*step.value);
  // The focus is also set when its number is unchanged but no control holds it, so a direction on
  // the pad brings a lost focus back.
  if (step.focus != f || !FocusedControl()) {
    if (ToolControl* c = ControlByFocusNumber(step.focus)) FocusControl(*c);
  }
}

}  // namespace kel
