/*
 * Lays out the option rows and carries values both ways between their widgets and the newTriangle
 * state. A moved scroll bar runs RowChanged, which calls SetOption, has the loaded "Neues Dreieck"
 * window relabelled if that returns true, and refills the row's text box from optionText.
 * Beschriften goes the other way, from state to bars and texts, when the window loads or is shown.
 * The direction pad enters through BewegeFokus and ends in the same bars. A timer started in
 * OnLoad ends the window once the active window's name is no longer its own.
 */
#include "frmNDOptionen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "CreateWidgets.h"
#include "WindowRegistry.h"
#include "create/CreateFocus.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("ND-Optionen", "frmNDOptionen",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmNDOptionen>(app, r);
                                 });

constexpr int kWidth = 3600, kHeight = 4635;
// In twips, as are the other measures here. A step of 330 for a height of 300 leaves a gap of 30
// between rows, the margin RowFocused draws its frame in.
constexpr int kRowHeight = 300, kRowStep = 330, kHeadingHeight = 210;
constexpr int kLabelLeft = 60, kLabelWidth = 1380, kBarLeft = 1440, kBarWidth = 2100;
constexpr int kArrow = 255;  // the text box lies between the scroll bar's arrows

constexpr const char* kCaptions[kOptionRows] = {
    " Oben: Textur", " Seiten: Textur", " Seiten: Gruppe", " Obere Fläche", " Ecken/Spitzen",
    " Bauch mit",    " Ecken",          " Waagerecht ",    " Senkrecht"};

// Headings above rows 0, 1, 5 and 7.
struct Heading {
  int beforeRow;
  const char* text;
};
constexpr Heading kHeadings[] = {{0, "Vielecke, Ringe, Sterne, Kugeln und Gitter"},
                                 {1, "Vielecke, Ringe und Sterne"},
                                 {5, "Kugeln"},
                                 {7, "Gitter"}};

}  // namespace

frmNDOptionen::frmNDOptionen(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "ND-Optionen", "frmNDOptionen") {
  auto px = [](int t) { return TwipsToPixels(t); };
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->setFrameShape(QFrame::Box);
  shape1_->hide();
  // Running top edge in twips. Row 0 has a heading at 45, so its controls stand at 255; the step
  // of 330 puts the heading of row 1 at 585 and its controls at 795.
  int top = 45;
  for (int i = 0; i < kOptionRows; ++i) {
    for (const Heading& h : kHeadings) {
      if (h.beforeRow != i) continue;
      auto* l = new QLabel(QString::fromUtf8(h.text), this);
      l->setGeometry(px(kLabelLeft), px(top), px(kWidth - 120), px(kHeadingHeight));
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
      AddControl(l, "lblÜberschrift", i, -100, ControlKind::Label).followsMouse = false;
      top += kHeadingHeight;
    }
    auto* caption = new QLabel(QString::fromUtf8(kCaptions[i]), this);
    caption->setGeometry(px(kLabelLeft), px(top), px(kLabelWidth), px(kRowHeight));
    labels_[static_cast<std::size_t>(i)] = caption;
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setGeometry(px(kBarLeft), px(top), px(kBarWidth), px(kRowHeight));
    // The range is set before valueChanged is connected, so a value that Qt moves into the range
    // here does not reach SetOption.
    bar->setRange(OptionMinimum(i), OptionMaximum(app, i));
    hscroll_[static_cast<std::size_t>(i)] = bar;
    auto* text = new QLineEdit(this);
    text->setReadOnly(true);
    text->setAlignment(Qt::AlignCenter);
    // From 1440 + 255 = 1695, 2100 - 510 = 1590 twips wide. As a later sibling the box is stacked
    // over the bar and leaves its two arrows free to click.
    text->setGeometry(px(kBarLeft + kArrow), px(top), px(kBarWidth - 2 * kArrow), px(kRowHeight));
    txt_[static_cast<std::size_t>(i)] = text;
    // The scroll bar first: it is the control the row's focus number names.
    ToolControl& b = AddControl(bar, "HScroll1", i, i, ControlKind::Slider);
    b.gotFocus = [this, i] { RowFocused(i); };
    ToolControl& t = AddControl(text, "txtOption", i, i, ControlKind::Field);
    t.gotFocus = [this, i] { RowFocused(i); };
    // The label focuses its row when the mouse passes over it.
    ToolControl& l = AddControl(caption, "lblOption", i, i, ControlKind::Label);
    l.gotFocus = [this, i] { RowFocused(i); };
    connect(bar, &QScrollBar::valueChanged, this, [this, i](int v) { RowChanged(i, v); });
    top += kRowStep;
  }
  cancel_ = new QPushButton("Weg damit", this);
  cancel_->setGeometry(px(kBarLeft), px(top + 60), px(kBarWidth), px(375));
  ToolControl& c = AddControl(cancel_, "cmdCancel", 0, -1, ControlKind::Button);
  c.click = [this] { CancelClicked(); };
  c.gotFocus = [this] {
    shape1_->hide();
    PaintButtons();
  };
  // The window is as wide as its widest heading needs, so that each shows in full.
  int width = px(kWidth);
  for (const QLabel* l : findChildren<QLabel*>("lblÜberschrift")) {
    const int need = l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text()) + px(60);
    width = std::max(width, need);
  }
  // A second pass, because the final width is known only after each heading has been measured.
  for (QLabel* l : findChildren<QLabel*>("lblÜberschrift")) l->resize(width - l->x() - px(60), l->height());
  setFixedSize(width, px(kHeight));
  timer1_.setInterval(300);
  connect(&timer1_, &QTimer::timeout, this, &frmNDOptionen::Timer1Tick);
}

