/*
 * Runs the calculator window, which rotates, scales or moves the ticked vertices about the pointer
 * position and sets their texel coordinates. Nine settings, numbered 0 to 8 as kind * 3 + axis,
 * live in state_, each shown by a scroll bar and a text box. A moved bar goes through BarChanged
 * into state_ and the box; typed text goes through BoxTyped to the bar and back the same way.
 * Command stores the texel boxes, hands state_ to RechnerBefehl and then acts on the outcome:
 * redraw, refresh the lists, move the focus or hide.
 */
#include "frmRechner.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "EditWidgets.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/EditFocus.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Rechner", "frmRechner", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmRechner>(app, r);
});

constexpr int kWidth = 7230, kHeight = 3780;
// Columns start at 60, 2430 and 4800 twips, one per kind of calculation; rows start at 420, 780
// and 1140, one per axis.
constexpr int kColumnLeft = 60, kColumnStep = 2370, kColumnWidth = 2310, kRowTop = 420,
              kRowStep = 360, kArrow = 255;
const QColor kAxis[3] = {QColor(0, 128, 0), QColor(0, 0, 128), QColor(128, 0, 0)};
constexpr const char* kBarNames[3] = {"HScrollRot", "HScrollSkal", "HScrollBeweg"};
constexpr const char* kBoxNames[3] = {"txtRechneRot", "txtRechneSkal", "txtRechneBeweg"};
constexpr const char* kHints[3] = {"Beliebige Rotationswerte von -32767 bis 32767",
                                   "Werte von 0,01 bis 10,00", "Werte von -128,00 bis +128,00"};

}  // namespace

frmRechner::frmRechner(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Rechner", "frmRechner") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->hide();
  auto* title = new QLabel("Berechne für angekreuzte Vertizen:", this);
  PlaceTwips(title, 60, 60, kWidth - 120, 300);
  AddControl(title, "Label2", 0, -300, ControlKind::Label).followsMouse = false;

  // Bar positions are not the displayed numbers. For scale, 1 to 1000 covers 0,01 to 10,00 in
  // hundredths; for move, 25600 steps cover the 256,00 between -128,00 and +128,00.
  const int ranges[3][2] = {{0, 360}, {1, 1000}, {0, 25600}};
  for (int kind = 0; kind < 3; ++kind) {
    for (int i = 0; i < 3; ++i) {
      // Kind 2 and axis 1 give 7; f / 3 and f % 3 recover the two parts wherever only f is passed
      // on.
      const int f = kind * 3 + i;
      const int left = kColumnLeft + kind * kColumnStep, top = kRowTop + i * kRowStep;
      auto* bar = new QScrollBar(Qt::Horizontal, this);
      bar->setRange(ranges[kind][0], ranges[kind][1]);
      PlaceTwips(bar, left, top, kColumnWidth, 300);
      auto* box = new QLineEdit(this);
      box->setAlignment(Qt::AlignCenter);
      PlaceTwips(box, left + kArrow, top, kColumnWidth - 2 * kArrow, 300);
      QPalette p = box->palette();
      p.setColor(QPalette::Text, kAxis[i]);
      box->setPalette(p);
      bars_[static_cast<std::size_t>(f)] = bar;
      boxes_[static_cast<std::size_t>(f)] = box;
      ToolControl& b = AddControl(bar, kBarNames[kind], i, f, ControlKind::Slider);
      b.gotFocus = [this, f] { RowFocused(f); };
      // The box has the same focus number as its bar, so the pad treats both as one row and turns
      // the bar whichever of them has the focus.
      ToolControl& t = AddControl(box, kBoxNames[kind], i, f, ControlKind::Field);
      t.gotFocus = [this, f] {
        RowFocused(f);
        SelectAllText(boxes_[static_cast<std::size_t>(f)]);
      };
      t.followsMouse = false;
      connect(bar, &QScrollBar::valueChanged, this, [this, f](int v) { BarChanged(f, v); });
      connect(box, &QLineEdit::returnPressed, this, [this, f] { BoxTyped(f); });
    }
  }
  const char* captions[5] = {"Rotieren", "Skalieren", "Bewegen", "Texel einsetzen", "Weg damit"};
  const int buttonPlace[5][2] = {{0, 1560}, {1, 1560}, {2, 1560}, {1, 2040}, {1, 2520}};
  for (int k = 0; k < 5; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(captions[k]), this);
    PlaceTwips(b, kColumnLeft + buttonPlace[k][0] * kColumnStep, buttonPlace[k][1], kColumnWidth,
               390);
    ToolControl& c = AddControl(b, "cmdRechner", k, kCalcButton0 + k, ControlKind::Button);
    c.click = [this, k] { Command(k); };
    c.gotFocus = [this] {
      shape1_->hide();
      PaintButtons();
      label1_->setText(QString::fromUtf8("Als Dreh- und Mittelpunkt gilt immer die Zeigerposition!"));
    };
    buttons_[static_cast<std::size_t>(k)] = b;
  }
  // OK on a texel box passes an index that names no command.
  for (int k = 5; k <= 6; ++k) AddControl(nullptr, "cmdRechner", k, -400, ControlKind::Other).click =
      [this, k] { Command(k); };
  for (int i = 0; i < 2; ++i) {
    auto* box = new QLineEdit("0,0000", this);
    box->setToolTip(i == 0 ? "tU" : "tV");
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, kColumnLeft + (i == 0 ? 0 : 2) * kColumnStep, 2085, kColumnWidth, 300);
    texel_[static_cast<std::size_t>(i)] = box;
    ToolControl& t = AddControl(box, "txtTexel", i, i == 0 ? kCalcTexelU : kCalcTexelV,
                                ControlKind::Field);
    t.gotFocus = [this, i] {
      shape1_->hide();
      PaintButtons();
      label1_->setText(QString::fromUtf8("Trage * ein um die t") + (i == 0 ? "U" : "V") +
                       "-Koordinaten zu behalten");
      SelectAllText(texel_[static_cast<std::size_t>(i)]);
    };
    t.lostFocus = [this, i] { TexelLeft(i); };
    // Enter finishes the editing without taking the focus away, so lostFocus alone would miss it.
    connect(box, &QLineEdit::editingFinished, this, [this, i] { TexelLeft(i); });
  }
  label1_ = new QLabel(this);
  label1_->setWordWrap(true);
  PlaceTwips(label1_, 60, 3000, kWidth - 120, 690);
  AddControl(label1_, "Label1", 0, -301, ControlKind::Label).followsMouse = false;
  setFixedSize(px(kWidth), px(kHeight));
}

