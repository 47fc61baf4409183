/*
 * Shows the whole picture as a table with a tick per triangle and lets seven buttons work on the
 * ticks. Button presses, row clicks, the two scroll bars and the direction pad end in Command,
 * RowChosen, ModeChanged or TargetChanged, which hand the ticks, the highlighted row and the bar
 * values to picture functions and put the returned text in label1_. Ticks are indexed by the
 * 1-based triangle number, so Beschriften must size them to the picture before rows are used. A
 * command that succeeds on the picture sets overviewChanged_, and OnClose then calls RemoveDeleted
 * once.
 */
#include "frmDUebersicht.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "EditWidgets.h"
#include "PictureTableModels.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/EditFocus.h"
#include "model/ModelOps.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Alle Dreiecke", "frmDÜbersicht",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmDUebersicht>(app, r);
                                 });

constexpr int kWidth = 7800, kHeight = 6300;
// The list takes -1 because 0 to 6 are the buttons, whose number serves as focus number, array
// index and command code alike.
constexpr int kListFocus = -1;
constexpr const char* kModeCaptions[3] = {"x Alle", "x Gruppe", "alles aus"};

}  // namespace

frmDUebersicht::frmDUebersicht(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Alle Dreiecke", QString::fromUtf8("frmDÜbersicht").toStdString()) {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);

  label2_ = new QLabel("Alle Dreiecke - Übersicht", this);
  PlaceTwips(label2_, 60, 60, 5100, 300);
  AddControl(label2_, "Label2", 0, -300, ControlKind::Label).followsMouse = false;

  // The model keeps a reference to ticks_, so a change made here needs only TicksChanged to become
  // visible, and ticks_ must outlive the model's use of it.
  model_ = new TriangleTableModel(app, ticks_, this);
  list_ = new QTableView(this);
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(px(255));
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->horizontalHeader()->setDefaultSectionSize(px(690));
  list_->setColumnWidth(0, px(1020));
  list_->setColumnWidth(2, px(1200));
  PlaceTwips(list_, 60, 420, 5100, 5820);
  ToolControl& l = AddControl(list_, "ListView1", 0, kListFocus, ControlKind::List);
  l.gotFocus = [this] { PaintButtons(); };
  l.followsMouse = false;
  // Qt rows count from 0 and triangles from 1, so a click on the first row chooses triangle 1. The
  // false keeps a mouse click from calling ZeigeDreieck.
  connect(list_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.isValid()) RowChosen(i.row() + 1, false);
  });

  const int left = 5280, w = 2460;
  const char* captions[7] = {"x Alle", "Sichtbar", "Gelöscht", "Wenden", "ungruppiert",
                             "Hart beleuchten", "Auswählen"};
  int top = 60;
  // Each step moves down 420 twips, so the last button lies at 2580 and top ends at 3000. The info
  // label then starts at 3060 and, at 3180 high, ends at 6240, just inside the window.
  for (int k = 0; k < 7; ++k) {
    if (k == 0 || k == 4) {
      // The button lies on its scroll bar, between the arrows.
      auto* bar = new QScrollBar(Qt::Horizontal, this);
      PlaceTwips(bar, left, top, w, 360);
      // The bar shares focus number k with its button, and both call ButtonFocused(k), so using an
      // arrow highlights the button lying on it.
      ToolControl& b = AddControl(bar, k == 0 ? "HScroll1" : "HScroll2", 0, k, ControlKind::Slider);
      b.gotFocus = [this, k] { ButtonFocused(k); };
      (k == 0 ? hscroll1_ : hscroll2_) = bar;
    }
    auto* button = new QPushButton(QString::fromUtf8(captions[k]), this);
    // A margin of 270 twips on either side leaves the bar's arrows uncovered: the button is 2460 -
    // 540 = 1920 wide.
    if (k == 0 || k == 4)
      PlaceTwips(button, left + 270, top, w - 540, 360);
    else
      PlaceTwips(button, left, top, w, 360);
    ToolControl& c = AddControl(button, "cmdDInfo", k, k, ControlKind::Button);
    c.click = [this, k] { Command(k); };
    c.gotFocus = [this, k] { ButtonFocused(k); };
    buttons_[static_cast<std::size_t>(k)] = button;
    top += 420;
  }
  // Both handlers write to label1_, which is created further down. The value stays 0 through these
  // calls, so no valueChanged signal reaches them during construction.
  hscroll1_->setRange(0, 2);
  connect(hscroll1_, &QScrollBar::valueChanged, this, &frmDUebersicht::ModeChanged);
  hscroll2_->setRange(0, 0);
  connect(hscroll2_, &QScrollBar::valueChanged, this, &frmDUebersicht::TargetChanged);

  label1_ = new QLabel(this);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  PlaceTwips(label1_, left, top + 60, w, kHeight - top - 120);
  AddControl(label1_, "Label1", 0, -301, ControlKind::Label).followsMouse = false;
  setFixedSize(px(kWidth), px(kHeight));
}

