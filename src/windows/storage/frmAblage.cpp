/*
 * Lets the user cut, copy, insert, load and rename pieces kept in storage slots. A click gathers
 * slot, modes and the overwrite key in Inputs(), hands them to a storage function and lets Show()
 * apply the reply to texts, focus, timer and window. One focus number ties buttons, name box, slot
 * rows and file entries together, and BewegeFokus steers by it. app().selectedSlot is the shared
 * selection, kept in step with the list by SelectSlot. The file list exists only in the widened
 * window, and while it is open the name box and slot rows send the focus back to it.
 */
#include "frmAblage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "FitText.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/PictureEditFocus.h"
#include "shell/DispatchSupport.h"
#include "storage/Storage.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Ablage", "frmAblage", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmAblage>(app, r);
});

// Layout in twips: the buttons on the left (0 and 2 lying on their mode scroll bars), the
// pointer's coordinates and the slot state below them, the name box and the slot list on the
// right, and the file list beyond when the window is widened.
constexpr int kLeft = 45, kButtonWidth = 2400, kRowTop = 60, kRowStep = 390, kRowHeight = 345;
// Width left free at both ends of a mode button, so that the arrows of the scroll bar under it can
// still be clicked.
constexpr int kArrow = 255;
// The coordinates lie where an eighth button row would start: 60 + 7 * 390 = 2790, with the state
// label at 3090 and a window height of 3450.
constexpr int kKoordsTop = kRowTop + 7 * kRowStep, kLabelTop = kKoordsTop + 300;
constexpr int kRightLeft = kLeft + kButtonWidth + 90, kRightWidth = 4500;
constexpr int kHeight = kLabelTop + 300 + 60;
// Works out to 2535 + 4500 + 60 = 7095 twips; the widened window is 7095 + 6300 + 60 = 13455.
constexpr int kNormalWidth = kRightLeft + kRightWidth + 60;
constexpr int kFilesLeft = kNormalWidth, kFilesWidth = 6300;
constexpr int kWideWidth = kFilesLeft + kFilesWidth + 60;
constexpr int kFileRows = 11;  // the file list shows three columns of eleven

constexpr const char* kCaptions[7] = {"Ausschneiden", "Festhalten", "aktuelles Bild", "Datei laden",
                                      "Einsetzen",    "Mitte zeigen", "Weg damit"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString FourDecimals(double v) {
  QString s = QString::number(v, 'f', 4);
  const QString sign = QLocale().decimalPoint();
  if (!sign.isEmpty() && sign != ".") s.replace('.', sign);
  return s;
}

}  // namespace

