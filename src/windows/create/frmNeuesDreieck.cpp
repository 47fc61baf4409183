/*
 * Runs the strip in which corners, target group and shape of a new triangle are chosen, while the
 * data itself stays in AppState. Clicks and corner entries call functions that change the state
 * and return a NewTriangleEffect; Apply turns its flags into refreshes, other windows, focus and
 * closing. The labels come from NeuesDreieckBeschriften and are written by Beschriften and, at
 * intervals, by Timer1Tick. While updating_ is set, scroll bar moves made by the program are not
 * taken for input. The constructor also hooks the scene's shape preview, and the destructor puts
 * the former hook back.
 */
#include "frmNeuesDreieck.h"

#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "AppCursor.h"
#include "CreateWidgets.h"
#include "ShapeIcons.h"
#include "WindowRegistry.h"
#include "create/CreateFocus.h"
#include "create/ShapePreview.h"
#include "frmKelvari.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Neues Dreieck", "frmNeuesDreieck",
                                 [](AppState& app, WindowRegistry& r) {
                                   return std::make_unique<frmNeuesDreieck>(app, r);
                                 });

constexpr int kWidth = 13500, kHeight = 1035;
// Twips. The columns start at 3210, 4530 and 5850 with a gap of 60, the rows at 60, 375 and 690.
constexpr int kCoordLeft = 3210, kCoordWidth = 1260, kCoordStep = 1320, kCoordTop = 60,
              kCoordRow = 315;
// Three buttons at 8400, 9420 and 10440. The last ends at 11400, 60 twips before the shape column,
// which itself ends 60 before the small buttons.
constexpr int kButtonLeft = 8400, kButtonWidth = 960, kButtonStep = 1020;
constexpr int kShapeLeft = 11460, kShapeWidth = 1020;
constexpr int kSmallLeft = 12540, kSmallWidth = 900;

// The position in this list is the command number given to Click, and the button's focus number is
// that position plus 2.
constexpr const char* kCaptions[6] = {"OK, Nächstes", "OK, Öffnen", "Erst Wenden", "Dreieck",
                                      "Optionen",     "Weg damit"};

// Windows whose work the periodic refresh leaves alone.
constexpr const char* kQuietWindows[] = {"Materialsammlung", "Textur", "Texel",      "Ansicht",
                                         "Datei",            "Raster", "Farben",     "Alle Dreiecke",
                                         "Rechner"};

// Turns float channels into bytes, rounded and then clamped: 0.5 gives 128, and 1.2 gives 306 and
// ends as 255.
QColor Patch(const ColourValue& c) {
  auto b = [](float v) { return std::clamp(static_cast<int>(v * 255.0f + 0.5f), 0, 255); };
  return QColor(b(c.r), b(c.g), b(c.b));
}

// Runs f and swallows a CommandFailure; other exceptions pass through. The rest of f is skipped
// after a failure, so steps that must happen anyway belong after the call.
void Ignoring(const std::function<void()>& f) {
  try {
    f();
  } catch (const cmd::CommandFailure&) {
  }
}

}  // namespace

