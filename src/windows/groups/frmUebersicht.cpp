/*
 * Shows the groups in two tables and keeps a separate highlight for each. Beschriften rebuilds
 * both tables from the picture and restores the highlights from markedGroup_, since clearing a
 * table loses its current item. ZeichneFarbenEin records the highlighted group and paints its
 * swatches. Renaming runs from OpenEdit through the table's itemChanged signal to EditEnded, which
 * queues a rebuild. Rows count from 1 while groups count from 0, so row r is group r - 1. While
 * editing_ is set, Beschriften does nothing, so an open editor keeps its item.
 */
#include "frmUebersicht.h"

#include <QAbstractItemDelegate>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>

#include "GroupWidgets.h"
#include "WindowRegistry.h"
#include "groups/GroupNames.h"
#include "groups/GroupOverview.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Übersicht", "frmÜbersicht", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmUebersicht>(app, r);
});

constexpr int kWidth = 10875, kHeight = 3315;
// The lower table ends at 1800 + 1515 = 3315, the window height, and both end at 600 + 10275 =
// 10875, the window width.
constexpr int kTableLeft = 600, kTableWidth = 10275, kTableHeight = 1515;
constexpr int kTableTop[2] = {0, 1800};
constexpr int kHeadingTop = 1500, kHeadingHeight = 240;
constexpr const char* kHeadings[7] = {"Mitte X", "Mitte Y", "Mitte Z", "Sichtb.", "Mitglieder",
                                      "Textur der Gruppe", "Name der Gruppe"};
// The headings are listed in a different order from the columns, so each needs its own left edge.
// The edges follow from the column widths: 600 + 2460 = 3060 for the texture, + 2460 = 5520 for
// the members, + 1020 = 6540 for Mitte X. A change to kColumnWidth has to be carried over here.
constexpr int kHeadingLeft[7] = {6540, 7740, 8940, 10140, 5520, 3060, 600};
constexpr int kHeadingWidth[7] = {1200, 1200, 1200, 735, 1035, 2475, 2475};
constexpr const char* kColumns[7] = {"Name der Gruppe", "Textur der Gruppe", "Mitglieder", "Mitte X",
                                     "Mitte Y", "Mitte Z", "Sichtbar"};
constexpr int kColumnWidth[7] = {2460, 2460, 1020, 1200, 1200, 1200, 600};
constexpr const char* kSwatchNames[5] = {"shapeAmb", "shapeDiff", "shapeEmi", "shapeSpec", "shapePow"};

}  // namespace

frmUebersicht::frmUebersicht(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Übersicht", "frmÜbersicht") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 7);
  const QString tip = QString::fromUtf8("ja, zweimal... (lässt sich besser vergleichen)");
  for (int i = 0; i < 2; ++i) {
    auto* t = new QTreeWidget(this);
    t->setGeometry(px(kTableLeft), px(kTableTop[i]), px(kTableWidth), px(kTableHeight));
    t->setColumnCount(7);
    QStringList heads;
    for (const char* h : kColumns) heads << QString::fromUtf8(h);
    t->setHeaderLabels(heads);
    t->setHeaderHidden(true);  // the heading row between the tables serves both
    for (int c = 0; c < 7; ++c) t->setColumnWidth(c, px(kColumnWidth[c]));
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    // The table opens no editor by itself; OpenEdit is the one place that starts an edit.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView1_[static_cast<std::size_t>(i)] = t;
    ToolControl& c = AddControl(t, "ListView1", i, i, ControlKind::List);
    c.gotFocus = [this, i] { TableFocused(i); };
    c.doubleClick = [this, i] { Choose(i); };
    connect(t, &QTreeWidget::itemClicked, this, [this, i](QTreeWidgetItem* item, int) { RowClicked(i, item); });
    // Rebuilding the table must not count as typing, hence filling_; and column 0 holds the name,
    // the one value that can be changed here.
    connect(t, &QTreeWidget::itemChanged, this, [this, i](QTreeWidgetItem* item, int column) {
      if (!filling_ && column == 0) EditEnded(i, item);
    });
    // An edit cancelled with Escape changes no item, so EditEnded does not run; without this
    // connection editing_ would stay set and block each later refresh.
    connect(t->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { editing_ = false; });
    for (int k = 0; k < 5; ++k) {
      auto* f = new QFrame(this);
      // Five swatches at steps of 300 fit beside a table: the last upper one ends at 60 + 4 * 300
      // + 255 = 1515, the table's lower edge.
      f->setGeometry(px(60), px((i == 0 ? 60 : 1800) + k * 300), px(495), px(255));
      f->setFrameShape(QFrame::Box);
      f->setObjectName(kSwatchNames[k]);
      // Both sets share their object names, so this property tells which table a swatch belongs
      // to.
      f->setProperty("kelIndex", i);
      swatches_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = f;
    }
  }
  for (int k = 0; k < 7; ++k) {
    auto* l = new QLabel(QString::fromUtf8(kHeadings[k]), this);
    l->setGeometry(px(kHeadingLeft[k]), px(kHeadingTop), px(kHeadingWidth[k]), px(kHeadingHeight));
    if (k == 6) l->setToolTip(tip);
    AddControl(l, "Label5", k, -100, ControlKind::Label).followsMouse = false;
  }
  count_ = new QLabel("000", this);
  count_->setGeometry(px(60), px(1530), px(495), px(kHeadingHeight));
  count_->setToolTip(tip);
  AddControl(count_, "Label5", 7, -100, ControlKind::Label).followsMouse = false;
  setFixedSize(px(kWidth), px(kHeight));
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, &frmUebersicht::Timer1Tick);
}

