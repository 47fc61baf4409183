/*
 * Shows and edits one triangle at a time: its number, group, two flags and three corners. The
 * scroll bar hscroll_ holds the number; when it moves, BarChanged stores it in shownTriangle_ and
 * calls Beschriften, which fetches all texts with DreieckBeschriften and fills the fields.
 * Commands pass shownTriangle_ to functions that work on the picture, after guards such as
 * TexelOpen and GroupListOpen, and then repaint. Other windows steer this one through Query,
 * Invoke and SetValue, and the direction pad moves between controls by their focus numbers.
 */
#include "frmDreiecke.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "FitText.h"
#include "EditWidgets.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/EditFocus.h"
#include "edit/EditGuards.h"
#include "edit/TriangleList.h"
#include "files/Undo.h"
#include "shell/DispatchSupport.h"
#include "shell/SelectionOps.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Dreiecks-Liste", "frmDreiecke",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmDreiecke>(app, r);
                                 });

constexpr int kWidth = 4200, kHeight = 7260;
// The corner frames start at 2280, 3780 and 5280 and are 1440 high, which leaves gaps of 60. The
// last button follows at 2280 + 3 * 1500 = 6780 and ends at 7140, inside the 7260 of the window.
constexpr int kCornerTop = 2280, kCornerStep = 1500, kCornerHeight = 1440;
const QColor kRed(192, 0, 0);
const QColor kAxis[3] = {QColor(0, 128, 0), QColor(0, 0, 128), QColor(128, 0, 0)};

}  // namespace