frmNeuesDreieck::frmNeuesDreieck(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Neues Dreieck", "frmNeuesDreieck") {
  auto px = [](int twips) { return TwipsToPixels(twips); };
  // The strip is one inch high: a small font keeps the captions inside their buttons.
  QFont small = font();
  small.setPointSizeF(7);
  setFont(small);
  auto place = [&](QWidget* w, int l, int t, int wd, int h) { w->setGeometry(px(l), px(t), px(wd), px(h)); };

  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->setFrameShape(QFrame::Box);
  place(shape1_, 15, 15, 2235, 1005);
  shape1_->hide();
  shape2_ = new QFrame(this);
  shape2_->setObjectName("Shape2");
  shape2_->setFrameShape(QFrame::Box);
  place(shape2_, kCoordLeft - 45, 15, 3 * kCoordStep + 30, 1005);
  shape2_->hide();

  // The group area: scroll bar, name box, material patches, texture and side-group labels.
  txtGruppe_ = new QLineEdit("ungruppiert", this);
  place(txtGruppe_, 390, 300, 1800, 330);
  ToolControl& group = AddControl(txtGruppe_, "txtGruppe", 0, 0, ControlKind::Field);
  group.doubleClick = [this] {
    if (IsSet(AblageOderTexelZeigen())) return;
    // The plain name app would mean the constructor's parameter, which this lambda does not
    // capture.
    AppState& a = this->app();
    Ignoring([&] {
      WindowPort& g = cmd::OpenWindow(a, "Gruppen");
      // With a group count of 0 there is only group 0, and the sliders of "Gruppen" are left as
      // they are.
      if (a.picture.groupCount() > 0) {
        g.SetValue("HScroll1", 0, a.newTriangle.targetGroup);
        g.SetValue("HScroll3", 0, a.newTriangle.targetGroup);
      }
      cmd::Focus(a, "Gruppen", "cmdGruppen", 0);
    });
  };
  group.gotFocus = [this] { ControlFocused(0); };
  // Puts the target group's full name back, so that a half-typed name does not stay in the box.
  group.lostFocus = [this] { ShowGroup(this->app().newTriangle.targetGroup); };
  txtGruppe_->installEventFilter(this);

  vscroll1_ = new QScrollBar(Qt::Vertical, this);
  place(vscroll1_, 60, 60, 300, 915);
  // Holds only 0 until Beschriften sets the real maximum from the state.
  vscroll1_->setRange(0, 0);
  ToolControl& v1 = AddControl(vscroll1_, "VScroll1", 0, 0, ControlKind::Slider);
  v1.followsMouse = false;
  connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!updating_) GroupChanged(v);
  });
  for (int i = 0; i < 5; ++i) {
    auto* f = new QFrame(this);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    place(f, 390 + i * 360, 660, 300, 120);
    AddControl(f, "shapeMatcol", i, -100, ControlKind::Label).followsMouse = false;
    shapeMatcol_[static_cast<std::size_t>(i)] = f;
  }
  // The label above the name box steps back one group, the one below it steps forward.
  MakeLabel("lblTexturName", "(keine)", 390, 45, 1800, 240, true)->onClick = [this] { StepLabel(0); };
  MakeLabel("lblSeitengruppe", QString::fromUtf8("Seite: erstellen      "), 390, 795, 1800, 210, true)
      ->onClick = [this] { StepLabel(1); };

  // The corner slots: one row per slot, X, Y and Z in green, blue and red.
  MakeLabel("Label1", "Ecke 1\nEcke 2\nEcke 3", 2310, kCoordTop, 840, 3 * kCoordRow, false);
  const QColor axisColour[3] = {QColor(0, 128, 0), QColor(0, 0, 192), QColor(192, 0, 0)};
  const char* axisName[3] = {"txtXPos", "txtYPos", "txtZPos"};
  for (int i = 1; i <= 3; ++i) {
    // Created before the coordinate boxes, so the frame lies behind them. Slots count from 1 as in
    // the captions, the arrays from 0.
    auto* frame = new QFrame(this);
    frame->setObjectName("shapeEcke");
    frame->setProperty("kelIndex", i);
    frame->setFrameShape(QFrame::Box);
    place(frame, kCoordLeft - 30, kCoordTop + (i - 1) * kCoordRow - 15, 3 * kCoordStep, kCoordRow);
    frame->hide();
    shapeEcke_[static_cast<std::size_t>(i - 1)] = frame;
  }
  for (int i = 1; i <= 3; ++i) {
    for (int a = 0; a < 3; ++a) {
      auto* box = new QLineEdit(this);
      place(box, kCoordLeft + a * kCoordStep, kCoordTop + (i - 1) * kCoordRow, kCoordWidth, 285);
      QPalette p = box->palette();
      p.setColor(QPalette::Text, axisColour[a]);
      box->setPalette(p);
      box->setPlaceholderText(QString());
      // All nine boxes share focus number 1, so to the focus logic they are one area.
      ToolControl& c = AddControl(box, axisName[a], i, 1, ControlKind::Field);
      c.gotFocus = [this] { ControlFocused(1); };
      box->installEventFilter(this);
      // eventFilter reads slot and axis back from these properties to know in which box Enter was
      // pressed.
      box->setProperty("kelSlot", i);
      box->setProperty("kelAxis", a);
      pos_[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(a)] = box;
    }
  }
  // txtXPos(1) is the control of focus index 1: it must come first among them.
  std::stable_partition(controls_.begin(), controls_.end(), [](const auto& c) {
    // False only for the other eight boxes, which therefore go to the end. The stable variant
    // keeps the order of all the rest.
    return !(c->focusNumber == 1) || (c->name == "txtXPos" && c->index == 1);
  });

  imgFigur_ = new QLabel(this);
  imgFigur_->setObjectName("imgFigur");
  place(imgFigur_, 7260, 60, 480, 480);
  MakeLabel("lblOben", "+Y", 7260, 570, 480, 210, true);
  MakeLabel("lblnEcken", "360", 7260, 780, 480, 210, true);
  MakeLabel("lblFelder", "64*64", 7770, 570, 600, 210, true);
  MakeLabel("lblGürtel", QString::fromUtf8("Gürtel"), 7770, 780, 600, 210, true);

  // The buttons; the shape button lies over the shape scroll bar.
  vscroll2_ = new QScrollBar(Qt::Vertical, this);
  place(vscroll2_, kShapeLeft, 60, kShapeWidth, 915);
  vscroll2_->setRange(0, 6);
  // Shares focus number 5 with the shape button, whose k is 3.
  AddControl(vscroll2_, "VScroll2", 0, 5, ControlKind::Slider).followsMouse = false;
  connect(vscroll2_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!updating_) ShapeChanged(v);
  });
  for (int k = 0; k < 6; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[k]), this);
    if (k < 3) place(b, kButtonLeft + k * kButtonStep, 60, kButtonWidth, 915);
    else if (k == 3) place(b, kShapeLeft, 300, kShapeWidth, 435);
    else place(b, kSmallLeft, k == 4 ? 60 : 540, kSmallWidth, 435);
    cmd_[static_cast<std::size_t>(k)] = b;
    // Focus 0 is the group box and 1 the coordinates, so buttons 0 to 5 take the numbers 2 to 7.
    ToolControl& c = AddControl(b, "cmdNeuDreieck", k, k + 2, ControlKind::Button);
    c.click = [this, k] { Click(k); };
    c.gotFocus = [this, k] { ControlFocused(k + 2); };
  }
  MakeLabel("lblObereTextur", "Oben: Umlaufend", kShapeLeft, 60, kShapeWidth, 210, true)->onClick =
      [this] { StepLabel(2); };
  MakeLabel("lblSeitenTextur", "Seite: Umlaufend", kShapeLeft, 765, kShapeWidth, 210, true)->onClick =
      [this] { StepLabel(3); };

  setFixedSize(px(kWidth), px(kHeight));
  timer1_.setInterval(300);
  connect(&timer1_, &QTimer::timeout, this, &frmNeuesDreieck::Timer1Tick);

  // The previews write their measure into the second panel of the main window's status bar,
  // only in the frames where it changed; numbers take the locale's decimal sign.
  AppState& a = this->app();
  a.shapePreview.decimalSign = LocaleDecimalSign();
  previousPreview_ = a.scene.drawShapePreview;
  WindowRegistry* reg = &registry;
  // The hook captures the former hook and the registry but not this window. The registry must
  // therefore live as long as the hook is set.
  a.scene.drawShapePreview = [previous = previousPreview_, reg](AppState& s, DrawSink& sink) {
    // A former hook draws the preview itself; DrawShapePreview stands in only when none was set.
    if (previous) previous(s, sink);
    else DrawShapePreview(s, sink);
    if (!s.shapePreview.panel) return;
    if (auto* main = dynamic_cast<frmKelvari*>(reg->Find(kMainWindow)))
      main->SetPanel(2, QString::fromStdString(*s.shapePreview.panel));
  };
}