void frmUebersicht::OnLoad() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int top = screen.height() - height() - TwipsToPixels(registry().StatusBarHeightTwips());
  int left = 0;
  // The cast gives null both for a window that was not found and for one that is no widget. The
  // overview goes to the right of the groups window if it fits: with 725 pixels of width on a 1280
  // screen, a frame ending at 600 would need 1325, so left falls back to 0.
  if (const auto* g = dynamic_cast<QWidget*>(registry().Find("Gruppen")); g && g->isVisible()) {
    left = g->frameGeometry().left() + g->frameGeometry().width();
    if (left + width() > screen.width()) left = 0;
  }
  move(left, std::max(0, top));
  PaintColours();
  const QColor back = TableColour(kColourWindowBack), text = TableColour(kColourWindowText);
  for (QTreeWidget* t : listView1_) PaintWidget(t, back, &text);
  // Both tables start on group 0, and editRow_ 0 matches no row. This has to precede Beschriften,
  // which reads markedGroup_ to set the highlights.
  markedGroup_ = {0, 0};
  editRow_ = {0, 0};
  Beschriften();
  timer1_.start();
}

void frmUebersicht::OnClose() { timer1_.stop(); }

// Once a second, checks that the focus is still in this window or one of the two that work with
// it, and closes the overview otherwise.
void frmUebersicht::Timer1Tick() {
  const std::string& a = app().activeWindow;
  if (a != "Übersicht" && a != "Gruppen" && a != "Materialsammlung") Close();
}

int frmUebersicht::Query(std::string_view what, int arg) const {
  if (what == "markedGroup" && (arg == 0 || arg == 1)) return markedGroup_[static_cast<std::size_t>(arg)];
  // An unknown name or table also gives 0, which callers cannot tell from group 0.
  return 0;
}

// ---- Refresh --------------------------------------------------------------------------------

