/*
 * Lists the picture's vertices in a table with nine command buttons, a scope scroll bar and an
 * info label. Beschriften refills the rows from the picture and publishes the chosen one as
 * listChosenVertex; cursor.changed tells it that the old row no longer counts. Clicks go through
 * Command to RunCommand, pad moves through BewegeFokus. While PointerHolds is true the table is
 * disabled, refills wait and every command but the hold button's is refused, and timer2_ makes
 * that button and the label pulse.
 */
#include "frmVertizen.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>

#include "EditWidgets.h"
#include "PictureTableModels.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/EditFocus.h"
#include "edit/EditGuards.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Vertex-Liste", "frmVertizen",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmVertizen>(app, r);
                                 });

constexpr int kNarrow = 5835, kWideWidth = 15900, kStartHeight = 7200, kMinWidth = 4800;
constexpr int kListTop = 2520, kButtonsTop = 60;
constexpr int kListFocus = 10;  // the list without a highlighted item; item p is 10 + p
const QColor kRed(192, 0, 0);

// The position is the button number that RunCommand and BewegeFokus switch on. Entries 2, 3 and 8
// are only starting texts; they change with the hold, the scope and the width.
constexpr const char* kCaptions[9] = {"<<< Zeiger da hin", "als Neue Ecke",  "Festhalten",
                                      "x Alle",            "Rechnen",        "Mitte zeigen",
                                      "Alle / Auswahl",    "Liste / Details", "Ausklappen"};

}  // namespace

frmVertizen::frmVertizen(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Vertex-Liste", "frmVertizen") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);

  // Three columns of three buttons; the tick button lies on the scope scroll bar.
  for (int k = 0; k < 9; ++k) {
    // Button 5 is in column 2, row 1: left 60 + 3810 = 3870, top 60 + 420 = 480.
    const int left = 60 + (k % 3) * 1905, top = kButtonsTop + (k / 3) * 420;
    // The scroll bar is created before its button, so the button is stacked above it. The button
    // is 510 narrower, which leaves 255 twips at each end for the arrows. Both share focus number
    // 3.
    if (k == 3) {
      hscroll1_ = new QScrollBar(Qt::Horizontal, this);
      hscroll1_->setRange(0, 1);
      PlaceTwips(hscroll1_, left, top, 1845, 360);
      ToolControl& s = AddControl(hscroll1_, "HScroll1", 0, 3, ControlKind::Slider);
      s.gotFocus = [this] { ButtonFocused(3); };
      connect(hscroll1_, &QScrollBar::valueChanged, this, &frmVertizen::ScopeChanged);
    }
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[k]), this);
    if (k == 3)
      PlaceTwips(b, left + 255, top, 1845 - 510, 360);
    else
      PlaceTwips(b, left, top, 1845, 360);
    ToolControl& c = AddControl(b, "cmdAuswahl", k, k, ControlKind::Button);
    c.click = [this, k] { Command(k); };
    c.gotFocus = [this, k] { ButtonFocused(k); };
    buttons_[static_cast<std::size_t>(k)] = b;
  }
  label1_ = new QLabel(this);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  PlaceTwips(label1_, 60, 1320, kNarrow - 120, 900);
  ToolControl& info = AddControl(label1_, "Label1", 0, -300, ControlKind::Label);
  info.followsMouse = false;
  info.doubleClick = [this] { InfoDoubleClicked(); };
  label2_ = new QLabel(this);
  PlaceTwips(label2_, 60, kListTop - 300, kNarrow - 120, 270);
  AddControl(label2_, "Label2", 0, -301, ControlKind::Label).followsMouse = false;

  model_ = new VertexTableModel(app, state_.rows, this);
  list_ = new QTableView(this);
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(px(255));
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->horizontalHeader()->setDefaultSectionSize(px(1140));
  PlaceTwips(list_, 60, kListTop, kNarrow - 120, kStartHeight - kListTop - 60);
  ToolControl& l = AddControl(list_, "ListView1", 0, kListFocus, ControlKind::List);
  l.followsMouse = false;
  // The current row is translated into a focus number: row 4, counted from 0, becomes 10 + 4 + 1 =
  // 15. Without a current row the focus number is left to the control itself.
  l.gotFocus = [this] {
    PaintButtons();
    const QModelIndex i = list_->currentIndex();
    if (i.isValid()) SetFocusIndex(static_cast<std::int16_t>(kListFocus + i.row() + 1));
  };
  connect(list_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.isValid()) RowClicked(i.row() + 1);
  });
  // Keeps the usage text current when data changes in the model. During a refill refreshing_
  // blocks it, as the current row may not match the new rows yet.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
    if (!refreshing_) label1_->setText(Q(VertexNutzung(this->app(), gewaehlterVIndex())));
  });

  resize(px(kNarrow), px(kStartHeight));
  // Being single-shot, several starts within 200 ms lead to one rebuild. The triangle list is
  // relabelled along with it when it is visible.
  timer1_.setInterval(200);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, [this] {
    Beschriften();
    AppState& a = this->app();
    if (a.picture.triangleCount() > 0 && cmd::Visible(a, "Dreiecks-Liste"))
      cmd::Loaded(a, "Dreiecks-Liste")->Beschriften();
  });
  // This one repeats: it alternates two colours while vertices are held, and stops itself and
  // restores the normal colours once the flag is cleared.
  timer2_.setInterval(500);
  connect(&timer2_, &QTimer::timeout, this, [this] {
    if (IsSet(this->app().cursor.verticesHeld)) {
      const QColor c = TableColour((++pulse_ % 2) ? kColourAlarm : kColourFocus);
      PaintWidget(buttons_[2], c);
      PaintWidget(label1_, c);
      return;
    }
    timer2_.stop();
    PaintHoldButton();
  });
}

