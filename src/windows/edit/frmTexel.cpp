/*
 * Steps the texture coordinates of one triangle corner with the pad. OnLoad asks the
 * "Dreiecks-Liste" window for group and triangle, takes the corner from texelCorner and splits the
 * vertex's tu and tv into state_. PositioniereTexelbild then moves the picture and writes the
 * values back, and BewegeFokus calls it again after each step. A start without a valid group or
 * triangle, or with a named picture that does not load, ends in Failed, whose timer hands the
 * focus back and closes the window.
 */
#include "frmTexel.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>

#include <filesystem>

#include "EditWidgets.h"
#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "edit/EditFocus.h"
#include "edit/TriangleList.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Texel", "frmTexel", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmTexel>(app, r);
});

constexpr int kWidth = 6000, kHeight = 6600, kAreaTop = 330, kAreaSize = 5100;
constexpr int kPlaceholder = 1920;

// A preview name from a picture file names a file in the texture folder itself, never one
// elsewhere.
bool PlainFileName(const std::string& name) {
  // Both separators are refused on every platform: "a.bmp" passes, "sub/a.bmp" and "sub\a.bmp" do
  // not.
  if (name.empty() || name == kNoFile || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

frmTexel::frmTexel(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Texel", "frmTexel") {
  auto px = [](int t) { return TwipsToPixels(t); };
  SetPointSize(this, 8);
  caption_ = new QLabel(this);
  PlaceTwips(caption_, 60, 30, kWidth - 120, 270);
  AddControl(caption_, "Caption", 0, -300, ControlKind::Label).followsMouse = false;

  picture1_ = new QWidget(this);
  picture1_->setAutoFillBackground(true);
  picture1_->setFocusPolicy(Qt::StrongFocus);
  PlaceTwips(picture1_, 60, kAreaTop, kWidth - 120, kAreaSize);
  ToolControl& p = AddControl(picture1_, "Picture1", 0, 0, ControlKind::Other);
  p.followsMouse = false;
  // Picture, placeholder, cross lines and hint are children of picture1_, so their positions count
  // from its corner and Qt clips what is moved past its edge.
  image1_ = new QLabel(picture1_);
  image1_->setObjectName("Image1");
  label1_ = new QLabel(QString::fromUtf8("Es ist keine .bmp oder .jpg-Datei gleichen Namens verfügbar"),
                       picture1_);
  label1_->setObjectName("Label1");
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setFrameShape(QFrame::Box);
  label1_->resize(px(kPlaceholder), px(kPlaceholder));
  label1_->hide();
  for (int i = 0; i < 2; ++i) {
    lines_[i] = new QFrame(picture1_);
    lines_[i]->setObjectName("Line1");
    lines_[i]->setProperty("kelIndex", i);
    lines_[i]->setFrameShape(i == 0 ? QFrame::VLine : QFrame::HLine);
  }
  // Read only after PlaceTwips has sized picture1_; the two lines cross at half of these values.
  const int w = picture1_->width(), h = picture1_->height();
  lines_[0]->setGeometry(w / 2, 0, 1, h);
  lines_[1]->setGeometry(0, h / 2, w, 1);
  label2_ = new QLabel(QString::fromUtf8(
                           "Benutze das Steuerkreuz um die Position einzustellen, halte dazu "
                           "Button 7 um die Werte vor dem Dezimalzeichen zu verändern und Button 8 "
                           "um zu beschleunigen"),
                       picture1_);
  label2_->setObjectName("Label2");
  label2_->setWordWrap(true);
  label2_->setGeometry(px(60), px(60), w - px(120), px(900));
  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  PlaceTwips(bar, 0, kAreaTop + kAreaSize + 60, kWidth, 360);
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QString("Panel%1").arg(i + 1));
    panel->setMinimumWidth(px(1900));
    bar->addWidget(panel, i == 0 ? 2 : 1);
    panels_[static_cast<std::size_t>(i)] = panel;
  }
  setFixedSize(px(kWidth), px(kHeight));
  timer1_.setInterval(7500);
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, label2_, &QLabel::hide);
  // Each start of a running timer begins the 500 ms anew, so the U and V panels are refreshed once
  // the stepping pauses.
  timer2_.setInterval(500);
  timer2_.setSingleShot(true);
  connect(&timer2_, &QTimer::timeout, this, &frmTexel::ShowValues);
  // The delay lets OnLoad return before a failed start closes the window.
  timer3_.setInterval(750);
  timer3_.setSingleShot(true);
  connect(&timer3_, &QTimer::timeout, this, [this] {
    AppState& a = this->app();
    a.activeWindow = "niemand";
    try {
      // The focus returns to the "cmdTexel" button of the corner being edited; if that fails the
      // view gets it, and the window closes either way.
      cmd::FocusOrOpen(a, "Dreiecks-Liste", "cmdTexel", std::clamp(a.texelCorner, 1, 3));
    } catch (const cmd::CommandFailure&) {
      this->registry().FocusView();
    }
    Close();
  });
}