void frmUebersicht::Beschriften() {
  // Clearing the tables would delete the item under an open editor. The count label waits as well.
  if (editing_) return;
  const Picture& p = app().picture;
  count_->setText(QString::number(p.groupCount()));
  const std::vector<OverviewRow> rows = OverviewRows(p, LocaleDecimalPoint());
  filling_ = true;
  for (int i = 0; i < 2; ++i) {
    QTreeWidget* t = listView1_[static_cast<std::size_t>(i)];
    t->clear();
    for (const OverviewRow& r : rows) {
      auto* item = new QTreeWidgetItem(
          QStringList{QString::fromStdString(r.name), QString::fromStdString(r.texture),
                      QString::fromStdString(r.members), QString::fromStdString(r.x),
                      QString::fromStdString(r.y), QString::fromStdString(r.z),
                      QString::fromStdString(r.visible)});
      item->setData(0, Qt::UserRole, QString::fromStdString(r.key));
      // editItem opens an editor only on an item that carries this flag.
      item->setFlags(item->flags() | Qt::ItemIsEditable);
      t->addTopLevelItem(item);
    }
    // A remembered group that no longer exists leaves the table without a highlight.
    if (QTreeWidgetItem* item = t->topLevelItem(markedGroup_[static_cast<std::size_t>(i)])) {
      t->setCurrentItem(item);
      t->scrollToItem(item);
    }
  }
  filling_ = false;
  // Runs after filling_ is reset and both tables are complete; it also brings the swatches up to
  // date with the materials.
  for (int i = 0; i < 2; ++i) ZeichneFarbenEin(i);
}

int frmUebersicht::HighlightedRow(int table) const {
  const QTreeWidget* t = listView1_[static_cast<std::size_t>(table)];
  QTreeWidgetItem* item = t->currentItem();
  return item ? t->indexOfTopLevelItem(item) + 1 : 0;
}

// Needs a highlighted row and leaves the swatches as they are without one. Row 3, for example,
// stores group 2 in markedGroup_ and shows the material of groups[2].
void frmUebersicht::ZeichneFarbenEin(int i) {
  const Picture& p = app().picture;
  const int row = HighlightedRow(i);
  if (row < 1 || row - 1 > p.groupCount()) return;
  // Holding editing_ set keeps a Beschriften call from rebuilding the tables during the painting.
  // The earlier value is put back, not false, because an edit may be open already.
  const bool wasEditing = editing_;
  editing_ = true;
  markedGroup_[static_cast<std::size_t>(i)] = row - 1;
  const MaterialSwatches s = GroupSwatches(p.groups[static_cast<std::size_t>(row - 1)].material);
  for (int k = 0; k < 5; ++k) FillFrame(swatches_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)], FromBgr(s.colour[k]));
  editing_ = wasEditing;
}

// ---- Rows -----------------------------------------------------------------------------------

void frmUebersicht::RowClicked(int i, QTreeWidgetItem* item) {
  QTreeWidget* t = listView1_[static_cast<std::size_t>(i)];
  const int row = t->indexOfTopLevelItem(item) + 1;
  // The mouse press has already made the clicked row current, so the current item cannot show
  // whether the row was highlighted before; markedGroup_ still holds the earlier group.
  if (row == markedGroup_[static_cast<std::size_t>(i)] + 1) {
    // A click on the highlighted row is the table's own click-to-edit.
    OpenEdit(i, row);
    return;
  }
  t->setCurrentItem(item);
  ZeichneFarbenEin(i);
}

// Opens the name only if the row is both highlighted and the one the pad last reached, which
// editRow_ remembers. Row 1, group 0, is never opened.
void frmUebersicht::OpenEdit(int i, int row) {
  if (row != HighlightedRow(i) || row != editRow_[static_cast<std::size_t>(i)] || row <= 1) return;
  QTreeWidget* t = listView1_[static_cast<std::size_t>(i)];
  // Set before the editor opens, so that no refresh can get in between.
  editing_ = true;
  t->editItem(t->topLevelItem(row - 1), 0);
}

// Takes over a typed name while the item still exists. The rebuild is queued because Beschriften
// deletes the items, this one included, and the table is still working with it here. It also runs
// after a refused or discarded edit and so puts the stored name back.
void frmUebersicht::EditEnded(int i, QTreeWidgetItem* item) {
  AppState& a = app();
  editing_ = false;
  const int row = listView1_[static_cast<std::size_t>(i)]->indexOfTopLevelItem(item) + 1;
  const std::string text = item->text(0).toStdString();
  // An edit that ends on another row (the highlight moved on) is discarded.
  const bool onItsRow = row == editRow_[static_cast<std::size_t>(i)] && row == HighlightedRow(i);
  if (onItsRow && RenameInOverview(a, row - 1, text) == RenameResult::Renamed) {
    // Only a rename that took effect is passed on, and only to windows that are visible.
    Ignoring([&] {
      if (WindowPort* g = cmd::Loaded(a, "Gruppen"); g && g->IsVisible()) g->Beschriften();
      if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck"); nd && nd->IsVisible()) nd->Beschriften();
    });
  }
  // The tables show the stored names again; the refresh comes after the editor has closed.
  QMetaObject::invokeMethod(this, [this] { Beschriften(); }, Qt::QueuedConnection);
}

