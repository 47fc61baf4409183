/*
 * Gives the tool windows their common life cycle, focus, colours and placement. Open loads a
 * window once and shows it, Close stores its place and unloads it, and the object itself stays for
 * the next Open. Controls are registered through AddControl, which routes their events to
 * eventFilter; mouse, keyboard and program requests for the focus then all meet in FocusControl.
 * The active window is the name in app_.activeWindow, not the one the window system has activated.
 * Positions are kept in twips and converted at the screen's logical DPI.
 */
#include "ToolWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <limits>

#include "WindowRegistry.h"
#include "shell/JoyState.h"

namespace kel {

namespace {

// Falls back to 96 without a screen or with an unusable value, so the conversions never divide by
// zero.
double LogicalDpi() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInch() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

// Only the size of the primary screen counts; the origin is set to 0, 0. The fallback of 1280 x
// 1024 pixels gives 19200 x 15360 twips at 96 DPI.
QRect ScreenTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect r = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  return QRect(0, 0, ToolWindow::PixelsToTwips(r.width()), ToolWindow::PixelsToTwips(r.height()));
}

}  // namespace

ToolWindow::ToolWindow(AppState& app, WindowRegistry& registry, std::string name,
                       std::string className)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      app_(app),
      registry_(registry),
      name_(std::move(name)),
      className_(std::move(className)) {
  setObjectName(QString::fromStdString(className_));
  setAutoFillBackground(true);
  // Tool windows take the focus only when a control is given it, never by being shown.
  setAttribute(Qt::WA_ShowWithoutActivating);
}

// The registry is used here, so it has to outlive its windows.
ToolWindow::~ToolWindow() {
  registry_.ForgetFocus(this);
}

// A window that was shown but is not loaded does not count as visible. Qt's own isVisible, with a
// small i, tells only the widget's state.
bool ToolWindow::IsVisible() const {
  return loaded_ && isVisible();
}

void ToolWindow::Open() {
  if (!loaded_) {
    // Set before OnLoad, so that a handler which focuses a control there does not enter Open
    // again.
    loaded_ = true;
    PaintColours();
    OnLoad();
  }
  show();
  raise();
}

// The window stays loaded: the next Open shows it without running OnLoad, unlike after Close.
void ToolWindow::Hide() {
  hide();
}

void ToolWindow::Close() {
  // closing_ stops a second run when OnClose itself leads back to Close.
  if (!loaded_ || closing_) return;
  closing_ = true;
  OnClose();
  closing_ = false;
  WindowRecord& r = Record();
  if (RemembersPlace()) {
    r.left = PixelsToTwips(x());
    r.top = PixelsToTwips(y());
  }
  // Reset only after OnClose, which can therefore still read the last focus index.
  r.focusIndex = 0;
  // The lostFocus handler runs while the window still counts as loaded.
  if (focused_) LoseFocus(*focused_);
  registry_.ForgetFocus(this);
  loaded_ = false;
  hide();
}

void ToolWindow::BringToFront() {
  if (!loaded_) return;
  show();
  raise();
  activateWindow();
}

WindowRecord& ToolWindow::Record() const {
  return app_.commands.Record(name_);
}

std::int16_t ToolWindow::FocusIndex() const {
  return Record().focusIndex;
}
void ToolWindow::SetFocusIndex(std::int16_t index) {
  Record().focusIndex = index;
}

// Registers a control and returns a reference that stays valid as more are added, since each one
// is held by its own pointer. A null widget is allowed: such a control has no events or colours
// but can still be found and pressed.
ToolControl& ToolWindow::AddControl(QWidget* widget, const QString& name, int index,
                                    int focusNumber, ControlKind kind) {
  auto c = std::make_unique<ToolControl>();
  c->name = name;
  c->index = index;
  c->focusNumber = focusNumber;
  c->widget = widget;
  c->kind = kind;
  if (widget) {
    widget->setObjectName(name);
    widget->setProperty("kelIndex", index);
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    // A list receives its mouse events in its viewport: they count as the list's.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      area->viewport()->installEventFilter(this);
      area->viewport()->setMouseTracking(true);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
      ToolControl* raw = c.get();
      connect(b, &QAbstractButton::clicked, this, [raw] {
        // The handler is looked up at the time of the click, so callers may set it after
        // AddControl returns.
        if (raw->click) raw->click();
      });
    }
  }
  controls_.push_back(std::move(c));
  return *controls_.back();
}

