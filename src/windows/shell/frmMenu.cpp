/*
 * Drives the button strip along the top of the screen: focusing a button explains it in panel 2,
 * and clicking one runs undo or redo, opens another tool window or asks to end the program. Two
 * writers share panel 2: SetHelp stores and shows a help text, while the one-second tick lays
 * longer status messages over it and later puts the help back. The same tick polls AppState for
 * the editing mode, the picture's centre and the active window. Loading the window also gives the
 * main window its behaviour and puts a progress reporter in front of the current one.
 */
#include "frmMenu.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

#include <cstdio>

#include "MainWindowBehaviour.h"
#include "WindowRegistry.h"
#include "files/TextCodec.h"
#include "files/Undo.h"
#include "frmKelvari.h"
#include "frmStatusbalken.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

// The factory is handed over during static initialisation; a frmMenu is built when the lambda is
// called.
const WindowRegistrar kRegistrar("Menu", "frmMenu", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmMenu>(app, r);
});

// Entries 3 and 4 stay empty because those buttons carry arrow icons. The index is the button
// number used by Click, HelpText and BewegeFokus, so changing the order means changing all three.
constexpr const char* kCaptions[11] = {"Datei",    "Bearbeiten", "Ansicht", "",
                                       "",         "Raster",     "Gruppen", "Dreiecke",
                                       "Vertizen", "Ablage",     "Ende"};

// Formats with a point and then swaps in the locale's decimal sign, so 1.5 reads "1,5000" where
// the comma is used. snprintf cuts a huge value to fit buf instead of writing past it.
QString FourDecimals(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  QString s = QString::fromLatin1(buf);
  const QString dec = QLocale().decimalPoint();
  if (!dec.isEmpty()) s.replace('.', dec.at(0));
  return s;
}

}  // namespace

frmMenu::frmMenu(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Menu", "frmMenu") {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  // Each handler captures k by value, so it keeps its own button number after the loop has moved
  // on.
  for (int k = 0; k < 11; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[k]), this);
    b->setFocusPolicy(Qt::StrongFocus);
    cmdMenu_[static_cast<std::size_t>(k)] = b;
    ToolControl& c = AddControl(b, "cmdMenu", k, k, ControlKind::Button);
    c.click = [this, k] { Click(k); };
    c.gotFocus = [this, k] { ButtonFocused(k); };
    c.lostFocus = [this, k] { ButtonLeft(k); };
    row->addWidget(b);
  }
  // Has to follow the loop, because it dereferences buttons 3 and 4.
  ShowArrowIcons();
  row->addStretch(1);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  QFont big = label1_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 6);
  label1_->setFont(big);
  label1_->setMinimumWidth(TwipsToPixels(3000));
  label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(label1_);
  column->addLayout(row);

  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName("StatusBar1");
  statusBar1_->setSizeGripEnabled(false);
  // Element 0 is a filler, so that panel numbers 1 to 6 index the arrays directly.
  const char* texts[7] = {
      "", "unbenannt", "Informationen", "Bildmitte X", "Bildmitte Y", "Bildmitte Z", "Uhrzeit"};
  const char* tips[7] = {
      "",       "Name des Bildes", "Informationen", "Bildmitte X", "Bildmitte Y", "Bildmitte Z",
      "Uhrzeit"};
  for (int p = 1; p <= 6; ++p) {
    auto* l = new QLabel(QString::fromUtf8(texts[p]), statusBar1_);
    l->setObjectName(QString("Panel%1").arg(p));
    l->setToolTip(QString::fromUtf8(tips[p]));
    panels_[static_cast<std::size_t>(p)] = l;
    // Panel 2 is the one normal widget: it stands at the left and stretches over the spare width.
    // The others are permanent widgets and line up at the right in the order they are added.
    if (p == 2)
      statusBar1_->addWidget(l, 1);
    else
      statusBar1_->addPermanentWidget(l);
  }
  panels_[1]->setMinimumWidth(TwipsToPixels(2400));
  statusBar1_->installEventFilter(this);
  column->addWidget(statusBar1_);

  // The timers only get their intervals here. OnLoad starts timer1_, and timer2_ waits for
  // Invoke("StartTimer2").
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, &frmMenu::Timer1Tick);
  timer2_.setInterval(600);
  connect(&timer2_, &QTimer::timeout, this, &frmMenu::Timer2Tick);
}

