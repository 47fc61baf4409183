/*
 * Shows one group of the picture at a time and lets the user change its name, texture, visibility
 * and members. The scroll bar of the first row holds the group number; Beschriften copies it into
 * currentGroup_ and fills the rows from the picture, with updating_ set so that its own writes are
 * not taken for user input. Input travels the other way, from signals, key releases and clicks
 * into the picture or the group commands, after which the affected windows are redrawn. RowFocused
 * marks the row in use, and BewegeFokus moves between the rows by the same focus numbers.
 */
#include "frmGruppen.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "GroupWidgets.h"
#include "WindowRegistry.h"
#include "frmTextur.h"
#include "groups/GroupCommands.h"
#include "groups/GroupNames.h"
#include "groups/GroupTexture.h"
#include "groups/TextureList.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

// Other code reaches this window through the name "Gruppen", so that text must stay the same here
// and in the constructor's call of ToolWindow.
const WindowRegistrar kRegistrar("Gruppen", "frmGruppen", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmGruppen>(app, r);
});

// All positions are in twips. The fifth material box ends at 960 + 4 x 780 + 600 = 4680 and the
// last button at 2970 + 2 x 405 + 360 = 4140, both within 4800 x 4230.
constexpr int kWidth = 4800, kHeight = 4230;
constexpr int kLeft = 60, kInner = kWidth - 120, kRowHeight = 300, kArrow = 255;
constexpr int kGroupTop = 570, kTextureTop = 960, kMaterialTop = 1320, kVisibleTop = 1890;
constexpr int kCommandTitleTop = 2280, kCommandTop = 2550, kButtonsTop = 2970, kButtonStep = 405;
constexpr int kBoxLeft = 960, kBoxStep = 780, kBoxWidth = 600;

// Controls of one row share a number, except the five material boxes, which take 2 to 6, and the
// three buttons, which take 9 to 11. BewegeFokus tests these ranges, so a new row means
// renumbering what follows it.
constexpr int kFocusGroup = 0, kFocusTexture = 1, kFocusMaterial = 2, kFocusVisible = 7,
              kFocusCommand = 8, kFocusButtons = 9;

}  // namespace

