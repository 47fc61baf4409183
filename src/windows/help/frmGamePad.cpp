/*
 * Shows a schematic gamepad and explains a button when its label is clicked. paintEvent draws the
 * black shapes on the window itself, and the child labels lie above them with numbers and
 * tooltips. The event filter turns a left mouse release on a label into Label1_Click, whose index
 * serves both the label table and the explanation texts. The closing button gives the focus back
 * to the owner's tree, so the owner must exist as long as this window does.
 */
#include "frmGamePad.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "HelpWidgets.h"
#include "frmBeschreibung.h"
#include "help/GamePadTexts.h"

namespace kel::help {

namespace {

// Positions are kept in twips and turned into pixels by Pixels when used, so drawing and labels
// scale together with the screen's resolution.
struct TwipBox {
  int left, top, width, height;
};

// The drawing: black shapes for the buttons, the sticks and the direction pad.
constexpr TwipBox kCircles[] = {
    {5580, 1260, 555, 555}, {6300, 1800, 555, 555},  // buttons 1 and 2
    {7020, 1260, 555, 555}, {6300, 720, 555, 555},   // buttons 3 and 4
    {1860, 2040, 615, 615}, {4560, 2040, 615, 615},  // the left and the right stick
};
// Each stick's bars cross in the middle of its circle: the left upright bar is centred at 2100 +
// 67.5 = 2167.5 twips, and so is the circle at 1860 + 307.5. Moving one means moving the other,
// and the label too.
constexpr TwipBox kBars[] = {
    {2100, 1740, 135, 1275}, {1200, 2280, 1875, 135},  // the left stick's cross
    {4800, 1740, 135, 1275}, {3900, 2280, 1875, 135},  // the right stick's cross
    {660, 780, 435, 1155},                             // the direction pad
};

struct PadLabel {
  const char* text;
  TwipBox place;
  const char* tip;
  bool filled;  // a label of its own black shape (the shoulder and centre buttons)
};

// Label1(i) in index order: buttons 1..12, then the direction pad.
constexpr PadLabel kLabels[kPadLabels] = {
    {"1", {5760, 1380, 255, 375}, "Auswahl-Zeiger/Seite greifen", false},
    {"2", {6480, 1920, 255, 375}, "OK, Bestätigen, Ausführen", false},
    {"3", {7200, 1380, 255, 375}, "Vertex-Info/+7=Halten", false},
    {"4", {6480, 840, 255, 375}, "Abbrechen", false},
    {"5", {1740, 60, 915, 375}, "Kamera/Fokus", true},
    {"6", {4560, 60, 915, 375}, "Rotation/Fenster bewegen", true},
    {"7", {1740, 480, 915, 375}, "Skalieren/Zusatzfunktionen", true},
    {"8", {4560, 480, 915, 375}, "Geschwindigkeit/Extra-Bestätigung", true},
    {"9", {2220, 1080, 915, 375}, "Haupt-Menü", true},
    {"10", {3900, 1080, 915, 375}, "Dreiecke/+7=Teilen", true},
    {"11", {1980, 2160, 375, 375}, "Rote+Grüne Achse/Zoom In", false},
    {"12", {4680, 2160, 375, 375}, "Blaue Achse/Zoom Out", false},
    {"Steuerkreuz", {60, 1200, 1635, 315}, "Menu-Steuerung", false},
};

// Each edge and size is rounded on its own, just as Place does it.
QRect Pixels(const TwipBox& b) {
  return {Twips(b.left), Twips(b.top), Twips(b.width), Twips(b.height)};
}

}  // namespace

frmGamePad::frmGamePad(frmBeschreibung* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), owner_(owner) {
  setObjectName(QStringLiteral("frmGamePad"));
  setWindowTitle(QStringLiteral("Gamepad-Belegung - Schnell-Übersicht"));
  setFixedSize(Twips(7740), Twips(6765));
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(64, 92, 92));
  setPalette(p);
  setAutoFillBackground(true);

  // Both colours are set for every label, but the black background shows only where auto-fill is
  // switched on.
  auto label = [this](const QString& text, const TwipBox& b, const QString& tip) {
    auto* l = new QLabel(text, this);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(tip);
    l->setCursor(Qt::WhatsThisCursor);
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    lp.setColor(QPalette::Window, Qt::black);
    l->setPalette(lp);
    l->setGeometry(Pixels(b));
    return l;
  };
  for (int i = 0; i < kPadLabels; ++i) {
    const PadLabel& d = kLabels[i];
    Label1[i] = label(QString::fromUtf8(d.text), d.place, QString::fromUtf8(d.tip));
    Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    // The last label holds a word instead of a number and gets a smaller font to fit its box.
    Label1[i]->setFont(Arial(i == kPadLabels - 1 ? 12 : 15.75, true));
    // Unfilled labels must stay transparent, so that the circle or bar painted by the window shows
    // through behind the text.
    Label1[i]->setAutoFillBackground(d.filled);
    // These labels get their clicks through the filter. Label2 and Label3 are left without it, so
    // they offer only their tooltip.
    Label1[i]->installEventFilter(this);
  }
  const QString top = QStringLiteral("Die Buttons an der Oberkante des Pads");
  Label2 = label(QStringLiteral("Oben (Zeigefinger)"), {2760, 120, 1695, 255}, top);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = label(QStringLiteral("Unten (Mittelfinger)"), {2760, 540, 1695, 255}, top);
  Label3->setObjectName(QStringLiteral("Label3"));
  for (QLabel* l : {Label2, Label3}) l->setFont(Arial(8.25, true));

  // The opening text stays until the first click on a label; after that Label1_Click replaces the
  // whole text each time.
  lblWas = new QLabel(Shown(GamePadOpeningText()), this);
  lblWas->setObjectName(QStringLiteral("lblWas"));
  lblWas->setTextFormat(Qt::PlainText);
  lblWas->setWordWrap(true);
  lblWas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblWas->setFrameShape(QFrame::Box);
  lblWas->setFont(Arial(9));
  QPalette wp = lblWas->palette();
  wp.setColor(QPalette::Window, QColor(48, 75, 75));
  wp.setColor(QPalette::WindowText, QColor(224, 224, 224));
  lblWas->setPalette(wp);
  lblWas->setAutoFillBackground(true);
  Place(lblWas, 0, 3180, 7755, 3195);

  Command1 = new QPushButton(QStringLiteral("Schliessen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Place(Command1, 60, 6420, 7635, 315);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// The index counts from 0, so button 5 arrives as 4 and the direction pad as 12.
void frmGamePad::Label1_Click(int index) {
  lblWas->setText(Shown(GamePadExplanation(index)));
}

void frmGamePad::Command1_Click() {
  // Hands the keyboard to the topic tree, so that the arrow keys move through the topics once this
  // window is gone.
  owner_->tree()->setFocus();
  close();
}

void frmGamePad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Children are painted after their parent, so the labels end up on top. Button 1's circle spans
  // 5580 to 6135 twips across and its label 5760 to 6015, which puts the digit inside the black
  // shape.
  for (const TwipBox& b : kBars) painter.drawRect(Pixels(b));
  for (const TwipBox& c : kCircles) painter.drawEllipse(Pixels(c));
}

bool frmGamePad::eventFilter(QObject* watched, QEvent* event) {
  // Other buttons and other events fall through to the base class, so tooltips and cursor changes
  // keep working.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 0; i < kPadLabels; ++i) {
      if (watched == Label1[i]) {
        Label1_Click(i);
        // The click is used up here and does not go on to the label.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kel::help