// Returns a reference, so BarChanged can write through it. Numbers 0 to 2 are rotation, 3 to 5
// scale and 6 to 8 move; 7 is state_.move[1].
int& frmRechner::Setting(int f) {
  const auto i = static_cast<std::size_t>(f % 3);
  return f < 3 ? state_.rotation[i] : f < 6 ? state_.scale[i] : state_.move[i];
}

void frmRechner::OnLoad() {
  const QRect screen = ScreenRectTwips();
  const WindowRecord& r = Record();
  const int h = PixelsToTwips(height()), w = PixelsToTwips(width());
  // Positions are worked out in twips and converted only in move(). The default is the top right
  // corner, or the corner of the vertex list if that is loaded. The stored top and left then
  // replace it independently, each only if positive and fitting the screen.
  int left = screen.width() - w, top = 0;
  if (WindowPort* list = cmd::Loaded(app(), "Vertex-Liste")) {
    if (auto* lw = dynamic_cast<QWidget*>(list)) {
      left = PixelsToTwips(lw->x());
      top = PixelsToTwips(lw->y());
    }
  }
  if (r.top > 0 && EndsWithin(r.top, h, screen.height())) top = r.top;
  if (r.left > 0 && EndsWithin(r.left, w, screen.width())) left = r.left;
  move(TwipsToPixels(std::min(left, screen.width() - w)), TwipsToPixels(std::max(0, top)));
  PaintWidget(shape1_, TableColour(kColourFocus));
  const QColor text = TableColour(kColourCaption);
  PaintWidget(label1_, TableColour(kColourWindowBack), &text);
  Beschriften();
}

void frmRechner::Beschriften() {
  for (int f = 0; f < 9; ++f) {
    // With signals blocked, a bar that limits a value cannot write the limited one back: a
    // rotation of 400 leaves the bar at 360 but stays 400 in state_. BarChanged is called directly
    // because the box needs its text even when the bar does not move.
    QSignalBlocker block(bars_[static_cast<std::size_t>(f)]);
    bars_[static_cast<std::size_t>(f)]->setValue(Setting(f));
    BarChanged(f, Setting(f));
  }
  for (int i = 0; i < 2; ++i) texel_[static_cast<std::size_t>(i)]->setText(Q(state_.texel[static_cast<std::size_t>(i)]));
}

bool frmRechner::SetValue(std::string_view control, int index, int value) {
  for (int kind = 0; kind < 3; ++kind)
    if (control == kBarNames[kind] && index >= 0 && index < 3) {
      bars_[static_cast<std::size_t>(kind * 3 + index)]->setValue(value);
      return true;
    }
  return false;
}

void frmRechner::BarChanged(int f, int value) {
  Setting(f) = value;
  const char sign = app().frame.decimalSeparator;
  const std::string text = f < 3 ? RotationText(value) : f < 6 ? ScaleText(value, sign) : MoveText(value, sign);
  boxes_[static_cast<std::size_t>(f)]->setText(Q(text));
}