ToolControl* ToolWindow::FindControl(std::string_view name, int index) {
  const QString n = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
  for (auto& c : controls_)
    if (c->name == n && c->index == index) return c.get();
  return nullptr;
}

ToolControl* ToolWindow::ControlByFocusNumber(int focusNumber) {
  // Labels are passed over, so a label sharing a number does not hide the control meant; among the
  // others the first one added wins.
  for (auto& c : controls_)
    if (c->focusNumber == focusNumber && c->kind != ControlKind::Label) return c.get();
  return nullptr;
}

// Runs the handler directly: the focus does not move, the window is not opened and the widget's
// enabled state is not asked.
bool ToolWindow::PressNumber(int k) {
  ToolControl* c = ControlByFocusNumber(k);
  if (!c || !c->click) return false;
  c->click();
  return true;
}

bool ToolWindow::FocusNumber(int k) {
  ToolControl* c = ControlByFocusNumber(k);
  if (!c) return false;
  if (!loaded_) Open();
  FocusControl(*c);
  // True means that the control exists; FocusControl may still have refused the focus because of
  // TexelLocked.
  return true;
}

bool ToolWindow::Press(std::string_view control, int index) {
  ToolControl* c = FindControl(control, index);
  if (!c || !c->click) return false;
  c->click();
  return true;
}

bool ToolWindow::DoubleClick(std::string_view control, int index) {
  ToolControl* c = FindControl(control, index);
  if (!c || !c->doubleClick) return false;
  c->doubleClick();
  return true;
}

bool ToolWindow::Focus(std::string_view control, int index) {
  ToolControl* c = FindControl(control, index);
  if (!c) return false;
  if (!loaded_) Open();
  FocusControl(*c);
  return true;
}

// Moves the program's own focus, which works even for a control without a widget. The registry is
// told first, then the state and colours change, and gotFocus runs when FocusIndex already gives
// the new number.
void ToolWindow::FocusControl(ToolControl& c) {
  if (TexelLocked()) return;
  registry_.FocusMoved(this, &c);
  focused_ = &c;
  app_.activeWindow = name_;
  SetFocusIndex(static_cast<std::int16_t>(c.focusNumber));
  // A button shows the focus in its own colour, a slider or field by the bar behind it; other
  // kinds leave the bar as it is.
  if (c.kind == ControlKind::Button) {
    PaintWidget(c.widget, TableColour(kColourFocus));
    HideHighlight();
  } else if (c.kind == ControlKind::Slider || c.kind == ControlKind::Field) {
    ShowHighlightBehind(c.widget);
  }
  if (c.gotFocus) c.gotFocus();
  // The toolkit's focus follows last and only where the widget can take it. OtherFocusReason is
  // not among the reasons eventFilter acts on, so this does not lead back here.
  if (c.widget && c.widget->isVisible() && c.widget->focusPolicy() != Qt::NoFocus) {
    if (!isActiveWindow()) activateWindow();
    c.widget->setFocus(Qt::OtherFocusReason);
  }
}

void ToolWindow::LoseFocus(ToolControl& c) {
  // Cleared before lostFocus runs, and only if the focus has not already gone to another control.
  if (focused_ == &c) focused_ = nullptr;
  if (c.kind == ControlKind::Button) PaintWidget(c.widget, TableColour(kColourControlBack));
  if (c.lostFocus) c.lostFocus();
}

namespace {

int ToInt(double v) {
  // Converting a double outside the range of int is undefined, hence the clamp before the cast.
  return static_cast<int>(std::clamp(v, double(std::numeric_limits<int>::min()),
                                     double(std::numeric_limits<int>::max())));
}

}  // namespace

int ToolWindow::TwipsToPixels(int twips) {
  // The cast cuts towards zero, so the half takes the sign of the value. At 96 DPI 120 twips give
  // 8 pixels, and -23 twips give -1.53 - 0.5, cut to -2.
  return ToInt(twips * LogicalDpi() / 1440.0 + (twips >= 0 ? 0.5 : -0.5));
}