void frmTexel::OnLoad() {
  AppState& a = app();
  const QRect screen = ScreenRectTwips();
  const WindowRecord& r = Record();
  const int h = PixelsToTwips(height()), w = PixelsToTwips(width());
  int left = (screen.width() - w) / 2, top = (screen.height() - h) / 2;
  // A stored coordinate counts only when it is above zero and the window still ends on the screen;
  // otherwise the centred value stays.
  if (r.top > 0 && EndsWithin(r.top, h, screen.height())) top = r.top;
  if (r.left > 0 && EndsWithin(r.left, w, screen.width())) {
    left = r.left;
  } else if (WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste"); tri && tri->IsVisible()) {
    // Two thirds of this window go left of the triangle list: 6000 wide with the list at 9000
    // gives 5000, and a list at 3000 gives 0 instead of -1000.
    if (auto* tw = dynamic_cast<QWidget*>(tri)) left = std::max(0, PixelsToTwips(tw->x()) - 2 * w / 3);
  }
  move(TwipsToPixels(left), TwipsToPixels(top));
  const QColor back = TableColour(kColourWindowBack), text = TableColour(kColourCaption);
  PaintWidget(picture1_, back, &text);
  PaintWidget(label2_, back, &text);
  label2_->show();
  timer1_.start();

  WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste");
  const std::int32_t g = tri ? tri->Query("WelcheGruppe") : 0;
  const std::int32_t t = tri ? tri->Query("shownTriangle") : 0;
  // Groups and triangles are numbered from 1. Without a loaded triangle list both numbers are 0,
  // so that case ends here too.
  if (g <= 0 || g > a.picture.groupCount() || t < 1 || t > a.picture.triangleCount()) {
    if (g == 0) SetStatus(a, "Ungruppierte Dreiecke können keine Textur darstellen");
    Failed();
    return;
  }
  state_ = {};
  state_.group = g;
  const std::string& preview = a.picture.groups[static_cast<std::size_t>(g)].previewFile;
  panels_[0]->setText(Q(preview.empty() ? std::string(kNoFile) : preview));
  if (preview != kNoFile && !preview.empty()) {
    QPixmap pm;
    if (!PlainFileName(preview) ||
        !pm.load(QString::fromStdString((TextureFolder(a) / preview).string()))) {
      Failed();
      return;
    }
    image1_->setPixmap(pm);
    image1_->resize(pm.size());
    image1_->show();
    label1_->hide();
  } else {
    image1_->hide();
    label1_->show();
  }
  const int corner = std::clamp(a.texelCorner, 1, 3);
  // texelCorner counts from 1 and the array from 0, so corner 2 reads corners[1].
  state_.vertex = a.picture.triangles[static_cast<std::size_t>(t)].corners[corner - 1];
  caption_->setText(QString("Texel bearbeiten: Vertex %1").arg(state_.vertex));
  setWindowTitle(caption_->text());
  const VertexData& d = a.picture.vertices[static_cast<std::size_t>(state_.vertex)].data;
  // Both values must be in state_ before PositioniereTexelbild runs, because it writes state_ back
  // to the vertex.
  state_.u = TexelZerlegen(d.tu);
  state_.v = TexelZerlegen(d.tv);
  PositioniereTexelbild();
  // Fills the panels at once instead of waiting for timer2_.
  ShowValues();
  if (tri) tri->Invoke("StartTimer2");
}

void frmTexel::Failed() {
  app().activeWindow = "niemand";
  timer3_.start();
}

// Stops the timers so that none fires after closing, then restarts Timer2 in the menu and the
// triangle list if they are loaded.
void frmTexel::OnClose() {
  AppState& a = app();
  timer1_.stop();
  timer2_.stop();
  timer3_.stop();
  a.activeWindow = "niemand";
  if (WindowPort* menu = cmd::Loaded(a, "Menu")) menu->Invoke("StartTimer2");
  if (WindowPort* tri = cmd::Loaded(a, "Dreiecks-Liste")) tri->Invoke("StartTimer2");
}

int frmTexel::Query(std::string_view what, int) const {
  if (what == "vertex") return state_.vertex;
  return 0;
}

void frmTexel::PositioniereTexelbild() {
  // Without a preview the placeholder square moves the same way.
  QLabel* shown = label1_->isHidden() ? image1_ : label1_;
  // isHidden reports the explicit hide, so the choice also holds before the window is on the
  // screen. The lower bound of 1 keeps the divisions below defined for an empty picture.
  const int pw = std::max(1, shown->width()), ph = std::max(1, shown->height());
  const TexelPlace at = TexelBildLage(state_, picture1_->width(), picture1_->height(), pw, ph);
  shown->move(at.left, at.top);
  // Keeps the moving picture behind the cross lines and the hint.
  shown->lower();
  // One step is one picture pixel: a width of 256 gives 0.00390625.
  state_.u.step = 1.0 / pw;
  state_.v.step = 1.0 / ph;
  TexelSchreiben(app(), state_);
  app().shell.passCode = 9;
  timer2_.start();
}

void frmTexel::ShowValues() {
  const AppState& a = app();
  panels_[1]->setText(Q("U: " + Decimal4(a, state_.u.Value())));
  panels_[2]->setText(Q("V: " + Decimal4(a, state_.v.Value())));
}

// With Held(6) the pad moves the window, unless it is minimized or maximized, and leaves the
// values alone. Otherwise only the four straight directions step; diagonals return without a
// change.
void frmTexel::BewegeFokus() {
  const Hat8 d = HatOf(Hat());
  if (d == Hat8::None) return;
  if (Held(6)) {
    if (!isMinimized() && !isMaximized()) MoveByPad(Hat());
    return;
  }
  int dx = 0, dy = 0;
  if (d == Hat8::Right) dx = 1;
  else if (d == Hat8::Left) dx = -1;
  else if (d == Hat8::Down) dy = 1;
  else if (d == Hat8::Up) dy = -1;
  else return;
  TexelSchritt(state_, dx, dy, Held(7));
  PositioniereTexelbild();
}

}  // namespace kel
