/*
 * Builds the main window's view, coordinate strip and status bar, and turns Qt events into changes
 * of the shared AppState and calls on the plugged-in behaviour. Beschriften runs once per frame:
 * it draws, copies pointer and camera values into the fields, then refreshes the panels when the
 * drawing callback asks for it. The event filter gathers focus and mouse events; entering a field
 * sets editing_, which stops the frame from overwriting it, and leaving it hands its text to the
 * application. SetView exchanges the placeholder for the renderer's window, and the filter then
 * takes its mouse events from that window.
 */
#include "frmKelvari.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "ToolWindow.h"
#include "WindowRegistry.h"
#include "shell/CoordinateFields.h"
#include "shell/FocusNavigation.h"

namespace kel {

namespace {

constexpr const char* kMain = "Bild";

// Twips at the screen's logical resolution.
int Px(int twips, const QWidget* w) {
  // A widget may have no screen of its own yet, so the primary one stands in; with neither, 96 dpi
  // gives fifteen twips to the pixel.
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInch() : 96.0;
  // Adding 0.5 before the cast rounds a positive size to the nearest pixel: 135 twips at 96 dpi
  // are 9 pixels, 810 are 54.
  return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

QString CoordinateText(double v, char sign) {
  return QString::fromStdString(FormatCoordinate(v, sign));
}

// The main window as the direction-pad table resizes it, in twips.
class MainFrameOf : public MainFrame {
 public:
  explicit MainFrameOf(QWidget& w) : w_(w) {}
  bool IsMaximised() const override { return w_.isMaximized(); }
  bool IsMinimised() const override { return w_.isMinimized(); }
  int Width() const override { return ToolWindow::PixelsToTwips(w_.width()); }
  int Height() const override { return ToolWindow::PixelsToTwips(w_.height()); }
  int ScreenWidth() const override { return ToolWindow::PixelsToTwips(Screen().width()); }
  int ScreenHeight() const override { return ToolWindow::PixelsToTwips(Screen().height()); }
  void Maximise() override { w_.showMaximized(); }
  void Restore() override { w_.showNormal(); }
  void Resize(int width, int height) override {
    w_.resize(ToolWindow::TwipsToPixels(width), ToolWindow::TwipsToPixels(height));
  }

 private:
  // The full screen area, task bars included, unlike Load, which places the window within the
  // available area. The fixed size keeps the pad's rules working when no screen is reported.
  QRect Screen() const {
    const QScreen* s = w_.screen() ? w_.screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1280, 1024);
  }
  QWidget& w_;
};

}  // namespace

// behaviour_ starts with a default object and SetBehaviour keeps it non-null, so the handlers
// below call it without a check.
frmKelvari::frmKelvari(AppState& app, WindowRegistry* registry)
    : app_(app), registry_(registry), behaviour_(std::make_unique<frmKelvariBehaviour>()) {
  setObjectName("frmKelvari");
  setWindowTitle(QString());
  setMinimumSize(360, 160);
  const QString dec = QLocale().decimalPoint();
  // toLatin1 yields 0 for a sign outside Latin-1; that case and an empty locale entry both end as
  // a comma, because the validators and the coordinate text need one plain char.
  decimalSign_ = dec.isEmpty() ? ',' : dec.at(0).toLatin1();
  if (decimalSign_ == 0) decimalSign_ = ',';

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view_ = new QWidget(this);  // stands in until the renderer's view arrives
  view_->setObjectName("pic3DAnsicht");
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->installEventFilter(this);
  layout->addWidget(view_, 1);
  BuildFields();
  layout->addWidget(frameKoords_);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName("StatusBar1");
  statusBar_->setSizeGripEnabled(false);
  // Counting from 1 keeps the array index equal to the panel number; panels_[0] stays null. Panel
  // 2 gets three times the stretch because it carries the longer information text.
  for (int i = 1; i <= 7; ++i) {
    panels_[i] = new QLabel(statusBar_);
    panels_[i]->setObjectName(QString("Panel%1").arg(i));
    statusBar_->addWidget(panels_[i], i == 2 ? 3 : 1);
  }
  statusBar_->installEventFilter(this);
  layout->addWidget(statusBar_);
}

frmKelvari::~frmKelvari() = default;

// Passing null brings the defaults back. The previous behaviour is destroyed here, so references
// obtained from behaviour() end with this call.
void frmKelvari::SetBehaviour(std::unique_ptr<frmKelvariBehaviour> b) {
  behaviour_ = b ? std::move(b) : std::make_unique<frmKelvariBehaviour>();
}

void frmKelvari::BuildFields() {
  frameKoords_ = new QFrame(this);
  frameKoords_->setObjectName("frameKoords");
  auto* row = new QHBoxLayout(frameKoords_);
  row->setContentsMargins(4, 2, 4, 2);

  txtBlickrichtung_ = new QLineEdit("000", frameKoords_);
  txtBlickrichtung_->setObjectName("txtBlickrichtung");
  txtBlickrichtung_->setMaxLength(3);
  txtBlickrichtung_->setAlignment(Qt::AlignCenter);
  txtBlickrichtung_->setToolTip("Aktuelle Blickrichtung in Grad");
  // The pattern also matches an empty text and sets no upper bound, so DirectionLeft may pass on
  // "" or "999"; the range is not checked in this class.
  txtBlickrichtung_->setValidator(
      new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtBlickrichtung_));
  txtBlickrichtung_->setMaximumWidth(60);
  txtBlickrichtung_->installEventFilter(this);
  connect(txtBlickrichtung_, &QLineEdit::returnPressed, this, [this] { FocusView(); });
  row->addWidget(txtBlickrichtung_);