// Restores the hook saved in the constructor and so drops whatever is set at this moment. A hook
// laid over this one has to be taken off first.
frmNeuesDreieck::~frmNeuesDreieck() { app().scene.drawShapePreview = previousPreview_; }

// Creates a label that does not follow the mouse and keeps it in labels_ for LabelByName. It is
// returned so that the caller can attach onClick. The name is read as UTF-8 because of
// "lblGürtel".
ClickLabel* frmNeuesDreieck::MakeLabel(const char* name, const QString& text, int left, int top,
                                       int width, int height, bool hidden) {
  auto* l = new ClickLabel(text, this);
  l->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  l->setWordWrap(true);
  if (hidden) l->hide();
  AddControl(l, QString::fromUtf8(name), 0, -100, ControlKind::Label).followsMouse = false;
  labels_.push_back(l);
  return l;
}

// Gives null for an unknown name. The callers here use the result unchecked, so each name they ask
// for must have been made in the constructor.
QLabel* frmNeuesDreieck::LabelByName(const char* name) const {
  const QString n = QString::fromUtf8(name);
  for (ClickLabel* l : labels_)
    if (l->objectName() == n) return l;
  return nullptr;
}

QLabel* frmNeuesDreieck::Label1() const { return LabelByName("Label1"); }

void frmNeuesDreieck::OnLoad() {
  // Comes first, because the labels and the icon below are taken from the state.
  NeuesDreieckOeffnen(app());
  Place();
  PaintColours();
  Beschriften();
  ShowShapeIcon();
  timer1_.start();
}

// Tries three places in turn, reckoned in twips: just above the status bar if the main window is
// maximised, then the stored place, then directly below the main window or at the bottom of the
// screen.
void frmNeuesDreieck::Place() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int h = PixelsToTwips(height());
  const int screenH = PixelsToTwips(screen.height());
  QWidget* main = registry().MainWidget();
  if (main && main->isMaximized()) {
    move(TwipsToPixels(-30),
         TwipsToPixels(screenH - h - registry().StatusBarHeightTwips() - 30));
    return;
  }
  // The stored place only when the whole window fits on this screen there.
  const WindowRecord& r = Record();
  const int w = PixelsToTwips(width());
  const int screenW = PixelsToTwips(screen.width());
  // The stored top must lie in the lower half of the screen. A negative left is tested, and used,
  // as 0.
  if (r.top >= screenH / 2 && EndsWithin(r.top, h, screenH) &&
      EndsWithin(std::max(0, r.left), w, screenW)) {
    move(TwipsToPixels(std::max(0, r.left)), TwipsToPixels(r.top));
    return;
  }
  int left = 0, top = screenH - h;
  if (main) {
    const QRect g = main->frameGeometry();
    left = PixelsToTwips(g.left());
    const int below = PixelsToTwips(g.bottom() + 1);
    // With a screen height of 15360 and a window height of 1035, a main window ending at 14000
    // leaves room, as 15035 fits. One ending at 14500 does not, and the top stays at 14325.
    if (below + h <= screenH) top = below;
  }
  move(TwipsToPixels(left), TwipsToPixels(top));
}