// The undo and redo buttons show the style's arrows. Finding them (the icon theme, the image
// readers) is a noticeable part of the start, so they come after the first frame; meanwhile an
// empty icon of the same size keeps the buttons as wide as they will be.
void frmMenu::ShowArrowIcons() {
  QPixmap empty(cmdMenu_[3]->iconSize());
  empty.fill(Qt::transparent);
  for (int k : {3, 4}) cmdMenu_[static_cast<std::size_t>(k)]->setIcon(QIcon(empty));
  // The callback can run after the window is gone; the QPointer is null by then and nothing is
  // touched.
  registry().AfterFirstFrame([menu = QPointer<frmMenu>(this)] {
    if (!menu) return;
    menu->cmdMenu_[3]->setIcon(menu->style()->standardIcon(QStyle::SP_ArrowBack));
    menu->cmdMenu_[4]->setIcon(menu->style()->standardIcon(QStyle::SP_ArrowForward));
  });
}

frmMenu::~frmMenu() {
  // progress_ is destroyed right after this body, so the shared pointer must let go of it first.
  // If another reporter has been installed since, it is left in place.
  if (progress_ && app().reporter == progress_.get()) app().reporter = previousReporter_;
}

void frmMenu::OnLoad() {
  SetHelp("Button " + std::to_string(ButtonNumber(9)) + " für Menu");
  PlaceAcrossTheTop();
  PaintButtons();
  timer1_.start();
  InstallMainWindowPart();
}

// The main window's navigation, command frame and resizing, and the progress window, come
// with the menu: it is opened first at start-up.
void frmMenu::InstallMainWindowPart() {
  // A main window that is not found, or is of another type, yields null here and its behaviour is
  // left alone.
  if (auto* main = dynamic_cast<frmKelvari*>(registry().Find(kMainWindow))) {
    // The type check keeps a second load from replacing a behaviour that is already installed,
    // along with its state.
    if (!dynamic_cast<MainWindowBehaviour*>(&main->behaviour()))
      main->SetBehaviour(std::make_unique<MainWindowBehaviour>(app(), registry()));
  }
  // Done once only. On a second load app().reporter could already be progress_, and
  // previousReporter_ would then point to it, so that its forwarded calls would return to itself
  // without end.
  if (!progress_) {
    previousReporter_ = app().reporter;
    progress_ =
        std::make_unique<ProgressReporter>(app(), previousReporter_, registry().MainWidget());
    app().reporter = progress_.get();
  }
}

void frmMenu::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  // Placed again because the window system's frame is part of frameGeometry() only once the window
  // is shown; the call in OnLoad can still see a frame of zero height.
  PlaceAcrossTheTop();
}

void frmMenu::PlaceAcrossTheTop() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const int width = s ? s->geometry().width() : 1280;
  const int top = TwipsToPixels(30) + (geometry().height() - frameGeometry().height());
  setGeometry(0, top, width, sizeHint().height());
  // Must follow setGeometry to record the new size. The value is in twips and includes the frame,
  // and Query("height") passes it on.
  Record().height = PixelsToTwips(frameGeometry().height());
}

void frmMenu::OnActivated() {}

// Button numbers go through ButtonNumber, so the texts name the buttons as the user knows them.
std::string frmMenu::HelpText(int k) const {
  auto n = [this](int b) { return std::to_string(ButtonNumber(b)); };
  switch (k) {
    case 0:
      return "Neues Bild, Laden, Speichern";
    case 1:
      return "Funktionen wie 'gelöschtes Entfernen', 'alle Dreiecke umdrehen' usw.";
    case 2:
      return "Was soll wie zu sehen sein... ";
    case 3:
      return "Macht letzte Änderungen rückgängig (=Buttons " + n(6) + "+" + n(9) + ")";
    case 4:
      return "Stellt rückgängig gemachte Änderungen wieder her";
    case 5: {
      // Until the grid window has been opened from this menu the text explains the button;
      // afterwards it reports the setting, for example "Raster 0,25 eingestellt" for a width of
      // 0.25 with a decimal comma.
      if (!rasterFromMenu_)
        return "Einstellen ob und in welchen Abständen der Zeiger einrastet (=Buttons " + n(8) +
               "+" + n(9) + ")";
      if (!IsSet(app().view.rasterOn)) return "Kein Raster eingeschaltet";
      QString w = QString::number(app().view.rasterWidth, 'f', 2);
      const QString dec = QLocale().decimalPoint();
      if (!dec.isEmpty()) w.replace('.', dec.at(0));
      return "Raster " + w.toStdString() + " eingestellt";
    }
    case 6:
      return "Festlegen von Eigenschaften für bestimmte Gruppen von Dreiecken";
    case 7:
      return "Anzeigen und Bearbeiten der Dreiecke (=Button " + n(10) + ")";
    case 8:
      return "Liste der Vertizen einblenden (=Button " + n(3) + ")";
    case 9:
      return "Kopieren und Einfügen von ganzen 3d-Bildern oder Ausschnitten aus 3d-Bildern";
    case 10:
      return "Beendet das Programm";
    default:
      return {};
  }
}

