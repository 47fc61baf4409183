/*
 * Lets the user edit and choose materials: a top row of value boxes shows the chosen slot, and a
 * list below pages through the collection. The slots, the chosen slot, the focused row and the
 * first shown entry live in s_, which OnLoad fills before anything is drawn. Focusing a list row
 * chooses its slot and loads the bars; each value then passes through its bar into BarChanged,
 * which updates the boxes and, under focus, the slot. Refreshing is thinned out while the pad is
 * held, and timer1_ catches up afterwards. Taking over hands the material to the group shown in
 * "Gruppen" and closes the window.
 */
#include "frmMatSammlung.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "FitText.h"
#include "GroupWidgets.h"
#include "WindowRegistry.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

// Runs during static initialisation, so the factory is known under this name before any window is
// asked for. The constructor passes the same pair of names to ToolWindow, so change both together.
const WindowRegistrar kRegistrar("Materialsammlung", "frmMatSammlung",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmMatSammlung>(app, r);
                                 });

constexpr int kWidth = 9000, kHeight = 6150;
// All measures are twips. Box k starts at 1920 + 405 * k, so the last one, box 16, spans 8400 to
// 8790 and still fits into the width of 9000.
constexpr int kValuesLeft = 1920, kValueStep = 405, kValueWidth = 390;
constexpr int kTopRow = 540, kRowsTop = 1710, kRowStep = 300, kRowHeight = 270;
constexpr int kStripLeft = 60, kStripWidth = 120;

// The row labels of a slot's values, in the order of the value boxes.
constexpr const char* kValueNames[kValueBoxes] = {
    "lblAmbR", "lblAmbG", "lblAmbB", "lblAmbA", "lblDifR", "lblDifG", "lblDifB", "lblDifA", "lblEmiR",
    "lblEmiG", "lblEmiB", "lblEmiA", "lblSpeR", "lblSpeG", "lblSpeB", "lblSpeA", "lblPower"};
constexpr const char* kBarNames[9] = {"shpAmbF", "shpDifF", "shpEmiF", "shpSpeF", "shpAmbA",
                                      "shpDifA", "shpEmiA", "shpSpeA", "shpPower"};

// The nine colour bars of a material: the four colours, their alphas, the power.
std::array<QColor, 9> BarColours(const Material& m) {
  // Emissive comes before specular here, as in kValueNames and kBarNames; the bar index alone
  // links a colour to its frame, so the three orders must stay equal.
  const ColourValue c[4] = {m.ambient, m.diffuse, m.emissive, m.specular};
  std::array<QColor, 9> out;
  for (int i = 0; i < 4; ++i) {
    // Colour i and its alpha land four places apart: diffuse, i = 1, fills entries 1 and 5.
    out[static_cast<std::size_t>(i)] = MaterialColour(c[i]);
    out[static_cast<std::size_t>(4 + i)] = GreyOf(c[i].a);
  }
  out[8] = GreyOf(m.power);
  return out;
}

// Where bar b of a row lies: the colours under their red-green-blue numbers, each alpha under
// its number, the power under its number.
QRect BarRect(int b, int top, int height) {
  // Column numbers repeat every four boxes. Bar 1 starts at 1920 + 4 * 405 = 3540 and is 1200
  // wide, covering three boxes; bar 5, its alpha, starts at 1920 + 7 * 405 = 4755.
  auto px = [](int t) { return ToolWindow::TwipsToPixels(t); };
  if (b < 4) return {px(kValuesLeft + 4 * b * kValueStep), px(top), px(3 * kValueStep - 15), px(height)};
  if (b < 8) return {px(kValuesLeft + (4 * (b - 4) + 3) * kValueStep), px(top), px(kValueWidth), px(height)};
  return {px(kValuesLeft + 16 * kValueStep), px(top), px(kValueWidth), px(height)};
}

}  // namespace