void frmVertizen::OnLoad() {
  const QRect screen = ScreenRectTwips();
  WindowRecord& r = Record();
  // No stored width means there is nothing to restore, so the window goes to the lower right
  // corner, above the status bar.
  if (r.width <= 0) {
    const int w = PixelsToTwips(width()), h = PixelsToTwips(height());
    move(TwipsToPixels(screen.width() - w),
         TwipsToPixels(std::max(0, screen.height() - h - registry().StatusBarHeightTwips())));
  } else {
    // The size is restored before w and h are measured, because the position check below needs the
    // final size. A stored width of 15900 on a screen of 15360 is skipped and the present size
    // stays.
    if (screen.width() >= r.width) resize(TwipsToPixels(r.width), TwipsToPixels(std::max(r.height, 3000)));
    const int w = PixelsToTwips(width()), h = PixelsToTwips(height());
    if (r.left >= 0 && EndsWithin(r.left, w, screen.width()) && r.top >= 0 &&
        EndsWithin(r.top, h, screen.height()))
      move(TwipsToPixels(r.left), TwipsToPixels(r.top));
  }
  const QColor shade = TableColour(kColourWindowText);
  PaintWidget(label1_, TableColour(kColourControlBack), &shade);
  PaintWidget(label2_, TableColour(kColourControlBack), &shade);
  const QColor text = TableColour(kColourCaption);
  PaintWidget(list_, TableColour(kColourWindowBack), &text);
  // The restored width may be either one, so the caption has to be derived from it.
  buttons_[8]->setText(Wide() ? "Einklappen" : "Ausklappen");
  Beschriften();
  timer1_.start();
}

void frmVertizen::Close() {
  AppState& a = app();
  // Closing is refused while the pointer holds vertices, since the hold button is in this window.
  // The refusal ends once the program is no longer running or its end is requested, so that
  // shutting down is not blocked.
  if (IsLoaded() && PointerHolds(a) && IsSet(a.shell.running) && !IsSet(a.shell.endRequested)) {
    a.reporter->Beep();
    label1_->setText("Erst die Vertizen loslassen bitte!");
    return;
  }
  ToolWindow::Close();
}