void frmNeuesDreieck::OnClose() {
  timer1_.stop();
  Ignoring([&] { cmd::CloseWindow(app(), "ND-Optionen"); });
  NeuesDreieckSchliessen(app(), false);
  // Comes after the state has been closed, so that it sees whether corner entry has ended and can
  // give the cursor back. The timer has stopped and will not do it.
  FollowCornerEntry();
}

// With the main window maximised, Place dictates the position, so it is not worth storing.
bool frmNeuesDreieck::RemembersPlace() const {
  return !registry().MainMaximised();
}

void frmNeuesDreieck::OnActivated() {
  // Valid focus numbers run from 0 for the group box to 7 for the last button; anything else
  // starts at the group box.
  if (FocusIndex() < 0 || FocusIndex() > 7) SetFocusIndex(0);
}

bool frmNeuesDreieck::MayFollowMouse() const {
  // Hovering moves the focus from the 3D view, or inside this window.
  return app().activeWindow == kMainWindow || app().activeWindow == Name();
}

void frmNeuesDreieck::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  if (IsLoaded()) Beschriften();
}

// Handles three events: Enter in a coordinate box takes over the number and is consumed, a key
// release in the group box looks for a matching group, and the mouse entering a control can focus
// it. Apart from that Enter, events go on to ToolWindow.
bool frmNeuesDreieck::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && watched != txtGruppe_) {
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->property("kelSlot").isValid()) {
        CoordinateEntered(box->property("kelSlot").toInt(), box->property("kelAxis").toInt());
        return true;
      }
    }
  } else if (event->type() == QEvent::KeyRelease && watched == txtGruppe_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Acts on release, when the typed character is already in the box. Delete and Backspace are
    // left out, or the completed name would return as soon as part of it was removed.
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace) GroupTyped();
  } else if (event->type() == QEvent::Enter && app().activeWindow == kMainWindow) {
    // From the 3D view, hovering a box or button of this window focuses it.
    for (auto& c : controls_) {
      if (c->widget == watched && c->kind != ControlKind::Label && c->followsMouse) {
        FocusControl(*c);
        break;
      }
    }
  }
  return ToolWindow::eventFilter(watched, event);
}

// Gives way to "Ablage" while a cut box or a piece is active, and to "Texel" while that is the
// active window. Returns -1 if this window was hidden and 0 otherwise; callers stop on -1.
int frmNeuesDreieck::AblageOderTexelZeigen() {
  AppState& a = app();
  if (IsSet(a.cutBox.active) || IsSet(a.piece.active)) {
    Ignoring([&] {
      WindowPort& store = cmd::OpenWindow(a, "Ablage");
      int k = store.FocusIndex();
      // A focus index outside 0 to 9 names no usable button there, so button 5 is taken.
      if (k > 9 || k < 0) k = 5;
      store.Focus("cmdAblage", k);
    });
    // Hidden rather than closed, so OnClose does not run and the state of the entry is kept. This
    // happens even if the other window could not be opened.
    Hide();
    return -1;
  }
  if (a.activeWindow == kTexelWindow) {
    Ignoring([&] { cmd::FocusOrOpen(a, "Texel", "Picture1"); });
    Hide();
    return -1;
  }
  return 0;
}

void frmNeuesDreieck::ControlFocused(int focus) {
  if (IsSet(AblageOderTexelZeigen())) return;
  if (focus == 0) {
    // With the whole name selected, the next key typed replaces it.
    txtGruppe_->selectAll();
  } else if (focus == 1) {
    Ignoring([&] { cmd::CloseWindow(app(), "Ablage"); });
    PaintButtons();
    ShowShapeIcon();
  } else {
    PaintButtons();
  }
}

// ---- Shape and group --------------------------------------------------------------------

void frmNeuesDreieck::ShapeChanged(int value) {
  FormWaehlen(app(), value);
  Beschriften();  // the shape button's caption, the corner label and the icon follow the shape
}

void frmNeuesDreieck::ShowShapeIcon() {
  const QPixmap icon = ShapeIcon(app().newTriangle.shape, TwipsToPixels(480));
  imgFigur_->setPixmap(icon);
  FollowCornerEntry();
}

void frmNeuesDreieck::FollowCornerEntry() {
  // During corner entry the whole application shows the shape's picture as its cursor.
  const NewTriangleState& s = app().newTriangle;
  // Here -1 stands for the normal cursor, as real shapes count from 0.
  const int shape = IsSet(s.cornersActive) ? s.shape : -1;
  // The timer calls this at every tick, so the cursor is touched only when the shape or the entry
  // state has changed.
  if (shape == cursorShape_) return;
  cursorShape_ = shape;
  if (shape < 0)
    AppCursor::BackToMain();
  else
    AppCursor::Show(ShapeIcon(shape, 32), QPoint(0, 0));
}