// Builds all controls once, with placeholder texts and zeros; the slot contents arrive in OnLoad.
// The control names, indices and positions given to AddControl are what FocusPosition and
// BewegeFokus later work with.
frmMatSammlung::frmMatSammlung(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Materialsammlung", "frmMatSammlung") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 7);
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->hide();

  const char* heads[5] = {"Ambient", "Diffuse", "Emissive", "Specular", "Power"};
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(heads[i], this);
    PlaceTwips(l, kValuesLeft + 4 * i * kValueStep, 270, i < 4 ? 4 * kValueStep : kValueWidth, 240);
    NarrowToFit(l);
    // The position -200 lies outside the range that FocusPosition accepts, so the pad cannot land
    // on a heading. Indices 5 and 6 of the same name go to two further titles below.
    AddControl(l, "lblMatfarbe", i, -200, ControlKind::Label).followsMouse = false;
  }
  auto* chosen = new QLabel("derzeit ausgesucht", this);
  PlaceTwips(chosen, 60, 270, 1800, 240);
  AddControl(chosen, "lblMatfarbe", 6, -200, ControlKind::Label).followsMouse = false;

  // The top row: the chosen slot's name and values.
  txtNeuesMat_ = new QLineEdit("Neues Material", this);
  txtNeuesMat_->setReadOnly(true);
  PlaceTwips(txtNeuesMat_, 60, kTopRow, 1620, 285);
  ToolControl& top = AddControl(txtNeuesMat_, "txtNeuesMat", 0, kPosTop, ControlKind::Field);
  top.gotFocus = [this] { TopFocused(); };
  top.doubleClick = [this] { MatUebernehmen(); };
  hscroll1_ = new QScrollBar(Qt::Horizontal, this);
  hscroll1_->setObjectName("HScroll1");
  hscroll1_->setFocusPolicy(Qt::NoFocus);
  PlaceTwips(hscroll1_, 1680, kTopRow, 210, 285);
  hscroll1_->hide();
  // Each value has a box for its text and a bar for its number. The bars are the working copy: the
  // swatches and the slot are computed from them, never from the text.
  for (int k = 0; k < kValueBoxes; ++k) {
    auto* box = new QLineEdit("0", this);
    box->setMaxLength(3);
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, kValuesLeft + k * kValueStep, kTopRow, kValueWidth, 285);
    txtColInp_[static_cast<std::size_t>(k)] = box;
    ToolControl& c = AddControl(box, "txtColInp", k, kPosValue + k, ControlKind::Field);
    c.gotFocus = [this, k] { ValueFocused(k); };
    box->installEventFilter(this);
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setRange(0, 255);
    // A vertical scroll bar has its minimum at the top; the inversion puts 255 there, so pushing
    // up raises the value.
    bar->setInvertedAppearance(true);
    PlaceTwips(bar, kValuesLeft + k * kValueStep + 105, kTopRow + 300, 180, 630);
    bar->hide();
    vscroll1_[static_cast<std::size_t>(k)] = bar;
    // The bar gets the position of its box, because BarChanged compares that position with
    // FocusIndex before it writes to the slot.
    AddControl(bar, "VScroll1", k, kPosValue + k, ControlKind::Other).followsMouse = false;
    connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) { BarChanged(k, v); });
  }
  for (int b = 0; b < 9; ++b) {
    auto* f = new QFrame(this);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(BarRect(b, kTopRow + 300, 150));
    f->setObjectName("shpTop");
    f->setProperty("kelIndex", b);
    topSwatches_[static_cast<std::size_t>(b)] = f;
  }

  // The list: row 0 the group's own material, rows 1..9 the collection.
  auto* title = new QLabel("Material-Sammlung", this);
  PlaceTwips(title, 60, kRowsTop - 480, 1800, 240);
  AddControl(title, "lblMatfarbe", 5, -200, ControlKind::Label).followsMouse = false;
  auto* heads2 = new QLabel("R  G  B  A   R  G  B  A   R  G  B  A   R  G  B  A   P", this);
  PlaceTwips(heads2, kValuesLeft, kRowsTop - 240, 17 * kValueStep, 240);
  AddControl(heads2, "Label1", 0, -200, ControlKind::Label).followsMouse = false;
  for (int r = 0; r <= kCollectionRows; ++r) {
    const int y = kRowsTop + r * kRowStep;
    auto* name = new QLineEdit(this);
    name->setMaxLength(32);
    PlaceTwips(name, kStripLeft + kStripWidth + 60, y, 1620, kRowHeight);
    if (r == 0) {
      name->setText("Neues Material");
      name->setReadOnly(true);
    }
    txtMatName_[static_cast<std::size_t>(r)] = name;
    ToolControl& c = AddControl(name, "txtMatName", r, r, ControlKind::Field);
    c.gotFocus = [this, r] { RowFocused(r); };
    c.lostFocus = [this, r] { RowLeft(r); };
    c.doubleClick = [this] { MatUebernehmen(); };
    name->installEventFilter(this);
    for (int k = 0; k < kValueBoxes; ++k) {
      auto* l = new QLabel("0", this);
      l->setAlignment(Qt::AlignCenter);
      // The numbers take the upper 150 twips of a row and the colour bars the next 105, which
      // leaves 45 of the 300 twip step free before the next row.
      PlaceTwips(l, kValuesLeft + k * kValueStep, y, kValueWidth, 150);
      l->setObjectName(kValueNames[k]);
      l->setProperty("kelIndex", r);
      rowValues_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = l;
    }
    for (int b = 0; b < 9; ++b) {
      auto* f = new QFrame(this);
      f->setGeometry(BarRect(b, y + 150, 105));
      f->setObjectName(kBarNames[b]);
      f->setProperty("kelIndex", r);
      rowBars_[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)] = f;
    }
  }
  vscroll2_ = new QScrollBar(Qt::Vertical, this);
  vscroll2_->setRange(0, kLastFirstShown);
  vscroll2_->setGeometry(-100, 0, 10, 10);  // off the visible area: it only carries the value
  vscroll2_->setObjectName("VScroll2");
  vscroll2_->setFocusPolicy(Qt::NoFocus);
  connect(vscroll2_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(v); });
  shape2_ = new QFrame(this);
  shape2_->setObjectName("Shape2");
  shape2_->setFrameShape(QFrame::Box);
  PlaceTwips(shape2_, kStripLeft, kRowsTop + kRowStep, kStripWidth, 45);
  // The strip has no handler of its own; eventFilter turns mouse moves over it into scrolling.
  // Tracking also reports moves without a button, which keeps lastMouseY_ current until a drag
  // begins.
  shape2_->installEventFilter(this);
  shape2_->setMouseTracking(true);

  cmdKopieren_ = new QPushButton(this);
  cmdKopieren_->hide();
  ToolControl& copy = AddControl(cmdKopieren_, "cmdKopieren", 0, kPosCopy, ControlKind::Button);
  copy.click = [this] { Copy(); };
  copy.followsMouse = false;

  setFixedSize(px(kWidth), px(kHeight));
  timer1_.setInterval(200);
  connect(&timer1_, &QTimer::timeout, this, &frmMatSammlung::Timer1Tick);
}