frmAblage::frmAblage(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Ablage", "frmAblage") {
  auto px = [](int t) { return TwipsToPixels(t); };
  for (int k = 0; k < 7; ++k) {
    const int top = kRowTop + k * kRowStep;
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[k]), this);
    cmdAblage_[static_cast<std::size_t>(k)] = b;
    ToolControl& c = AddControl(b, "cmdAblage", k, k, ControlKind::Button);
    c.click = [this, k] { Click(k); };
    c.gotFocus = [this, k] { ButtonFocused(k); };
    c.lostFocus = [this] { PaintButtons(); };
    if (k == 0 || k == 2) {
      auto* bar = new QScrollBar(Qt::Horizontal, this);
      bar->setGeometry(px(kLeft), px(top), px(kButtonWidth), px(kRowHeight));
      // The ranges are the numbers of modes less one: three ways to cut, starting at 1, and seven
      // to copy, starting at 0.
      bar->setRange(0, k == 0 ? 2 : 6);
      bar->setValue(k == 0 ? 1 : 0);
      (k == 0 ? hscroll1_ : hscroll2_) = bar;
      ToolControl& s = AddControl(bar, k == 0 ? "HScroll1" : "HScroll2", 0, k, ControlKind::Slider);
      s.gotFocus = [this, k] { ButtonFocused(k); };
      // Connected after the start value is set, so building the window does not run the handler,
      // which uses text1_ and that field is created further down.
      connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) {
        cmdAblage_[static_cast<std::size_t>(k)]->setText(Q(k == 0 ? CutModeCaption(v) : CopyModeCaption(v)));
        if (k == 2) text1_->setText(Q(StorageHelp(this->app(), 2, v, this->app().selectedSlot)));
      });
      b->setGeometry(px(kLeft + kArrow), px(top), px(kButtonWidth - 2 * kArrow), px(kRowHeight));
      // The bar was created after the button and would otherwise cover it.
      b->raise();
    } else {
      b->setGeometry(px(kLeft), px(top), px(kButtonWidth), px(kRowHeight));
    }
  }
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(this);
    l->setGeometry(px(kLeft + i * 800), px(kKoordsTop), px(780), px(255));
    l->setAlignment(Qt::AlignCenter);
    if (i == 0) l->setToolTip(QString::fromUtf8("Die Koordinaten am Bild könnten ja verdeckt sein... "));
    l->installEventFilter(this);
    koords_[static_cast<std::size_t>(i)] = l;
    // The labels take no focus from the mouse themselves; eventFilter turns hovering over them
    // into focus on a fitting button.
    AddControl(l, "lblKoords", i, -100, ControlKind::Label).followsMouse = false;
  }
  label1_ = new QLabel(this);
  label1_->setGeometry(px(kLeft), px(kLabelTop), px(kButtonWidth), px(255));
  label1_->installEventFilter(this);
  AddControl(label1_, "Label1", 0, -100, ControlKind::Label).followsMouse = false;

  text1_ = new QLineEdit(this);
  text1_->setGeometry(px(kRightLeft), px(kRowTop), px(kRightWidth), px(315));
  // The address is kept, here and for the two lists, so AddControl must not move its entries when
  // later controls are added.
  nameControl_ = &AddControl(text1_, "Text1", 0, 8, ControlKind::Field);
  nameControl_->gotFocus = [this] { NameBoxFocused(); };
  text1_->installEventFilter(new EnterFilter(this, [this] { RenameSlot(); }));

  listView1_ = new QTreeWidget(this);
  listView1_->setGeometry(px(kRightLeft), px(kRowTop + 390), px(kRightWidth),
                          px(kHeight - kRowTop - 390 - 60));
  listView1_->setColumnCount(5);
  listView1_->setHeaderLabels({"", "Name", "Gruppen", "Dreiecke", "Vertizen"});
  listView1_->setRootIsDecorated(false);
  listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView1_->header()->resizeSection(0, px(360));
  listView1_->header()->resizeSection(1, px(1800));
  // Slots count from 1 and rows from 0, so slot s is always row s - 1.
  for (int s = 1; s <= kStorageSlots; ++s) {
    auto* item = new QTreeWidgetItem(listView1_);
    item->setText(0, QString::number(s));
    // The key is padded to two digits: slot 7 becomes "A07".
    item->setData(0, Qt::UserRole, QString("A%1").arg(s, 2, 10, QChar('0')));
  }
  slotControl_ = &AddControl(listView1_, "ListView1", 0, 10, ControlKind::List);
  slotControl_->gotFocus = [this] {
    // Slot rows use focus numbers from 11: row 5 is 15. Without a selection the first row is
    // taken.
    const int s = std::max(1, SelectedRow());
    slotControl_->focusNumber = 10 + s;
    SetFocusIndex(static_cast<std::int16_t>(10 + s));
  };
  connect(listView1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    SlotClicked(listView1_->indexOfTopLevelItem(item) + 1);
  });
  // The arrow keys move through the rows as the pad does.
  connect(listView1_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // filling_ marks a selection made by SelectSlot. Without that test FocusSlotRow would set off
    // this handler again through its own change of the current row.
    if (filling_ || item == nullptr || FocusedControl() != slotControl_) return;
    const int s = listView1_->indexOfTopLevelItem(item) + 1;
    if (s != this->app().selectedSlot) FocusSlotRow(s);
  });

  list1_ = new QListWidget(this);
  list1_->setGeometry(px(kFilesLeft), px(kRowTop), px(kFilesWidth), px(kHeight - kRowTop - 60));
  list1_->setFlow(QListView::TopToBottom);
  list1_->setWrapping(true);
  list1_->setUniformItemSizes(true);
  // The cells are sized so that one column holds eleven entries; BewegeFokus relies on this when
  // it jumps a column by kFileRows.
  list1_->setGridSize(QSize(px(kFilesWidth) / 3 - 2, (px(kHeight - kRowTop - 60) - 8) / kFileRows));
  list1_->hide();
  fileControl_ = &AddControl(list1_, "List1", 0, 1000, ControlKind::List);
  fileControl_->followsMouse = false;
  fileControl_->doubleClick = [this] { ChooseFile(); };
  fileControl_->gotFocus = [this] {
    const int n = std::max(0, list1_->currentRow());
    fileControl_->focusNumber = 1000 + n;
    SetFocusIndex(static_cast<std::int16_t>(1000 + n));
  };
  list1_->installEventFilter(new EnterFilter(this, [this] { ChooseFile(); }));
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { ChooseFile(); });

  // The folder's picture files as the list reads them; never shown.
  file1_ = new QListWidget(this);
  file1_->setObjectName("File1");
  file1_->hide();

  // Started by a reply with startTimer; it presses button 4 once, 100 ms later.
  timer1_.setInterval(100);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, [this] { Click(4); });
  setFixedSize(px(kNormalWidth), px(kHeight));
}

