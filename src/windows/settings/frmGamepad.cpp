/*
 * Shows the button map as slider rows on both sides of a pad's picture and writes it back only on
 * request. OnLoad copies the map into the sliders; moving one changes just its number text, until
 * ApplyClicked hands Values() to ApplyButtonMap. The focus drives the drawing: RowFocused stores
 * its row through ShowLines, ButtonFocused clears it, and the Lines overlay paints from linesRow_,
 * asking Line for the end points at each paint.
 */
#include "frmGamepad.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "PadPicture.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Gamepad", "frmGamepad", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmGamepad>(app, r);
});

// Places in twips: the left column of rows (logical buttons 5..9), the pad's picture, the right
// column (1..4 and 10); the explanation and the two buttons below.
constexpr int kColumnWidth = 4200, kPictureWidth = 4800;
// Four margins of 120, two columns and the picture: 480 + 8400 + 4800 = 13680 twips. The right
// column then starts at 9360, 120 beyond the picture's right edge at 9240.
constexpr int kWidth = 4 * 120 + 2 * kColumnWidth + kPictureWidth;
constexpr int kLeftColumn = 120, kRightColumn = kWidth - 120 - kColumnWidth;
constexpr int kTop = 240, kRowStep = 660, kLabelHeight = 255, kSliderTop = 270;
constexpr int kSliderWidth = 3540, kFieldLeft = 3600, kFieldWidth = 600;
constexpr QRect kPictureTwips{kLeftColumn + kColumnWidth + 120, 240, kPictureWidth, 3000};
constexpr int kLabel1Top = kTop + 5 * kRowStep + 60, kLabel1Height = 1200;
constexpr int kButtonsTop = kLabel1Top + kLabel1Height + 120, kButtonHeight = 375;
constexpr int kHeight = kButtonsTop + kButtonHeight + 180;

// The place of a row in its column, from the top.
int PlaceInColumn(int row) { return row == 9 ? 4 : GamepadRowOnLeft(row) ? row - 4 : row; }

QString Explanation() {
  return QString(51, ' ') +
         QString::fromUtf8("Die Linien zeigen an wie die Buttons idealerweise belegt werden "
                           "sollten um sich nicht die Finger zu brechen.") +
         QString(41, ' ') +
         QString::fromUtf8("Da die Geräte aber von Hersteller zu Hersteller anders nummeriert "
                           "sind gibt es hier die Möglichkeit die Nummerierung etwas anzupassen.");
}

}  // namespace

// The two lines of the focused row, over everything else of the window.
class frmGamepad::Lines : public QWidget {
 public:
  explicit Lines(frmGamepad& w) : QWidget(&w), window_(w) {
    // The overlay covers the whole window, so without this attribute it would take the clicks
    // meant for the sliders and buttons beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (window_.linesRow_ < 0) return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(window_.TableColour(kColourFocus), 2));
    g.drawLine(window_.Line(1, window_.linesRow_));
    g.drawLine(window_.Line(2, window_.linesRow_));
  }

 private:
  frmGamepad& window_;
};

frmGamepad::frmGamepad(AppState& app, WindowRegistry& registry)
    : SettingsWindow(app, registry, "Gamepad", "frmGamepad") {
  SetPointSize(this, 8);
  shape1_ = MakeBar();
  image1_ = new PadPicture(this);
  image1_->setGeometry(Px(kPictureTwips));
  for (int row = 0; row < kMappedButtons; ++row) {
    const int left = GamepadRowOnLeft(row) ? kLeftColumn : kRightColumn;
    // Row r is logical button r + 1. Row 6 is third on the left (6 - 4 = 2) and starts at 240 + 2
    // * 660 = 1560; row 9, button 10, goes below rows 0..3 on the right.
    const int top = kTop + PlaceInColumn(row) * kRowStep;
    QLabel* label = MakeLabel(QString::fromUtf8(GamepadRowLabel(row)), "lblBeschriftung", row,
                              {left, top, kColumnWidth, kLabelHeight});
    if (!GamepadRowOnLeft(row)) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_[static_cast<std::size_t>(row)] = label;
    QScrollBar* s =
        MakeSlider(Qt::Horizontal, 0, 9, {left, top + kSliderTop, kSliderWidth, kLabelHeight});
    hscroll_[static_cast<std::size_t>(row)] = s;
    txt_[static_cast<std::size_t>(row)] = MakeValueField(
        "txtOption", row, {left + kFieldLeft, top + kSliderTop, kFieldWidth, kLabelHeight});
    ToolControl& c = AddControl(s, "HScroll1", row, row, ControlKind::Slider);
    c.gotFocus = [this, row] { RowFocused(row); };
    LeadsTo(label, c);
    LeadsTo(txt_[static_cast<std::size_t>(row)], c);
    // Sliders count the physical buttons from 0, the text counts from 1: value 3 shows as 4.
    connect(s, &QScrollBar::valueChanged, this, [this, row](int v) {
      txt_[static_cast<std::size_t>(row)]->setText(QString::number(v + 1));
    });
  }
  QLabel* label1 = MakeLabel(Explanation(), "Label1", 0,
                             {kLeftColumn, kLabel1Top, kWidth - 240, kLabel1Height});
  label1->setTextFormat(Qt::PlainText);
  label1->setWordWrap(true);
  const struct {
    const char* text;
    int focus;
    int left;
  } buttons[] = {{"Weg damit", kGamepadCancel, kLeftColumn},
                 {"Übernehmen", kGamepadApply, kRightColumn}};
  for (const auto& b : buttons) {
    QPushButton* w =
        MakeButton(QString::fromUtf8(b.text), {b.left, kButtonsTop, kColumnWidth, kButtonHeight});
    ToolControl& c = AddControl(w, "cmdCancel", b.focus, b.focus, ControlKind::Button);
    c.click = [this, apply = b.focus == kGamepadApply] {
      if (apply)
        ApplyClicked();
      else
        CancelClicked();
    };
    c.gotFocus = [this] { ButtonFocused(); };
  }
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  // Made last, after setFixedSize, so that rect() is the final size and the overlay lies above the
  // other children.
  lines_ = new Lines(*this);
  lines_->setGeometry(rect());
  lines_->raise();
}