frmGruppen::frmGruppen(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Gruppen", "frmGruppen") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);

  // The bar behind the focused row. It stays hidden until RowFocused gives it a place.
  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->hide();
  SetHighlightBar(shape1_);

  lblGruppNr_ = new QLabel(this);
  PlaceTwips(lblGruppNr_, kLeft, 30, kInner, 255);
  QFont bold = lblGruppNr_->font();
  bold.setBold(true);
  lblGruppNr_->setFont(bold);
  AddControl(lblGruppNr_, "lblGruppNr", 0, kFocusGroup, ControlKind::Label).followsMouse = false;
  lblnMitglieder_ = new QLabel(this);
  PlaceTwips(lblnMitglieder_, kLeft, 285, kInner, 255);
  AddControl(lblnMitglieder_, "lblnMitglieder", 0, kFocusGroup, ControlKind::Label).followsMouse = false;

  // The group row: the name box lies between the scroll bar's arrows.
  hscroll1_ = new QScrollBar(Qt::Horizontal, this);
  PlaceTwips(hscroll1_, kLeft, kGroupTop, kInner, kRowHeight);
  hscroll1_->setRange(0, 0);
  ToolControl& g = AddControl(hscroll1_, "HScroll1", 0, kFocusGroup, ControlKind::Slider);
  g.gotFocus = [this] { RowFocused(kFocusGroup); };
  // Reached when the user, the pad or SetValue moves the bar. Changes made inside Beschriften are
  // held back by updating_, as they would call it again.
  connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!updating_) GroupChanged(v);
  });
  txtGruppName_ = new QLineEdit(this);
  PlaceTwips(txtGruppName_, kLeft + kArrow, kGroupTop, kInner - 2 * kArrow, kRowHeight);
  txtGruppName_->setAlignment(Qt::AlignCenter);
  ToolControl& name = AddControl(txtGruppName_, "txtGruppName", 0, kFocusGroup, ControlKind::Field);
  name.gotFocus = [this] { RowFocused(kFocusGroup); };

  // The texture row.
  auto* texLabel = new QLabel("Textur", this);
  PlaceTwips(texLabel, kLeft, kTextureTop + 30, 870, 255);
  AddControl(texLabel, "lblMatfarbe", 5, kFocusTexture, ControlKind::Label);
  txtTexturfile_ = new QLineEdit(this);
  PlaceTwips(txtTexturfile_, kBoxLeft, kTextureTop, kWidth - kBoxLeft - 420, kRowHeight);
  txtTexturfile_->setToolTip(QString::fromUtf8("Dateiname der Textur für diese Gruppe"));
  ToolControl& tex = AddControl(txtTexturfile_, "txtTexturfile", 0, kFocusTexture, ControlKind::Field);
  tex.gotFocus = [this] { RowFocused(kFocusTexture); };
  tex.doubleClick = [this] { OpenChooser(); };
  // Takes no focus and has no handler here; RowFocused places it beside the texture or the
  // material row and shows it.
  hscroll4_ = new QScrollBar(Qt::Horizontal, this);
  hscroll4_->setObjectName("HScroll4");
  hscroll4_->setRange(0, 1);
  hscroll4_->setFocusPolicy(Qt::NoFocus);
  hscroll4_->hide();

  // The material row: four colour boxes with their alpha below, and the power.
  auto* matLabel = new QLabel("Material", this);
  PlaceTwips(matLabel, kLeft, kMaterialTop + 60, 870, 255);
  AddControl(matLabel, "lblMatfarbe", 6, kFocusMaterial, ControlKind::Label);
  const char* tips[5] = {"Ambient", "Diffuse", "Emissive", "Specular", "Power"};
  // Index 0 to 3 makes a colour box with a flat alpha box below it. Index 4 has no colour box, and
  // its single box covers the height of both, 285 + 180 = 465.
  for (int i = 0; i < 5; ++i) {
    if (i < 4) {
      auto* c = new QLabel(this);
      PlaceTwips(c, kBoxLeft + i * kBoxStep, kMaterialTop, kBoxWidth, 255);
      c->setAutoFillBackground(true);
      c->setToolTip(tips[i]);
      c->setObjectName("lblMaterials");
      c->setProperty("kelIndex", i);
      lblMaterials_[static_cast<std::size_t>(i)] = c;
    }
    auto* a = new ClickFrame(this);
    a->setFrameShape(QFrame::Box);
    PlaceTwips(a, kBoxLeft + i * kBoxStep, i < 4 ? kMaterialTop + 285 : kMaterialTop, kBoxWidth,
               i < 4 ? 180 : 465);
    a->setToolTip(i < 4 ? QString("Alpha ") + tips[i] : QString(tips[i]));
    a->setFocusPolicy(Qt::StrongFocus);
    ToolControl& c = AddControl(a, "picMaterialA", i, kFocusMaterial + i, ControlKind::Other);
    c.click = [this] { OpenCollection(); };
    c.gotFocus = [this] { RowFocused(kFocusMaterial); };
    // ClickFrame accepts the mouse press and does not pass it on to the window, so the frame needs
    // this handler of its own besides the control's click.
    a->onClick = [this] { OpenCollection(); };
    picMaterialA_[static_cast<std::size_t>(i)] = a;
  }

  // The visible row.
  hscroll2_ = new QScrollBar(Qt::Horizontal, this);
  PlaceTwips(hscroll2_, kLeft, kVisibleTop, kInner, kRowHeight);
  hscroll2_->setRange(0, 1);
  ToolControl& vis = AddControl(hscroll2_, "HScroll2", 0, kFocusVisible, ControlKind::Slider);
  vis.gotFocus = [this] { RowFocused(kFocusVisible); };
  connect(hscroll2_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!updating_) VisibleChanged(v);
  });
  txtSichtbar_ = new QLineEdit("Sichtbar", this);
  txtSichtbar_->setReadOnly(true);
  txtSichtbar_->setAlignment(Qt::AlignCenter);
  PlaceTwips(txtSichtbar_, kLeft + kArrow, kVisibleTop, kInner - 2 * kArrow, kRowHeight);
  ToolControl& visText = AddControl(txtSichtbar_, "txtSichtbar", 0, kFocusVisible, ControlKind::Field);
  visText.gotFocus = [this] { RowFocused(kFocusVisible); };

  // The command row.
  lblBefehl_ = new QLabel("Befehl an :", this);
  PlaceTwips(lblBefehl_, kLeft, kCommandTitleTop, kInner, 255);
  AddControl(lblBefehl_, "lblMatfarbe", 7, kFocusCommand, ControlKind::Label);
  hscroll3_ = new QScrollBar(Qt::Horizontal, this);
  PlaceTwips(hscroll3_, kLeft, kCommandTop, kInner, kRowHeight);
  hscroll3_->setRange(0, 3);
  ToolControl& cmdBar = AddControl(hscroll3_, "HScroll3", 0, kFocusCommand, ControlKind::Slider);
  cmdBar.gotFocus = [this] { RowFocused(kFocusCommand); };
  // Not guarded by updating_: CommandChanged writes the caption and nothing in the picture, so it
  // may run during Beschriften too.
  connect(hscroll3_, &QScrollBar::valueChanged, this, [this](int v) { CommandChanged(v); });
  cmdGAction_ = new QPushButton(QString::fromUtf8("Alle löschen"), this);
  PlaceTwips(cmdGAction_, kLeft + kArrow, kCommandTop, kInner - 2 * kArrow, kRowHeight);
  ToolControl& act = AddControl(cmdGAction_, "cmdGAction", 0, kFocusCommand, ControlKind::Button);
  act.click = [this] { RunCommand(); };
  act.gotFocus = [this] { RowFocused(kFocusCommand); };

  const char* captions[3] = {"Neue Gruppe bilden", "Übersicht zeigen", "Weg damit"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
    PlaceTwips(b, kLeft, kButtonsTop + i * kButtonStep, kInner, 360);
    cmdGruppen_[static_cast<std::size_t>(i)] = b;
    ToolControl& c = AddControl(b, "cmdGruppen", i, kFocusButtons + i, ControlKind::Button);
    c.gotFocus = [this, i] { RowFocused(kFocusButtons + i); };
  }
  // The handlers differ, so they are set once the loop has added the controls. The result of
  // FindControl is used unchecked; name and index must match those given to AddControl.
  FindControl("cmdGruppen", 0)->click = [this] { NewGroup(); };
  FindControl("cmdGruppen", 1)->click = [this] { OpenOverview(); };
  FindControl("cmdGruppen", 2)->click = [this] { CloseAll(); };

  // Sends the keys of both boxes through eventFilter, which is where a typed name takes effect.
  txtGruppName_->installEventFilter(this);
  txtTexturfile_->installEventFilter(this);
  setFixedSize(px(kWidth), px(kHeight));
}