void frmAblage::OnLoad() {
  wide_ = false;
  list1_->hide();
  setFixedSize(TwipsToPixels(kNormalWidth), TwipsToPixels(kHeight));
  const WindowRecord& r = Record();
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  QPoint at;
  // A record with both values at 0 counts as no remembered place.
  if (r.left != 0 || r.top != 0) {
    const int left = TwipsToPixels(r.left), top = TwipsToPixels(r.top);
    at = pos();
    // Each coordinate is judged alone: one that would not fit on the screen keeps its current
    // value while the other is still taken over.
    if (r.top > 0 && EndsWithin(top, height(), screen.height())) at.setY(top);
    if (r.left >= -199 && EndsWithin(left, width(), screen.width())) at.setX(left);
  } else {
    // At the main window's left edge, just above its status bar.
    const QWidget* main = registry().MainWidget();
    const QRect m = main ? main->frameGeometry() : screen;
    // QRect::bottom() is the last row inside the rectangle, so a frame of height 800 at 0 reports
    // 799 and needs the 1 added.
    at = QPoint(m.left(), m.bottom() + 1 - TwipsToPixels(registry().StatusBarHeightTwips()) - height());
  }
  move(std::max(0, at.x()), std::max(0, at.y()));
  PaintColours();
  file1_->clear();
  for (const std::string& f : StorageFileList(app()))
    if (f != kAllOldSlotsEntry) file1_->addItem(Q(f + ".Vx3"));
  Beschriften();
}

void frmAblage::OnClose() {
  // A pending press of button 4 must not go off in a closed window.
  timer1_.stop();
  SetWide(false);
  if (app().activeWindow == Name()) registry().FocusView();
}

void frmAblage::Close() {
  AppState& a = app();
  // While the program is ending, an unfinished cut or insertion no longer keeps the window open.
  const bool ending = IsSet(a.shell.endRequested) || !IsSet(a.shell.running);
  if ((IsSet(a.cutBox.active) || IsSet(a.piece.active)) && !ending) {
    SetStatus(a, "Bitte erst Ausschneiden bzw. Einsetzen fertigstellen");
    a.reporter->Beep();
    return;
  }
  ToolWindow::Close();
}

void frmAblage::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  // Placing corners and storing pieces do not mix: the new-triangle window closes.
  AppState& a = app();
  if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck")) nd->Close();
  ResetNewTriangleState(a.newTriangle);
  Beschriften();
}

// The mouse must not pull the focus out of the file list or the name box, where a choice or a
// half-typed name is in progress.
bool frmAblage::MayFollowMouse() const {
  const ToolControl* f = FocusedControl();
  return f != fileControl_ && f != nameControl_;
}

bool frmAblage::eventFilter(QObject* watched, QEvent* event) {
  const bool label = watched == label1_ || watched == koords_[0] || watched == koords_[1] ||
                     watched == koords_[2];
  if (label && event->type() == QEvent::Enter && app().activeWindow == kMainWindow) {
    const AppState& a = app();
    // Hovering from the main window leads to the button that matters now: 0 with a cutting box, 4
    // with a piece being placed, otherwise 6.
    FocusButton(IsSet(a.cutBox.active) ? 0 : IsSet(a.piece.active) ? 4 : 6);
  }
  return ToolWindow::eventFilter(watched, event);
}