// Stores the size that OnLoad restores, and stops both timers so that neither works on the closed
// window.
void frmVertizen::OnClose() {
  WindowRecord& r = Record();
  r.width = PixelsToTwips(width());
  r.height = PixelsToTwips(height());
  timer1_.stop();
  timer2_.stop();
}

// The 15 twips of slack keep a narrow window narrow when the conversion to pixels and back rounds
// up a little.
bool frmVertizen::Wide() const { return PixelsToTwips(width()) > kNarrow + 15; }

// Narrowing puts the window at the right screen edge. Widening sets no position: resizeEvent
// pushes the window left if it now sticks out.
void frmVertizen::SetWide(bool wide) {
  const QRect screen = ScreenRectTwips();
  if (wide) {
    resize(TwipsToPixels(kWideWidth), height());
    buttons_[8]->setText("Einklappen");
  } else {
    resize(TwipsToPixels(kNarrow), height());
    move(TwipsToPixels(screen.width() - kNarrow), y());
    buttons_[8]->setText("Ausklappen");
  }
  label1_->clear();
  const Picture& p = app().picture;
  // Only the title of the all-vertices view depends on the width here, so the view of selected
  // ones keeps its text.
  if (state_.showSelected == 0)
    label2_->setText(wide ? QString("Vertexliste - Alle anzeigen (%1 an %2 Positionen)")
                                .arg(p.vertexCount())
                                .arg(p.positionCount)
                          : Q(VertexListeTitel(p, state_, false)));
}

void frmVertizen::resizeEvent(QResizeEvent* e) {
  ToolWindow::resizeEvent(e);
  const int inner = width(), m = TwipsToPixels(60);
  // Resizing to the minimum triggers a new resize event, and that one does the layout; hence the
  // return.
  if (inner < TwipsToPixels(kMinWidth)) {
    resize(TwipsToPixels(kMinWidth), height());
    return;
  }
  const QRect screen = ScreenRectTwips();
  // Shifts the window left by as much as it sticks out, but not past 0, so its left edge stays
  // reachable.
  if (x() + width() > TwipsToPixels(screen.width()))
    move(std::max(0, TwipsToPixels(screen.width()) - width()), y());
  list_->setGeometry(list_->x(), list_->y(), inner - list_->x() - m, height() - list_->y() - m);
  label2_->setFixedWidth(list_->width());
}

// Returns the vertex number of the current row, or 0 without a usable one. The row is checked
// against listedCount because the view can still point at a row that the last fill no longer has.
// The number comes from the row's key, not from its position, since the selected view skips
// vertices.
std::int32_t frmVertizen::gewaehlterVIndex() const {
  const QModelIndex i = list_->currentIndex();
  if (!i.isValid() || i.row() >= state_.listedCount()) return 0;
  const QString key = model_->data(model_->index(i.row(), 0), Qt::UserRole).toString();
  bool ok = false;
  // The number after the "V": five digits, more for a vertex beyond 99999.
  const int v = key.mid(1).toInt(&ok);
  return ok ? v : 0;
}

// An unknown name gives 0, the same answer as no chosen vertex or an empty list.
int frmVertizen::Query(std::string_view what, int) const {
  if (what == "WelcheAnsicht") return state_.showSelected;
  if (what == "gewählterVIndex") return gewaehlterVIndex();
  if (what == "listedCount") return state_.listedCount();
  return 0;
}

bool frmVertizen::Invoke(std::string_view action, int arg) {
  if (action == "SelectRow") {
    SelectRow(arg);
    return true;
  }
  if (action == "StartTimer1") {
    timer1_.start();
    return true;
  }
  return false;
}

bool frmVertizen::SetValue(std::string_view control, int, int value) {
  if (control != "HScroll1") return false;
  // The scroll bar limits the value to 0 or 1 and, if it changes, runs ScopeChanged through its
  // signal.
  hscroll1_->setValue(value);
  return true;
}