// ---- Opening and closing --------------------------------------------------------------------

void frmMatSammlung::OnLoad() {
  AppState& a = app();
  WindowPort* groups = registry().Find("Gruppen");
  // Falls back to group 0 when "Gruppen" is not loaded or reports no groups, so currentGroup is
  // only asked for while it means something.
  const std::int32_t target =
      groups && groups->IsLoaded() && groups->Query("groupScrollEnabled") ? groups->Query("currentGroup") : 0;
  OpenCollection(a, s_, target);
  SetFocusIndex(kPosTop);
  // setValue emits nothing when the value is already there, for example 0 on a new bar. The direct
  // call to Scrolled below therefore makes sure that the strip and the list are drawn in either
  // case.
  settingBars_ = true;
  vscroll2_->setValue(s_.firstShown);
  settingBars_ = false;
  Scrolled(s_.firstShown);
  if (s_.firstShown == 0) timer1_.start();
  StelleScrollsEin();

  const QScreen* sc = QGuiApplication::primaryScreen();
  const int screenHeight = sc ? sc->geometry().height() : 1024;
  // Puts the window at the bottom of the screen just above the status bar, but not higher than the
  // upper edge. Without a screen a height of 1024 is assumed.
  const int top = std::max(0, screenHeight - height() - TwipsToPixels(registry().StatusBarHeightTwips()));
  // A cast across to the widget side of the port; it gives null when there is no such window, and
  // the x position is then 0.
  const auto* gw = dynamic_cast<QWidget*>(groups);
  move(gw ? gw->frameGeometry().width() : 0, top);
  PaintColours();
  // These widgets get their own colours after PaintColours, so the order has to stay if the
  // general painting is not to cover them.
  const QColor inactive = TableColour(kColourControlBack);
  for (QWidget* w : std::initializer_list<QWidget*>{shape2_, txtNeuesMat_, txtMatName_[0], cmdKopieren_})
    PaintWidget(w, inactive);
  PaintWidget(shape1_, TableColour(kColourFocus));
  cmdKopieren_->setText("Neues Material auf diesen Platz kopieren (Halte Button " +
                        QString::number(ButtonNumber(8)) + "!)");
}