void frmGamepad::OnLoad() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  move(std::max(0, (screen.width() - width()) / 2), std::max(0, (screen.height() - height()) / 2));
  PaintAll();
  // The explanation colour 8 on 10.
  const QColor text = TableColour(kColourWindowText), control = TableColour(kColourControlBack);
  if (auto* l = findChild<QLabel*>("Label1")) PaintWidget(l, control, &text);
  const MappingSliders m = MappingSlidersOf(app());
  for (int row = 0; row < kMappedButtons; ++row) {
    Slider(row)->setValue(m[static_cast<std::size_t>(row)]);
    // valueChanged stays silent when the slider already holds the value, 0 on a new one, so the
    // text is set here too. It is read back from the slider because setValue limits it to 0..9: a
    // 12 would show as 10.
    Field(row)->setText(QString::number(Slider(row)->value() + 1));
  }
  ShowLines(-1);
}

MappingSliders frmGamepad::Values() const {
  MappingSliders v{};
  for (int row = 0; row < kMappedButtons; ++row) v[static_cast<std::size_t>(row)] = Slider(row)->value();
  return v;
}

QLine frmGamepad::Line(int which, int row) const {
  if (row < 0 || row >= kMappedButtons) return {};
  const QLabel* l = Caption(row);
  const QRect picture = image1_->geometry();
  const bool left = GamepadRowOnLeft(row);
  const int y = l->geometry().center().y();
  // From the label's inner edge across to the picture's edge, then to the button.
  const QPoint start(left ? l->geometry().right() + TwipsToPixels(60)
                          : l->geometry().left() - TwipsToPixels(60),
                     y);
  const QPoint bend(left ? picture.left() : picture.right(), y);
  if (which == 1) return {start, bend};
  // SuggestedButton counts from the picture's own corner, so the picture's place in the window is
  // added.
  return {bend, picture.topLeft() + image1_->SuggestedButton(row)};
}

bool frmGamepad::ControlVisible(std::string_view control, int index) const {
  if (control == "Line1" || control == "Line2") return IsVisible() && linesRow_ == index;
  return false;
}

void frmGamepad::ShowLines(int row) {
  linesRow_ = row;
  lines_->raise();
  lines_->update();
}

void frmGamepad::RowFocused(int row) {
  ShowLines(row);
  const QRect l = Caption(row)->geometry();
  const QRect f = Field(row)->geometry();
  const int m = TwipsToPixels(60);
  // The label spans the column and the value text sits at its right end, so the larger of the two
  // right edges is taken, with 60 twips to spare all round.
  shape1_->setGeometry(l.left() - m, l.top() - m, std::max(l.right(), f.right()) - l.left() + 2 * m,
                       Slider(row)->geometry().bottom() - l.top() + 2 * m);
  shape1_->lower();
  shape1_->show();
  PaintButtons();
}

void frmGamepad::ButtonFocused() {
  ShowLines(-1);
  PaintButtons();
}

void frmGamepad::ApplyClicked() {
  AppState& a = app();
  // A returned row means the map was refused, and row 0 counts too, since the test is on the
  // optional and not on the number. The window then stays open with that row focused and the
  // sliders as they were set.
  if (const auto row = ApplyButtonMap(a, Values())) {
    FocusNumber(*row);
    a.reporter->Beep();
    return;
  }
  CancelClicked();
}

void frmGamepad::CancelClicked() {
  // Failing to focus the menu button must not keep the window open.
  try {
    cmd::FocusMenuButton(app());
  } catch (const cmd::CommandFailure&) {
  }
  Close();
}

bool frmGamepad::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < 0 || index >= kMappedButtons) return false;
  Slider(index)->setValue(value);
  return true;
}

void frmGamepad::BewegeFokus() {
  const auto d = HatDirOf(Hat());
  if (!d) return;
  const int f = FocusIndex();
  const bool onRow = f >= 0 && f < kMappedButtons;
  // When f is not a row, 0 is passed as the value and a returned value is dropped. Below, the
  // focus is also set when its number is unchanged but no control holds it.
  const MappingFocusStep step = GamepadFokus(f, *d, onRow ? Slider(f)->value() : 0, Held(5));
  if (step.value && onRow) Slider(f)->setValue(*step.value);
  if (step.focus != f || !FocusedControl()) FocusNumber(step.focus);
}

}  // namespace kel