void frmVertizen::PaintHoldButton() {
  const bool held = PointerHolds(app());
  buttons_[2]->setText(held ? "Loslassen" : "Festhalten");
  const bool focused = FocusedControl() && FocusedControl()->widget == buttons_[2];
  // Red for a hold takes precedence over the focus colour, so the button shows the hold wherever
  // the focus is.
  PaintWidget(buttons_[2], held ? kRed : TableColour(focused ? kColourFocus : kColourControlBack));
  const QColor shade = TableColour(kColourWindowText);
  PaintWidget(label1_, held ? kRed : TableColour(kColourControlBack), &shade);
}

// Rebuilds the list and tries to keep the chosen row. Both early returns come before
// cursor.changed is cleared, so a postponed refill stays pending.
void frmVertizen::Beschriften() {
  AppState& a = app();
  Picture& p = a.picture;
  SelectionCursor& c = a.cursor;
  PaintHoldButton();
  if (PointerHolds(a)) {
    list_->setEnabled(false);
    model_->ticking = false;
    if (!timer2_.isActive()) timer2_.start();
    return;
  }
  timer2_.stop();
  list_->setEnabled(true);
  model_->ticking = true;

  // These keep their "none" values when cursor.changed is set, so no old row is restored into a
  // list with other contents.
  int previousCount = -1, previousRow = -1;
  std::int32_t previousVertex = 0;
  if (IsSet(c.changed)) {
    // The all-vertices list is not refilled while a selection runs; the timer tries again.
    if (state_.showSelected == 0 && SelectionRunning(a)) {
      // The flag stays set, so each run of timer1_ comes back here until the selection has ended.
      timer1_.start();
      return;
    }
  } else {
    previousCount = state_.listedCount();
    previousRow = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    previousVertex = gewaehlterVIndex();
  }
  c.changed = kClear;

  // Until this is cleared at the end, row clicks and the dataChanged handler do nothing.
  refreshing_ = true;
  VertexListeFuellen(p, state_);
  // The view learns of the new rows only through this call, so it must come after the fill and
  // before any index is made.
  model_->Refresh();
  const int n = state_.listedCount();
  label2_->setText(Q(VertexListeTitel(p, state_, PixelsToTwips(width()) >= 10000)));
  // A single row is chosen without being asked for. The cursor's vertex follows it only when no
  // selection is running, as that has its own current vertex.
  if (n == 1) {
    if (!SelectionRunning(a)) c.currentVertex = state_.rows[0];
    list_->setCurrentIndex(model_->index(0, 0));
    list_->scrollTo(model_->index(0, 0));
    a.listChosenVertex = state_.rows[0];
  } else if (n > 1) {
    // In the all-vertices view the row follows from the number, so vertex 12 is at row 11. In the
    // selected view the old row position is reused. Both need an unchanged count, otherwise the
    // old place may mean another vertex.
    if (state_.showSelected == 0 && n == previousCount && previousRow >= 0 && previousVertex > 0) {
      const QModelIndex i = model_->index(previousVertex - 1, 0);
      list_->setCurrentIndex(i);
      list_->scrollTo(i);
    } else if (state_.showSelected != 0 && n == previousCount && previousRow >= 0 && previousRow < n) {
      list_->setCurrentIndex(model_->index(previousRow, 0));
    }
  } else if (a.statusText.rfind("ausgewählt:", 0) == 0) {
    // Removes a status text about a selection that has become empty; other messages stay.
    SetStatus(a, "");
  }
  // Read again after the row is set, so that it is 0 when nothing is chosen, which also empties
  // the label.
  a.listChosenVertex = gewaehlterVIndex();
  label1_->setText(a.listChosenVertex > 0 ? Q(VertexNutzung(a, a.listChosenVertex)) : QString());
  PaintWidget(this, TableColour(a.activeWindow == Name() ? kColourWindowBack : kColourControlBack));
  refreshing_ = false;
}

