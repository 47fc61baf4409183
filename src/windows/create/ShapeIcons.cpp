/*
 * Paints a square icon for a shape number on a transparent pixmap, with every figure scaled from
 * the icon size.
 */
#include "ShapeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kel {

namespace {

// Corners run clockwise from the top, since y grows downwards: with turn 0 the first lies at (c, c
// - radius). The turn is in radians.
QPolygonF Regular(int corners, double radius, double c, double turn = 0) {
  QPolygonF p;
  for (int i = 0; i < corners; ++i) {
    const double a = turn + i * 2 * M_PI / corners;
    p << QPointF(c + radius * std::sin(a), c - radius * std::cos(a));
  }
  return p;
}

}  // namespace

QPixmap ShapeIcon(int shape, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(Qt::black, std::max(1, size / 16)));
  g.setBrush(QColor(120, 170, 230));
  const double c = size / 2.0, r = size * 0.42;
  switch (shape) {
    case 1: g.drawPolygon(Regular(6, r, c)); break;
    case 2: g.drawEllipse(QPointF(c, c), r, r); break;
    case 3: {
      QPainterPath ring;
      ring.addEllipse(QPointF(c, c), r, r);
      // The path's default odd-even fill leaves the inner circle open.
      ring.addEllipse(QPointF(c, c), r * 0.5, r * 0.5);
      g.drawPath(ring);
      break;
    }
    case 4:
      g.setBrush(Qt::NoBrush);
      for (int i = 0; i <= 3; ++i) {
        // Four lines each way make three by three cells: for size 32, c = 16 and r = 13.44 put
        // them at 2.56, 11.52, 20.48 and 29.44.
        const double t = c - r + i * 2 * r / 3;
        g.drawLine(QPointF(t, c - r), QPointF(t, c + r));
        g.drawLine(QPointF(c - r, t), QPointF(c + r, t));
      }
      break;
    case 5: {
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between outer and inner radius, which gives five
        // tips, the first at the top.
        const double a = i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        star << QPointF(c + rr * std::sin(a), c - rr * std::cos(a));
      }
      g.drawPolygon(star);
      break;
    }
    case 6: {
      QFont f = g.font();
      f.setBold(true);
      f.setPixelSize(static_cast<int>(size * 0.8));
      g.setFont(f);
      g.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, "A");
      break;
    }
    default: g.drawPolygon(Regular(3, r, c)); break;
  }
  return pm;
}

}  // namespace kel