void frmNeuesDreieck::ShowGroup(std::int32_t group) {
  const Picture& pic = app().picture;
  // groupCount() is itself a valid index, since group 0 exists in addition to the counted ones.
  // Numbers outside the range fall back to group 0.
  if (group < 0 || group > pic.groupCount()) group = 0;
  const Group& g = pic.groups[static_cast<std::size_t>(group)];
  txtGruppe_->setText(QString::fromStdString(g.name));
  txtGruppe_->setToolTip(QString::fromStdString(g.textureFile));
  const Material& m = g.material;
  const ColourValue colours[4] = {m.ambient, m.diffuse, m.emissive, m.specular};
  for (int i = 0; i < 4; ++i) PaintWidget(shapeMatcol_[static_cast<std::size_t>(i)], Patch(colours[i]));
  // The fifth patch shows the power as a grey, cut off rather than rounded: 0.5 gives 127.
  const int grey = std::clamp(static_cast<int>(m.power * 255.0f), 0, 255);
  PaintWidget(shapeMatcol_[4], QColor(grey, grey, grey));
  QLabel* tex = LabelByName("lblTexturName");
  tex->setText(QString::fromStdString(g.textureFile));
  tex->setVisible(g.textureFile != kNoFile);
}

void frmNeuesDreieck::GroupChanged(int value) {
  AppState& a = app();
  const std::string side = GruppeWaehlen(a, value);
  ShowGroup(a.newTriangle.targetGroup);
  // An empty result means there is no new side text, and the label keeps its old one.
  if (!side.empty()) LabelByName("lblSeitengruppe")->setText(QString::fromStdString(side));
  if (a.activeWindow == Name() && FocusIndex() == 0) txtGruppe_->selectAll();
}

void frmNeuesDreieck::GroupTyped() {
  AppState& a = app();
  // Only group 0 exists, so there is nothing to search and its name replaces what was typed.
  if (a.picture.groupCount() == 0) {
    txtGruppe_->setText(QString::fromStdString(a.picture.groups[0].name));
    return;
  }
  const std::string typed = txtGruppe_->text().toStdString();
  // The one group that matches is chosen: the box then shows its whole name, selected.
  if (auto g = GruppeNachAnfang(a, typed)) {
    // setValue with the present value sends no signal, so GroupChanged is called directly to
    // complete the name in the box.
    if (*g == vscroll1_->value()) GroupChanged(*g);
    else vscroll1_->setValue(*g);
  }
}

void frmNeuesDreieck::CoordinateEntered(int slot, int axis) {
  QLineEdit* box = Coordinate(slot, axis);
  // The box shows the value that comes back, not the typed text, with four decimals. Without a
  // value it is emptied.
  const auto shown = KoordinateEingeben(app(), slot, axis, ParseNumber(box->text()));
  box->setText(shown ? FourDecimals(*shown) : QString());
}

// Labels 0 and 1 step the group back and forward, 2 and 3 the shape. Steps go through the scroll
// bars, whose signals do the actual change. While "Texel" is active it beeps and gives way
// instead.
void frmNeuesDreieck::StepLabel(int which) {
  AppState& a = app();
  if (a.activeWindow == kTexelWindow) {
    a.reporter->Beep();
    AblageOderTexelZeigen();
    return;
  }
  if (which < 2) {
    const int step = which == 0 ? -1 : 1;
    vscroll1_->setValue(WrapStep(vscroll1_->value(), step, 0, vscroll1_->maximum()));
    if (ToolControl* c = FindControl("txtGruppe")) FocusControl(*c);
  } else {
    const int step = which == 2 ? -1 : 1;
    vscroll2_->setValue(WrapStep(vscroll2_->value(), step, 0, 6));
    if (ToolControl* c = FindControl("cmdNeuDreieck", 4)) FocusControl(*c);
  }
}

// ---- Refresh --------------------------------------------------------------------------------