void frmMatSammlung::OnClose() { timer1_.stop(); }

// ---- Refresh --------------------------------------------------------------------------------

void frmMatSammlung::Beschriften() {
  // While the pad is held only every ninth call repaints; the others restart the timer, which
  // makes up for them. Setting refreshCount_ to 8 beforehand forces a repaint, since 9 % 9 is 0.
  // The count rises only while the pad is held, because the test stops earlier otherwise.
  if (Hat() >= 0 && Hat() != 0xFFFF && (++refreshCount_ % 9) != 0) {
    timer1_.start();
    return;
  }
  for (int r = 0; r <= kCollectionRows; ++r) {
    const MaterialSlot& slot = s_.collection[static_cast<std::size_t>(SlotOfRow(s_, r))];
    // Row 0 keeps its fixed caption, and a name box with the focus is left alone so that a refresh
    // does not wipe out what is being typed.
    if (r > 0 && !txtMatName_[static_cast<std::size_t>(r)]->hasFocus())
      txtMatName_[static_cast<std::size_t>(r)]->setText(QString::fromStdString(slot.name));
    const auto numbers = MaterialNumbers(slot.material);
    for (int k = 0; k < kValueBoxes; ++k)
      rowValues_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]->setText(
          QString::number(numbers[static_cast<std::size_t>(k)]));
    const auto colours = BarColours(slot.material);
    for (int b = 0; b < 9; ++b)
      FillFrame(rowBars_[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)], colours[static_cast<std::size_t>(b)]);
  }
}

void frmMatSammlung::Timer1Tick() {
  // The timer repeats, so returning here only postpones the refresh by another 200 ms.
  if (Hat() >= 0 && Hat() != 0xFFFF) return;  // refreshes once the pad is released
  timer1_.stop();
  refreshCount_ = 8;  // the next call refreshes
  Beschriften();
}

// Loads the chosen slot into the top row by setting the bars; BarChanged then fills the boxes and
// swatches. Callers must set chosenSlot first.
void frmMatSammlung::StelleScrollsEin() {
  AppState& a = app();
  const MaterialSlot& slot = s_.collection[static_cast<std::size_t>(s_.chosenSlot)];
  txtNeuesMat_->setText(QString::fromStdString(slot.name));
  const auto numbers = MaterialNumbers(slot.material);
  for (int k = 0; k < kValueBoxes; ++k) {
    const int n = numbers[static_cast<std::size_t>(k)];
    // The bars would silently clamp such a number to 0..255 and the display would no longer match
    // the slot, so loading stops with a message. Values before k are loaded by then, later bars
    // keep their old numbers.
    if (n < 0 || n > 255) {
      SetStatus(a, "Programmfehler bei 'StelleScrollsEin'");
      a.reporter->Beep();
      return;
    }
    QScrollBar* bar = vscroll1_[static_cast<std::size_t>(k)];
    // An unchanged bar emits no signal, so the handler is called by hand.
    if (bar->value() == n) BarChanged(k, n);  // the box and swatches still follow the slot
    else bar->setValue(n);
  }
}