int frmAblage::Query(std::string_view what, int) const {
  // frmMenu::Timer1Tick asks for this to name the mode in its information label.
  if (what == "cutMode") return hscroll1_->value();
  if (what == "HScroll2") return hscroll2_->value();
  return 0;
}

bool frmAblage::Invoke(std::string_view action, int) {
  if (action == "ZeigerLabels") {
    ShowPointer();
    return true;
  }
  return false;
}

bool frmAblage::SetValue(std::string_view control, int, int value) {
  if (control == "HScroll1") {
    hscroll1_->setValue(value);
  } else if (control == "HScroll2") {
    hscroll2_->setValue(value);
  } else {
    return false;
  }
  return true;
}

// Takes a snapshot at the moment of the click; button 8 has to be held at that moment for
// overwrite to be set.
StorageInputs frmAblage::Inputs() const {
  StorageInputs in;
  in.slot = app().selectedSlot;
  in.cutMode = hscroll1_->value();
  in.copyMode = hscroll2_->value();
  in.overwrite = Held(8);
  return in;
}

// ---------------------------------------------------------------------------------------------
// Refreshing

void frmAblage::ShowPointer() {
  const bool maximised = registry().MainMaximised();
  for (QLabel* l : koords_) l->setVisible(!maximised);
  // With the coordinates hidden the state label moves up and grows to 555 twips, which is the 300
  // of their row plus its own 255.
  label1_->setGeometry(TwipsToPixels(kLeft), TwipsToPixels(maximised ? kKoordsTop : kLabelTop),
                       TwipsToPixels(kButtonWidth), TwipsToPixels(maximised ? 555 : 255));
  if (maximised) return;
  const Vec3d& p = app().pointer.position;
  koords_[0]->setText(FourDecimals(p.x));
  koords_[1]->setText(FourDecimals(p.y));
  koords_[2]->setText(FourDecimals(p.z));
}

// Returns the slot number, or 0 when no row is current.
int frmAblage::SelectedRow() const {
  QTreeWidgetItem* item = listView1_->currentItem();
  return item ? listView1_->indexOfTopLevelItem(item) + 1 : 0;
}

void frmAblage::FillSlotRows() {
  const AppState& a = app();
  for (int s = 1; s <= kStorageSlots; ++s) {
    const Picture& p = a.storageSlots[static_cast<std::size_t>(s)];
    QTreeWidgetItem* item = listView1_->topLevelItem(s - 1);
    item->setText(1, Q(p.name));
    item->setText(2, QString::number(p.groupCount()));
    item->setText(3, QString::number(p.triangleCount()));
    item->setText(4, QString::number(p.vertexCount()));
  }
}

void frmAblage::SelectSlot(int s, bool scroll) {
  if (s < 1 || s > kStorageSlots) return;
  QTreeWidgetItem* item = listView1_->topLevelItem(s - 1);
  // Raised only around the change, so that the currentItemChanged handler ignores it.
  filling_ = true;
  listView1_->setCurrentItem(item);
  filling_ = false;
  app().selectedSlot = s;
  label1_->setText(Q(SlotStateText(app(), s)));
  NarrowToFit(label1_);
  if (scroll) listView1_->scrollToItem(item);
}

void frmAblage::Beschriften() {
  AppState& a = app();
  cmdAblage_[1]->setText(IsSet(a.cutBox.followsPointer) ? "Loslassen" : "Festhalten");
  cmdAblage_[0]->setText(Q(CutModeCaption(hscroll1_->value())));
  cmdAblage_[2]->setText(Q(CopyModeCaption(hscroll2_->value())));
  cmdAblage_[4]->setText(IsSet(a.piece.active) ? QString::fromUtf8("Übernehmen") : "Einsetzen");
  ShowPointer();
  // The slot a placed piece came from cannot change while it is placed.
  listView1_->setEnabled(!IsSet(a.piece.active));
  // While a piece is being placed the rows, the selection and the background stay as they are.
  if (!listView1_->isEnabled()) return;
  FillSlotRows();
  // A valid shared selection wins, then the list's current row, then slot 1.
  const int s = a.selectedSlot >= 1 && a.selectedSlot <= kStorageSlots ? a.selectedSlot
                : SelectedRow() > 0                                       ? SelectedRow()
                                                                          : 1;
  SelectSlot(s);
  PaintWidget(this, TableColour(a.activeWindow == Name() ? kColourWindowBack : kColourControlBack));
}

