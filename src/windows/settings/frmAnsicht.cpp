/*
 * Shows the view settings as rows of label, slider and value field, with three buttons below.
 * Beschriften carries the settings and the main window's state into the sliders; RowChanged
 * carries a slider's change back to the settings or the main window. The flag filling_ keeps the
 * two directions apart. The mouse, the pad in BewegeFokus and SetValue all work by moving a
 * slider, so their changes reach RowChanged through the same valueChanged signal.
 */
#include "frmAnsicht.h"

#include <QEvent>
#include <QStatusBar>

#include "FitText.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "shell/ButtonMapping.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Ansicht", "frmAnsicht", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmAnsicht>(app, r);
});

// Places in twips.
constexpr int kWidth = 5100;
constexpr int kTop = 120, kRowStep = 345, kRowHeight = 285;
constexpr int kLabelLeft = 120, kLabelWidth = 1500;
constexpr int kSliderLeft = 1680, kSliderWidth = 2100;
constexpr int kFieldLeft = 3840, kFieldWidth = 1140;
// The layout follows the row count: one more row moves the buttons and the lower edge down by 345
// twips.
constexpr int kButtonsTop = kTop + kViewRows * kRowStep + 60, kButtonHeight = 375;
constexpr int kHeight = kButtonsTop + kButtonHeight + 120;

}  // namespace

frmAnsicht::frmAnsicht(AppState& app, WindowRegistry& registry)
    : SettingsWindow(app, registry, "Ansicht", "frmAnsicht") {
  SetPointSize(this, 8);
  shape1_ = MakeBar();
  for (int i = 0; i < kViewRows; ++i) {
    const int top = kTop + i * kRowStep;
    QLabel* label = MakeLabel(QString::fromUtf8(ViewRowLabel(i)), "lblBeschriftung", i,
                              {kLabelLeft, top, kLabelWidth, kRowHeight});
    const SliderLimits r = ViewRowLimits(i);
    QScrollBar* s = MakeSlider(Qt::Horizontal, r.minimum, r.maximum,
                               {kSliderLeft, top, kSliderWidth, kRowHeight});
    if (i == kViewFar) s->setSingleStep(kFarPlaneStep);
    hscroll_[static_cast<std::size_t>(i)] = s;
    txt_[static_cast<std::size_t>(i)] =
        MakeValueField("txtAnsicht", i, {kFieldLeft, top, kFieldWidth, kRowHeight});
    // The row number serves as both control index and focus number, which lets BewegeFokus use the
    // focus index directly as a row. The control must exist before the LeadsTo calls, as they keep
    // its address.
    ToolControl& c = AddControl(s, "HScroll1", i, i, ControlKind::Slider);
    LeadsTo(label, c);
    LeadsTo(txt_[static_cast<std::size_t>(i)], c);
    // Connected last, because setting the range in MakeSlider can already change the value, and
    // RowChanged writes to the row's text field, which must exist by then.
    connect(s, &QScrollBar::valueChanged, this, [this, i](int v) { RowChanged(i, v); });
  }
  struct Button {
    const char* name;
    const char* text;
    int focus;
    int left, width;
    void (frmAnsicht::*click)();
  };
  const Button buttons[] = {
      {"cmdClear", "Farbeinstellungen", kViewColours, 120, 1560, &frmAnsicht::ColoursClicked},
      {"cmdGamepad", "Gamepad-Belegung", kViewGamepad, 1740, 1620, &frmAnsicht::GamepadClicked},
      {"cmdCancel", "Weg damit", kViewCancel, 3420, 1560, &frmAnsicht::CancelClicked},
  };
  for (const Button& b : buttons) {
    QPushButton* w = MakeButton(QString::fromUtf8(b.text), {b.left, kButtonsTop, b.width, kButtonHeight});
    NarrowToFit(w);
    ToolControl& c = AddControl(w, b.name, 0, b.focus, ControlKind::Button);
    // The member pointer is copied into the lambda, since the local table is gone by the time the
    // button is clicked.
    c.click = [this, f = b.click] { (this->*f)(); };
  }
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
}

void frmAnsicht::OnLoad() {
  // By default the window stands at the height of the menu's status bar.
  int top = 0;
  // Without a menu window or its status bar the default top stays 0.
  if (auto* menu = dynamic_cast<QWidget*>(registry().Find("Menu"))) {
    if (auto* bar = menu->findChild<QStatusBar*>("StatusBar1"))
      top = PixelsToTwips(bar->mapToGlobal(QPoint(0, 0)).y());
  }
  PlaceFromRecord({0, top});
  PaintAll();
  // watchedMain_ marks the filter as installed, so a further load does not install it again, and
  // lets eventFilter tell the main window's events from those of the row widgets.
  if (!watchedMain_ && registry().MainWidget()) {
    watchedMain_ = registry().MainWidget();
    watchedMain_->installEventFilter(this);
  }
  Beschriften();
}