frmDreiecke::frmDreiecke(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Dreiecks-Liste", "frmDreiecke") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);

  // The two shapes are coloured plates that Focused slides behind the fields in focus; they stay
  // hidden until then.
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->hide();
  shape2_ = new QFrame(this);
  shape2_->setObjectName("Shape2");
  shape2_->hide();

  cmdUebersicht_ = new QPushButton(QString::fromUtf8("Übersicht zeigen"), this);
  PlaceTwips(cmdUebersicht_, 60, 60, 4080, 330);
  ToolControl& ov = AddControl(cmdUebersicht_, QString::fromUtf8("cmdDÜbersicht"), 0,
                               kTlOverview, ControlKind::Button);
  ov.click = [this] { Overview(); };
  ov.gotFocus = [this] { Focused(kTlOverview, nullptr); };

  // The number row: the scroll bar first, so that it is the control of focus number 0.
  hscroll_ = new QScrollBar(Qt::Horizontal, this);
  PlaceTwips(hscroll_, 60, 780, 4080, 255);
  // This lifts the bar's value from 0 to 1. It must come before the connect below, or BarChanged
  // would run while the fields it fills do not exist yet.
  hscroll_->setRange(1, 1);
  hscroll_->setPageStep(50);
  ToolControl& bar = AddControl(hscroll_, "HScrollDNr", 0, kTlNumber, ControlKind::Slider);
  bar.gotFocus = [this] { Focused(kTlNumber, hscroll_); };
  connect(hscroll_, &QScrollBar::valueChanged, this, &frmDreiecke::BarChanged);
  auto* text1 = new QLineEdit("Dreieck", this);
  text1->setReadOnly(true);
  PlaceTwips(text1, 60, 450, 900, 300);
  ToolControl& t1 = AddControl(text1, "Text1", 0, -300, ControlKind::Field);
  // Text1 is a caption in the form of a field: whoever focuses it is sent on to the number bar.
  // txtGesamt_ copies this handler.
  t1.gotFocus = [this] { Ignoring([this] { cmd::Focus(this->app(), Name(), "HScrollDNr"); }); };
  t1.followsMouse = false;
  txtNummer_ = new QLineEdit(this);
  PlaceTwips(txtNummer_, 1000, 450, 900, 300);
  ToolControl& num = AddControl(txtNummer_, "txtDNummer", 0, kTlNumber, ControlKind::Field);
  num.gotFocus = [this] {
    // The bar is passed as the marker although the text field has the focus, because one plate
    // covers both rows.
    Focused(kTlNumber, hscroll_);
    SelectAllText(txtNummer_);
  };
  num.followsMouse = false;
  // Digits typed here take effect only with Return; until then bar and triangle stay as they are.
  connect(txtNummer_, &QLineEdit::returnPressed, this, &frmDreiecke::NumberTyped);
  txtGesamt_ = new QLineEdit("von 0", this);
  txtGesamt_->setReadOnly(true);
  PlaceTwips(txtGesamt_, 1950, 450, 2190, 300);
  ToolControl& total = AddControl(txtGesamt_, "txtGesamt", 0, -301, ControlKind::Field);
  total.gotFocus = t1.gotFocus;
  total.followsMouse = false;

  txtGruppName_ = new QLineEdit(this);
  PlaceTwips(txtGruppName_, 60, 1140, 4080, 300);
  ToolControl& grp = AddControl(txtGruppName_, "txtGruppName", 0, kTlGroup, ControlKind::Field);
  grp.doubleClick = [this] { OpenGroupList(); };
  grp.gotFocus = [this] {
    Focused(kTlGroup, txtGruppName_);
    timer1_.start();
  };
  // The list covers 1440 to 4440, so when open it hides the flags, the Wenden and Aufteilen
  // buttons, corner 1 and part of corner 2.
  list1_ = new QListWidget(this);
  PlaceTwips(list1_, 60, 1440, 4080, 3000);
  list1_->hide();
  ToolControl& list = AddControl(list1_, "List1", 0, kTlGroupList, ControlKind::List);
  list.doubleClick = [this] { TakeGroupFromList(); };
  list.gotFocus = [this] { Focused(kTlGroupList, nullptr); };
  list.followsMouse = false;

  lblSichtbar_ = new QLabel(this);
  PlaceTwips(lblSichtbar_, 60, 1500, 240, 300);
  AddControl(lblSichtbar_, "lblSichtbar", 0, -302, ControlKind::Label).followsMouse = false;
  txtSichtbar_ = new QLineEdit("Sichtbar", this);
  txtSichtbar_->setReadOnly(true);
  PlaceTwips(txtSichtbar_, 330, 1500, 1650, 300);
  ToolControl& vis = AddControl(txtSichtbar_, "txtSichtbar", 0, kTlVisible, ControlKind::Field);
  vis.doubleClick = [this] { ToggleVisible(); };
  vis.gotFocus = [this] { Focused(kTlVisible, txtSichtbar_); };
  lblGeloescht_ = new QLabel(this);
  PlaceTwips(lblGeloescht_, 2100, 1500, 240, 300);
  AddControl(lblGeloescht_, QString::fromUtf8("lblGelöscht"), 0, -303, ControlKind::Label)
      .followsMouse = false;
  txtGeloescht_ = new QLineEdit(QString::fromUtf8("Gelöscht"), this);
  txtGeloescht_->setReadOnly(true);
  PlaceTwips(txtGeloescht_, 2370, 1500, 1770, 300);
  ToolControl& del =
      AddControl(txtGeloescht_, QString::fromUtf8("txtGelöscht"), 0, kTlDeleted, ControlKind::Field);
  del.doubleClick = [this] { ToggleDeleted(); };
  del.gotFocus = [this] { Focused(kTlDeleted, txtGeloescht_); };

  // Makes a button, registers it and returns it so that the caller can place it. Its null marker
  // means Focused shows no plate and at most colours a corner frame.
  auto button = [&](QWidget* parent, const char* caption, const char* name, int index, int focus,
                    std::function<void()> click) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    ToolControl& c = AddControl(b, QString::fromUtf8(name), index, focus, ControlKind::Button);
    c.click = std::move(click);
    c.gotFocus = [this, focus] { Focused(focus, nullptr); };
    return b;
  };
  PlaceTwips(button(this, "Wenden", "cmdUmdrehen", 0, kTlFlip, [this] { Flip(); }), 60, 1860, 1980,
             360);
  PlaceTwips(button(this, "Aufteilen", "cmdTeilen", 0, kTlSplit, [this] { Split(); }), 2160, 1860,
             1980, 360);

  // Corners count from 1 in control indexes and commands but from 0 in corners_, so each access to
  // the array subtracts 1.
  for (int i = 1; i <= 3; ++i) {
    Corner& c = corners_[static_cast<std::size_t>(i - 1)];
    c.frame = new QFrame(this);
    c.frame->setObjectName("frameEcke");
    c.frame->setProperty("kelIndex", i);
    c.frame->setFrameShape(QFrame::Box);
    c.frame->setAutoFillBackground(true);
    PlaceTwips(c.frame, 60, kCornerTop + (i - 1) * kCornerStep, 4080, kCornerHeight);
    c.number = new QLabel(c.frame);
    PlaceTwips(c.number, 60, 60, 1900, 240);
    AddControl(c.number, "lblEckNr", i, -310, ControlKind::Label).followsMouse = false;
    c.copyOf = new QLabel(c.frame);
    PlaceTwips(c.copyOf, 2000, 60, 2000, 240);
    AddControl(c.copyOf, "lblKopieVon", i, -311, ControlKind::Label).followsMouse = false;
    const char* axis[3] = {"lblVPosX", "lblVPosY", "lblVPosZ"};
    for (int a = 0; a < 3; ++a) {
      auto* l = new QLabel(c.frame);
      PlaceTwips(l, 60 + a * 1330, 330, 1300, 240);
      AddControl(l, axis[a], i, -312, ControlKind::Label).followsMouse = false;
      c.position[static_cast<std::size_t>(a)] = l;
    }
    // The three buttons of a corner form a block of focus numbers, so corner 2 adds 3 and corner 3
    // adds 6. Focused divides by 3 to find the corner again, so both places must keep the same
    // step.
    const int base = 3 * (i - 1);
    c.goTo = button(c.frame, "<<< Zeiger da hin", "cmdGeheZu", i, kTlGoTo1 + base,
                    [this, i] { GoTo(i); });
    PlaceTwips(c.goTo, 60, 630, 1300, 330);
    c.opposite = button(c.frame, "Ecke 4 gegenüber", "cmdGegenüber", i, kTlOpposite1 + base,
                        [this, i] { Opposite(i); });
    PlaceTwips(c.opposite, 1390, 630, 1300, 330);
    c.texel = button(c.frame, "Texel bearbeiten", "cmdTexel", i, kTlTexel1 + base,
                     [this, i] { Texel(i); });
    PlaceTwips(c.texel, 2720, 630, 1300, 330);
    for (QWidget* b : {c.goTo, c.opposite, c.texel}) NarrowToFit(b);
    c.tu = new QLineEdit(c.frame);
    PlaceTwips(c.tu, 60, 1020, 1300, 300);
    c.tu->setToolTip("tU");
    ToolControl& tu = AddControl(c.tu, "txtTU", i, kTlTexelU1 + i - 1, ControlKind::Field);
    c.tv = new QLineEdit(c.frame);
    PlaceTwips(c.tv, 1390, 1020, 1300, 300);
    c.tv->setToolTip("tV");
    ToolControl& tv = AddControl(c.tv, "txtTV", i, kTlTexelV1 + i - 1, ControlKind::Field);
    // Both texel boxes get the same handlers, told apart by the axis: 0 for tU, 1 for tV. Their
    // focus numbers rise by 1 per corner, unlike those of the buttons.
    for (auto [ctl, box, ax] : {std::tuple{&tu, c.tu, 0}, std::tuple{&tv, c.tv, 1}}) {
      const int focus = ax == 0 ? kTlTexelU1 + i - 1 : kTlTexelV1 + i - 1;
      ctl->gotFocus = [this, box, focus] {
        Focused(focus, nullptr);
        AppState& a = this->app();
        // At most one refusal is given, with cut or paste going first. The box keeps the focus and
        // its text is selected even then.
        if (CutOrPasteRunning(a))
          Refuse(a, kCutOrPasteRunning);
        else if (PointerHolds(a))
          Refuse(a, kReleaseVertices);
        SelectAllText(box);
      };
      connect(box, &QLineEdit::returnPressed, this, [this, i, ax] { TexelTyped(i, ax); });
    }
  }
  PlaceTwips(button(this, "Alle Vertizen auswählen", "cmdAuswählen", 0, kTlSelect,
                    [this] { SelectVertices(); }),
             60, kCornerTop + 3 * kCornerStep, 4080, 360);

  // Return alone is not enough for these two: the group field reacts to each letter and the list
  // needs Return and Escape, so eventFilter sees their events first.
  txtGruppName_->installEventFilter(this);
  list1_->installEventFilter(this);
  setFixedSize(px(kWidth), px(kHeight));
  // timer1_ fires once, half a second after loading or after the group field got the focus, and
  // repaints. timer2_ repeats until Timer2Tick stops it.
  timer1_.setSingleShot(true);
  timer1_.setInterval(500);
  connect(&timer1_, &QTimer::timeout, this, [this] { Beschriften(); });
  timer2_.setInterval(500);
  connect(&timer2_, &QTimer::timeout, this, &frmDreiecke::Timer2Tick);
}