// ---- Load, close, refresh -------------------------------------------------------------------

void frmGruppen::OnLoad() {
  Place();
  PaintWidget(txtSichtbar_, TableColour(kColourControlBack));
  Beschriften();
}

// Puts the window at the left edge of the main window, just above its status bar, or on top of
// "Neues Dreieck" if that is open there. Without a main window the screen is used.
void frmGruppen::Place() {
  QWidget* main = registry().MainWidget();
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int statusBar = TwipsToPixels(registry().StatusBarHeightTwips());
  // QRect::bottom() is top + height - 1, hence the + 1. If it gives 999 and the status bar is 24
  // high, the lower edge is 976, and a window 300 high goes to y = 676.
  int bottom = main ? main->frameGeometry().bottom() + 1 - statusBar : screen.height() - statusBar;
  if (WindowPort* nd = registry().Find("Neues Dreieck"); nd && nd->IsVisible()) {
    // bottom + statusBar is the main window's lower edge again: the other window counts only if it
    // begins above that line.
    if (auto* w = dynamic_cast<QWidget*>(nd); w && w->frameGeometry().top() < bottom + statusBar)
      bottom = w->frameGeometry().top();
  }
  const int left = main ? main->frameGeometry().left() : 0;
  move(left, std::max(0, bottom - height()));
}

void frmGruppen::OnClose() {
  // Each close is wrapped on its own, so a failure with one window does not keep the others open.
  for (const char* w : {"Materialsammlung", "Textur", "Übersicht"})
    Ignoring([&] { cmd::CloseWindow(app(), w); });
}

void frmGruppen::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  // A show event that comes before loading is done is left to OnLoad, which fills the rows itself.
  if (IsLoaded()) Beschriften();
}