void frmAblage::Show(const StorageReply& r) {
  if (!r.text1.empty()) text1_->setText(Q(r.text1));
  // The refresh comes before the focus because it enables or disables the slot list, and a
  // disabled list cannot take the focus.
  if (r.refresh) Beschriften();
  switch (r.focus) {
    case StorageFocus::View:
      registry().FocusView();
      break;
    case StorageFocus::SlotList:
      FocusSlotRow(app().selectedSlot);
      break;
    case StorageFocus::Button3:
      FocusButton(3);
      break;
    case StorageFocus::Button4:
      FocusButton(4);
      break;
    case StorageFocus::Keep:
      break;
  }
  if (r.startTimer) timer1_.start();
  if (r.close) {
    registry().FocusView();
    Close();
  }
}

// ---------------------------------------------------------------------------------------------
// Focus

void frmAblage::FocusButton(int k) {
  if (ToolControl* c = FindControl("cmdAblage", k)) FocusControl(*c);
}

void frmAblage::ButtonFocused(int k) {
  AppState& a = app();
  PaintButtons();
  PaintWidget(cmdAblage_[static_cast<std::size_t>(k)], TableColour(kColourFocus));
  SetFocusIndex(static_cast<std::int16_t>(k));
  // The list may have a row current that differs from the shared selection; the row wins, so the
  // help text below speaks of the slot that is highlighted.
  if (listView1_->isEnabled() && SelectedRow() > 0) {
    a.selectedSlot = SelectedRow();
    label1_->setText(Q(SlotStateText(a, a.selectedSlot)));
    NarrowToFit(label1_);
  }
  text1_->setText(Q(StorageHelp(a, k, hscroll2_->value(), a.selectedSlot)));
}

// A number outside the slots falls back to slot 1, so callers may pass an unset selection.
void frmAblage::FocusSlotRow(int s) {
  if (s < 1 || s > kStorageSlots) s = 1;
  SelectSlot(s);
  slotControl_->focusNumber = 10 + s;
  FocusControl(*slotControl_);
  // Set after FocusControl, as is the name box, so that these values stand whatever the focus
  // handlers wrote.
  SetFocusIndex(static_cast<std::int16_t>(10 + s));
  text1_->setText(Q(app().storageSlots[static_cast<std::size_t>(s)].name));
}

void frmAblage::FocusFileEntry(int n) {
  // The clamp below needs at least one entry, because its upper bound would otherwise be -1 and
  // lie under the lower one.
  if (entries_.empty()) return;
  n = std::clamp(n, 0, static_cast<int>(entries_.size()) - 1);
  list1_->setCurrentRow(n);
  fileControl_->focusNumber = 1000 + n;
  FocusControl(*fileControl_);
  SetFocusIndex(static_cast<std::int16_t>(1000 + n));
}

void frmAblage::NameBoxFocused() {
  // With the file list open the name box cannot be entered; a beep sounds and the focus returns to
  // the current file.
  if (wide_) {
    app().reporter->Beep();
    FocusFileEntry(list1_->currentRow());
    return;
  }
  SetFocusIndex(8);
  const std::int32_t s = app().selectedSlot;
  if (s >= 1 && s <= kStorageSlots) text1_->setText(Q(app().storageSlots[static_cast<std::size_t>(s)].name));
  text1_->selectAll();
}

void frmAblage::SlotClicked(int s) {
  AppState& a = app();
  if (wide_) {
    a.reporter->Beep();
    FocusFileEntry(list1_->currentRow());
    return;
  }
  // With vertices held the click only beeps, and the selected slot does not change.
  if (IsSet(a.cursor.verticesHeld)) {
    a.reporter->Beep();
    return;
  }
  FocusSlotRow(s);
}

// ---------------------------------------------------------------------------------------------
// Buttons, the file list and the name box