QLineEdit* frmDreiecke::TexelBox(int axis, int corner) const {
  const Corner& c = corners_[static_cast<std::size_t>(corner - 1)];
  return axis == 0 ? c.tu : c.tv;
}

void frmDreiecke::OnLoad() {
  const QRect screen = ScreenRectTwips();
  const int mainTop = registry().MainTopTwips();
  // Without a stored place: at the right edge, below the menu's status bar.
  PlaceFromRecord({screen.width() - PixelsToTwips(width()),
                   mainTop + registry().StatusBarHeightTwips()});
  const QColor shade = TableColour(kColourWindowText);
  const QColor text = TableColour(kColourCaption);
  PaintWidget(txtGesamt_, TableColour(kColourWindowBack), &text);
  for (Corner& c : corners_) {
    PaintWidget(c.frame, TableColour(kColourControlBack));
    PaintWidget(c.copyOf, shade, &text);
    PaintWidget(c.tu, shade, &text);
    PaintWidget(c.tv, shade, &text);
    for (int a = 0; a < 3; ++a) {
      QPalette p = c.position[static_cast<std::size_t>(a)]->palette();
      p.setColor(QPalette::WindowText, kAxis[a]);
      c.position[static_cast<std::size_t>(a)]->setPalette(p);
    }
  }
  for (QFrame* s : {shape1_, shape2_}) PaintWidget(s, TableColour(kColourFocus));
  if (shownTriangle_ == 0 && app().picture.triangleCount() > 0) hscroll_->setValue(1);
  Beschriften();
  timer1_.start();
}