int ToolWindow::PixelsToTwips(int pixels) {
  return ToInt(pixels * 1440.0 / LogicalDpi() + (pixels >= 0 ? 0.5 : -0.5));
}

QColor ToolWindow::FromBgr(std::int32_t bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  // Red is in the lowest byte: 0xFF8000 becomes red 0, green 128, blue 255. The top byte is
  // ignored.
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

QColor ToolWindow::TableColour(int entry) const {
  return FromBgr(app_.view.colours[static_cast<std::size_t>(entry)]);
}

int ToolWindow::Hat() const {
  return app_.shell.joy.pov[0];
}

bool ToolWindow::Held(int logicalButton) const {
  return LogicalPressed(app_.shell.joy, app_.shell.buttonMap, logicalButton);
}

int ToolWindow::ButtonNumber(int logicalButton) const {
  // The map counts physical buttons from 0; the result counts from 1.
  return app_.shell.buttonMap[static_cast<std::size_t>(logicalButton)] + 1;
}

void ToolWindow::PaintWidget(QWidget* w, const QColor& back, const QColor* text) {
  if (!w) return;
  // Starting from the widget's present palette keeps its text colours when no text colour is
  // passed. The background goes into three roles because buttons, fields and plain widgets each
  // paint from a different one.
  QPalette p = w->palette();
  p.setColor(QPalette::Button, back);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Window, back);
  if (text) {
    p.setColor(QPalette::ButtonText, *text);
    p.setColor(QPalette::Text, *text);
    p.setColor(QPalette::WindowText, *text);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
  w->setProperty("kelBack", back.name());
  // The widget style shades buttons and fields (a gradient, a lighter rim) and would hide the
  // colour the user set, the focus colour above all: they are painted flat, in exactly the
  // colours of the colour table, with a thin darker frame.
  const bool button = qobject_cast<QPushButton*>(w) != nullptr;
  const bool field = qobject_cast<QLineEdit*>(w) != nullptr;
  if (!button && !field) return;
  const QColor fore = p.color(button ? QPalette::ButtonText : QPalette::Text);
  const QString kind = button ? "QPushButton" : "QLineEdit";
  QString sheet = QString("%1 { background-color: %2; color: %3; border: 1px solid %4; %5 }")
                      .arg(kind, back.name(), fore.name(), back.darker(170).name(),
                           button ? "padding: 0px 1px;" : "padding: 0px 2px;");
  if (button) sheet += QString(" QPushButton:pressed { background-color: %1; }").arg(back.darker(115).name());
  sheet += QString(" %1:disabled { color: %2; }").arg(kind, back.darker(200).name());
  // Setting a style sheet makes Qt work out the widget's style again even if nothing changed, so
  // an equal sheet is skipped.
  if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

// Paints each button in its unfocused colour, the focused one included; PaintButtons is the one
// that takes focused_ into account.
void ToolWindow::PaintColours() {
  const QColor back = TableColour(kColourWindowBack);
  const QColor text = TableColour(kColourWindowText);
  const QColor caption = TableColour(kColourCaption);
  const QColor control = TableColour(kColourControlBack);
  PaintWidget(this, back);
  for (auto& c : controls_) {
    switch (c->kind) {
      case ControlKind::Label:
        PaintWidget(c->widget, back, &caption);
        break;
      case ControlKind::Field:
      case ControlKind::List:
        PaintWidget(c->widget, control, &text);
        break;
      case ControlKind::Button:
        PaintWidget(c->widget, control);
        break;
      default:
        break;
    }
  }
  if (highlightBar_) PaintWidget(highlightBar_, TableColour(kColourFocus));
}

void ToolWindow::PaintButtons() {
  for (auto& c : controls_)
    if (c->kind == ControlKind::Button)
      PaintWidget(c->widget, TableColour(c.get() == focused_ ? kColourFocus : kColourControlBack));
}

void ToolWindow::ShowHighlightBehind(QWidget* row) {
  if (!highlightBar_ || !row) return;
  // The bar spans the window and reaches 30 twips past the row on both sides. At 96 DPI that is 2
  // pixels, so a row at y 40 with height 20 gets a bar at 38 with height 24.
  highlightBar_->setGeometry(0, row->y() - TwipsToPixels(30), width(),
                             row->height() + 2 * TwipsToPixels(30));
  highlightBar_->lower();
  highlightBar_->show();
}

void ToolWindow::HideHighlight() {
  if (highlightBar_) highlightBar_->hide();
}

void ToolWindow::PlaceFromRecord(QPoint defaultTwips) {
  const QRect screen = ScreenTwips();
  const WindowRecord& r = Record();
  const int h = PixelsToTwips(height());
  const int w = PixelsToTwips(width());
  int left = defaultTwips.x();
  int top = defaultTwips.y();
  // The stored top decides: if it is unusable, the stored left is not looked at either. A value of
  // 0 or less counts as no stored place.
  if (registry_.MainIsNormal() && r.top > 0 && EndsWithin(r.top, h, screen.height())) {
    top = r.top;
    left = (r.left > 0 && EndsWithin(r.left, w, screen.width())) ? r.left : defaultTwips.x();
  }
  move(TwipsToPixels(left), TwipsToPixels(top));
}

// Moves the window one step of 120 twips, 8 pixels at 96 DPI, for the four straight directions;
// diagonals and the centred hat do nothing.
void ToolWindow::MoveByPad(int hat) {
  const QRect screen = ScreenTwips();
  const int step = 120;
  int left = PixelsToTwips(x());
  int top = PixelsToTwips(y());
  const int w = PixelsToTwips(frameGeometry().width());
  const int h = PixelsToTwips(frameGeometry().height());
  switch (hat) {
    case 0:
      if (top > registry_.MainTopTwips()) top -= step;
      break;
    case 18000:
      // With a screen of 15360 twips, a status bar of 300 and a height of 3000, a top of 12000
      // stays: 15120 is not below 15060.
      if (top + h + step < screen.height() - registry_.StatusBarHeightTwips()) top += step;
      break;
    case 9000:
      if (left + w + step <= screen.width()) left += step;
      break;
    case 27000:
      if (left >= step) left -= step;
      break;
    default:
      return;
  }
  move(TwipsToPixels(left), TwipsToPixels(top));
}

// While the texel window is active, other windows may take neither focus nor activation. A true
// result means the caller must stop; the texel window has then been brought forward if it is
// registered.
bool ToolWindow::TexelLocked() {
  if (app_.activeWindow != kTexelWindow || name_ == kTexelWindow) return false;
  if (WindowPort* t = registry_.Find(kTexelWindow)) t->BringToFront();
  return true;
}

void ToolWindow::Activate() {
  if (TexelLocked()) return;
  app_.activeWindow = name_;
  OnActivated();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  ToolControl* c = nullptr;
  for (auto& ctl : controls_) {
    auto* area = qobject_cast<QAbstractScrollArea*>(ctl->widget);
    // Events of a list's viewport are matched to the list itself.
    if (ctl->widget == w || (area && area->viewport() == w)) c = ctl.get();
  }
  if (!c) {
    // A click on a part of the window that is no control (its status bar, a frame).
    if (event->type() == QEvent::MouseButtonPress) Activate();
    return QWidget::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::FocusIn: {
      // A focus change by the mouse or the keyboard; changes made by FocusControl have
      // already run their handler.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (c != focused_ && (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason))
        FocusControl(*c);
      break;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
      // Hovering moves the focus only inside the window that is already active. Moves count as
      // well as Enter, since the window may become active with the mouse already over the control.
      if (c->followsMouse && c != focused_ && app_.activeWindow == name_ && MayFollowMouse())
        FocusControl(*c);
      break;
    case QEvent::MouseButtonDblClick:
      if (c->doubleClick) {
        c->doubleClick();
        // The event ends here, so the widget does not handle the double click as well.
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolWindow::mousePressEvent(QMouseEvent* event) {
  Activate();
  QWidget::mousePressEvent(event);
}

// The window system's activation is not followed: it arrives late, after the commands have
// moved the focus on (showing a window may activate it), and would undo their choice. A click
// on the window or a control makes it the active one instead.
void ToolWindow::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

void ToolWindow::closeEvent(QCloseEvent* event) {
  // Qt must not close the widget by itself: Close stores the place, runs the handlers and hides
  // it.
  event->ignore();
  Close();
}

}  // namespace kel