// Takes a position from 1 to listedCount and ignores others. Position 3 selects row 2 and sets
// focus number 13.
void frmVertizen::SelectRow(int p) {
  if (p < 1 || p > state_.listedCount()) return;
  const QModelIndex i = model_->index(p - 1, 0);
  list_->setCurrentIndex(i);
  list_->scrollTo(i);
  SetFocusIndex(static_cast<std::int16_t>(kListFocus + p));
  AppState& a = app();
  a.listChosenVertex = gewaehlterVIndex();
  label1_->setText(Q(VertexNutzung(a, a.listChosenVertex)));
}

void frmVertizen::RowClicked(int p) {
  if (refreshing_) return;
  AppState& a = app();
  Activate();
  // The window is activated even then, but the chosen row must not change while vertices are held.
  if (PointerHolds(a)) {
    a.reporter->Beep();
    return;
  }
  SelectRow(p);
}

void frmVertizen::ButtonFocused(int k) {
  AppState& a = app();
  SetFocusIndex(static_cast<std::int16_t>(k));
  // A pending change is worked in first, so that the vertex read next belongs to the current list.
  if (IsSet(a.cursor.changed)) Beschriften();
  std::int32_t n = gewaehlterVIndex();
  if (SelectionRunning(a)) {
    // During a selection the text describes the cursor's vertex instead of the list's; -1 for no
    // vertex becomes 0.
    n = std::max(0, a.cursor.currentVertex);
    if (!infoShown_) {
      infoShown_ = true;
      SetStatus(a, "Info: Wenn der Auswahl-Cursor aktiv ist sind einige Funktionen der "
                   "Vertex-Liste eingeschränkt");
    }
  } else if (a.cursor.currentVertex == -1 && n > 0) {
    // A cursor without a vertex takes over the one chosen in the list.
    a.cursor.currentVertex = n;
  }
  for (int i = 0; i < 9; ++i)
    PaintWidget(buttons_[static_cast<std::size_t>(i)],
                TableColour(i == k ? kColourFocus : kColourControlBack));
  // Must follow the loop, which has just painted button 2 like the others and so removed the red
  // of a hold.
  PaintHoldButton();
  label1_->setText(Q(VertexBeschreibung(a.picture, state_, k, n, Wide(), ButtonNumber(6))));
}

void frmVertizen::ScopeChanged(int scope) {
  state_.scope = static_cast<std::int16_t>(scope);
  buttons_[3]->setText(scope == 1 ? "x Gruppe" : "x Alle");
  label1_->setText(Q(VertexBeschreibung(app().picture, state_, 3, gewaehlterVIndex(), Wide(), 0)));
}

// While vertices are held a double click on the info text releases them, otherwise it closes the
// window. During a running selection it does nothing, and the open texel editor keeps the focus.
void frmVertizen::InfoDoubleClicked() {
  AppState& a = app();
  if (a.activeWindow == kTexelWindow) {
    a.reporter->Beep();
    TexelLocked();
    return;
  }
  if (PointerHolds(a)) {
    Command(2);
  } else if (!SelectionRunning(a)) {
    registry().FocusView();
    Close();
  }
}

void frmVertizen::Command(int k) {
  AppState& a = app();
  try {
    // RunCommand is reached from Qt event handlers, through which no exception may pass. Any
    // failure therefore ends here as a message and a beep, with the focus on the view.
    RunCommand(k);
  } catch (...) {
    SetStatus(a, "irgendein dummer Fehler bei cmdAuswahl_Click, Befehl ignoriert");
    a.reporter->Beep();
    registry().FocusView();
  }
}