void frmDreiecke::OnClose() {
  // Both timers must stop here, or a pending tick would still repaint the closed window.
  timer1_.stop();
  timer2_.stop();
  list1_->hide();
  SetFocusIndex(kTlNumber);
}

void frmDreiecke::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  if (shownTriangle_ == 0 && app().picture.vertexCount() > 0) hscroll_->setValue(1);
  Beschriften();
}

void frmDreiecke::Beschriften() {
  AppState& a = app();
  const std::int32_t n = a.picture.triangleCount();
  // An empty picture has no triangle to show, so the window hides itself. The fields and
  // shownTriangle_ keep their old values.
  if (n == 0) {
    hide();
    return;
  }
  // A lower maximum can push the bar's value down and emit valueChanged; painting_ makes
  // BarChanged ignore that, or it would call this method again from within. With the bar at 12 and
  // only 10 triangles left, the value drops to 10 and triangle 10 is shown.
  painting_ = true;
  hscroll_->setMaximum(n);
  if (hscroll_->value() < 1) hscroll_->setValue(1);
  painting_ = false;
  shownTriangle_ = hscroll_->value();
  const TriangleListTexts x = DreieckBeschriften(a, shownTriangle_);
  txtNummer_->setText(Q(x.number));
  txtGesamt_->setText(Q(x.total));
  // GroupTyped compares against this number to tell whether a typed name means a move.
  shownGroup_ = x.group;
  txtGruppName_->setText(Q(x.groupName));
  const QColor shade = TableColour(kColourWindowText);
  PaintWidget(txtGeloescht_, x.deleted ? kRed : TableColour(kColourControlBack), &shade);
  lblGeloescht_->setText(x.deleted ? "X" : "");
  PaintWidget(txtSichtbar_, x.visible ? TableColour(kColourControlBack) : TableColour(kColourWindowBack),
              &shade);
  lblSichtbar_->setText(x.visible ? "X" : "");
  for (std::size_t i = 0; i < 3; ++i) {
    Corner& c = corners_[i];
    const TriangleListTexts::Corner& t = x.corners[i];
    c.number->setText(Q(t.caption));
    c.copyOf->setText(Q(t.copyOf));
    for (std::size_t k = 0; k < 3; ++k) c.position[k]->setText(Q(t.position[k]));
    // A box with the focus is left alone, so a repaint by timer or command does not wipe out
    // half-typed input.
    if (!c.tu->hasFocus()) c.tu->setText(Q(t.u));
    if (!c.tv->hasFocus()) c.tv->setText(Q(t.v));
  }
}

int frmDreiecke::Query(std::string_view what, int) const {
  if (what == "shownTriangle") return shownTriangle_;
  if (what == "WelcheGruppe") return shownGroup_;
  return 0;
}