void frmDUebersicht::OnLoad() {
  const QRect screen = ScreenRectTwips();
  const WindowRecord& r = Record();
  const int h = PixelsToTwips(height()), w = PixelsToTwips(width());
  int left = PixelsToTwips(x()), top;
  // A stored top of 0 or less counts as no stored place: the window goes to the bottom, above the
  // status bar's height, and keeps its x. The stored left is looked at only when the stored top is
  // usable.
  if (r.top <= 0) {
    top = screen.height() - h - registry().StatusBarHeightTwips();
  } else {
    top = EndsWithin(r.top, h, screen.height()) ? r.top : screen.height() - h;
    if (r.left >= 0 && EndsWithin(r.left, w, screen.width())) left = r.left;
  }
  // A window taller than the screen would get a negative top, for instance 6000 - 6300 = -300; the
  // limit of 0 keeps its upper edge visible.
  move(TwipsToPixels(left), TwipsToPixels(std::max(0, top)));
  const QColor text = TableColour(kColourCaption);
  PaintWidget(list_, TableColour(kColourWindowBack), &text);
  const QColor shade = TableColour(kColourWindowText);
  PaintWidget(label1_, TableColour(kColourControlBack), &shade);
  PaintWidget(label2_, TableColour(kColourControlBack), &shade);
  overviewChanged_ = false;
  Beschriften();
}

void frmDUebersicht::OnClose() {
  if (overviewChanged_) {
    // The flag is cleared before the work, so a RemoveDeleted that throws is reported in the
    // status bar and not tried again by the next close. The triangle window is repainted in either
    // case.
    overviewChanged_ = false;
    try {
      RemoveDeleted(app(), kSet);
    } catch (...) {
      SetStatus(app(), "Programmfehler aufgetreten!");
    }
    if (WindowPort* tri = cmd::Loaded(app(), "Dreiecks-Liste")) tri->Beschriften();
  }
}