  const char* tips[3] = {"Aktuelle X-Position", "Aktuelle Y-Position", "Aktuelle Z-Position"};
  const QColor colours[3] = {QColor(0, 128, 0), QColor(0, 0, 255), QColor(128, 0, 0)};
  // Restricts the characters, not the form: "1-2,,3" passes, so the text handed to
  // CoordinateFieldLeft need not be a number. The decimal sign is escaped so that it is matched
  // literally.
  const QString allowed =
      QString("[-0-9,%1]*").arg(QRegularExpression::escape(QString(QChar(decimalSign_))));
  for (int i = 0; i < 3; ++i) {
    auto* f = new QLineEdit(frameKoords_);
    f->setObjectName("txtKoordinaten");
    // The axis travels with the widget: the event filter and LeaveField read it back, so it must
    // equal the field's place in txtKoordinaten_.
    f->setProperty("index", i);
    f->setMaxLength(12);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setToolTip(tips[i]);
    f->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), f));
    QPalette p = f->palette();
    p.setColor(QPalette::Text, colours[i]);
    f->setPalette(p);
    f->installEventFilter(this);
    // Return walks from X to Y to Z and then to the view. Nothing is stored here; the text is
    // taken because the move makes the field lose the focus.
    connect(f, &QLineEdit::returnPressed, this, [this, i] {
      if (i < 2)
        Focus("txtKoordinaten", i + 1);
      else
        FocusView();
    });
    txtKoordinaten_[i] = f;
    row->addWidget(f);
  }
  row->addStretch(1);
}