void frmMatSammlung::PaintTopSwatches() {
  std::array<int, kValueBoxes> n{};
  for (int k = 0; k < kValueBoxes; ++k) n[static_cast<std::size_t>(k)] = vscroll1_[static_cast<std::size_t>(k)]->value();
  Material shown;
  // One box stands for each swatch: 0, 4, 8 and 12 for the colours, 3, 7, 11 and 15 for their
  // alphas, 16 for the power. The whole array goes along, so green and blue are at hand when a red
  // box is stored.
  for (int box : {0, 3, 4, 7, 8, 11, 12, 15, 16}) StoreValueBox(shown, box, n);
  const auto colours = BarColours(shown);
  for (int b = 0; b < 9; ++b) FillFrame(topSwatches_[static_cast<std::size_t>(b)], colours[static_cast<std::size_t>(b)]);
}

// ---- Values ---------------------------------------------------------------------------------

void frmMatSammlung::BarChanged(int k, int value) {
  txtColInp_[static_cast<std::size_t>(k)]->setText(QString::number(value));
  PaintTopSwatches();
  // Only the value that holds the focus is stored. This keeps StelleScrollsEin, which sets the
  // bars one by one, from writing half-loaded numbers back while a name row has the focus.
  if (FocusIndex() != kPosValue + k || FocusedControl() == nullptr) return;
  std::array<int, kValueBoxes> n{};
  for (int i = 0; i < kValueBoxes; ++i) n[static_cast<std::size_t>(i)] = vscroll1_[static_cast<std::size_t>(i)]->value();
  StoreValueBox(s_.collection[static_cast<std::size_t>(s_.chosenSlot)].material, k, n);
  // Makes the list show the new value at once, even in the middle of a held pad.
  refreshCount_ = 8;
  Beschriften();
}

// Takes over a typed number on Enter by setting the bar, which leads to BarChanged. Text that is
// no number is replaced by the bar's value; a number such as 300 changes neither bar nor box.
void frmMatSammlung::ValueEntered(int k) {
  QLineEdit* box = txtColInp_[static_cast<std::size_t>(k)];
  bool ok = false;
  const int v = box->text().trimmed().toInt(&ok);
  if (ok && v >= 0 && v <= 255) vscroll1_[static_cast<std::size_t>(k)]->setValue(v);
  else if (!ok || v < -32768 || v > 32767) box->setText(QString::number(vscroll1_[static_cast<std::size_t>(k)]->value()));
}

void frmMatSammlung::ValueFocused(int k) {
  for (int i = 0; i < kValueBoxes; ++i) vscroll1_[static_cast<std::size_t>(i)]->setVisible(i == k);
  hscroll1_->hide();
  cmdKopieren_->hide();
  // The highlight reaches from 495 to 870 twips and so frames the boxes at 540 to 825. lower()
  // puts it behind them; otherwise it would cover the row.
  shape1_->setGeometry(0, TwipsToPixels(kTopRow - 45), width(), TwipsToPixels(375));
  shape1_->lower();
  shape1_->show();
  txtColInp_[static_cast<std::size_t>(k)]->selectAll();
}

bool frmMatSammlung::SetValue(std::string_view control, int index, int value) {
  // Only the index is checked here; the scroll bars clamp the value themselves, to 0..255 and to
  // 0..kLastFirstShown.
  if (control == "VScroll1" && index >= 0 && index < kValueBoxes) vscroll1_[static_cast<std::size_t>(index)]->setValue(value);
  else if (control == "VScroll2") vscroll2_->setValue(value);
  else return false;
  return true;
}

// ---- Rows -----------------------------------------------------------------------------------

void frmMatSammlung::Scrolled(int value) {
  s_.firstShown = value;
  // The length of the strip shows how far the list is scrolled: 45 twips at the start, 45 + 10 *
  // 21 = 255 when the value is 10.
  shape2_->setFixedHeight(TwipsToPixels(value * 21 + 45));
  refreshCount_ = 8;
  Beschriften();
}