bool frmDreiecke::Invoke(std::string_view action, int arg) {
  if (action == "ShowTriangle") {
    const std::int32_t n = app().picture.triangleCount();
    // The false tells the caller that nothing was shown, and the present triangle stays.
    if (arg < 1 || arg > n) return false;
    // The maximum goes first because the bar cuts values to its range: with an old maximum of 10,
    // a call for 12 would land on 10.
    hscroll_->setMaximum(n);
    hscroll_->setValue(arg);
    // Needed because setValue emits nothing when the number is unchanged, while the data of that
    // triangle may be new.
    Beschriften();
    return true;
  }
  if (action == "StartTimer2") {
    timer2_.start();
    return true;
  }
  return false;
}

bool frmDreiecke::SetValue(std::string_view control, int, int value) {
  if (control != "HScrollDNr") return false;
  hscroll_->setValue(value);
  return true;
}

bool frmDreiecke::ControlVisible(std::string_view control, int) const {
  if (control == "List1") return list1_->isVisible();
  return false;
}

bool frmDreiecke::SetControlVisible(std::string_view control, int, bool visible) {
  if (control != "List1") return false;
  list1_->setVisible(visible);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Guards and focus

bool frmDreiecke::TexelOpen() {
  AppState& a = app();
  // True means the caller must stop: the texel window is active, so it is brought to the front
  // with a beep and the command is dropped.
  if (a.activeWindow != kTexelWindow) return false;
  a.reporter->Beep();
  if (WindowPort* t = registry().Find(kTexelWindow)) t->BringToFront();
  return true;
}

bool frmDreiecke::GroupListOpen() {
  // Works like TexelOpen for the open group list: a beep, the focus goes back to the list, and
  // true stops the command.
  if (!list1_->isVisible()) return false;
  app().reporter->Beep();
  if (ToolControl* c = FindControl("List1")) FocusControl(*c);
  return true;
}

void frmDreiecke::Focused(int focusNumber, QWidget* marker) {
  PaintButtons();
  for (Corner& c : corners_) PaintWidget(c.frame, TableColour(kColourControlBack));
  // The offset from the first button divided by 3 gives the array index: offset 4 is 4 / 3 = 1,
  // which is corner 2.
  if (focusNumber >= kTlGoTo1 && focusNumber <= kTlTexel1 + 6) {
    PaintWidget(corners_[static_cast<std::size_t>((focusNumber - kTlGoTo1) / 3)].frame,
                TableColour(kColourFocus));
  }
  shape1_->hide();
  shape2_->hide();
  const int m = TwipsToPixels(30);
  if (marker == hscroll_) {
    // The plate starts 30 twips above the number row at 450 and is 660 high. It therefore ends at
    // 1080, below the bar, which ends at 1035.
    shape1_->setGeometry(0, txtNummer_->y() - m, width(), TwipsToPixels(660));
    shape1_->show();
  } else if (marker == txtGruppName_) {
    shape1_->setGeometry(0, txtGruppName_->y() - m, width(), TwipsToPixels(435));
    shape1_->show();
  } else if (marker == txtSichtbar_ || marker == txtGeloescht_) {
    // One plate serves both flags: the left one runs from the window edge to just past its field,
    // the right one from its label to the other edge.
    const int left = marker == txtSichtbar_ ? 0 : lblGeloescht_->x() - m;
    const int right = marker == txtSichtbar_ ? txtSichtbar_->geometry().right() + m : width();
    shape2_->setGeometry(left, txtSichtbar_->y() - m, right - left, txtSichtbar_->height() + 2 * m);
    shape2_->show();
  }
  // Lowering puts the plates behind the fields, so that only their rims show and clicks still
  // reach the controls.
  shape1_->lower();
  shape2_->lower();
}

void frmDreiecke::FocusNumberOrView(int k) {
  // kFocusNoMove and kFocusView are answers, not controls, and must be sorted out before
  // FocusNumber gets the value.
  if (k == kFocusNoMove) return;
  if (k == kFocusView) {
    registry().FocusView();
    return;
  }
  FocusNumber(k);
}

// While the group list is open the mouse may not pull the focus away from it.
bool frmDreiecke::MayFollowMouse() const { return !list1_->isVisible(); }

bool frmDreiecke::eventFilter(QObject* watched, QEvent* event) {
  // On release the field already holds the new letter, which GroupTyped needs. Delete and
  // Backspace are left out because completing the name at once would put the erased letters back.
  if (txtGruppName_ && watched == txtGruppName_ && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace && key != Qt::Key_Return &&
        key != Qt::Key_Enter)
      GroupTyped();
  } else if (list1_ && watched == list1_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true uses up the key, so the list itself does not handle it as well. Escape closes
    // the list without moving the triangle.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      TakeGroupFromList();
      return true;
    }
    if (key == Qt::Key_Escape) {
      list1_->hide();
      if (ToolControl* c = FindControl("txtGruppName")) FocusControl(*c);
      return true;
    }
  } else if (list1_ && watched == list1_->viewport() && event->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    list1_->hide();
    if (ToolControl* c = FindControl("txtGruppName")) FocusControl(*c);
    return true;
  }
  return ToolWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmDreiecke::ToggleVisible() {
  if (TexelOpen() || GroupListOpen()) return;
  // The repaint follows only if the function reports success; the other toggle and Flip do the
  // same.
  if (SichtbarUmschalten(app(), shownTriangle_)) Beschriften();
}