void frmNDOptionen::OnLoad() {
  Place();
  PaintColours();
  Beschriften();
  timer1_.start();
}

// Starts from the bottom right corner of the primary screen. If "Neues Dreieck" is loaded, the
// bottom edges are aligned, and this window moves to its right side if it fits there: with a right
// end at 900 and a width of 240 it needs 1140 pixels of screen.
void frmNDOptionen::Place() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  int left = screen.width() - width();
  int top = screen.height() - height();
  if (WindowPort* nd = registry().Find("Neues Dreieck"); nd && nd->IsLoaded()) {
    if (auto* w = dynamic_cast<QWidget*>(nd)) {
      const QRect g = w->frameGeometry();
      // QRect's bottom() and right() name the last pixel inside, hence the + 1 here and below.
      top = g.bottom() + 1 - height();
      if (g.right() + 1 + width() <= screen.width()) left = g.right() + 1;
    }
  }
  move(left, std::max(0, top));
}

void frmNDOptionen::OnClose() { timer1_.stop(); }

void frmNDOptionen::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  Beschriften();
}

void frmNDOptionen::Beschriften() {
  AppState& a = app();
  RepairSideGroupOption(a);
  // Qt lowers the value when the new maximum is smaller. Without the flag that move would run
  // RowChanged in the middle of the refresh.
  painting_ = true;
  hscroll_[kOptSideGroup]->setMaximum(OptionMaximum(a, kOptSideGroup));
  painting_ = false;
  // Setting each scroll bar runs the change handling of every row whose value moves.
  for (int i = 0; i < kOptionRows; ++i) {
    // Qt sends valueChanged only for a real move, so the text is set here as well for the rows
    // that stay where they are.
    hscroll_[static_cast<std::size_t>(i)]->setValue(a.newTriangle.optionValue[static_cast<std::size_t>(i)]);
    txt_[static_cast<std::size_t>(i)]->setText(
        QString::fromStdString(a.newTriangle.optionText[static_cast<std::size_t>(i)]));
  }
}

void frmNDOptionen::RowChanged(int i, int value) {
  if (painting_) return;
  AppState& a = app();
  if (SetOption(a, i, value)) {
    if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck")) nd->Beschriften();
  }
  txt_[static_cast<std::size_t>(i)]->setText(
      QString::fromStdString(a.newTriangle.optionText[static_cast<std::size_t>(i)]));
}

void frmNDOptionen::RowFocused(int i) {
  QWidget* bar = hscroll_[static_cast<std::size_t>(i)];
  const int m = TwipsToPixels(30);
  shape1_->setGeometry(0, bar->y() - m, width(), bar->height() + 2 * m);
  shape1_->show();
  // Puts the frame beneath the row's controls, which it would otherwise cover.
  shape1_->lower();
  PaintButtons();
  OptionRowFocused(app(), i);
}

// The focus is handed over before the window closes. A CommandFailure is swallowed, so the window
// closes even if that did not work.
void frmNDOptionen::CancelClicked() {
  AppState& a = app();
  try {
    cmd::FocusOrOpen(a, "Neues Dreieck", "txtXPos", 1);
  } catch (const cmd::CommandFailure&) {
  }
  Close();
}

void frmNDOptionen::Timer1Tick() {
  if (app().activeWindow != Name()) Close();
}

// Works through the scroll bar, so the value is held within the row's range and RowChanged runs as
// for a user's move. An unknown control or row gives false.
bool frmNDOptionen::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < 0 || index >= kOptionRows) return false;
  hscroll_[static_cast<std::size_t>(index)]->setValue(value);
  return true;
}

void frmNDOptionen::BewegeFokus() {
  const auto d = HatDirection(Hat());
  if (!d) return;
  const int g = FocusIndex();
  const OptionsFocusStep step = OptionenFokus(g, *d);
  if (step.close) {
    CancelClicked();
    return;
  }
  // The focus index can also stand for the button or for nothing, and neither may index hscroll_.
  if (step.valueStep != 0 && g >= 0 && g < kOptionRows) {
    QScrollBar* bar = hscroll_[static_cast<std::size_t>(g)];
    bar->setValue(WrapStep(bar->value(), step.valueStep, bar->minimum(), bar->maximum()));
  }
  // Also sets the focus when the number is unchanged but no control holds it. A negative number
  // stands for the cancel button.
  if (step.focus != g || FocusedControl() == nullptr) {
    ToolControl* c = step.focus < 0 ? FindControl("cmdCancel") : FindControl("HScroll1", step.focus);
    if (c) FocusControl(*c);
  }
}

}  // namespace kel