// Row 1 gives group 0, which can be chosen like the others. With the fast button held the group
// becomes the side group, and the other windows are not touched.
void frmUebersicht::Choose(int i) {
  AppState& a = app();
  const int row = HighlightedRow(i);
  if (row < 1) return;
  const std::int32_t g = row - 1;
  if (Held(8)) {
    ChooseSideGroup(a, g);
    return;
  }
  WindowPort* groups = cmd::Loaded(a, "Gruppen");
  // Asks for the group again after setting it, so shown is true only if the groups window really
  // took it.
  const bool shown = groups && groups->SetValue("HScroll1", 0, g) && groups->Query("currentGroup") == g;
  // The labels are refreshed before the scroll bar is set to the group.
  if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck"); nd && nd->IsVisible()) {
    nd->Beschriften();
    nd->SetValue("VScroll1", 0, g);
  }
  // The overview closes only if there is no visible groups window either; a visible one that did
  // not take the group leaves it open.
  if (!shown && !(groups && groups->IsVisible())) {
    a.reporter->Beep();
    registry().FocusView();
    Close();
  }
}

void frmUebersicht::TableFocused(int i) {
  AppState& a = app();
  if (a.activeWindow == kTexelWindow) {
    a.reporter->Beep();
    return;
  }
  const int row = HighlightedRow(i);
  // Brings markedGroup_ in line with the table's current row, which RowClicked later compares
  // with.
  if (row >= 1) markedGroup_[static_cast<std::size_t>(i)] = row - 1;
}

void frmUebersicht::BackToGroups() {
  // The groups window gets the focus before this one closes.
  Ignoring([&] { cmd::FocusOrOpen(app(), "Gruppen", "cmdGruppen", 1); });
  Close();
}

// ---- Direction pad --------------------------------------------------------------------------

void frmUebersicht::BewegeFokus() {
  const int hat = Hat();
  const auto d = PadOfHat(hat);
  if (!d) return;
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  // A focus on anything but the lower table counts as the upper one.
  const int f = FocusIndex() == 1 ? 1 : 0;
  if ((*d == PadDirection::Up || *d == PadDirection::Down) && Held(5)) {
    if (ToolControl* c = FindControl("ListView1", 1 - f)) FocusControl(*c);
    return;
  }
  if (*d == PadDirection::Left) {
    BackToGroups();
    return;
  }
  if (*d == PadDirection::Right) return;
  QTreeWidget* t = listView1_[static_cast<std::size_t>(f)];
  const int last = t->topLevelItemCount();
  if (last == 0) return;
  // Without a highlight the step starts from row 1, so Down leads to row 2 if there is one. The
  // limits 1 and last keep the result a valid row.
  const int r = WrapStep(std::max(1, HighlightedRow(f)), *d == PadDirection::Up ? -1 : 1, 1, last);
  if (FocusedControl() == nullptr || FocusedControl()->widget != t) {
    if (ToolControl* c = FindControl("ListView1", f)) FocusControl(*c);
  }
  // Moving the highlight ends an open edit, which is then discarded.
  editRow_[static_cast<std::size_t>(f)] = 0;
  t->setCurrentItem(t->topLevelItem(r - 1));
  t->scrollToItem(t->topLevelItem(r - 1));
  ZeichneFarbenEin(f);
  // Set only after the move: changing the current item makes Qt commit the open editor, and
  // EditEnded must then find 0 here so that it does not rename the row being left. From now on
  // OpenEdit accepts the new row.
  editRow_[static_cast<std::size_t>(f)] = r;
  if (r > 1) OpenEdit(f, r);
}

}  // namespace kel