// Refills the rows from the picture. The scroll bar is the source of the group number and
// currentGroup_ its copy, so whoever wants another group has to move the bar; setting
// currentGroup_ alone is undone here.
void frmGruppen::Beschriften() {
  const Picture& p = app().picture;
  // setMaximum and setValue below can send valueChanged. Without this flag GroupChanged would call
  // this method again, and VisibleChanged would write to the picture.
  updating_ = true;
  if (p.groupCount() == 0) {
    // The bar keeps its old value and maximum while disabled; NewGroup has to allow for that.
    hscroll1_->setEnabled(false);
    currentGroup_ = 0;
  } else {
    hscroll1_->setEnabled(true);
    hscroll1_->setMaximum(p.groupCount());
    currentGroup_ = hscroll1_->value();
  }
  if (currentGroup_ > p.groupCount()) currentGroup_ = p.groupCount();
  // Valid indexes run from 0 to groupCount, so groups must have an element 0 even when there are
  // no groups. Group 0 stands for the ungrouped triangles.
  const Group& g = p.groups[static_cast<std::size_t>(currentGroup_)];
  const QString name = QString::fromStdString(g.name);
  lblGruppNr_->setText(QString::number(currentGroup_) + ". " + name);
  lblnMitglieder_->setText("(" + QString::number(g.memberCount) + " Dreiecke)");
  txtGruppName_->setText(name);
  txtTexturfile_->setText(QString::fromStdString(g.textureFile));
  lblBefehl_->setText("Befehl an " + name + " :");
  const ColourValue colours[4] = {g.material.ambient, g.material.diffuse, g.material.emissive,
                                  g.material.specular};
  for (int i = 0; i < 4; ++i) {
    QPalette pal = lblMaterials_[static_cast<std::size_t>(i)]->palette();
    pal.setColor(QPalette::Window, MaterialColour(colours[i]));
    lblMaterials_[static_cast<std::size_t>(i)]->setPalette(pal);
    lblMaterials_[static_cast<std::size_t>(i)]->setProperty("kelColour", MaterialColour(colours[i]).name());
    FillFrame(picMaterialA_[static_cast<std::size_t>(i)], GreyOf(colours[i].a));
  }
  // The power goes through the same grey scale as the alphas, clamped at white, so 1 and any
  // larger power look alike.
  FillFrame(picMaterialA_[4], GreyOf(g.material.power));
  hscroll2_->setValue(IsSet(g.visible) ? 1 : 0);
  txtSichtbar_->setText(IsSet(g.visible) ? "Sichtbar" : "Unsichtbar");
  // Beyond the fixed commands there is one value for each group, from kCmdGroupBase for group 0 up
  // to kCmdGroupBase + groupCount.
  hscroll3_->setMaximum(p.groupCount() + kCmdGroupBase);
  // Needed even when the bar did not move: the caption also depends on the current group, and an
  // unchanged value sends no signal.
  cmdGAction_->setText(QString::fromStdString(GroupCommandCaption(p, currentGroup_, hscroll3_->value())));
  updating_ = false;
}

// Redraws the other windows after a change of groups, but just those on screen. Loaded may return
// null, so its result is tested before use.
void frmGruppen::RefreshOthers(bool overview) {
  AppState& a = app();
  for (const char* w : {"Dreiecks-Liste", "Vertex-Liste"})
    if (cmd::Visible(a, w)) cmd::Need(a, w).Beschriften();
  if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck"); nd && nd->IsVisible()) nd->Beschriften();
  if (overview)
    if (WindowPort* o = cmd::Loaded(a, "Übersicht"); o && o->IsVisible()) o->Beschriften();
}

// Moves the real scroll bar, so a value from outside takes the same path as user input. Qt limits
// it to the bar's range and sends no signal if nothing changes. An unknown control gives false.
bool frmGruppen::SetValue(std::string_view control, int, int value) {
  if (control == "HScroll1") hscroll1_->setValue(value);
  else if (control == "HScroll2") hscroll2_->setValue(value);
  else if (control == "HScroll3") hscroll3_->setValue(value);
  else return false;
  return true;
}

// An unknown question gives 0, which cannot be told from group 0 or a disabled bar.
int frmGruppen::Query(std::string_view what, int) const {
  if (what == "currentGroup") return currentGroup_;
  if (what == "groupScrollEnabled") return hscroll1_->isEnabled() ? 1 : 0;
  return 0;
}

// ---- The rows -------------------------------------------------------------------------------