// Focusing a row is what chooses a slot. The row is translated by SlotOfRow, so the same row means
// another slot after scrolling.
void frmMatSammlung::RowFocused(int r) {
  for (QScrollBar* b : vscroll1_) b->hide();
  hscroll1_->hide();
  cmdKopieren_->hide();
  QLineEdit* name = txtMatName_[static_cast<std::size_t>(r)];
  shape1_->setGeometry(0, name->y() - TwipsToPixels(15), width(), name->height() + TwipsToPixels(30));
  shape1_->lower();
  shape1_->show();
  // Both fields must be set before StelleScrollsEin, which reads chosenSlot; focusedRow is kept so
  // that Copy can return to this row.
  s_.chosenSlot = static_cast<std::int16_t>(SlotOfRow(s_, r));
  s_.focusedRow = static_cast<std::int16_t>(r);
  StelleScrollsEin();
  if (r > 0) {
    // The copy button is laid over the values of this row but stays hidden until FocusPosition is
    // asked for kPosCopy.
    cmdKopieren_->setGeometry(TwipsToPixels(kValuesLeft), name->y(), TwipsToPixels(17 * kValueStep), name->height());
    name->selectAll();
  }
}

// Puts the stored name back, so text that was not confirmed with Enter is dropped when the focus
// leaves.
void frmMatSammlung::RowLeft(int r) {
  if (r > 0) txtMatName_[static_cast<std::size_t>(r)]->setText(
      QString::fromStdString(s_.collection[static_cast<std::size_t>(SlotOfRow(s_, r))].name));
}

void frmMatSammlung::TopFocused() {
  for (QScrollBar* b : vscroll1_) b->hide();
  cmdKopieren_->hide();
  // Marks that no list row is focused; Copy turns the -1 into row 0. The chosen slot stays as it
  // was, so the top row goes on editing the last one picked.
  s_.focusedRow = -1;
  shape1_->setGeometry(0, TwipsToPixels(kTopRow - 45), width(), TwipsToPixels(375));
  shape1_->lower();
  shape1_->show();
  hscroll1_->show();
  if (s_.chosenSlot == 0) {
    txtNeuesMat_->setText("Neues Material");
    StelleScrollsEin();
  }
}

void frmMatSammlung::RowEntered(int r) {
  QLineEdit* name = txtMatName_[static_cast<std::size_t>(r)];
  if (r == 0) {
    name->setText("Neues Material");
    return;
  }
  const int slot = SlotOfRow(s_, r);
  // On success the top row takes the new name as well. In both cases the box is then reset from
  // the slot, so it ends up showing what is really stored, also after a refused name.
  if (RenameSlot(app(), s_, slot, name->text().toStdString())) {
    txtNeuesMat_->setText(QString::fromStdString(s_.collection[static_cast<std::size_t>(slot)].name));
  }
  name->setText(QString::fromStdString(s_.collection[static_cast<std::size_t>(slot)].name));
  name->selectAll();
}

void frmMatSammlung::Copy() {
  // The state of button 8 is passed along with its number; the button's caption asks the user to
  // hold it.
  CopyOntoChosenSlot(app(), s_, Held(8), ButtonNumber(8));
  refreshCount_ = 8;
  Beschriften();
  // Focusing the row again hides the copy button and loads the slot's present values into the top
  // row.
  FocusPosition(std::max<int>(0, s_.focusedRow));
}

bool frmMatSammlung::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int k = 0; k < kValueBoxes; ++k)
        if (watched == txtColInp_[static_cast<std::size_t>(k)]) {
          ValueEntered(k);
          // The key is consumed here, so Enter in a box does not reach the general key handling of
          // ToolWindow.
          return true;
        }
      for (int r = 0; r <= kCollectionRows; ++r)
        if (watched == txtMatName_[static_cast<std::size_t>(r)]) {
          RowEntered(r);
          return true;
        }
    }
  } else if (watched == shape2_ && event->type() == QEvent::MouseMove) {
    auto* m = static_cast<QMouseEvent*>(event);
    const int y = static_cast<int>(m->position().y());
    // Every move with a button held scrolls by one entry, however far the mouse went; only the
    // direction counts. The ends wrap round: upwards from 0 leads to kLastFirstShown, and
    // downwards from there to 0.
    if (m->buttons() != Qt::NoButton && y != lastMouseY_) {
      const int v = vscroll2_->value();
      if (y < lastMouseY_) vscroll2_->setValue(v == 0 ? kLastFirstShown : v - 1);
      else vscroll2_->setValue(v == kLastFirstShown ? 0 : v + 1);
    }
    lastMouseY_ = y;
  }
  return ToolWindow::eventFilter(watched, event);
}