void frmNeuesDreieck::Beschriften() {
  AppState& a = app();
  const NewTriangleLabels l = NeuesDreieckBeschriften(a);
  updating_ = true;
  const NewTriangleState& s = a.newTriangle;
  for (int i = 0; i < 3; ++i) {
    for (int ax = 0; ax < 3; ++ax) {
      QLineEdit* box = pos_[static_cast<std::size_t>(i)][static_cast<std::size_t>(ax)];
      if (!l.slotShown[static_cast<std::size_t>(i)]) {
        box->clear();
        continue;
      }
      const Vec3d& p = s.slotPosition[static_cast<std::size_t>(i)];
      box->setText(FourDecimals(ax == 0 ? p.x : ax == 1 ? p.y : p.z));
    }
  }
  // The maximum goes before the value, or Qt would cut a higher group number down to the old
  // maximum.
  vscroll1_->setMaximum(l.groupMaximum);
  vscroll1_->setValue(l.group);
  vscroll2_->setValue(l.shape);
  updating_ = false;
  // Needed because the muted scroll bar did not run GroupChanged.
  ShowGroup(l.group);
  cmd_[3]->setText(QString::fromStdString(l.shapeCaption));
  QString corners = QString::fromStdString(l.cornerLabel);
  // One role per line: "Ecke 1", "Mitte", "Radius", ...
  QStringList lines;
  const QStringList words = corners.split(' ', Qt::SkipEmptyParts);
  for (int i = 0; i < words.size(); ++i) {
    // Keeps the word and its number together: "Ecke 1 Mitte Radius" becomes the three lines "Ecke
    // 1", "Mitte" and "Radius". The extra step of i passes over the number already used.
    if (words[i] == "Ecke" && i + 1 < words.size()) {
      lines << words[i] + " " + words[i + 1];
      ++i;
    } else {
      lines << words[i];
    }
  }
  Label1()->setText(lines.join('\n'));
  ShowLabels(l);
  ShowShapeIcon();
}

void frmNeuesDreieck::ShowLabels(const NewTriangleLabels& l) {
  auto set = [this](const char* name, const std::string& text, bool visible) {
    QLabel* lbl = LabelByName(name);
    lbl->setText(QString::fromStdString(text));
    lbl->setVisible(visible);
  };
  set("lblSeitengruppe", l.sideGroupLabel, l.sideFramesVisible);
  set("lblObereTextur", l.topTextureLabel, l.topTextureVisible);
  set("lblSeitenTextur", l.sideTextureLabel, l.sideFramesVisible);
  set("lblTexturName", l.textureName, l.textureVisible);
  set("lblOben", l.topLabel, l.topLabelVisible);
  set("lblnEcken", l.cornersLabel, l.cornersVisible);
  set("lblFelder", l.fieldsLabel, l.fieldsVisible);
  set("lblGürtel", l.beltLabel, l.beltVisible);
  // The two texture captions lie over the ends of the shape scroll bar, one line each, as wide
  // as their text and centred on the bar, so that they show in full.
  for (const char* n : {"lblObereTextur", "lblSeitenTextur"}) {
    QLabel* lbl = LabelByName(n);
    lbl->setWordWrap(false);
    const QFontMetrics fm(lbl->font());
    // At least as wide as the bar's 1020 twips, with 4 pixels to spare round a longer text.
    const int w = std::max(TwipsToPixels(kShapeWidth), fm.horizontalAdvance(lbl->text()) + 4);
    const int h = std::max(TwipsToPixels(210), fm.height());
    const int centre = TwipsToPixels(kShapeLeft + kShapeWidth / 2);
    // The fourth letter tells the two apart. The upper label starts at 60; the lower one ends at
    // 975, so a taller font makes it grow upwards.
    const int top = TwipsToPixels(n[3] == 'O' ? 60 : 765 + 210) - (n[3] == 'O' ? 0 : h);
    // Text wider than the column could pass the right edge of the window, so the label is moved
    // left as far as needed.
    lbl->setGeometry(std::clamp(centre - w / 2, 0, std::max(0, width() - w)), top, w, h);
    lbl->raise();
  }
}

// Catches up with changes made elsewhere. The cursor and the background are handled first and so
// stay current even while one of the quiet windows is active; the rest is skipped then.
void frmNeuesDreieck::Timer1Tick() {
  AppState& a = app();
  FollowCornerEntry();
  const bool active = a.activeWindow == Name();
  PaintWidget(this, TableColour(active ? kColourWindowBack : kColourControlBack));
  for (const char* q : kQuietWindows)
    if (a.activeWindow == q) return;
  const Picture& pic = a.picture;
  if (vscroll1_->maximum() != pic.groupCount()) {
    // A smaller maximum can make Qt move the value, which must not count as choosing a group.
    updating_ = true;
    vscroll1_->setMaximum(pic.groupCount());
    updating_ = false;
  }
  const NewTriangleState& s = a.newTriangle;
  for (int i = 0; i < 3; ++i) shapeEcke_[static_cast<std::size_t>(i)]->setVisible(IsSet(s.slotFilled[static_cast<std::size_t>(i)]));
  {
    // The labels and their visibility as Beschriften shows them.
    const NewTriangleLabels l = NeuesDreieckBeschriften(a);
    ShowLabels(l);
  }
  // Focus marks appear only while this window or the 3D view is active and no vertices are held.
  // Otherwise the buttons turn neutral and both frames vanish.
  const bool marks = (active || a.activeWindow == kMainWindow) && !IsSet(a.cursor.verticesHeld);
  if (!marks) {
    for (QPushButton* b : cmd_) PaintWidget(b, TableColour(kColourControlBack));
    shape1_->hide();
    shape2_->hide();
    return;
  }
  if (shape2_->isVisible()) {
    QPalette p = shape2_->palette();
    p.setColor(QPalette::WindowText, TableColour(kColourAlarm));
    shape2_->setPalette(p);
  }
  const int f = FocusIndex();
  // Also takes in a negative index, meaning no focus; neither frame is shown then.
  if (f <= 1) {
    for (QPushButton* b : cmd_) PaintWidget(b, TableColour(kColourControlBack));
    shape1_->setVisible(f == 0);
    shape2_->setVisible(f == 1);
  } else {
    for (int k = 0; k < 6; ++k)
      PaintWidget(cmd_[static_cast<std::size_t>(k)], TableColour(k == f - 2 ? kColourFocus : kColourControlBack));
    shape1_->hide();
    shape2_->hide();
  }
}