void frmAblage::Click(int k) {
  AppState& a = app();
  // Button 3 switches the file list itself, so closing it here first would make the button open it
  // again.
  if (k != 3 && wide_) SetWide(false);
  // Button 6 is exempt, so cancelling remains possible when storage work is refused.
  if (k != 6 && StorageRefused(a)) return;
  switch (k) {
    case 0: Show(CutBoxButton(a, Inputs())); break;
    case 1: Show(FollowButton(a)); break;
    case 2: Show(CopyButton(a, Inputs())); break;
    case 3: ToggleFileList(); break;
    case 4: Show(InsertButton(a, Inputs())); break;
    case 5: Show(CentreButton(a)); break;
    case 6: Show(CancelButton(a)); break;
    default: break;
  }
}

void frmAblage::SetWide(bool wide) {
  if (wide == wide_) return;
  wide_ = wide;
  list1_->setVisible(wide);
  const int width = TwipsToPixels(wide ? kWideWidth : kNormalWidth);
  setFixedSize(width, TwipsToPixels(kHeight));
  if (wide) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int screenWidth = s ? s->geometry().width() : 1280;
    // The wide window is pushed back onto the screen: at x 1200 with width 900 on 1920 pixels it
    // moves to 1020.
    if (x() + width > screenWidth) move(std::max(0, screenWidth - width), y());
  } else if (FocusedControl() == fileControl_) {
    FocusButton(3);
  }
}

void frmAblage::ToggleFileList() {
  AppState& a = app();
  // The slot in use must stay unchanged until the placed piece is finished, so no file may be
  // loaded.
  if (IsSet(a.piece.active)) {
    Show(SlotBusyMessage(a));
    return;
  }
  if (wide_) {
    SetWide(false);
    FocusButton(3);
    return;
  }
  // Read anew at each opening. Entry n is also row n of list1_, and ChooseFile depends on that
  // match.
  entries_ = StorageFileList(a);
  if (entries_.empty()) {
    SetStatus(a, "Das VexoBilder-Verzeichnis ist leer");
    a.reporter->Beep();
    text1_->setText("Es gibt (noch) keine Bilder zu Laden");
    return;
  }
  list1_->clear();
  for (const std::string& e : entries_) list1_->addItem(Q(e));
  SetWide(true);
  FocusFileEntry(0);
}

void frmAblage::ChooseFile() {
  AppState& a = app();
  const int n = list1_->currentRow();
  if (!wide_ || n < 0 || n >= static_cast<int>(entries_.size())) return;
  const std::string entry = entries_[static_cast<std::size_t>(n)];
  // The special entry loads the whole set of old slots, with button 8 allowing overwriting; any
  // other entry goes into the selected slot.
  const StorageReply r = entry == kAllOldSlotsEntry ? LoadAllOldSlots(a, entries_, Held(8))
                                                    : LoadSlotFile(a, Inputs(), entry);
  if (!r.refresh) {
    // Refused or failed: the list stays, so that the choice can be repeated.
    if (!r.text1.empty()) text1_->setText(Q(r.text1));
    return;
  }
  Show(r);
  SetWide(false);
}

void frmAblage::RenameSlot() {
  AppState& a = app();
  const std::int32_t s = a.selectedSlot;
  // Counts code points rather than UTF-16 units, so a character outside the basic plane counts as
  // one. A name shorter than 3 or longer than 32 is ignored without a message.
  const qsizetype length = text1_->text().toUcs4().size();
  if (s < 1 || s > kStorageSlots || length < 3 || length > 32) return;
  a.storageSlots[static_cast<std::size_t>(s)].name = text1_->text().toStdString();
  FillSlotRows();
  FocusSlotRow(s);
}

// ---------------------------------------------------------------------------------------------
// The direction pad

