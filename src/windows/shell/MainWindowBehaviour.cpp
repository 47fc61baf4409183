/*
 * Gives the main window its behaviour: its place on opening, the command frame with five buttons,
 * and the reactions to minimising, restoring, closing and clicks. Build makes the frame once and
 * sets main_ for the event filter; Place, Press, Focus and ShowCommandFrame call it before they
 * touch the frame. A right click shows the frame, and FrameClick carries out the chosen command
 * and hides it again. Window records are in twips while Qt works in pixels, so Tw and Px convert
 * at each crossing.
 */
#include "MainWindowBehaviour.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "AppCursor.h"
#include "ToolWindow.h"
#include "WindowRegistry.h"
#include "frmMenu.h"
#include "frmStatusbalken.h"
#include "shell/Dispatch.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

QRect ScreenPixels() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1280, 1024);
}

int Tw(int px) {
  return ToolWindow::PixelsToTwips(px);
}
int Px(int tw) {
  return ToolWindow::TwipsToPixels(tw);
}

// Swallows any exception from f, so that one window failing to close or open does not stop the
// steps after the call. Within f itself, whatever follows the failure is skipped.
template <class F>
void IgnoringFailures(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// The position in this table is the k that FrameClick switches on, so the order here and the cases
// there must agree.
constexpr struct {
  const char* caption;
  const char* tip;
} kFrameButtons[5] = {
    {"Action!", "Einsetzen, Übernehmen usw."},   {"Verwerfen", "Eingesetzte Daten verwerfen"},
    {"Auswahl", "Auswahl beginnen und beenden"}, {"Halten", "Objekte festhalten und loslassen"},
    {"Weg damit", "Dieses Menu schliessen"},
};

}  // namespace

bool MainFrameAdapter::IsMaximised() const {
  return w_.isMaximized();
}
bool MainFrameAdapter::IsMinimised() const {
  return w_.isMinimized();
}
int MainFrameAdapter::Width() const {
  return Tw(w_.width());
}
int MainFrameAdapter::Height() const {
  return Tw(w_.height());
}
int MainFrameAdapter::ScreenWidth() const {
  return Tw(ScreenPixels().width());
}
int MainFrameAdapter::ScreenHeight() const {
  return Tw(ScreenPixels().height());
}
void MainFrameAdapter::Maximise() {
  w_.showMaximized();
}
void MainFrameAdapter::Restore() {
  w_.showNormal();
}
void MainFrameAdapter::Resize(int widthTwips, int heightTwips) {
  w_.resize(Px(widthTwips), Px(heightTwips));
}

MainWindowBehaviour::MainWindowBehaviour(AppState& app, WindowRegistry& registry)
    : app_(app), registry_(registry) {}

MainWindowBehaviour::~MainWindowBehaviour() = default;

void MainWindowBehaviour::Build(frmKelvari& w) {
  // A later call returns at once, so Build may stand before any use of the frame. Frame and
  // buttons are children of the main window, and Qt deletes them with it.
  if (frame_) return;
  main_ = &w;
  frame_ = new QFrame(&w);
  frame_->setObjectName("frameBefehle");
  // The 3D view is a window of its own inside the main window: the frame must be one too, or
  // the view covers it.
  frame_->setAttribute(Qt::WA_NativeWindow);
  frame_->setFrameShape(QFrame::Box);
  auto* col = new QVBoxLayout(frame_);
  col->setContentsMargins(4, 4, 4, 4);
  col->setSpacing(2);
  auto* title = new QLabel("Befehle:", frame_);
  col->addWidget(title);
  for (int k = 0; k < 5; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(kFrameButtons[k].caption), frame_);
    b->setObjectName("cmdRausHier");
    b->setProperty("kelIndex", k);
    b->setToolTip(QString::fromUtf8(kFrameButtons[k].tip));
    b->setMouseTracking(true);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, k] { FrameClick(k); });
    buttons_[static_cast<std::size_t>(k)] = b;
    col->addWidget(b);
  }
  frame_->installEventFilter(this);
  frame_->adjustSize();
  frame_->hide();
}