// ---- Operations -----------------------------------------------------------------------------

void frmNeuesDreieck::EckeEinsetzen(double x, double y, double z) {
  // The qualifier is needed because the member of the same name hides the free function.
  Apply(kel::EckeEinsetzen(app(), x, y, z, HeldButtonsOf(app())));
}

void frmNeuesDreieck::EckeVerwerfen() { Apply(kel::EckeVerwerfen(app())); }

// Lets the state carry out command k and then applies the effect. The icon is refreshed first for
// the commands that can build a shape, as Apply may close the window at its end.
void frmNeuesDreieck::Click(int k) {
  const bool shapeBuild = k == 0 || k == 1 || k == 3;
  const NewTriangleEffect fx = NeuesDreieckBefehl(app(), k, HeldButtonsOf(app()));
  if (shapeBuild) ShowShapeIcon();
  Apply(fx);
}

void frmNeuesDreieck::FocusArea(NdFocus f) {
  const char* name = nullptr;
  int index = 0;
  switch (f) {
    case NdFocus::GroupBox: name = "txtGruppe"; break;
    case NdFocus::Coordinates: name = "txtXPos", index = 1; break;
    case NdFocus::OkNext: name = "cmdNeuDreieck", index = 0; break;
    case NdFocus::ShapeButton: name = "cmdNeuDreieck", index = 3; break;
    case NdFocus::Options: name = "cmdNeuDreieck", index = 4; break;
    case NdFocus::Keep: return;
  }
  // Opens the window again if it was hidden, for instance by AblageOderTexelZeigen. Keep has
  // returned before this point and so opens nothing.
  if (!IsLoaded() || !isVisible()) Open();
  if (ToolControl* c = FindControl(name, index)) FocusControl(*c);
}

// Carries out the flags in a fixed order: own labels, status panel, lists, other windows, focus,
// closing. Later steps override the focus set by earlier ones.
void frmNeuesDreieck::Apply(const NewTriangleEffect& fx) {
  AppState& a = app();
  FollowCornerEntry();
  if (fx.refresh && IsLoaded()) Beschriften();
  if (fx.clearStatusPanel) {
    if (auto* main = dynamic_cast<frmKelvari*>(registry().Find(kMainWindow))) main->SetPanel(2, QString());
  }
  if (fx.updateTriangleListMaximum || fx.startListTimers) {
    for (const char* w : {"Dreiecks-Liste", "Vertex-Liste"}) {
      // startListTimers refreshes both lists, the maximum flag alone only "Dreiecks-Liste". Lists
      // that are not visible are passed over.
      if (fx.startListTimers || std::string_view(w) == "Dreiecks-Liste")
        if (WindowPort* list = cmd::Loaded(a, w); list && list->IsVisible()) list->Beschriften();
    }
  }
  if (fx.showGlyphWindow) {
    Ignoring([&] { cmd::FocusOrOpen(a, "Zeichen", "Text1", 0); });
  }
  if (fx.showOptionsWindow) {
    Ignoring([&] {
      // A negative row means that no row is asked for, and the cancel button gets the focus.
      if (fx.optionsFocusRow >= 0) cmd::FocusOrOpen(a, "ND-Optionen", "HScroll1", fx.optionsFocusRow);
      else cmd::FocusOrOpen(a, "ND-Optionen", "cmdCancel");
    });
  }
  if (fx.showTriangleList) {
    Ignoring([&] {
      WindowPort& list = cmd::OpenWindow(a, "Dreiecks-Liste");
      list.Invoke("ShowTriangle", fx.triangleListValue);
      if (fx.focusTriangleList) list.Focus("HScrollDNr");
    });
  }
  // Takes the focus back only if no window opened above is to have it. A triangle list shown
  // without its focus flag does not count.
  if (!fx.showGlyphWindow && !fx.showOptionsWindow && !(fx.showTriangleList && fx.focusTriangleList))
    FocusArea(fx.focus);
  // Follows FocusArea, so that the 3D view has the focus in the end.
  if (fx.focus3DView) registry().FocusView();
  if (fx.closeWindow) Close();
}