void frmKelvari::SetView(QWindow* view) {
  if (!view) return;
  // The keyboard focus stays with the main window's widgets (the container stands for the
  // view): the view's own window never takes it, so that neither a click into the view nor the
  // window manager's activation moves the focus away from the control that holds it.
  view->setFlag(Qt::WindowDoesNotAcceptFocus);
  // The container takes ownership of the view window, so the caller must not delete it afterwards.
  QWidget* container = QWidget::createWindowContainer(view, this);
  container->setObjectName("pic3DAnsicht");
  container->setFocusPolicy(Qt::StrongFocus);
  container->setMinimumSize(16, 16);
  // The view's own window covers the container: the main window paints no background under it.
  container->setAttribute(Qt::WA_OpaquePaintEvent);
  // Both objects are filtered because they report different things: the container delivers focus
  // and size changes, the view window the mouse.
  container->installEventFilter(this);
  view->installEventFilter(this);
  auto* box = static_cast<QVBoxLayout*>(layout());
  box->replaceWidget(view_, container);
  view_->deleteLater();
  // The event filter compares against view_ and viewWindow_, so both must name the new objects
  // before their events can be recognised.
  view_ = container;
  viewWindow_ = view;
  // The view comes first in the focus chain, before the fields: when the window system
  // activates the main window (a window manager does so at start and on a click into the
  // view, whose own window holds the keyboard then), the toolkit gives the focus to the first
  // control of the chain, and a field that took it would store its text on leaving.
  setTabOrder(container, txtBlickrichtung_);
  setTabOrder(txtBlickrichtung_, txtKoordinaten_[0]);
  setTabOrder(txtKoordinaten_[0], txtKoordinaten_[1]);
  setTabOrder(txtKoordinaten_[1], txtKoordinaten_[2]);
}

void frmKelvari::Load() {
  // A hidden widget gets its pending resize event when it is shown, so the flag stays set until
  // after show(); otherwise the placement itself would reach the behaviour as a resize.
  loading_ = true;
  if (!behaviour_->Place(*this)) {
    // Without a stored place: four fifths of the screen, near the top.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    // On a 1920 by 1080 area at 96 dpi this gives 1536 + 9 = 1545 by 864 + 7 = 871 pixels, with
    // the top edge 54 pixels down.
    resize(r.width() * 4 / 5 + Px(135, this), r.height() * 4 / 5 + Px(105, this));
    move(r.left(), r.top() + Px(810, this));
  }
  show();
  loading_ = false;
}

// The drawing callback comes first because its result decides whether the panels are refreshed;
// without a callback the fields are still written, but panels 3 to 7 are not.
void frmKelvari::Beschriften() {
  const bool refresh = drawFrame ? drawFrame() : false;
  WriteFields();
  behaviour_->AfterFrame(*this, editing_);
  if (refresh) {
    WriteStatusPanels();
    behaviour_->StatusRefresh(*this);
  }
}