bool MainWindowBehaviour::Place(frmKelvari& w) {
  Build(w);
  w.setMinimumSize(360, 160);
  const QRect screen = ScreenPixels();
  const int sw = Tw(screen.width()), sh = Tw(screen.height());
  const WindowRecord r = app_.commands.Record(kMainWindow);
  // The default is a little over four fifths of the screen: 19200 by 15360 twips give 15495 by
  // 12393.
  int left = 0, top = 810, width = sw * 4 / 5 + 135, height = sh * 4 / 5 + 105;
  // A record without a width counts as empty. The size is settled before the place, which is
  // checked against it: with sw = 19200 and width = 12000 a stored left up to 7200 is taken, while
  // 8000 falls back to 0.
  if (r.width > 0) {
    if (r.width <= sw) width = r.width;
    if (r.left >= 0 && r.left <= sw - width) left = r.left;
    if (r.height > 0 && r.height <= sh) height = r.height;
    if (r.top >= 0 && r.top <= sh - height) top = r.top;
  }
  w.move(Px(left), Px(top));
  w.resize(Px(width), Px(height));
  const QColor control = ToolWindow::FromBgr(app_.view.colours[kColourControlBack]);
  for (QPushButton* b : buttons_) ToolWindow::PaintWidget(b, control);
  ToolWindow::PaintWidget(frame_, ToolWindow::FromBgr(app_.view.colours[kColourWindowBack]));
  // The window's cursor picture becomes the application's.
  AppCursor::SetMain(AppCursor::MainPicture(), QPoint(16, 16));
  w.show();
  return true;
}

void MainWindowBehaviour::BewegeFokus(frmKelvari& w) {
  MainFrameAdapter frame(w);
  MainBewegeFokus(app_, frame);
}

bool MainWindowBehaviour::Press(frmKelvari& w, std::string_view control, int index) {
  if (control != "cmdRausHier" || index < 0 || index > 4) return false;
  Build(w);
  FrameClick(index);
  return true;
}

bool MainWindowBehaviour::Focus(frmKelvari& w, std::string_view control, int index) {
  if (control != "cmdRausHier" || index < 0 || index > 4) return false;
  Build(w);
  buttons_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
  // Called directly as well as from FocusIn, because Qt does not send that event while the frame
  // is hidden.
  FrameButtonFocused(index);
  return true;
}

void MainWindowBehaviour::FrameButtonFocused(int k) {
  registry_.FocusMoved(nullptr, nullptr);
  app_.activeWindow = kMainWindow;
  // Frame button k has the focus number 5 + k, so "Auswahl" (k = 2) is 7.
  app_.commands.Record(kMainWindow).focusIndex = static_cast<std::int16_t>(5 + k);
  for (int i = 0; i < 5; ++i)
    ToolWindow::PaintWidget(
        buttons_[static_cast<std::size_t>(i)],
        ToolWindow::FromBgr(app_.view.colours[i == k ? kColourFocus : kColourControlBack]));
}

void MainWindowBehaviour::FrameClick(int k) {
  switch (k) {
    case 0:
      ButtonAktion(app_);
      break;
    case 1:
      ButtonVerwerfen(app_);
      break;
    case 2:
      ButtonAuswahl(app_);
      break;
    case 3: {
      // "Halten": as if button 7 were held. A map entry from the settings file outside the
      // pad's 32 buttons reads as released, so there is nothing to mark.
      const int physical = app_.shell.buttonMap[7];
      if (physical < 0 || physical >= static_cast<int>(app_.shell.joy.buttons.size())) {
        ButtonVertexListe(app_);
        break;
      }
      auto& byte = app_.shell.joy.buttons[static_cast<std::size_t>(physical)];
      // Put back after the call, so a button that is really held down still reads as held.
      const auto before = byte;
      byte = 1;
      ButtonVertexListe(app_);
      byte = before;
      break;
    }
    case 4:
      registry_.FocusView();
      break;
    default:
      break;
  }
  if (frame_) {
    // Clears a highlight the button may still carry, so that the frame does not come up with it
    // marked next time.
    ToolWindow::PaintWidget(buttons_[static_cast<std::size_t>(k)],
                            ToolWindow::FromBgr(app_.view.colours[kColourControlBack]));
    frame_->hide();
  }
}

void MainWindowBehaviour::ShowCommandFrame(frmKelvari& w, QPoint centre) {
  Build(w);
  if (WindowPort* nd = cmd::Loaded(app_, "Neues Dreieck"); nd && nd->IsVisible())
    nd->SetFocusIndex(1);
  frame_->adjustSize();
  int x = centre.x() - frame_->width() / 2;
  int y = centre.y() - frame_->height() / 2;
  // Centred on the point, then pushed inside the window: at a width of 1000 with a frame of 120, a
  // click at x = 980 gives 920 and ends at 880. max is outermost, so a frame larger than the
  // window starts at 0.
  x = std::max(0, std::min(x, w.width() - frame_->width()));
  y = std::max(0, std::min(y, w.height() - frame_->height()));
  frame_->move(x, y);
  frame_->raise();
  frame_->show();
}

