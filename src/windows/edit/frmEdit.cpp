/*
 * Builds the narrow window that runs operations on the whole picture and renames it, by mouse,
 * keyboard or pad. In rows 0 to 5 a scroll bar holds the option: OptionChanged turns its value
 * into caption and help text, and Click reads it through Value and passes it to RunEdit. Focus
 * numbers tie the parts together: -1 is the name box, 0 to 9 are the buttons, and a bar shares the
 * number of its button. The picture's name lives in the application state, and Beschriften copies
 * it into the box over any text not confirmed with Enter.
 */
#include "frmEdit.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/PictureEditFocus.h"
#include "edit/PictureEdits.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Bearbeiten", "frmEdit", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmEdit>(app, r);
});

// Layout in twips: the name box, ten rows of buttons (the first six on their scroll bars, whose
// arrows show at both ends) and the label for help texts and results.
constexpr int kWidth = 3240, kLeft = 60, kInner = kWidth - 2 * kLeft;
constexpr int kRowTop = 480, kRowStep = 390, kRowHeight = 345, kArrow = 255;
// Ten rows of 390 from 480 end at 4380, so the label starts at 4425 and the window is 4425 + 900 +
// 60 = 5385 twips high. The 10 must change together with kButtons.
constexpr int kLabelTop = kRowTop + 10 * kRowStep + 45, kLabelHeight = 900;
constexpr int kHeight = kLabelTop + kLabelHeight + 60;

struct Range {
  int minimum, maximum, start;
};
// One entry per option row, in row order. Row 3 starts at 50, which its first caption shows as
// 0.050.
constexpr Range kRanges[frmEdit::kOptionRows] = {{0, 1, 0}, {0, 3, 3}, {0, 1, 0},
                                                  {1, 1000, 50}, {0, 2, 0}, {0, 5, 2}};

}  // namespace

frmEdit::frmEdit(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Bearbeiten", "frmEdit") {
  auto px = [](int t) { return TwipsToPixels(t); };
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->setGeometry(px(15), px(45), px(kWidth - 30), px(405));
  shape1_->hide();
  txtBildname_ = new QLineEdit(this);
  txtBildname_->setToolTip("Name des Bildes");
  txtBildname_->setGeometry(px(kLeft), px(90), px(kInner), px(315));
  // The address is kept while more controls are added below, so registered controls must not move
  // in memory.
  nameControl_ = &AddControl(txtBildname_, "txtBildname", 0, -1, ControlKind::Field);
  nameControl_->gotFocus = [this] { Focused(-1); };
  nameControl_->lostFocus = [this] { shape1_->hide(); };
  txtBildname_->installEventFilter(new EnterFilter(this, [this] { Rename(); }));

  for (int k = 0; k < kButtons; ++k) {
    const int top = kRowTop + k * kRowStep;
    auto* b = new QPushButton(this);
    cmdEdit_[static_cast<std::size_t>(k)] = b;
    // The button first: it is the control the row's focus number presses.
    ToolControl& c = AddControl(b, "cmdEdit", k, k, ControlKind::Button);
    c.click = [this, k] { Click(k); };
    c.gotFocus = [this, k] { Focused(k); };
    c.lostFocus = [this] { PaintButtons(); };
    if (k < kOptionRows) {
      auto* bar = new QScrollBar(Qt::Horizontal, this);
      bar->setGeometry(px(kLeft), px(top), px(kInner), px(kRowHeight));
      bar->setRange(kRanges[k].minimum, kRanges[k].maximum);
      // Range and start value are set before valueChanged is connected, because OptionChanged
      // writes to label1_, which is created only after this loop.
      bar->setValue(kRanges[k].start);
      bar->setPageStep(k == 3 ? 10 : 1);
      hscroll_[static_cast<std::size_t>(k)] = bar;
      ToolControl& s = AddControl(bar, "HScroll1", k, k, ControlKind::Slider);
      s.gotFocus = [this, k] { Focused(k); };
      connect(bar, &QScrollBar::valueChanged, this, [this, k](int) { OptionChanged(k); });
      b->setGeometry(px(kLeft + kArrow), px(top), px(kInner - 2 * kArrow), px(kRowHeight));
      b->raise();
      b->setText(QString::fromStdString(EditCaption(k, kRanges[k].start)));
    } else {
      b->setGeometry(px(kLeft), px(top), px(kInner), px(kRowHeight));
      b->setText(QString::fromStdString(EditCaption(k, 0)));
    }
  }
  cmdEdit_[3]->setText(QString::fromUtf8("Glätten 0.050"));
  label1_ = new QLabel(this);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1_->setGeometry(px(kLeft), px(kLabelTop), px(kInner), px(kLabelHeight));
  // The number -100 keeps the label outside -1 to 9, the range that showEvent can restore.
  AddControl(label1_, "Label1", 0, -100, ControlKind::Label).followsMouse = false;
  setFixedSize(px(kWidth), px(kHeight));
}

// The stored position counts only if both coordinates are positive and the whole window fits on
// the screen. Otherwise the window is centred across and placed a quarter of the way down, at 256
// pixels on a screen 1024 high.
void frmEdit::OnLoad() {
  const WindowRecord& r = Record();
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int left = TwipsToPixels(r.left), top = TwipsToPixels(r.top);
  if (r.left > 0 && r.top > 0 && EndsWithin(left, width(), screen.width()) &&
      EndsWithin(top, height(), screen.height()))
    move(left, top);
  else
    move(screen.width() / 2 - width() / 2, std::max(0, screen.height() / 4));
  PaintColours();
  Beschriften();
}