// Setting a line edit's text resets its cursor, selection and undo history, so an unchanged value
// is not written again each frame.
void frmKelvari::SetIfChanged(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

void frmKelvari::WriteFields() {
  // While a field is being edited all four fields keep their text, and the camera tooltip stands
  // still too.
  if (editing_) {
    SetPanel(2, "Manuell eingeben");
    return;
  }
  const Vec3d& p = app_.pointer.position;
  SetIfChanged(txtKoordinaten_[0], CoordinateText(p.x, decimalSign_));
  SetIfChanged(txtKoordinaten_[1], CoordinateText(p.y, decimalSign_));
  SetIfChanged(txtKoordinaten_[2], CoordinateText(p.z, decimalSign_));
  SetIfChanged(txtBlickrichtung_, QString::number(app_.pointer.viewAngle));
  // While corners of a new triangle are active, panel 2 is left as it is, so a text set there by
  // other code survives the frame.
  if (!IsSet(app_.newTriangle.cornersActive))
    SetPanel(2, QString::fromStdString(behaviour_->InfoCaption(*this)));
  const Vec3d& e = app_.camera.eyeExact;
  const QString tip = "Kamera X:" + CoordinateText(e.x, decimalSign_) +
                      " Y:" + CoordinateText(e.y, decimalSign_) +
                      " Z:" + CoordinateText(e.z, decimalSign_);
  if (tip != viewTip_) {
    viewTip_ = tip;
    view_->setToolTip(tip);
  }
}

void frmKelvari::WriteStatusPanels() {
  const ViewSettings& v = app_.view;
  QString raster = "Kein Raster";
  // QString::number always writes a point, so it is swapped for the window's sign: a width of 0.5
  // reads "Raster 0,50" with a comma.
  if (IsSet(v.rasterOn))
    raster = "Raster " + QString::number(v.rasterWidth, 'f', 2).replace('.', decimalSign_);
  SetPanel(3, raster);
  SetPanel(4, QString::number(app_.picture.groupCount()) + " Gruppen");
  SetPanel(5, QString::number(app_.picture.triangleCount()) + " Dreiecke");
  SetPanel(6, QString::number(app_.picture.vertexCount()) + " Vertizen");
  SetPanel(7, QString::fromStdString(app_.activeWindow));
}

void frmKelvari::SetPanel(int panel, const QString& text) {
  // The range check also keeps out panel 0, whose slot holds no label.
  if (panel < 1 || panel > 7) return;
  if (panels_[panel]->text() != text) panels_[panel]->setText(text);
}

QString frmKelvari::Panel(int panel) const {
  return panel >= 1 && panel <= 7 ? panels_[panel]->text() : QString();
}

void frmKelvari::SetMenuPanel(int panel, const std::string& text) {
  // Just panel 2 is remembered for MenuPanel2(); the behaviour receives every panel number.
  if (panel == 2) menuPanel2_ = text;
  behaviour_->SetMenuPanel(*this, panel, text);
}

void frmKelvariBehaviour::BewegeFokus(frmKelvari& w) {
  MainFrameOf frame(w);
  MainBewegeFokus(w.app(), frame);
}

void frmKelvari::BewegeFokus() {
  behaviour_->BewegeFokus(*this);
}

// The index lives in the command record of "Bild", not in the toolkit's focus, so it remains when
// the keyboard focus moves on. Fields use 1 for the direction and 2 to 4 for X, Y and Z.
std::int16_t frmKelvari::FocusIndex() const {
  return app_.commands.Record(kMain).focusIndex;
}

void frmKelvari::SetFocusIndex(std::int16_t index) {
  app_.commands.Record(kMain).focusIndex = index;
}

bool frmKelvari::Press(std::string_view control, int index) {
  if (control == "pic3DAnsicht") {
    FocusView();
    return true;
  }
  return behaviour_->Press(*this, control, index);
}

bool frmKelvari::DoubleClick(std::string_view control, int index) {
  if (control == "pic3DAnsicht") {
    if (isMaximized())
      showNormal();
    else
      showMaximized();
    return true;
  }
  return false;
}

// Names outside the view and the fields, and a coordinate index outside 0 to 2, fall through to
// the behaviour. For example, "txtKoordinaten" with index 1 selects Y and focus index 3.
bool frmKelvari::Focus(std::string_view control, int index) {
  if (control == "pic3DAnsicht") {
    FocusView();
    return true;
  }
  QLineEdit* field = nullptr;
  int focusIndex = 0;
  if (control == "txtBlickrichtung") {
    field = txtBlickrichtung_;
    focusIndex = 1;
  } else if (control == "txtKoordinaten" && index >= 0 && index < 3) {
    field = txtKoordinaten_[index];
    focusIndex = 2 + index;
  }
  if (!field) return behaviour_->Focus(*this, control, index);
  field->setFocus(Qt::OtherFocusReason);
  // The handlers must have run when the call returns, also while the window is not the
  // active one and the toolkit sends no focus events.
  if (QApplication::focusWidget() != field) {
    // Asking for the field that is already being edited must not store its half-typed text, so the
    // leave step runs just for a different field.
    if (focusedField_ != field) LeaveField();
    FieldGotFocus(focusIndex);
  }
  return true;
}

void frmKelvari::FocusView() {
  view_->setFocus(Qt::OtherFocusReason);
  // If the toolkit did not move the focus, the two handlers are run by hand in the order of real
  // events: the field's text is stored first, then the view becomes active.
  if (QApplication::focusWidget() != view_) {
    LeaveField();
    ViewGotFocus();
  }
}

void frmKelvari::LeaveField() {
  QLineEdit* f = focusedField_;
  if (!f) return;
  // Cleared before the text is handed on, so a focus change during the handler, or a later
  // focus-out event for the same field, finds nothing left to store.
  focusedField_ = nullptr;
  if (f == txtBlickrichtung_)
    DirectionLeft();
  else
    CoordinateLeft(f->property("index").toInt());
}

// Shares its name with the free function that updates the application state, hence the ::kel::
// qualifier; without it the call would look up this member. While "Texel" is active the registry
// is not told of the move.
void frmKelvari::ViewGotFocus() {
  editing_ = false;
  if (registry_ && app_.activeWindow != "Texel") registry_->FocusMoved(nullptr, nullptr);
  ::kel::ViewGotFocus(app_);
  behaviour_->ViewFocused(*this);
}

// Expects 1 to 4, since every value other than 1 is turned into an array index by subtracting 2. A
// previously focused field must have been left beforehand, because focusedField_ is overwritten.
void frmKelvari::FieldGotFocus(int focusIndex) {
  if (registry_) registry_->FocusMoved(nullptr, nullptr);
  QLineEdit* f = focusIndex == 1 ? txtBlickrichtung_ : txtKoordinaten_[focusIndex - 2];
  focusedField_ = f;
  // Selected at once and again after the event that brought the focus (a click places the
  // cursor after the focus event).
  f->selectAll();
  // With the field as context object, the pending call is dropped if the field is destroyed first.
  QTimer::singleShot(0, f, [f] { f->selectAll(); });
  app_.activeWindow = kMain;
  SetFocusIndex(static_cast<std::int16_t>(focusIndex));
  editing_ = true;
}

void frmKelvari::DirectionLeft() {
  DirectionFieldLeft(app_, txtBlickrichtung_->text().toStdString());
  // From here the next frame writes the pointer's values over the typed text. When the focus goes
  // straight to another field, FieldGotFocus sets the flag again.
  editing_ = false;
}

void frmKelvari::CoordinateLeft(int axis) {
  CoordinateFieldLeft(app_, axis, txtKoordinaten_[axis]->text().toStdString());
  editing_ = false;
}

// Hovering is enough to move the focus, which also stores the field being left. The focus check
// stops each further mouse move from selecting the text anew.
void frmKelvari::FieldHovered(QLineEdit* field) {
  if (field->hasFocus()) return;
  if (app_.activeWindow != kMain && app_.activeWindow != "Neues Dreieck") return;
  if (field == txtBlickrichtung_) Focus("txtBlickrichtung");
  for (int i = 0; i < 3; ++i)
    if (field == txtKoordinaten_[i]) Focus("txtKoordinaten", i);
}

void frmKelvari::MouseOverView(QMouseEvent* e) {
  if (app_.activeWindow != kMain) return;
  // Moving back over the view ends the editing: FocusView stores the field's text, and this move
  // does not steer anything.
  if (editing_) {
    FocusView();
    return;
  }
  const QPointF pos = e->position();
  const Qt::KeyboardModifiers mods = e->modifiers();
  const bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier;
  // Shift or Ctrl alone steers without a button. The report carries the distance since the last
  // position: from (100, 80) to (104, 77) gives dx 4 and dy -3.
  if (e->buttons() != Qt::NoButton || shift || ctrl) {
    MouseReport m;
    m.dx = pos.x() - lastMouse_.x();
    m.dy = pos.y() - lastMouse_.y();
    m.leftButton = e->buttons() & Qt::LeftButton;
    m.shift = shift;
    m.ctrl = ctrl;
    MouseDrag(app_, m);
  } else if (isMaximized() && registry_) {
    auto* menu = dynamic_cast<QWidget*>(registry_->Find("Menu"));
    // A strip as high as the menu: its height in twips over fifteen twips to the pixel.
    if (menu && pos.y() < menu->height()) behaviour_->ShowMenu(*this);
  }
  // Kept up to date on plain moves as well, so a drag begun by pressing Shift starts with a small
  // step instead of a jump.
  lastMouse_ = pos;
}

// Observes without consuming: the base class returns false, so the watched widgets still handle
// their events. The order of the branches matters, since view_ and the placeholder's mouse events
// share one object until SetView has run.
bool frmKelvari::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == view_ && t == QEvent::FocusIn) {
    ViewGotFocus();
  } else if (watched == view_ && t == QEvent::FocusOut) {
    app_.shell.passCode = 9;
  } else if (watched == view_ && t == QEvent::Resize && viewResized) {
    viewResized(view_->width(), view_->height());
  } else if (watched == viewWindow_ || (watched == view_ && !viewWindow_)) {
    auto* m = dynamic_cast<QMouseEvent*>(event);
    if (m && t == QEvent::MouseMove) {
      MouseOverView(m);
    } else if (m && t == QEvent::MouseButtonPress) {
      if (m->button() == Qt::LeftButton && QApplication::focusWidget() != view_) FocusView();
      // The press sets the starting point, so the first move of a drag is measured from the click.
      lastMouse_ = m->position();
    } else if (m && t == QEvent::MouseButtonRelease) {
      // The command frame and "Action!" answer the release, as the buttons of a user's mouse
      // are read; a left release hides the frame also when the view already has the focus.
      const QPoint at = view_->mapTo(this, m->position().toPoint());
      if (m->button() == Qt::RightButton)
        behaviour_->RightClick(*this, at);
      else if (m->button() == Qt::MiddleButton)
        behaviour_->MiddleClick(*this);
      else if (m->button() == Qt::LeftButton)
        behaviour_->LeftRelease(*this);
    } else if (m && t == QEvent::MouseButtonDblClick) {
      DoubleClick("pic3DAnsicht");
    } else if (t == QEvent::FocusIn && QApplication::focusWidget() != view_) {
      ViewGotFocus();
    }
  } else if (watched == statusBar_ && t == QEvent::MouseButtonPress) {
    behaviour_->StatusBarClicked(*this);
  } else if (auto* field = qobject_cast<QLineEdit*>(watched)) {
    if (t == QEvent::FocusIn) {
      // The old field's text must be stored before FieldGotFocus replaces focusedField_. Usually
      // the focus-out event has done so already and LeaveField returns at once.
      if (focusedField_ != field) LeaveField();
      FieldGotFocus(field == txtBlickrichtung_ ? 1 : 2 + field->property("index").toInt());
    } else if (t == QEvent::FocusOut) {
      if (focusedField_ == field) LeaveField();
    } else if (t == QEvent::Enter || t == QEvent::MouseMove) {
      FieldHovered(field);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmKelvari::closeEvent(QCloseEvent* event) {
  // At the end of the program the window closes; before that closing is an end request.
  if (!IsSet(app_.shell.running)) {
    event->accept();
    return;
  }
  // The event is refused in every case below, even when the second request clears the running
  // flag; the window closes on a later close event that finds the flag cleared.
  event->ignore();
  if (behaviour_->CloseRequested(*this)) return;
  if (IsSet(app_.shell.endRequested))
    app_.shell.running = kClear;
  else
    app_.shell.endRequested = kSet;
}

void frmKelvari::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimised counts as inactive, normal and maximised as active. The flag is set before the
  // behaviour is told, so its handler sees the new state.
  app_.view.windowActive = ToFlag(!(windowState() & Qt::WindowMinimized));
  behaviour_->StateChanged(*this);
}

void frmKelvari::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!loading_) behaviour_->Resized(*this);
}

}  // namespace kel