void frmVertizen::RunCommand(int k) {
  AppState& a = app();
  if (k != 2 && PointerHolds(a)) {
    label1_->setText(QString::fromUtf8("Nicht solange der Zeiger etwas festhält..."));
    a.reporter->Beep();
    return;
  }
  // The refill has to come before n is read, or the command could act on a vertex from the old
  // list.
  if (IsSet(a.cursor.changed)) Beschriften();
  const std::int32_t n = gewaehlterVIndex();
  VertexCommandResult r;
  switch (k) {
    case 0:
      r = ZeigerZuVertex(a, n);
      label1_->setText(Q(r.label));
      if (r.done) registry().FocusView();
      break;
    case 1:
      r = AlsNeueEcke(a, n);
      label1_->setText(Q(r.label));
      // Slot 4 is tested before done, so it leads to the "Neues Dreieck" button whatever done
      // says. Slot 3 reaches the same button by way of opening and relabelling the window; other
      // slots go to its input field.
      if (r.slot == 4) {
        Ignoring([&] { cmd::FocusOrOpen(a, "Neues Dreieck", "cmdNeuDreieck", 0); });
      } else if (r.done) {
        Ignoring([&] {
          WindowPort& nd = cmd::OpenWindow(a, "Neues Dreieck");
          nd.Beschriften();
          if (r.slot == 3)
            cmd::Focus(a, "Neues Dreieck", "cmdNeuDreieck", 0);
          else
            cmd::Focus(a, "Neues Dreieck", "txtXPos", 1);
        });
      }
      break;
    case 2: {
      timer2_.stop();
      r = FesthaltenUmschalten(a);
      label1_->setText(Q(r.label));
      // A refused toggle leaves list, ticking and button as they are and only shows the reason.
      if (!r.done) break;
      if (PointerHolds(a)) {
        timer2_.start();
        list_->setEnabled(false);
        model_->ticking = false;
        PaintHoldButton();
      } else {
        PaintHoldButton();
        list_->setEnabled(true);
        model_->ticking = true;
        // Beschriften skips the refill during a hold, so it is made up for shortly after the
        // release.
        timer1_.start();
        a.shell.passCode = 9;
        if (a.activeWindow != Name()) registry().FocusView();
      }
      break;
    }
    case 3:
      // On success Beschriften writes the label itself; on failure the reason stays visible.
      r = VertizenAnkreuzen(a, state_, n);
      label1_->setText(r.done ? QString() : Q(r.label));
      if (r.done) Beschriften();
      break;
    case 4:
      if (a.picture.vertexCount() < 1) {
        label1_->setText("Es gibt keine Werte zu berechnen");
        a.reporter->Beep();
        break;
      }
      {
        bool any = false;
        // Vertices are numbered from 1, and the loop ends at the first ticked one, as a single one
        // is enough to open the calculator.
        for (std::int32_t v = 1; v <= a.picture.vertexCount() && !any; ++v)
          any = IsSet(a.picture.vertices[static_cast<std::size_t>(v)].checked);
        if (!any) {
          label1_->setText(QString::fromUtf8(
              "Es ist nicht angekreuzt für welche Vertizen berechnet werden soll"));
          a.reporter->Beep();
          break;
        }
      }
      label1_->clear();
      Ignoring([&] { cmd::FocusOrOpen(a, "Rechner", "cmdRechner", 0); });
      break;
    case 5:
      r = MitteZeigen(a, state_);
      label1_->setText(Q(r.label));
      // Slot -1 sends the focus to button 0 instead of the view, even if done is set.
      if (r.slot == -1) {
        if (ToolControl* c = FindControl("cmdAuswahl", 0)) FocusControl(*c);
      } else if (r.done) {
        registry().FocusView();
      }
      break;
    case 6:
      state_.showSelected = state_.showSelected ? 0 : 1;
      a.cursor.changed = kSet;  // the other view starts without a remembered row
      Beschriften();
      break;
    case 7:
      model_->SetDetail(!model_->detail());
      break;
    case 8:
      SetWide(!Wide());
      break;
    default:
      break;
  }
}