void frmGruppen::GroupChanged(int value) {
  AppState& a = app();
  if (a.picture.groupCount() == 0) return;
  // The maximum can be out of date if groups were removed elsewhere. With a maximum of 5, three
  // groups and value 5, setMaximum(3) moves the bar to 3 and runs this method again from inside.
  // The outer call then still writes 5 to currentGroup_, but Beschriften reads the bar and ends at
  // 3.
  if (hscroll1_->maximum() > a.picture.groupCount()) hscroll1_->setMaximum(a.picture.groupCount());
  currentGroup_ = value;
  // RunCommand may open the vertex list again for the newly chosen group.
  vertexListOpened_ = false;
  Beschriften();
  // The name is selected for overtyping, but only if the user is on the group row of the active
  // window; a change from elsewhere leaves the selection alone.
  if (value > 0 && a.activeWindow == Name() && FocusIndex() == kFocusGroup) txtGruppName_->selectAll();
}

// Hides the marker bar first and shows it again just for the texture and material rows. The
// command row and the buttons set no row, so they get no highlight behind them.
void frmGruppen::RowFocused(int focus) {
  hscroll4_->hide();
  QWidget* row = nullptr;
  switch (focus) {
    case kFocusGroup:
      row = hscroll1_;
      if (currentGroup_ != 0) {
        lblGruppNr_->setText(QString::number(currentGroup_) + ". " + txtGruppName_->text());
        txtGruppName_->selectAll();
      }
      break;
    case kFocusTexture:
      row = txtTexturfile_;
      // Group 0 cannot have a texture, so nothing is selected and the marker stays hidden.
      if (currentGroup_ != 0) {
        txtTexturfile_->selectAll();
        hscroll4_->setGeometry(txtTexturfile_->geometry().right() + TwipsToPixels(60),
                               txtTexturfile_->y(), TwipsToPixels(300), txtTexturfile_->height());
        hscroll4_->show();
      }
      break;
    case kFocusMaterial:
      row = picMaterialA_[0];
      hscroll4_->setGeometry(width() - TwipsToPixels(360), picMaterialA_[0]->y(),
                             TwipsToPixels(300), TwipsToPixels(kRowHeight));
      hscroll4_->show();
      break;
    case kFocusVisible: row = hscroll2_; break;
    default: break;
  }
  if (row) {
    // The highlight reaches 45 twips above the row and 45 below. The first alpha box is a mere 180
    // high, so the material row uses 465 instead of the box's own height.
    shape1_->setGeometry(0, row->y() - TwipsToPixels(45), width(),
                         (focus == kFocusMaterial ? TwipsToPixels(465) : row->height()) +
                             TwipsToPixels(90));
    PaintWidget(shape1_, TableColour(kColourFocus));
    // Sends the bar behind the other controls, which it would cover otherwise.
    shape1_->lower();
    shape1_->show();
  } else {
    shape1_->hide();
  }
  PaintButtons();
}