std::int32_t frmDUebersicht::HighlightedRow() const {
  const QModelIndex i = list_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

void frmDUebersicht::Beschriften() {
  AppState& a = app();
  // Triangle numbers start at 1, so ticks_ needs n + 1 entries: 12 triangles give 13, with entry 0
  // belonging to no row. A different count clears all ticks.
  const std::int32_t n = a.picture.triangleCount();
  // Ticks stay while the number of rows does.
  if (static_cast<std::int32_t>(ticks_.size()) != n + 1) ticks_.assign(static_cast<std::size_t>(n) + 1, 0);
  label2_->setText(QString::fromUtf8("Alle Dreiecke (%1) - Übersicht").arg(n));
  // Lowering the maximum can move the bar and so run TargetChanged at once; the new group count is
  // already in the picture, so its range check passes.
  hscroll2_->setMaximum(a.picture.groupCount());
  // Resetting the model drops the view's current row. It comes back only when the triangle window
  // is loaded and shows a number from 1 to n.
  model_->Refresh();
  WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste");
  const int shown = tri ? tri->Query("shownTriangle") : 0;
  if (shown >= 1 && shown <= n) {
    const QModelIndex i = model_->index(shown - 1, 0);
    list_->setCurrentIndex(i);
    list_->scrollTo(i);
    label1_->setText(Q(ZeigeNachbarn(a.picture, shown)));
  }
}

bool frmDUebersicht::Invoke(std::string_view action, int) {
  if (action != "ToggleCheck") return false;
  const std::int32_t row = HighlightedRow();
  // Without a highlighted row HighlightedRow gives 0, and a row beyond the tick array is refused
  // too, so the caller gets false and nothing changes.
  if (row < 1 || static_cast<std::size_t>(row) >= ticks_.size()) return false;
  ticks_[static_cast<std::size_t>(row)] = ticks_[static_cast<std::size_t>(row)] ? 0 : 1;
  model_->TicksChanged();
  return true;
}

int frmDUebersicht::Query(std::string_view what, int) const {
  if (what == "HighlightedRow") return HighlightedRow();
  return 0;
}

bool frmDUebersicht::SetValue(std::string_view control, int, int value) {
  // Going through the bar limits the value to its range and runs the same handler as a change by
  // hand.
  if (control == "HScroll1") hscroll1_->setValue(value);
  else if (control == "HScroll2") hscroll2_->setValue(value);
  else return false;
  return true;
}

void frmDUebersicht::ButtonFocused(int k) {
  AppState& a = app();
  SetFocusIndex(static_cast<std::int16_t>(k));
  for (int i = 0; i < 7; ++i)
    PaintWidget(buttons_[static_cast<std::size_t>(i)],
                TableColour(i == k ? kColourFocus : kColourControlBack));
  label1_->setText(Q(UebersichtBeschreibung(a.picture, k, hscroll1_->value(), HighlightedRow(),
                                            hscroll2_->value())));
}

void frmDUebersicht::ModeChanged(int mode) {
  buttons_[0]->setText(kModeCaptions[mode]);
  std::string text = UebersichtBeschreibung(app().picture, 0, mode, HighlightedRow(), 0);
  // The 15 is the length of "entfernt Kreuze", so phrase and number must be changed together.
  if (mode == 1) text.replace(text.find("entfernt Kreuze"), 15, "entfernt alle Kreuze");
  label1_->setText(Q(text));
}

void frmDUebersicht::TargetChanged(int group) {
  const Picture& p = app().picture;
  // Group numbers run from 0 up to and including groupCount(), so the upper bound is itself valid.
  if (group < 0 || group > p.groupCount()) return;
  buttons_[4]->setText(Q(p.groups[static_cast<std::size_t>(group)].name));
  label1_->setText(Q(UebersichtBeschreibung(p, 4, 0, 0, group)));
}

void frmDUebersicht::Command(int k) {
  AppState& a = app();
  if (a.picture.triangleCount() == 0) {
    registry().FocusView();
    return;
  }
  std::string label;
  if (k == kOverviewTick) {
    label = DreieckeAnkreuzen(a.picture, ticks_, hscroll1_->value(), HighlightedRow());
    // Only ticks changed here, so the model is not reset, the highlighted row survives and
    // overviewChanged_ stays as it was.
    model_->TicksChanged();
    if (!label.empty()) label1_->setText(Q(label));
    if (list_->currentIndex().isValid()) list_->scrollTo(list_->currentIndex());
    return;
  }
  if (k == kOverviewSelect) {
    const bool ok = UebersichtAuswaehlen(a, ticks_, label);
    // The text is shown on success and on refusal alike; a refusal leaves this window open.
    if (!label.empty()) label1_->setText(Q(label));
    if (!ok) return;
    Ignoring([&] {
      WindowPort& list = cmd::OpenWindow(a, "Vertex-Liste");
      if (list.Query("WelcheAnsicht") == 0) list.Press("cmdAuswahl", 6);
      list.Beschriften();
      cmd::Focus(a, "Vertex-Liste", "cmdAuswahl", 3);
    });
    Close();
    return;
  }
  if (!UebersichtBefehl(a, k, ticks_, hscroll2_->value(), label)) {
    if (!label.empty()) label1_->setText(Q(label));
    return;
  }
  // RemoveDeleted waits for OnClose, so several commands in a row share one clean-up.
  overviewChanged_ = true;
  a.shell.passCode = 9;
  if (WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste");
      tri && tri->Query("shownTriangle") == HighlightedRow())
    tri->Beschriften();
  if (cmd::Visible(a, "Vertex-Liste")) cmd::Loaded(a, "Vertex-Liste")->Beschriften();
  // The row must be read before Refresh, because the reset loses it, and set again afterwards.
  const std::int32_t row = HighlightedRow();
  model_->Refresh();
  if (row >= 1) list_->setCurrentIndex(model_->index(row - 1, 0));
}

void frmDUebersicht::RowChosen(std::int32_t row, bool showTriangle) {
  AppState& a = app();
  const QModelIndex i = model_->index(row - 1, 0);
  list_->setCurrentIndex(i);
  list_->scrollTo(i);
  if (cmd::Visible(a, "Dreiecks-Liste")) {
    WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste");
    // ShowTriangle answers false for a number outside the picture; the triangle window is then
    // just repainted.
    if (!tri->Invoke("ShowTriangle", row)) tri->Beschriften();
  }
  label1_->setText(Q(ZeigeNachbarn(a.picture, row)));
  if (showTriangle) ZeigeDreieck(a, row);
}

void frmDUebersicht::BewegeFokus() {
  AppState& a = app();
  const Hat8 d = HatOf(Hat());
  if (d == Hat8::None) return;
  // Moving the window comes first, so while button 6 is held the pad changes neither focus nor
  // row.
  if (Held(6)) {
    MoveByPad(Hat());
    return;
  }
  const int k = FocusIndex();
  const bool inList = k == kListFocus;
  const bool focusButton = Held(5);
  const std::int32_t rows = a.picture.triangleCount();
  auto focusButtonK = [this](int b) {
    if (ToolControl* c = FindControl("cmdDInfo", b)) FocusControl(*c);
  };
  switch (d) {
    case Hat8::Up:
      if (!inList) {
        if (focusButton) {
          registry().FocusView();
          Close();
        } else {
          focusButtonK(k <= 0 ? 6 : k - 1);
        }
      } else if (rows > 0) {
        std::int32_t r = HighlightedRow() - 1;
        // With button 7 held the step is ten rows, from 25 to 15. Row 5 still moves by one, to 4,
        // and row 1, or no row at all, leads to the last.
        if (Held(7) && HighlightedRow() > 9) r -= 9;
        if (r < 1) r = rows;
        RowChosen(r, focusButton);
      }
      break;
    case Hat8::Down:
      if (!inList) {
        focusButtonK(k >= 6 ? 0 : k + 1);
      } else if (rows > 0) {
        std::int32_t r = HighlightedRow() + 1;
        // The long step is taken only if it stays in the list: with 30 rows, 20 goes to 30 but 21
        // only to 22. Past the last row it starts again at 1.
        if (Held(7) && HighlightedRow() + 9 < rows) r += 9;
        if (r > rows) r = 1;
        RowChosen(r, focusButton);
      }
      break;
    case Hat8::Right:
      // On buttons 0 and 4 left and right turn their bar in a circle, here 0, 1, 2, 0. Holding
      // button 5 skips this, so right can leave them for the list.
      if (k == 0 && !focusButton) {
        hscroll1_->setValue(hscroll1_->value() >= 2 ? 0 : hscroll1_->value() + 1);
      } else if (k == 4 && !focusButton) {
        hscroll2_->setValue(hscroll2_->value() >= a.picture.groupCount() ? 0 : hscroll2_->value() + 1);
      } else if (!inList) {
        if (ToolControl* c = FindControl("ListView1")) FocusControl(*c);
        if (HighlightedRow() == 0 && rows > 0) RowChosen(1, false);
      }
      break;
    case Hat8::Left:
      if (k == 0 && !focusButton) {
        hscroll1_->setValue(hscroll1_->value() <= 0 ? 2 : hscroll1_->value() - 1);
      } else if (k == 4 && !focusButton) {
        // Going left from group 0 wraps to the highest group number.
        hscroll2_->setValue(hscroll2_->value() <= 0 ? a.picture.groupCount() : hscroll2_->value() - 1);
      } else if (inList) {
        focusButtonK(6);
      }
      break;
    default:
      break;
  }
}

}  // namespace kel