// A status message may later replace the panel's text, but help_ survives it and is what
// Timer1Tick restores.
void frmMenu::SetHelp(const std::string& text) {
  help_ = text;
  panels_[2]->setText(QString::fromStdString(text));
}

// A panel number outside 1 to 6 gives an empty string, which also keeps the unused null element 0
// from being dereferenced.
QString frmMenu::PanelText(int panel) const {
  return panel >= 1 && panel <= 6 ? panels_[static_cast<std::size_t>(panel)]->text() : QString();
}

QString frmMenu::InfoText() const {
  return label1_->text();
}

// Does nothing without a pending end request, so callers may use it freely without overwriting the
// status line.
void frmMenu::Withdraw() {
  if (!IsSet(app().shell.endRequested)) return;
  app().shell.endRequested = kClear;
  SetStatus(app(), "abgebrochen");
  SetHelp("abgebrochen");
}

void frmMenu::ButtonFocused(int k) {
  PaintWidget(this, TableColour(kColourWindowBack));
  // A label with text carries the colours of an editing mode, so only an empty one is painted to
  // match the strip.
  if (label1_->text().isEmpty()) PaintWidget(label1_, TableColour(kColourWindowBack));
  // Moving to a button counts as cancelling the end request. The help text set below then replaces
  // "abgebrochen" in the panel, while the status line keeps it.
  Withdraw();
  PaintButtons();
  if (WindowPort* r = registry().Find("Raster"); r && r->IsLoaded()) r->Hide();
  SetHelp(HelpText(k));
}

void frmMenu::ButtonLeft(int k) {
  SetHelp("Button " + std::to_string(ButtonNumber(9)) + " für Menu");
}

void frmMenu::Click(int k) {
  AppState& a = app();
  auto missing = [&](const char* window) {
    SetStatus(a, std::string("Das Fenster '") + window + "' gibt es in dieser Version noch nicht");
  };
  // Opens a window and focuses one of its controls; a window not built yet says so.
  auto open = [&](const char* window, const char* control, int index) {
    // No window manager and a window that cannot be opened are treated alike: the user gets a
    // message and no control is focused.
    WindowPort* w = a.commands.windows ? a.commands.windows->Open(window) : nullptr;
    if (!w) {
      missing(window);
      return;
    }
    if (control) w->Focus(control, index);
  };
  switch (k) {
    case 0:
      // The remembered position is forced into 0 to 6, so 9 focuses button 6 and -1 focuses button
      // 0.
      open("Datei", "cmdDatei",
           std::max<int>(0, std::min<int>(6, a.commands.Record("Datei").focusIndex)));
      break;
    case 1:
      open("Bearbeiten", nullptr, 0);
      break;
    case 2:
      open("Ansicht", "cmdCancel", 0);
      break;
    case 3:
      Undo(a);
      break;
    case 4:
      Redo(a);
      break;
    case 5: {
      rasterFromMenu_ = true;
      const int f = a.commands.Record("Raster").focusIndex;
      // The remembered number covers two control groups: 7 means cmdRaster 2, while 3 means
      // txtDigit 3. A negative number falls back to the first field.
      if (f > 4)
        open("Raster", "cmdRaster", f - 5);
      else
        open("Raster", "txtDigit", std::max(0, f));
      break;
    }
    case 6:
      open("Gruppen", "txtGruppName", 0);
      break;
    case 7:
      if (a.picture.triangleCount() > 0) {
        open("Dreiecks-Liste", "HScrollDNr", 0);
      } else {
        SetStatus(a, "Es gibt keine Dreiecke");
        // Only the remembered text is set; the panel receives the same words from the status line
        // at the next tick.
        help_ = "Es gibt keine Dreiecke";
      }
      break;
    case 8:
      open("Vertex-Liste", "cmdAuswahl", 0);
      break;
    case 9:
      // Held vertices must be let go before the storage window may open.
      if (IsSet(a.cursor.verticesHeld)) {
        SetStatus(a, "Bitte erst die Vertizen loslassen");
        a.reporter->Beep();
      } else {
        // frmAblage::showEvent closes this window as well, which covers the storage window being
        // opened by other routes.
        if (WindowPort* n = cmd::Loaded(a, "Neues Dreieck")) n->Close();
        open("Ablage", "cmdAblage", 6);
      }
      break;
    case 10:
      EndRequest();
      break;
    default:
      break;
  }
}