void frmDreiecke::ToggleDeleted() {
  if (TexelOpen() || GroupListOpen()) return;
  if (GeloeschtUmschalten(app(), shownTriangle_)) Beschriften();
}

void frmDreiecke::Flip() {
  if (GroupListOpen() || TexelOpen()) return;
  if (DreieckWenden(app(), shownTriangle_)) Beschriften();
}

void frmDreiecke::Split() {
  if (GroupListOpen() || TexelOpen()) return;
  if (DreieckTeilen(app(), shownTriangle_)) {
    // A split can raise the count, so the bar's range is widened to reach the new triangles. The
    // repaint below runs even when the split failed.
    hscroll_->setMaximum(app().picture.triangleCount());
    app().shell.passCode = 9;
  }
  Beschriften();
}

void frmDreiecke::Opposite(int corner) {
  if (GroupListOpen() || TexelOpen()) return;
  AppState& a = app();
  if (CutOrPasteRunning(a)) return Refuse(a, kCutOrPasteRunning);
  // Corners already entered in the new-triangle window block this command, which would work on the
  // same data.
  if (cmd::Visible(a, "Neues Dreieck") && IsSet(a.newTriangle.cornersActive))
    return Refuse(a, "Im Neuen-Dreieck-Fenster sind noch Daten...");
  // The window opens only once the fourth corner has been worked out; a failure ends the command
  // here.
  if (!EckeGegenueber(a, shownTriangle_, corner)) return;
  Ignoring([&] {
    WindowPort& nd = cmd::OpenWindow(a, "Neues Dreieck");
    nd.Beschriften();
    cmd::Focus(a, "Neues Dreieck", "cmdNeuDreieck", 1);
  });
}

void frmDreiecke::GoTo(int corner) {
  if (GroupListOpen() || TexelOpen()) return;
  if (ZeigerZuEcke(app(), shownTriangle_, corner)) registry().FocusView();
}

void frmDreiecke::Texel(int corner) {
  AppState& a = app();
  // This test stands before the other guards, since TexelOpen would beep and stop where this
  // button is meant to close the editor.
  if (a.activeWindow == kTexelWindow) {
    // A "Texel bearbeiten" button closes an open texel editor and takes the focus.
    Ignoring([&] { cmd::TexelClose(a); });
    return;
  }
  if (GroupListOpen()) return;
  if (CutOrPasteRunning(a)) return Refuse(a, kCutOrPasteRunning);
  if (PointerHolds(a)) return Refuse(a, kPointerHolds);
  if (!IsSet(a.shell.gamepadActive)) return Refuse(a, "Das ist nur mit Gamepad möglich");
  if (IsSet(a.cursor.active)) AuswahlBeenden(a);
  // The corner and the undo snapshot must be set before the editor opens: Timer2Tick reads the
  // corner, and the snapshot has to hold the state before any texel edit.
  a.texelCorner = corner;
  TakeUndoSnapshot(a);
  Ignoring([&] { cmd::FocusOrOpen(a, "Texel", "Picture1"); });
}

void frmDreiecke::TexelTyped(int corner, int axis) {
  QLineEdit* box = TexelBox(axis, corner);
  const std::string shown = TexelEingeben(app(), shownTriangle_, corner, axis, TypedNumber(box->text()));
  // The box gets whatever text TexelEingeben returns, accepted or not. It is written directly
  // because Beschriften passes over a box that has the focus.
  box->setText(Q(shown));
  if (ToolControl* c = FindControl("cmdTexel", corner)) FocusControl(*c);
  app().shell.passCode = 9;
}