void MainWindowBehaviour::RightClick(frmKelvari& w, QPoint at) {
  // A click on the main window makes it the active one, so the frame stays up.
  if (app_.activeWindow == kTexelWindow) {
    if (WindowPort* t = registry_.Find(kTexelWindow)) t->BringToFront();
    return;
  }
  app_.activeWindow = kMainWindow;
  ShowCommandFrame(w, at);
}

void MainWindowBehaviour::MiddleClick(frmKelvari&) {
  ButtonAktion(app_);
  if (frame_) frame_->hide();
}

void MainWindowBehaviour::LeftRelease(frmKelvari&) {
  if (frame_) frame_->hide();
}

void MainWindowBehaviour::AfterFrame(frmKelvari&, bool editing) {
  if (!frame_ || frame_->isHidden()) return;
  if (editing || app_.activeWindow != kMainWindow) frame_->hide();
}

bool MainWindowBehaviour::eventFilter(QObject* watched, QEvent* event) {
  // A press on the frame beside its buttons closes it and goes no further; the buttons' own events
  // are watched and passed on.
  if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
    frame_->hide();
    return true;
  }
  auto* b = qobject_cast<QPushButton*>(watched);
  if (b && frame_ && b->parent() == frame_) {
    const int k = b->property("kelIndex").toInt();
    switch (event->type()) {
      case QEvent::FocusIn:
        FrameButtonFocused(k);
        break;
      case QEvent::FocusOut:
        ToolWindow::PaintWidget(b, ToolWindow::FromBgr(app_.view.colours[kColourControlBack]));
        break;
      case QEvent::Enter:
      case QEvent::MouseMove:
        // Hovering moves the focus only while the main window or "Neues Dreieck" is active, so
        // passing over the frame does not pull it from another window. The hasFocus test keeps
        // further moves over the same button from repeating the work.
        if ((app_.activeWindow == kMainWindow || app_.activeWindow == "Neues Dreieck") &&
            !b->hasFocus())
          Focus(*main_, "cmdRausHier", k);
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MainWindowBehaviour::ViewFocused(frmKelvari& w) {
  // The command frame stays: a click into the view brings the focus there after the right
  // button's release has shown the frame.
  cmd::HideWindow(app_, "Raster");
  // With the Texel window active the others stay open; "Raster" is hidden in either case.
  if (app_.activeWindow == "Texel") return;
  for (auto n : {"Materialsammlung", "Datei", "Ansicht", "Textur", "Gamepad"})
    cmd::CloseWindow(app_, n);
}

bool MainWindowBehaviour::CloseRequested(frmKelvari& w) {
  StoreGeometry(w);
  // The first request sets endRequested and asks; the second finds it set and clears running. If
  // endRequested is cleared in between, the next request asks again.
  if (IsSet(app_.shell.endRequested)) app_.shell.running = kClear;
  app_.shell.passCode = 0;
  app_.shell.cameraMode = kClear;
  app_.shell.endRequested = kSet;
  SetStatus(app_, "Wirklich Ende? Nochmal zum Bestätigen bitte...");
  return true;
}

void MainWindowBehaviour::StoreGeometry(frmKelvari& w) {
  // Skipped while minimised or maximised, so the record keeps the normal window's size and place
  // for Place. x() and y() include the window's border, width() and height() do not, which matches
  // what move and resize expect.
  if (w.isMinimized() || w.isMaximized()) return;
  WindowRecord& r = app_.commands.Record(kMainWindow);
  r.width = Tw(w.width());
  r.height = Tw(w.height());
  r.left = Tw(w.x());
  r.top = Tw(w.y());
}

void MainWindowBehaviour::StateChanged(frmKelvari& w) {
  if (w.isMinimized()) {
    // The title counts the physical button from 1: a map entry of 8 reads "Button 9 für Kelvari".
    w.setWindowTitle(QString("Button %1 für Kelvari").arg(app_.shell.buttonMap[9] + 1));
    restoreFocus_ = true;
    // Read before anything is hidden, as it decides later whether the vertex list opens again.
    vertexListWasVisible_ = cmd::Visible(app_, "Vertex-Liste");
    app_.view.windowActive = kClear;
    // These are closed and not reopened by this method; of the windows hidden after them, the
    // vertex list and the menu come back on restoring.
    for (auto n : {"Neues Dreieck", "Raster", "Gruppen", "Textur", "Materialsammlung",
                   "Dreiecks-Liste", "Alle Dreiecke", "Ansicht", "Farben", "Datei", "Texel"})
      IgnoringFailures([&] { cmd::CloseWindow(app_, n); });
    for (auto n : {"Rechner", "Zeichen", "Menu"})
      IgnoringFailures([&] { cmd::HideWindow(app_, n); });
    IgnoringFailures([&] {
      if (auto* m = registry_.Get<frmMenu>("Menu"); m && m->Progress()) m->Progress()->HideProgress();
    });
    if (vertexListWasVisible_) IgnoringFailures([&] { cmd::HideWindow(app_, "Vertex-Liste"); });
    return;
  }
  w.setWindowTitle(QString());
  app_.view.statusRect = {20, 65, 1240, 165};
  app_.view.windowActive = kSet;
  StoreGeometry(w);
  IgnoringFailures([&] {
    if (vertexListWasVisible_)
      if (WindowPort* v = registry_.Find("Vertex-Liste"); v && v->IsLoaded()) v->Open();
    vertexListWasVisible_ = false;
    if (WindowPort* m = registry_.Find("Menu"); m && m->IsLoaded() && !m->IsVisible()) m->Open();
  });
  // Only a return from the minimised state moves the focus to the view; a change between normal
  // and maximised leaves it.
  if (restoreFocus_) {
    restoreFocus_ = false;
    w.FocusView();
  }
}

void MainWindowBehaviour::Resized(frmKelvari& w) {
  app_.view.statusRect = {20, 65, 1240, 165};
  StoreGeometry(w);
}

void MainWindowBehaviour::StatusBarClicked(frmKelvari& w) {
  if (app_.activeWindow == "Texel") {
    if (WindowPort* t = registry_.Find("Texel")) t->BringToFront();
    return;
  }
  app_.activeWindow = kMainWindow;
  IgnoringFailures([&] {
    // An active cut box takes precedence over a piece, and each leads to its own control of
    // "Ablage", 0 or 4. With neither, "Ablage" closes and "Neues Dreieck" comes up, and in a
    // normal-sized window the focus then goes to the view.
    if (IsSet(app_.cutBox.active)) {
      cmd::FocusOrOpen(app_, "Ablage", "cmdAblage", 0);
    } else if (IsSet(app_.piece.active)) {
      cmd::FocusOrOpen(app_, "Ablage", "cmdAblage", 4);
    } else {
      cmd::CloseWindow(app_, "Ablage");
      cmd::FocusOrOpen(app_, "Neues Dreieck", "txtXPos", 1);
      if (!w.isMaximized() && !w.isMinimized()) w.FocusView();
    }
  });
}

void MainWindowBehaviour::ShowMenu(frmKelvari&) {
  if (WindowPort* m = registry_.Find("Menu")) m->Open();
}

std::string MainWindowBehaviour::InfoCaption(frmKelvari&) {
  if (auto* m = registry_.Get<frmMenu>("Menu")) return m->InfoText().toStdString();
  return {};
}

void MainWindowBehaviour::StatusRefresh(frmKelvari& w) {
  // The selection changed: the vertex list shows it, opened when it is not visible.
  if (!IsSet(app_.cursor.changed) || !registry_.Knows("Vertex-Liste")) return;
  WindowPort* list = registry_.Find("Vertex-Liste");
  // A visible list is just refreshed. One opened here also has StartTimer1 invoked, and the focus
  // goes back to the view unless the main window is maximised. cursor.changed is read here but not
  // cleared.
  if (list && list->IsVisible()) {
    list->Beschriften();
    return;
  }
  list = registry_.Open("Vertex-Liste");
  if (!list) return;
  list->Invoke("StartTimer1");
  if (!w.isMaximized()) registry_.FocusView();
}

void MainWindowBehaviour::SetMenuPanel(frmKelvari&, int panel, const std::string& text) {
  // Panel 2 alone reaches the menu's help; text for other panels is dropped.
  if (panel != 2) return;
  if (auto* m = registry_.Get<frmMenu>("Menu")) m->SetHelp(text);
}

}  // namespace kel