bool frmGruppen::eventFilter(QObject* watched, QEvent* event) {
  // Releases are handled and then still passed on to the base class. Every released key arrives
  // here; NameTyped and TextureTyped pick out Enter themselves.
  if (event->type() == QEvent::KeyRelease && (watched == txtGruppName_ || watched == txtTexturfile_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == txtGruppName_) NameTyped(key);
    else TextureTyped(key);
  } else if (event->type() == QEvent::KeyPress && (watched == txtGruppName_ || watched == txtTexturfile_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter acts on release, as the typed text is complete then.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return ToolWindow::eventFilter(watched, event);
}

// For group 0 any released key puts the fixed name back. For other groups typing changes nothing
// in the picture until Enter.
void frmGruppen::NameTyped(int key) {
  AppState& a = app();
  if (TexelLocked()) return;
  if (currentGroup_ == 0) {
    txtGruppName_->setText(kUngrouped);
    RenameInGroupsWindow(a, 0, "");
    return;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  RenameInGroupsWindow(a, currentGroup_, txtGruppName_->text().toStdString());
  // Read back from the picture, so the boxes and labels show the name that was stored rather than
  // the one typed.
  const QString stored = QString::fromStdString(a.picture.groups[static_cast<std::size_t>(currentGroup_)].name);
  txtGruppName_->setText(stored);
  lblGruppNr_->setText(QString::number(currentGroup_) + ". " + stored);
  lblBefehl_->setText("Befehl an " + stored + " :");
  RefreshOthers(true);
}

void frmGruppen::TextureTyped(int key) {
  AppState& a = app();
  if (TexelLocked()) return;
  if (currentGroup_ == 0) {
    txtTexturfile_->setText(kNoFile);
    return;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  const TextureByName r = AssignTextureByName(a, currentGroup_, txtTexturfile_->text().toStdString());
  // Missing brings back the file name the group had before, and Assigned redraws. Any other result
  // leaves the typed text in the box.
  if (r == TextureByName::Missing)
    txtTexturfile_->setText(QString::fromStdString(a.picture.groups[static_cast<std::size_t>(currentGroup_)].textureFile));
  if (r == TextureByName::Assigned) {
    Beschriften();
    RefreshOthers(true);
  }
}

void frmGruppen::OpenChooser() {
  AppState& a = app();
  if (TexelLocked()) return;
  if (currentGroup_ == 0) {
    SetStatus(a, "Der Gruppe 0 kann keine Textur zugewiesen werden");
    return;
  }
  // The chooser gives pointer and camera back when it closes.
  if (auto* chooser = dynamic_cast<frmTextur*>(registry().Create("Textur"))) chooser->SaveView();
  PointerToWall(a);
  a.reporter->SetBusy(true);
  // Lets pending events run, so the busy state can appear before the opening blocks the window.
  QCoreApplication::processEvents();
  // Ignoring takes up a failure to open, so SetBusy(false) below is still reached.
  Ignoring([&] { cmd::FocusOrOpen(a, "Textur", "List1"); });
  a.reporter->SetBusy(false);
}

void frmGruppen::OpenCollection() {
  AppState& a = app();
  if (TexelLocked()) return;
  Ignoring([&] { cmd::FocusOrOpen(a, "Materialsammlung", "txtNeuesMat"); });
}

// Writes the flag straight into the current group. Beschriften sets the same bar, but with
// updating_ on, so this runs for changes by the user, the pad or SetValue.
void frmGruppen::VisibleChanged(int value) {
  AppState& a = app();
  Group& g = a.picture.groups[static_cast<std::size_t>(currentGroup_)];
  if (value == 0) {
    txtSichtbar_->setText("Unsichtbar");
    PaintWidget(txtSichtbar_, TableColour(kColourWindowBack));
    g.visible = kClear;
  } else {
    txtSichtbar_->setText("Sichtbar");
    PaintWidget(txtSichtbar_, TableColour(kColourControlBack));
    g.visible = kSet;
  }
  if (WindowPort* o = cmd::Loaded(a, "Übersicht"); o && o->IsVisible()) o->Beschriften();
}

void frmGruppen::CommandChanged(int value) {
  cmdGAction_->setText(QString::fromStdString(GroupCommandCaption(app().picture, currentGroup_, value)));
}

// ---- Commands -------------------------------------------------------------------------------

void frmGruppen::RunCommand() {
  AppState& a = app();
  if (TexelLocked()) return;
  const std::int32_t g = currentGroup_;
  if (!GroupCommandAllowed(a, g)) return;
  const int value = hscroll3_->value();
  bool changed = false;
  switch (value) {
    case kCmdDeleteAll: changed = DeleteAllOfGroup(a, g); break;
    case kCmdFlipAll: changed = FlipAllOfGroup(a, g); break;
    case kCmdLightHard: changed = LightGroupHard(a, g); break;
    default:
      // With group 2 current, kCmdGroupBase + 2 selects its vertices, while kCmdGroupBase + 5
      // joins group 2 to group 5.
      if (value - kCmdGroupBase == g) {
        // A negative result means that no selection was made, so the vertex list is left alone.
        if (SelectGroupVertices(a, g, ButtonNumber(1)) < 0) return;
        Ignoring([&] {
          // Opened once for each chosen group; after that the list is just redrawn. The focus goes
          // back to the command button, so the command can be repeated from there.
          if (!vertexListOpened_) {
            cmd::OpenWindow(a, "Vertex-Liste");
            vertexListOpened_ = true;
            if (ToolControl* c = FindControl("cmdGAction")) FocusControl(*c);
          }
          WindowPort& list = cmd::Need(a, "Vertex-Liste");
          if (list.Query("WelcheAnsicht") == 0) list.Press("cmdAuswahl", 6);
          list.Beschriften();
        });
        // Selecting changes no group, so the redraw below is skipped.
        return;
      }
      changed = JoinGroupTo(a, g, value - kCmdGroupBase);
      break;
  }
  if (!changed) return;
  // Joining or deleting can change the number of groups, so the ranges of the bars and
  // currentGroup_ have to be brought up to date before the other windows are redrawn.
  Beschriften();
  Ignoring([&] { RefreshOthers(true); });
}

void frmGruppen::NewGroup() {
  AppState& a = app();
  if (TexelLocked()) return;
  // A disabled bar means there are no groups yet, so the new one is made from group 0.
  const std::int32_t source = hscroll1_->isEnabled() ? currentGroup_ : 0;
  const std::int32_t n = NewGroupFrom(a, source);
  if (n < 0) return;
  hscroll1_->setEnabled(true);
  // The maximum has to grow first, because setValue would cut n down to the old limit.
  hscroll1_->setMaximum(a.picture.groupCount());
  hscroll1_->setValue(n);
  // setValue sends no signal if the bar already stood at n. That happens when the last group was
  // removed while the bar was at 1 and the new group is number 1 again; this call then shows it.
  Beschriften();
  if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck"); nd && nd->IsVisible()) {
    nd->Beschriften();
    nd->SetValue("VScroll1", 0, n);
  }
  if (WindowPort* o = cmd::Loaded(a, "Übersicht"); o && o->IsVisible()) o->Beschriften();
}

void frmGruppen::OpenOverview() {
  if (TexelLocked()) return;
  Ignoring([&] { cmd::FocusOrOpen(app(), "Übersicht", "ListView1", 0); });
}

// Passes the focus on before closing. Ignoring makes sure that Close still runs if that fails, and
// OnClose then takes the dependent windows along.
void frmGruppen::CloseAll() {
  AppState& a = app();
  Ignoring([&] {
    if (cmd::Visible(a, "Neues Dreieck"))
      cmd::Focus(a, "Neues Dreieck", "txtXPos", 1);
    else
      registry().FocusView();
  });
  Close();
}

// ---- Direction pad --------------------------------------------------------------------------

void frmGruppen::BewegeFokus() {
  const int hat = Hat();
  const auto d = PadOfHat(hat);
  if (!d) return;
  // Tested first, so while button 6 is held the pad moves the window and leaves focus and values
  // alone.
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  AppState& a = app();
  if (*d == PadDirection::Down && Held(5)) {
    Ignoring([&] {
      if (cmd::Visible(a, "Neues Dreieck")) cmd::Focus(a, "Neues Dreieck", "txtGruppe");
    });
    return;
  }
  const int f = FocusIndex();
  auto focus = [this](const char* name, int index = 0) {
    if (ToolControl* c = FindControl(name, index)) FocusControl(*c);
  };
  // Takes the limits from the bar itself, so the steps follow the range last set by Beschriften.
  auto step = [](QScrollBar* bar, int delta) {
    bar->setValue(WrapStep(bar->value(), delta, bar->minimum(), bar->maximum()));
  };
  const bool up = *d == PadDirection::Up, down = *d == PadDirection::Down;
  const bool right = *d == PadDirection::Right;
  if (f == kFocusGroup) {
    if (up) focus("cmdGruppen", 2);
    else if (down) focus("txtTexturfile");
    else if (!hscroll1_->isEnabled()) a.reporter->Beep();
    else step(hscroll1_, right ? 1 : -1);
  } else if (f == kFocusTexture) {
    if (up) focus("txtGruppName");
    else if (down) focus("picMaterialA", 0);
    else if (right) OpenChooser();
  } else if (f >= kFocusMaterial && f < kFocusVisible) {
    // The five boxes act as one row here: up and down leave it from any box, and right opens the
    // collection. Coming from below the focus lands on the last box, from above on the first.
    if (up) focus("txtTexturfile");
    else if (down) focus("HScroll2");
    else if (right) OpenCollection();
  } else if (f == kFocusVisible) {
    if (up) focus("picMaterialA", 4);
    else if (down) focus("cmdGAction");
    else hscroll2_->setValue(hscroll2_->value() == 0 ? 1 : 0);
  } else if (f == kFocusCommand) {
    if (up) focus("HScroll2");
    else if (down) focus("cmdGruppen", 0);
    else step(hscroll3_, right ? 1 : -1);
  } else if (f >= kFocusButtons && f <= kFocusButtons + 2) {
    const int k = f - kFocusButtons;
    if (up) k == 0 ? focus("cmdGAction") : focus("cmdGruppen", k - 1);
    else if (down) k == 2 ? focus("txtGruppName") : focus("cmdGruppen", k + 1);
    else if (right && k == 1) OpenOverview();
  } else {
    // If the focus is on none of the known rows, the first press brings it to the group name.
    focus("txtGruppName");
  }
}

}  // namespace kel