void frmDreiecke::OpenGroupList() {
  AppState& a = app();
  if (a.picture.groupCount() == 0) return Refuse(a, "Es gibt keine Gruppen");
  if (PointerHolds(a)) return Refuse(a, kPointerHolds);
  list1_->clear();
  // The loop includes groupCount() because group 0 comes in addition to the counted ones. Row and
  // group number are therefore equal, and TakeGroupFromList uses the row as it is.
  for (std::int32_t g = 0; g <= a.picture.groupCount(); ++g)
    list1_->addItem(Q(a.picture.groups[static_cast<std::size_t>(g)].name));
  // shownGroup_ dates from the last repaint and may be higher than the present group count, so it
  // is limited before it selects a row.
  list1_->setCurrentRow(std::clamp(shownGroup_, 0, a.picture.groupCount()));
  list1_->show();
  // Widgets created later lie above earlier ones, so without this the flags and corner frames
  // would cover the list.
  list1_->raise();
  if (ToolControl* c = FindControl("List1")) FocusControl(*c);
}

void frmDreiecke::TakeGroupFromList() {
  AppState& a = app();
  const int row = list1_->currentRow();
  // With no row selected there is no group to take, and the list stays open.
  if (row < 0) return;
  if (PointerHolds(a)) return Refuse(a, kPointerHolds);
  txtGruppName_->setText(list1_->item(row)->text());
  InGruppeVerschieben(a, shownTriangle_, row);
  a.shell.passCode = 9;
  list1_->hide();
  if (ToolControl* c = FindControl("txtGruppName")) FocusControl(*c);
  Beschriften();
}

void frmDreiecke::GroupTyped() {
  AppState& a = app();
  // With group 0 alone there is nothing to choose, so any typed letter is replaced by that group's
  // name.
  if (a.picture.groupCount() == 0) {
    txtGruppName_->setText(Q(a.picture.groups[0].name));
    return;
  }
  if (PointerHolds(a)) return Refuse(a, kPointerHolds);
  const auto g = GruppeZumText(a.picture, txtGruppName_->text().toStdString());
  // Without a match the typed text stays, so the next letter can still complete it.
  if (!g) return;
  txtGruppName_->setText(Q(a.picture.groups[static_cast<std::size_t>(*g)].name));
  // Runs after each key, so it moves the triangle only when the group differs. With group 2 shown
  // and the text matching group 2, just the name is filled in.
  if (*g != shownGroup_) {
    InGruppeVerschieben(a, shownTriangle_, *g);
    a.shell.passCode = 9;
    Beschriften();
  }
}

void frmDreiecke::SelectVertices() {
  if (GroupListOpen() || TexelOpen()) return;
  AppState& a = app();
  if (!DreieckVertizenAuswaehlen(a, shownTriangle_, ButtonNumber(1))) return;
  Ignoring([&] {
    if (!vertexListOpened_) {
      cmd::OpenWindow(a, "Vertex-Liste");
      vertexListOpened_ = true;
    }
    WindowPort& list = cmd::OpenWindow(a, "Vertex-Liste");
    if (list.Query("WelcheAnsicht") == 0) list.Press("cmdAuswahl", 6);
    list.Beschriften();
  });
}

void frmDreiecke::Overview() {
  if (TexelOpen()) return;
  AppState& a = app();
  if (PointerHolds(a)) return Refuse(a, kCursorHolds);
  if (CutOrPasteRunning(a)) return Refuse(a, kCutOrPasteRunning);
  // Index 0 is the tick button of the overview window.
  Ignoring([&] { cmd::FocusOrOpen(a, "Alle Dreiecke", "cmdDInfo", 0); });
}

void frmDreiecke::NumberTyped() {
  AppState& a = app();
  const auto v = TypedNumber(txtNummer_->text());
  const std::int32_t n = a.picture.triangleCount();
  // Takes whole numbers from 1 to n only; with 12 triangles, 0, 2.5 and 13 are turned down. The
  // range is tested before the cast, so a huge number cannot overflow the int.
  if (v && *v == std::floor(*v) && *v >= 1 && *v <= n) {
    if (hscroll_->maximum() != n) hscroll_->setMaximum(n);
    hscroll_->setValue(static_cast<int>(*v));
    // Written here as well because the bar emits no signal, and so causes no repaint, when the
    // number was already the current one.
    txtNummer_->setText(QString::number(static_cast<int>(*v)));
  } else {
    a.reporter->Beep();
    // A refused entry is replaced by the number still shown.
    txtNummer_->setText(QString::number(hscroll_->value()));
  }
}