// The first call arms the request and asks for confirmation; a second call while it is still armed
// clears shell.running. Withdraw disarms it in between.
void frmMenu::EndRequest() {
  AppState& a = app();
  if (IsSet(a.shell.endRequested)) {
    a.shell.running = kClear;
    return;
  }
  a.shell.endRequested = kSet;
  SetStatus(a, "Nochmals drücken um wirklich zu beenden");
  panels_[2]->setText(QString::fromStdString(
      "OK-Button (" + std::to_string(ButtonNumber(2)) + ") für Ende,  Menu-Button (" +
      std::to_string(ButtonNumber(9)) + ") oder Steuerkreuz zum Abbrechen"));
  // With the remembered help emptied, panel 2 goes blank rather than back to a button's help when
  // the status line falls quiet.
  help_.clear();
}

void frmMenu::BewegeFokus() {
  // While an end request is pending, this call only takes it back and the focus stays where it is.
  if (IsSet(app().shell.endRequested)) {
    Withdraw();
    return;
  }
  const int k = FocusIndex();
  switch (Hat()) {
    case 9000:
      // The row wraps: 9000 leads from button 10 to 0, and 27000 leads from 0 to 10. An index
      // outside 0 to 10 enters at 0 or at 10 respectively.
      Focus("cmdMenu", k >= 10 || k < 0 ? 0 : k + 1);
      break;
    case 27000:
      Focus("cmdMenu", k <= 0 || k > 10 ? 10 : k - 1);
      break;
    case 18000:
      registry().FocusView();
      break;
    default:
      break;
  }
}

// A refresh is an early tick, so it also advances quiet_, which counts calls rather than measured
// time.
void frmMenu::Beschriften() {
  Timer1Tick();
}

// Unknown actions return false here and in Invoke, which tells the caller that nothing was done.
bool frmMenu::InvokeText(std::string_view action, std::string_view text) {
  if (action == "Panel2") {
    SetHelp(std::string(text));
    return true;
  }
  return false;
}

bool frmMenu::Invoke(std::string_view action, int arg) {
  if (action == "StartTimer2") {
    timer2_.start();
    return true;
  }
  if (action == "EndRequest") {
    EndRequest();
    return true;
  }
  return false;
}

int frmMenu::Query(std::string_view what, int) const {
  if (what == "height") return Record().height;
  return 0;
}

