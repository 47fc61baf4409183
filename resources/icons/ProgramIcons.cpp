// Draws the icons of the five programs at 48 and 256 pixels: the editor a lit, textured
// triangle over the pad's cross, the converter the triangle with an arrow, the help viewer a
// page with a question mark, the tutorials a page with their number.
//
//   kelvari_program_icons FOLDER   writes FOLDER/48/NAME.png and FOLDER/256/NAME.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

constexpr double kUnit = 256.0;  // everything is drawn on a 256 x 256 canvas and scaled

// Leaves a margin of 8 units transparent around the rounded square; the gradient runs over the
// full canvas height.
void Tile(QPainter& p, QColor top, QColor bottom) {
  QLinearGradient g(0, 0, 0, kUnit);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 8, kUnit - 16, kUnit - 16), 36, 36);
  p.fillPath(tile, g);
}

// The triangle of the editor: three shades as if lit from the upper left, and a checker texture.
void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
  QPainterPath tri;
  tri.moveTo(a);
  tri.lineTo(b);
  tri.lineTo(c);
  tri.closeSubpath();
  // The light runs from the first corner to the middle of the opposite side, so the order of the
  // corners decides which one is brightest. For the editor it goes from (56, 196) to (152, 99).
  QLinearGradient light(a, (b + c) / 2);
  light.setColorAt(0, QColor(255, 214, 120));
  light.setColorAt(1, QColor(200, 96, 40));
  p.fillPath(tri, light);
  // The clip must hold for the checker alone: left in place, it would cut off the outer half of
  // the outline and of the corner dots.
  p.save();
  p.setClipPath(tri);
  const double step = 22;
  // Cells whose column and row add up to an even number are lightened: the one at (0, 0) is, the
  // one at (22, 0) is not.
  for (double y = 0; y < kUnit; y += step)
    for (double x = 0; x < kUnit; x += step)
      if ((static_cast<int>(x / step) + static_cast<int>(y / step)) % 2 == 0)
        p.fillRect(QRectF(x, y, step, step), QColor(255, 255, 255, 48));
  p.restore();
  p.setPen(QPen(QColor(60, 30, 10), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tri);
  // The dots keep the outline's pen, so they get the same dark border.
  for (QPointF corner : {a, b, c}) {
    p.setBrush(QColor(240, 240, 250));
    p.drawEllipse(corner, 11, 11);
  }
}

// Two bars, each a third as wide as it is long: size 72 gives 24 by 72. They are filled one after
// the other, so a translucent colour covers the middle twice.
void PadCross(QPainter& p, QPointF centre, double size, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(centre.x() - size / 6, centre.y() - size / 2, size / 3, size), 6, 6);
  p.drawRoundedRect(QRectF(centre.x() - size / 2, centre.y() - size / 6, size, size / 3), 6, 6);
}

// The upper right corner is cut from (160, 36) to (196, 72), and the two last lines draw the fold
// in it.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(64, 36);
  page.lineTo(160, 36);
  page.lineTo(196, 72);
  page.lineTo(196, 220);
  page.lineTo(64, 220);
  page.closeSubpath();
  p.fillPath(page, QColor(250, 250, 244));
  p.setPen(QPen(QColor(70, 70, 90), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // drawPath also fills with the painter's current brush. Tile sets none, so the paper colour
  // stays; a helper that sets a brush before Page would tint it.
  p.drawPath(page);
  p.drawLine(QPointF(160, 36), QPointF(160, 72));
  p.drawLine(QPointF(160, 72), QPointF(196, 72));
}

// The box spans the page's width, 64 to 196, and starts near the lower end of the fold. The font
// size is in canvas units and shrinks with the scale: 112 becomes 21 pixels in the small icon.
void PageText(QPainter& p, const QString& text, QColor colour) {
  QFont f("Liberation Sans");
  f.setBold(true);
  f.setPixelSize(112);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(64, 70, 132, 150), Qt::AlignCenter, text);
}

void Editor(QPainter& p) {
  Tile(p, QColor(54, 72, 120), QColor(22, 28, 52));
  // Drawn before the triangle, so that the triangle lies over it.
  PadCross(p, QPointF(190, 190), 72, QColor(255, 255, 255, 70));
  Triangle(p, QPointF(56, 196), QPointF(200, 150), QPointF(104, 48));
}

void Converter(QPainter& p) {
  Tile(p, QColor(60, 104, 84), QColor(20, 44, 34));
  Triangle(p, QPointF(40, 150), QPointF(140, 120), QPointF(70, 40));
  p.setPen(QPen(QColor(250, 250, 250), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(110, 190), QPointF(210, 190));
  p.drawLine(QPointF(180, 160), QPointF(212, 190));
  p.drawLine(QPointF(180, 220), QPointF(212, 190));
}

void Help(QPainter& p) {
  Tile(p, QColor(120, 90, 150), QColor(46, 30, 66));
  Page(p);
  PageText(p, "?", QColor(120, 60, 150));
}

void Tutorial(QPainter& p, const QString& number) {
  Tile(p, QColor(170, 110, 50), QColor(80, 40, 14));
  Page(p);
  PageText(p, number, QColor(200, 96, 40));
}

// Draws each size afresh from the shapes instead of shrinking the large image. At 48 pixels the
// scale is 0.1875, so a pen 6 units wide covers about one pixel.
bool Write(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw) {
  for (int size : {48, 256}) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnit, size / kUnit);
    draw(p);
    // The painter must let go of the image before it is saved.
    p.end();
    const QString dir = folder + "/" + QString::number(size);
    // The result is not looked at, since a missing folder makes the save below fail.
    QDir().mkpath(dir);
    if (!image.save(dir + "/" + name + ".png")) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs the application object. It also takes Qt's own options out of argc, so the
  // count is checked after it.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: kelvari_program_icons ORDNER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The chain stops at the first icon that fails; those already written stay.
  const bool ok = Write(folder, "kelvari", Editor) && Write(folder, "vx3tomw", Converter) &&
                  Write(folder, "beschreibung", Help) &&
                  Write(folder, "vexotutorial1", [](QPainter& p) { Tutorial(p, "1"); }) &&
                  Write(folder, "vexotutorial2", [](QPainter& p) { Tutorial(p, "2"); });
  if (!ok) {
    std::fprintf(stderr, "kelvari_program_icons: %s: Schreiben fehlgeschlagen\n", argv[1]);
    return 1;
  }
  return 0;
}