void frmRechner::BoxTyped(int f) {
  bool beep = false;
  const std::string t = boxes_[static_cast<std::size_t>(f)]->text().toStdString();
  const std::optional<int> bar = f < 3 ? RotationTyped(t, beep) : f < 6 ? ScaleTyped(t, beep) : MoveTyped(t, beep);
  if (bar) {
    bars_[static_cast<std::size_t>(f)]->setValue(*bar);
  } else if (beep) {
    app().reporter->Beep();
  }
  // Restores the last valid text after rejected input. It is also needed after accepted input that
  // leaves the bar where it was, since no valueChanged then rewrites the box.
  BarChanged(f, Setting(f));
}

// The text that TexelTyped returns goes into both state_ and the box, so the two agree afterwards.
void frmRechner::TexelLeft(int i) {
  QLineEdit* box = texel_[static_cast<std::size_t>(i)];
  const std::string v = TexelTyped(box->text().toStdString(), app().frame.decimalSeparator);
  state_.texel[static_cast<std::size_t>(i)] = v;
  box->setText(Q(v));
}

// The frame extends 30 twips beyond the bar on each side, making 2370 by 360, exactly one column
// step by one row step. It is lowered to stay behind bar and box.
void frmRechner::RowFocused(int f) {
  QScrollBar* bar = bars_[static_cast<std::size_t>(f)];
  const int m = TwipsToPixels(30);
  shape1_->setGeometry(bar->x() - m, bar->y() - m, bar->width() + 2 * m, bar->height() + 2 * m);
  shape1_->show();
  shape1_->lower();
  PaintButtons();
  label1_->setText(QString::fromUtf8(kHints[f / 3]));
}

void frmRechner::Command(int k) {
  AppState& a = app();
  // A command can arrive while a texel box still holds unfinished text, so both are stored before
  // state_ is used.
  for (int i = 0; i < 2; ++i) TexelLeft(i);
  const bool buttonFocused = FocusIndex() == kCalcButton0 + k;
  const CalculatorOutcome o = RechnerBefehl(a, state_, k, buttonFocused);
  Beschriften();
  // Sending the user to the first texel box ends the command here; the lists are not refreshed and
  // the window stays open.
  if (o.focusTexelU) {
    if (ToolControl* c = FindControl("txtTexel", 0)) FocusControl(*c);
    return;
  }
  if (o.refreshLists) {
    // Set before the two lists redraw, so that it is in place while they do. A list that is not
    // loaded is skipped.
    a.shell.passCode = 9;
    if (WindowPort* list = cmd::Loaded(a, "Vertex-Liste")) list->Beschriften();
    if (WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste")) tri->Beschriften();
  }
  if (!o.hide) return;
  // The focus is handed on before the window hides, to the vertex list if it is visible and
  // otherwise to the view.
  if (cmd::Visible(a, "Vertex-Liste")) {
    Ignoring([&] { cmd::Focus(a, "Vertex-Liste", "cmdAuswahl", 4); });
  } else {
    registry().FocusView();
  }
  Hide();
}

void frmRechner::BewegeFokus() {
  const Hat8 d = HatOf(Hat());
  if (d == Hat8::None) return;
  if (Held(6)) {
    MoveByPad(Hat());
    return;
  }
  const int f = FocusIndex();
  if (f >= 0 && f < 9 && (d == Hat8::Right || d == Hat8::Left)) {
    const int dir = d == Hat8::Right ? 1 : -1;
    if (Held(5)) {
      // The same row of the next or previous column: rotation, scale, move, round.
      const int column = (f / 3 + dir + 3) % 3;
      if (ToolControl* c = ControlByFocusNumber(column * 3 + f % 3)) FocusControl(*c);
      return;
    }
    QScrollBar* bar = bars_[static_cast<std::size_t>(f)];
    // Button 7 speeds up scale and move only; rotation moves by 1 regardless.
    const int step = f >= 3 && Held(7) ? 10 : 1;
    int v = bar->value() + dir * step;
    // Passing an end jumps to the opposite end and drops the excess: scale 995 plus 10 gives 1,
    // not 5.
    if (v > bar->maximum()) v = bar->minimum();
    if (v < bar->minimum()) v = bar->maximum();
    bar->setValue(v);
    return;
  }
  // Reached by up, down and diagonals in the rows, and by every direction on the buttons and texel
  // boxes.
  const int to = RechnerFokus(f, d);
  if (to == kFocusNoMove) return;
  if (ToolControl* c = ControlByFocusNumber(to)) FocusControl(*c);
}

}  // namespace kel