void frmAblage::BewegeFokus() {
  AppState& a = app();
  const int hat = Hat();
  // With button 6 held the pad moves the window instead of the focus, and only while the main
  // window is in its normal state.
  if (Held(6)) {
    if (registry().MainIsNormal()) MoveByPad(hat);
    return;
  }
  const auto d = DirectionOfHat(hat);
  if (!d) return;
  const int f = FocusIndex();
  const bool b5 = Held(5);
  const bool boxOrPiece = IsSet(a.cutBox.active) || IsSet(a.piece.active);
  // The numbers 0 to 6 are buttons, 8 is the name box, 11 to 40 are slot rows and 1000 upwards are
  // files: 25 is slot 15, and 1003 is the fourth file.
  const bool slotRow = f >= 11 && f <= 40;
  const bool fileEntry = f >= 1000 && wide_;
  const int entries = static_cast<int>(entries_.size());
  const int entry = f - 1000;
  auto stepSlot = [&](int delta) {
    // The list wraps at both ends: from row 11 a step of -1 gives 0 and becomes the last slot.
    int s = f - 10 + delta;
    if (s < 1) s = kStorageSlots;
    if (s > kStorageSlots) s = 1;
    FocusSlotRow(s);
  };
  auto stepMode = [&](QScrollBar* bar, int delta) {
    // WrapStep works within the bar's own limits, so one function serves both the cut and the copy
    // modes.
    bar->setValue(WrapStep(bar->value(), delta, bar->minimum(), bar->maximum()));
  };
  switch (*d) {
    case PadDirection::Up:
      if (b5) {
        if (slotRow) FocusControl(*nameControl_);
        else registry().FocusView();
      } else if (f == 0) {
        // While a box or piece is active, the top and bottom of the button column lead out to the
        // view instead of wrapping.
        if (boxOrPiece) registry().FocusView();
        else FocusButton(6);
      } else if (f >= 1 && f <= 6) {
        FocusButton(f - 1);
      } else if (f == 8) {
        registry().FocusView();
      } else if (slotRow) {
        stepSlot(-1);
      } else if (fileEntry) {
        FocusFileEntry(entry <= 0 ? entries - 1 : entry - 1);
      }
      break;
    case PadDirection::Down:
      if (f == 6) {
        if (boxOrPiece) registry().FocusView();
        else FocusButton(0);
      } else if (f >= 0 && f <= 5) {
        FocusButton(f + 1);
      } else if (f == 8) {
        FocusSlotRow(a.selectedSlot);
      } else if (slotRow) {
        stepSlot(1);
      } else if (fileEntry) {
        FocusFileEntry(entry >= entries - 1 ? 0 : entry + 1);
      }
      break;
    case PadDirection::Right:
      if (b5 && !fileEntry) {
        cmd::OpenWindow(a, "Vertex-Liste");
      } else if (f == 0) {
        stepMode(hscroll1_, 1);
      } else if (f == 2) {
        stepMode(hscroll2_, 1);
      } else if (f == 3) {
        Click(3);
      } else if (slotRow) {
        // A filled slot suggests inserting, so button 4 is next; an empty one leads to button 0
        // for cutting.
        FocusButton(a.storageSlots[static_cast<std::size_t>(f - 10)].vertexCount() > 0 ? 4 : 0);
      } else if (fileEntry) {
        // Held button 5 closes the list. Otherwise the step goes one column on, which needs a
        // second column: with 20 entries 3 leads to 14, while 12 would reach 23 and returns to 0.
        if (b5) Click(3);
        else if (entries >= 12) FocusFileEntry(entry + kFileRows < entries ? entry + kFileRows : 0);
      } else if (f == 8 || !(f >= 1 && f <= 6)) {
        FocusButton(0);
      }
      break;
    case PadDirection::Left:
      if (f == 0) {
        if (b5) FocusControl(*nameControl_);
        else stepMode(hscroll1_, -1);
      } else if (f == 2) {
        if (b5) FocusSlotRow(a.selectedSlot);
        else stepMode(hscroll2_, -1);
      } else if (f == 8) {
        FocusButton(0);
      } else if (f == 1 || (f >= 3 && f <= 6)) {
        // The slot list is disabled while a piece is placed, so the focus stays on the button.
        if (!IsSet(a.piece.active)) FocusSlotRow(a.selectedSlot);
      } else if (fileEntry) {
        // A list that does not fill one column is left and closed at once. With 20 entries, 14
        // goes back to 3, and 4 in the first column goes to the last entry, 19.
        if (b5 || entries < kFileRows) {
          SetWide(false);
          FocusButton(3);
        } else {
          FocusFileEntry(entry >= kFileRows ? entry - kFileRows : entries - 1);
        }
      }
      break;
  }
}

}  // namespace kel