bool frmAnsicht::eventFilter(QObject* watched, QEvent* event) {
  if (watched != watchedMain_) return SettingsWindow::eventFilter(watched, event);
  // The main window maximised or restored by the pad or the window system: the size row
  // follows (minimised, the main window closes this window itself).
  if (event->type() == QEvent::WindowStateChange && IsLoaded()) Beschriften();
  // The event is only observed here; false lets the main window go on handling it.
  return false;
}

void frmAnsicht::showEvent(QShowEvent* e) {
  SettingsWindow::showEvent(e);
  // ColoursClicked only hides this window, so the settings may have changed by the time it is
  // shown again.
  Beschriften();
}

// Gives 0 for minimised, 1 for normal and 2 for maximised, the numbers used by the window size
// row; without a main window it is 1. Minimised is tested first because a minimised window can
// still carry the maximised state.
int frmAnsicht::MainWindowState() const {
  const QWidget* main = registry().MainWidget();
  if (!main) return 1;
  return main->isMinimized() ? 0 : main->isMaximized() ? 2 : 1;
}

void frmAnsicht::SetMainWindowState(int state) {
  QWidget* main = registry().MainWidget();
  // A state that already holds is left alone.
  if (!main || state == MainWindowState()) return;
  if (state == 0)
    main->showMinimized();
  else if (state == 2)
    main->showMaximized();
  else
    main->showNormal();
}

void frmAnsicht::Beschriften() {
  // setValue calls RowChanged at once when the value changes. Without the flag, a setting outside
  // the slider's range would be overwritten by the clamped value merely by being shown.
  filling_ = true;
  for (int i = 0; i < kViewRows; ++i) {
    const int v = ViewRowValue(app(), i, MainWindowState());
    hscroll_[static_cast<std::size_t>(i)]->setValue(v);
    // The text comes from the slider after clamping, so both agree. It is set here as well because
    // an unchanged value emits no signal and RowChanged would not run.
    txt_[static_cast<std::size_t>(i)]->setText(Text(ViewValueText(i, Slider(i)->value())));
  }
  filling_ = false;
}

void frmAnsicht::RowChanged(int row, int value) {
  txt_[static_cast<std::size_t>(row)]->setText(Text(ViewValueText(row, value)));
  if (filling_) return;
  if (row == kViewWindowSize)
    SetMainWindowState(value);  // minimised, the main window closes this window
  else
    SetViewRow(app(), row, value);
}

bool frmAnsicht::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < 0 || index >= kViewRows) return false;
  // The slider clamps the value to the row's limits, and the call still returns true.
  hscroll_[static_cast<std::size_t>(index)]->setValue(value);
  return true;
}

void frmAnsicht::CancelClicked() {
  try {
    cmd::FocusMenuButton(app());
  } catch (const cmd::CommandFailure&) {
  }
  Close();
}

void frmAnsicht::ColoursClicked() {
  AppState& a = app();
  try {
    // The colours window takes the focus on its "Weg damit", so that the pad goes on there.
    cmd::OpenWindow(a, "Farben");
    cmd::Focus(a, "Farben", "cmdCancel");
  } catch (const cmd::CommandFailure&) {
    // If opening or focusing fails, the return skips LeaveFor and this window stays on the screen.
    SetStatus(a, "Das Fenster 'Farben' gibt es in dieser Version noch nicht");
    return;
  }
  // Unless this window has been made the active one again meanwhile.
  LeaveFor(dynamic_cast<QWidget*>(registry().Find("Farben")), [this] {
    if (app().activeWindow != Name()) Hide();
  });
}

void frmAnsicht::GamepadClicked() {
  if (TexelLocked()) return;
  AppState& a = app();
  try {
    cmd::OpenWindow(a, "Gamepad");
    cmd::Focus(a, "Gamepad", "cmdCancel", kGamepadCancel);
  } catch (const cmd::CommandFailure&) {
    SetStatus(a, "Das Fenster 'Gamepad' gibt es in dieser Version noch nicht");
    return;
  }
  LeaveFor(dynamic_cast<QWidget*>(registry().Find("Gamepad")), [this] {
    if (app().activeWindow != Name()) Close();
  });
}

void frmAnsicht::BewegeFokus() {
  const auto d = PadDirectionUnlessMoving();
  if (!d) return;
  const int f = FocusIndex();
  const bool onRow = f >= 0 && f < kViewRows;
  const ViewFocusStep step = AnsichtFokus(f, *d, onRow ? Slider(f)->value() : 0);
  // A step may change the value, the focus or both; the value goes to the row that had the focus
  // before the move.
  if (step.value && onRow) Slider(f)->setValue(*step.value);
  // The focus is also set when the number is unchanged but no control is found for it.
  if (step.focus != f || !FocusedControl()) {
    // Numbers from 0 up are slider rows, found by index; negative ones are looked up as focus
    // numbers.
    ToolControl* c = step.focus >= 0 ? FindControl("HScroll1", step.focus)
                                     : ControlByFocusNumber(step.focus);
    if (c) FocusControl(*c);
  }
}

}  // namespace kel