void frmMenu::Timer1Tick() {
  AppState& a = app();
  const bool menuActive = a.activeWindow == "Menu";
  PaintWidget(this, TableColour(menuActive ? kColourWindowBack : kColourControlBack));
  // A request does not outlive the menu's turn as active window. The rest of the refresh waits for
  // the next tick.
  if (!menuActive && IsSet(a.shell.endRequested)) {
    Withdraw();
    return;
  }

  // The information label: the editing mode in large letters.
  QString info;
  QColor back;
  QColor text = TableColour(kColourFocus);
  bool shown = true;
  const NewTriangleState& nt = a.newTriangle;
  // The order of the branches is their priority. With the cursor active and vertices held the
  // label reads "Auswählen (F)"; "(Festhalten)" appears only when the cursor is not active.
  if (a.activeWindow == "Texel") {
    info = "Texturieren";
    help_.clear();
  } else if (IsSet(a.cursor.active)) {
    info = IsSet(a.cursor.verticesHeld) ? "Auswählen (F)" : "Auswählen";
  } else if (IsSet(a.cursor.verticesHeld)) {
    info = "(Festhalten)";
  } else if (IsSet(a.piece.active)) {
    info = IsSet(a.piece.followsPointer) ? "Einsetzen (F)" : "Einsetzen";
  } else if (IsSet(a.cutBox.active)) {
    WindowPort* storage = cmd::Loaded(a, "Ablage");
    // Without a loaded storage window mode 1 is assumed, which is also the value its scroll bar
    // starts with.
    const int mode = storage ? storage->Query("cutMode") : 1;
    info = mode == 0 ? "Kopieren" : mode == 2 ? "Duplizieren" : "Ausschneiden";
    if (IsSet(a.cutBox.followsPointer)) info += " (F)";
  } else if (IsSet(nt.cornersActive)) {
    // Only this mode sets its own background; in the others back stays invalid and is replaced by
    // red below.
    back = TableColour(menuActive ? kColourWindowBack : kColourControlBack);
    text = QColor(80, 108, 108);
    const auto n = QString::number(nt.cornerCount);
    switch (nt.shape) {
      case 0:
        info = "Dreieck";
        break;
      case 1:
        info = "Vieleck " + n + " Ecken";
        break;
      case 2:
        info = "Kugel " + n + " Ecken";
        break;
      case 3:
        info = "Ring " + n + " Ecken";
        break;
      // A grid is described by its two option values instead of the corner count: 4 and 6 give
      // "Gitter 4x6".
      case 4:
        info = "Gitter " + QString::number(nt.optionValue[7]) + "x" +
               QString::number(nt.optionValue[8]);
        break;
      case 5:
        info = "Stern " + n + " Spitzen";
        break;
      default:
        if (nt.glyphCode >= 33)
          // The code is a character of the glyph font's Windows-1252 table (128 is the euro).
          info = "Zeichen: " + QString::fromStdString(Cp1252ToUtf8(
                                   std::string(1, static_cast<char>(nt.glyphCode))));
        else if (nt.glyphCode == 32)
          info = "Zeichen: BMP";
        else
          info = "Zeichen: ???";
        break;
    }
  } else {
    shown = false;
  }
  if (!back.isValid()) back = QColor(192, 0, 0);
  label1_->setText(info);
  if (shown) {
    PaintWidget(label1_, back, &text);
  } else {
    // Without a mode the text is empty too, so the strip's own colour shows through.
    label1_->setAutoFillBackground(false);
  }

  // Panel 2 mirrors the status line; a message stays until two seconds after it went.
  const std::string& st = a.statusText;
  // After a message, empty ticks raise quiet_ from 0 to 1 and then to 2, and the third one shows
  // the help again. A text of one to five characters is not shown and does not advance the count.
  if (CharCount(st) < 6) {  // characters, not the bytes of the text's UTF-8
    if (quiet_ > 1) panels_[2]->setText(QString::fromStdString(help_));
    if (st.empty() && quiet_ < 3) ++quiet_;
  } else {
    quiet_ = 0;
    // Texts with these beginnings restart the count but are not copied to the panel. rfind with
    // position 0 tests the beginning only.
    if (st.rfind("Kamera", 0) != 0 && st.rfind("Farbte", 0) != 0)
      panels_[2]->setText(QString::fromStdString(st));
  }

  // Other windows look inactive when they are.
  const QColor control = TableColour(kColourControlBack);
  for (const char* w : {"Dreiecks-Liste", "Vertex-Liste"})
    if (auto* t = registry().Get<ToolWindow>(w); t && t->IsVisible() && a.activeWindow != w)
      PaintWidget(t, control);
  if (WindowPort* o = cmd::Loaded(a, "Alle Dreiecke");
      o && o->IsVisible() && a.activeWindow != "Alle Dreiecke")
    o->Close();
  if (auto* s = registry().Get<ToolWindow>("Ablage"); s && s->IsVisible()) {
    if (a.activeWindow != "Ablage") PaintWidget(s, control);
    // Makes the storage window show the pointer's coordinates anew, so they follow the pointer
    // once a second from here.
    s->Invoke("ZeigerLabels");
  }

  const Vec3d& c = a.picture.centre;
  panels_[3]->setText(FourDecimals(c.x));
  panels_[4]->setText(FourDecimals(c.y));
  panels_[5]->setText(FourDecimals(c.z));
  panels_[1]->setText(QString::fromStdString(a.picture.name) +
                      (IsSet(a.unsavedChanges) ? "*" : ""));
  panels_[6]->setText(QTime::currentTime().toString("HH:mm:ss"));
}

void frmMenu::Timer2Tick() {
  // During an end request the timer keeps running and tries again 600 ms later. Otherwise it stops
  // itself, so each start leads to one check of whether "niemand" is active and the view should
  // get the focus.
  if (IsSet(app().shell.endRequested)) return;
  timer2_.stop();
  if (app().activeWindow == "niemand") registry().FocusView();
}

}  // namespace kel