// Focus numbers 0 to 8 are the buttons, 10 is the list without an item and higher ones are its
// items. Held(6) turns left and right into folding or moving the window, Held(5) into changing to
// another window, and Held(7) makes steps of ten in the list.
void frmVertizen::BewegeFokus() {
  AppState& a = app();
  const Hat8 d = HatOf(Hat());
  if (d == Hat8::None) return;
  const int k = FocusIndex();
  const int n = state_.listedCount();
  const bool onButton = k >= 0 && k <= 8;
  const bool onItem = k > kListFocus;
  auto focusButton = [this](int b) {
    if (ToolControl* c = FindControl("cmdAuswahl", b)) FocusControl(*c);
  };
  // Wraps at both ends: with 20 rows, 21 goes to 1 and -7 goes to 20. The list is focused first
  // because its gotFocus handler sets the focus number of the old row, which SelectRow then
  // replaces.
  auto moveTo = [&](int p) {
    if (n < 1) return;
    if (p < 1) p = n;
    if (p > n) p = 1;
    if (ToolControl* c = FindControl("ListView1")) FocusControl(*c);
    SelectRow(p);
  };
  switch (d) {
    case Hat8::Up:
      if (Held(5) && a.picture.triangleCount() > 0) {
        Ignoring([&] { cmd::OpenWindow(a, "Dreiecks-Liste"); });
      } else if (onButton) {
        focusButton(k == 0 ? 8 : k - 1);
      } else if (k == kListFocus) {
        focusButton(0);
      } else if (onItem) {
        moveTo(k - kListFocus - (Held(7) ? 10 : 1));
      }
      break;
    case Hat8::Down:
      if (k == 8 || k == kListFocus) {
        focusButton(0);
      } else if (onButton) {
        focusButton(k + 1);
      } else if (onItem) {
        const int p = k - kListFocus + (Held(7) ? 10 : 1);
        moveTo(p > n ? 1 : p);
      }
      break;
    case Hat8::Right:
      // A wide window folds on this move; a narrower one is moved instead. Left mirrors this by
      // unfolding only from the narrow width.
      if (Held(6) && PixelsToTwips(width()) >= 15000) {
        SetWide(false);
      } else if (Held(6)) {
        MoveByPad(Hat());
      } else if (k == 3 && !Held(5)) {
        // On button 3 right switches the scope, so the list is entered from there only with
        // Held(5).
        hscroll1_->setValue(hscroll1_->value() ? 0 : 1);
      } else if (onButton && n > 0 && list_->isEnabled()) {
        // Enters the list at the row chosen last, or at the first one.
        moveTo(list_->currentIndex().isValid() ? list_->currentIndex().row() + 1 : 1);
      }
      break;
    case Hat8::Left:
      if (Held(6) && PixelsToTwips(width()) <= kNarrow + 15) {
        SetWide(true);
      } else if (Held(6)) {
        MoveByPad(Hat());
      } else if (Held(5)) {
        // Active corners of a new triangle take precedence over a running cut or paste and lead to
        // "Neues Dreieck".
        const bool corners = IsSet(a.newTriangle.cornersActive);
        if (!corners && CutOrPasteRunning(a)) {
          Ignoring([&] {
            // The clipboard window gets back its remembered button if that is 0 to 8, otherwise
            // button 0.
            const int f = cmd::RecordFocus(a, "Ablage");
            cmd::FocusOrOpen(a, "Ablage", "cmdAblage", f <= 8 && f >= 0 ? f : 0);
          });
        } else if (!corners && cmd::Visible(a, "Ablage")) {
        } else {
          Ignoring([&] { cmd::FocusOrOpen(a, "Neues Dreieck", "txtXPos", 1); });
        }
      } else if (k == 3) {
        hscroll1_->setValue(hscroll1_->value() ? 0 : 1);
      } else if (onButton) {
        registry().FocusView();
      } else {
        focusButton(0);
      }
      break;
    default:
      // Diagonals have no focus meaning; they only move the window.
      if (Held(6)) MoveByPad(Hat());
      break;
  }
}

}  // namespace kel