void frmEdit::OnClose() {
  if (app().activeWindow == Name()) registry().FocusView();
  Record().focusIndex = 0;
}

void frmEdit::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  Beschriften();
  // Opened from the menu the window takes the focus on the button it had last.
  if (FocusedControl() == nullptr && !TexelLocked()) {
    // The clamp covers a stored number that names no control: 14 would give button 9, and anything
    // below -1 the name box.
    const int k = std::clamp<int>(Record().focusIndex, -1, kButtons - 1);
    if (ToolControl* c = k < 0 ? nameControl_ : FindControl("cmdEdit", k)) FocusControl(*c);
  }
}

// Keeps the mouse from pulling the focus out of the name box while a name is being typed.
bool frmEdit::MayFollowMouse() const { return FocusedControl() != nameControl_; }

void frmEdit::Beschriften() {
  txtBildname_->setText(QString::fromStdString(app().picture.name));
}

// Rows 6 to 9 and the name box have no bar and yield 0, so callers may pass any focus number.
int frmEdit::Value(int k) const {
  return k >= 0 && k < kOptionRows ? hscroll_[static_cast<std::size_t>(k)]->value() : 0;
}

// The frame reaches 45 twips beyond the name box on every side and is lowered so that it lies
// behind it. The focus colour goes on after PaintButtons, so that the general repaint cannot cover
// it.
void frmEdit::Focused(int k) {
  if (k == -1) {
    shape1_->show();
    shape1_->lower();
  } else {
    shape1_->hide();
  }
  PaintButtons();
  if (k >= 0) {
    PaintWidget(cmdEdit_[static_cast<std::size_t>(k)], TableColour(kColourFocus));
    // The pad's focus stays on the button; its option scroll bar only takes the arrows.
    SetFocusIndex(static_cast<std::int16_t>(k));
  }
  label1_->setText(QString::fromStdString(EditHelp(app(), k, Value(k))));
}

void frmEdit::OptionChanged(int k) {
  cmdEdit_[static_cast<std::size_t>(k)]->setText(QString::fromStdString(EditCaption(k, Value(k))));
  label1_->setText(QString::fromStdString(EditHelp(app(), k, Value(k))));
}

void frmEdit::CloseTowardsView() {
  registry().FocusView();
  Close();
}

void frmEdit::Click(int k) {
  AppState& a = app();
  Beschriften();
  if (k == 9) {
    registry().FocusView();
    Hide();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The operation gets the bar's value as it stands now. The name is written again afterwards,
  // since the run may have changed it.
  const EditOutcome r = RunEdit(a, k, Value(k));
  QApplication::restoreOverrideCursor();
  Beschriften();
  if (r.closeWindow) {
    CloseTowardsView();
    return;
  }
  if (!r.label.empty()) label1_->setText(QString::fromStdString(r.label));
  if (k == 6 && r.changed) {
    // The pointer now stands at the origin: the main window's coordinate fields show it.
    a.hooks.RefreshWindow("frmKelvari");
  }
}

// A refused name is quoted in the message before the box goes back to the picture's current name;
// an accepted one stays in the box as typed.
void frmEdit::Rename() {
  AppState& a = app();
  const std::string text = txtBildname_->text().toStdString();
  if (RenamePicture(a, text)) {
    label1_->setText(QString::fromStdString("Das Bild heisst nun '" + text + "'"));
  } else {
    label1_->setText(QString::fromStdString(text + " ist als Bildname unzulässig!"));
    a.reporter->Beep();
    txtBildname_->setText(QString::fromStdString(a.picture.name));
  }
}

// The bar limits the value to its own range, so 7 for row 1 becomes 3 and the result is still
// true. A real change also reaches OptionChanged through the signal.
bool frmEdit::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < 0 || index >= kOptionRows) return false;
  hscroll_[static_cast<std::size_t>(index)]->setValue(value);
  return true;
}

void frmEdit::BewegeFokus() {
  const int hat = Hat();
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  const auto d = DirectionOfHat(hat);
  if (!d) return;
  const int f = FocusIndex();
  QScrollBar* bar = f >= 0 && f < kOptionRows ? hscroll_[static_cast<std::size_t>(f)] : nullptr;
  // One call decides both the new focus and the new option value. Without a bar, value and limits
  // are all passed as 0.
  const EditPadStep s = BearbeitenFokus(f, *d, bar ? bar->value() : 0, bar ? bar->minimum() : 0,
                                        bar ? bar->maximum() : 0, Held(7));
  if (bar && s.value != bar->value()) bar->setValue(s.value);
  // The focus is also set when the number stayed the same but no control has it. If the row keeps
  // the focus, Focused only renews its colour and help text.
  if (s.focus != f || FocusedControl() == nullptr) {
    ToolControl* c = s.focus < 0 ? nameControl_ : FindControl("cmdEdit", s.focus);
    if (c) FocusControl(*c);
  } else if (bar) {
    Focused(f);
  }
}

}  // namespace kel