void frmDreiecke::BarChanged(int value) {
  if (painting_) return;
  const std::int32_t n = app().picture.triangleCount();
  // The bar's maximum can be out of date after triangles were removed. Moving to 11 with 10 left
  // cuts the value to 10, which calls this method once more from inside; that inner call finds the
  // range right and goes straight on. Afterwards the bar is read again because value is then
  // stale.
  if (n > 0 && (value > n || hscroll_->maximum() > n)) hscroll_->setMaximum(n);
  shownTriangle_ = hscroll_->value();
  app().shell.passCode = 9;
  Beschriften();
}

void frmDreiecke::Timer2Tick() {
  AppState& a = app();
  // The corner is limited to 1 to 3 since it becomes an array index below, and another window's
  // state supplies it.
  const int corner = std::clamp(a.texelCorner, 1, 3);
  Corner& c = corners_[static_cast<std::size_t>(corner - 1)];
  if (a.activeWindow == kTexelWindow) {
    const TriangleListTexts x = DreieckBeschriften(a, shownTriangle_);
    // While the editor is active the boxes follow it on each tick, even one that has the focus.
    c.tu->setText(Q(x.corners[static_cast<std::size_t>(corner - 1)].u));
    c.tv->setText(Q(x.corners[static_cast<std::size_t>(corner - 1)].v));
    // The counter's parity swaps the two colours every 500 ms, so the button blinks.
    PaintWidget(c.texel, TableColour((++pulse_ % 2) ? kColourAlarm : kColourFocus));
    return;
  }
  // The texel window is no longer active, so blinking ends and one last full repaint fetches the
  // final values.
  timer2_.stop();
  const int k = FocusIndex();
  // The offsets 0, 3 and 6 are the texel buttons of the three corners. If the focus is on one of
  // them, the blinking button gets a steady colour, depending on whether this window is active.
  if (k == kTlTexel1 || k == kTlTexel1 + 3 || k == kTlTexel1 + 6)
    PaintWidget(c.texel, TableColour(a.activeWindow == Name() ? kColourFocus : kColourControlBack));
  Beschriften();
}

// ---------------------------------------------------------------------------------------------
// Direction pad

void frmDreiecke::BewegeFokus() {
  AppState& a = app();
  const Hat8 d = HatOf(Hat());
  if (d == Hat8::None) return;
  if (Held(6)) {
    MoveByPad(Hat());
    return;
  }
  const int k = FocusIndex();
  // With button 5 held the pad leaves for other windows: up to the menu, down to the vertex list,
  // left to the view. Right does nothing, and the return keeps the focus in place here.
  if (Held(5)) {
    if (d == Hat8::Up) {
      cmd::OpenWindow(a, "Menu");
      cmd::FocusMenuButton(a);
    } else if (d == Hat8::Down) {
      // The button to focus depends on the state: 2 while the pointer holds vertices, otherwise 1
      // if a running selection has at least one vertex, otherwise 0.
      const int target = PointerHolds(a) ? 2
                         : (SelectionRunning(a) && a.cursor.selectedCount > 0) ? 1
                                                                               : 0;
      cmd::FocusOrOpen(a, "Vertex-Liste", "cmdAuswahl", target);
    } else if (d == Hat8::Left) {
      registry().FocusView();
    }
    return;
  }
  if (k == kTlNumber && (d == Hat8::Left || d == Hat8::Right) && hscroll_->isEnabled()) {
    // The range is brought up to date before the step, since the wrap or limit is worked out from
    // the maximum. At least 1 is kept so that the range is never empty.
    hscroll_->setMaximum(std::max(1, a.picture.triangleCount()));
    hscroll_->setValue(DreieckNummerSchritt(hscroll_->value(), hscroll_->maximum(),
                                            d == Hat8::Right ? 1 : -1, Held(7)));
    return;
  }
  if (k == kTlGroupList && list1_->isVisible() && (d == Hat8::Up || d == Hat8::Down)) {
    const int n = list1_->count();
    if (n == 0) return;
    // The list wraps at both ends: with 5 entries, down from row 4 gives 0 and up from row 0 gives
    // 4. With no row selected the current row is -1, so down starts at 0 and up at the last.
    int row = list1_->currentRow() + (d == Hat8::Down ? 1 : -1);
    if (row < 0) row = n - 1;
    if (row >= n) row = 0;
    list1_->setCurrentRow(row);
    return;
  }
  // What remains is a plain move, including up and down from the number bar; DreieckeFokus names
  // the next control or one of the two special answers.
  FocusNumberOrView(DreieckeFokus(k, d));
}

}  // namespace kel