// ---- Take-over ------------------------------------------------------------------------------

bool frmMatSammlung::Invoke(std::string_view action, int) {
  // The comparison is by bytes, so a caller has to spell the umlaut in the same encoding as this
  // source.
  if (action != "MatÜbernehmen") return false;
  MatUebernehmen();
  return true;
}

// Gives the chosen material to the group and returns to its window. It needs "Gruppen" to be
// loaded; without it there is no target, so it reports the error, focuses the view and closes.
void frmMatSammlung::MatUebernehmen() {
  AppState& a = app();
  WindowPort* groups = registry().Find("Gruppen");
  if (!groups || !groups->IsLoaded()) {
    SetStatus(a, "Ups... - Programmfehler");
    a.reporter->Beep();
    registry().FocusView();
    Close();
    return;
  }
  const std::int32_t group = groups->Query("groupScrollEnabled") ? groups->Query("currentGroup") : 0;
  TakeOverMaterial(a, s_, group);
  groups->Beschriften();
  Ignoring([&] {
    // These two windows are refreshed only while they are visible.
    if (WindowPort* o = cmd::Loaded(a, "Übersicht"); o && o->IsVisible()) o->Beschriften();
    if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck"); nd && nd->IsVisible()) nd->Beschriften();
  });
  // Opens "Gruppen" and moves its focus to the first material field before this window closes.
  groups->Open();
  groups->Focus("picMaterialA", 0);
  Close();
}

// ---- Direction pad --------------------------------------------------------------------------

void frmMatSammlung::FocusPosition(int position) {
  ToolControl* c = nullptr;
  if (position == kPosTop) c = FindControl("txtNeuesMat");
  else if (position >= kPosValue && position < kPosValue + kValueBoxes) c = FindControl("txtColInp", position - kPosValue);
  else if (position == kPosCopy) {
    // A hidden widget cannot take the focus, so the button has to be shown first.
    cmdKopieren_->show();
    c = FindControl("cmdKopieren");
  } else if (position >= 0 && position <= kCollectionRows) c = FindControl("txtMatName", position);
  if (c) FocusControl(*c);
}

// Handles one step of the pad: with button 6 held it moves the window, otherwise it collects the
// input, lets MatSammlungFokus decide and carries out the result.
void frmMatSammlung::BewegeFokus() {
  const int hat = Hat();
  const auto d = PadOfHat(hat);
  if (!d) return;
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  CollectionPad pad;
  pad.up = *d == PadDirection::Up;
  pad.down = *d == PadDirection::Down;
  pad.left = *d == PadDirection::Left;
  pad.right = *d == PadDirection::Right;
  pad.focusHeld = Held(5);
  pad.scaleHeld = Held(7);
  pad.fastHeld = Held(8);
  const int position = FocusIndex();
  const int value = position >= kPosValue && position < kPosValue + kValueBoxes
                        ? vscroll1_[static_cast<std::size_t>(position - kPosValue)]->value()
                        : 0;
  const CollectionStep st = MatSammlungFokus(s_, position, value, pad);
  // Scrolling comes first, because RowFocused translates the row by firstShown and would otherwise
  // choose the slot from before the step.
  if (st.firstShown != s_.firstShown) vscroll2_->setValue(st.firstShown);
  // The value is set before the focus moves, since BarChanged stores it only while this position
  // is focused. The index relies on changeValue coming with a value position only.
  if (st.changeValue) vscroll1_[static_cast<std::size_t>(position - kPosValue)]->setValue(st.valueStep);
  if (st.position != position || st.refocus || FocusedControl() == nullptr) FocusPosition(st.position);
}

}  // namespace kel