// Entry by name for callers that know only the WindowPort interface. The corner is set at the
// present pointer position. An unknown action gives false.
bool frmNeuesDreieck::Invoke(std::string_view action, int arg) {
  if (action == "EckeEinsetzen") {
    const Vec3d& p = app().pointer.position;
    EckeEinsetzen(p.x, p.y, p.z);
    return true;
  }
  if (action == "EckeVerwerfen") {
    EckeVerwerfen();
    return true;
  }
  // Here true means that the window gave way to another, not merely that the action is known.
  if (action == "AblageOderTexelZeigen") return IsSet(AblageOderTexelZeigen());
  if (action == "FormWählen") {
    vscroll2_->setValue(std::clamp(arg, 0, 6));
    // Called directly because a bar already standing at this shape sends no signal.
    ShapeChanged(vscroll2_->value());
    return true;
  }
  return false;
}

int frmNeuesDreieck::Query(std::string_view what, int) const {
  if (what == "shape") return app().newTriangle.shape;
  if (what == "targetGroup") return app().newTriangle.targetGroup;
  return 0;
}

// Goes through the bars, so GroupChanged or ShapeChanged runs if the value moves, and Qt holds it
// within the range. The index is ignored.
bool frmNeuesDreieck::SetValue(std::string_view control, int, int value) {
  if (control == "VScroll1") {
    vscroll1_->setValue(value);
    return true;
  }
  if (control == "VScroll2") {
    vscroll2_->setValue(value);
    return true;
  }
  return false;
}

// ---- Direction pad --------------------------------------------------------------------------

void frmNeuesDreieck::PadMove(int hat) {
  if (isMinimized()) return;
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int sw = PixelsToTwips(screen.width()), sh = PixelsToTwips(screen.height());
  int left = PixelsToTwips(x()), top = PixelsToTwips(y());
  const int w = PixelsToTwips(width()), h = PixelsToTwips(height());
  QWidget* main = registry().MainWidget();
  const int mainLeft = main ? PixelsToTwips(main->frameGeometry().left()) : 0;
  // The hat gives hundredths of a degree: 0 is up, 9000 right, 18000 down and 27000 left.
  // Diagonals fall to the default and move nothing. Leftward steps stop at the main window's left
  // edge, upward ones around the middle of the screen.
  switch (hat) {
    case 9000: if (left < sw - w) left += 120; break;
    case 18000: if (top < sh - h) top += 120; break;
    case 27000: if (left - 120 >= mainLeft) left -= 120; break;
    case 0: if (top > sh / 2) top -= 120; break;
    default: return;
  }
  move(TwipsToPixels(left), TwipsToPixels(top));
}

void frmNeuesDreieck::PadChangeWindow(PadDirection d) {
  AppState& a = app();
  Ignoring([&] {
    switch (d) {
      case PadDirection::Right: {
        WindowPort& list = cmd::OpenWindow(a, "Vertex-Liste");
        // From 10 on, the list keeps the focus it has. Below that the button of the same number is
        // taken, with a negative number counting as 0.
        if (list.FocusIndex() < 10) list.Focus("cmdAuswahl", std::max<int>(0, list.FocusIndex()));
        break;
      }
      case PadDirection::Down:
        // The strip must stay open while corners are being entered.
        if (IsSet(a.newTriangle.cornersActive)) break;
        // If this throws, Close is skipped and the strip stays open.
        cmd::FocusOrOpen(a, "Ablage", "cmdAblage", 6);
        Close();
        break;
      case PadDirection::Left: cmd::FocusOrOpen(a, "Gruppen", "txtGruppName"); break;
      case PadDirection::Up:
        FocusArea(NdFocus::Coordinates);
        registry().FocusView();
        break;
    }
  });
}

void frmNeuesDreieck::BewegeFokus() {
  const int hat = Hat();
  const auto d = HatDirection(hat);
  if (!d) return;
  // Button 6 is tested first, so with 5 and 6 both held the window moves instead of changing.
  if (Held(6)) {
    PadMove(hat);
    return;
  }
  if (Held(5)) {
    PadChangeWindow(*d);
    return;
  }
  const NdFocusStep step = NeuesDreieckFokus(FocusIndex(), *d);
  if (step.groupStep != 0)
    vscroll1_->setValue(WrapStep(vscroll1_->value(), step.groupStep, 0, vscroll1_->maximum()));
  if (step.shapeStep != 0) vscroll2_->setValue(WrapStep(vscroll2_->value(), step.shapeStep, 0, 6));
  // The coordinates become the focused area of this window before the 3D view takes over.
  if (step.leave) {
    FocusArea(NdFocus::Coordinates);
    registry().FocusView();
    return;
  }
  // An unchanged number still needs a call if no control holds the focus.
  if (step.focus != FocusIndex() || FocusedControl() == nullptr) {
    if (step.focus == 0) FocusArea(NdFocus::GroupBox);
    else if (step.focus == 1) FocusArea(NdFocus::Coordinates);
    else if (ToolControl* c = FindControl("cmdNeuDreieck", step.focus - 2)) FocusControl(*c);
  }
}

}  // namespace kel
