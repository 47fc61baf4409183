#include "PadPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kel {

namespace {

// The drawing is laid out on a 480 x 300 grid and scaled to the widget.
constexpr double kDesignWidth = 480, kDesignHeight = 300;

struct Round {
  double x, y, r;
};
struct Box {
  double x, y, w, h;
};

constexpr Round kFace[4] = {{350, 80, 14}, {382, 110, 14}, {350, 140, 14}, {318, 110, 14}};
enum Face { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3 };
constexpr Box kShoulder[4] = {{78, 34, 104, 22}, {92, 8, 76, 24}, {298, 34, 104, 22},
                              {312, 8, 76, 24}};  // L1, L2, R1, R2
constexpr Box kMiddle[2] = {{196, 100, 34, 14}, {250, 100, 34, 14}};  // left, right
constexpr Round kSticks[2] = {{185, 175, 28}, {295, 175, 28}};
constexpr QPointF kCross{130, 110};

QPointF Centre(const Round& r) { return {r.x, r.y}; }
QPointF Centre(const Box& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

}  // namespace

PadPicture::PadPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

double PadPicture::Scale() const {
  return std::min(width() / kDesignWidth, height() / kDesignHeight);
}

QPointF PadPicture::ToWidget(QPointF p) const {
  const double s = Scale();
  const double dx = (width() - kDesignWidth * s) / 2, dy = (height() - kDesignHeight * s) / 2;
  return {dx + p.x() * s, dy + p.y() * s};
}

QPoint PadPicture::SuggestedButton(int row) const {
  // Confirm and select under the right thumb, the modifiers on the shoulders, the menu and the
  // triangle list on the two middle buttons.
  QPointF p;
  switch (row) {
    case 0: p = Centre(kFace[kLeft]); break;       // selection
    case 1: p = Centre(kFace[kBottom]); break;     // OK
    case 2: p = Centre(kFace[kTop]); break;        // vertex list
    case 3: p = Centre(kFace[kRight]); break;      // cancel
    case 4: p = Centre(kShoulder[0]); break;       // camera: L1
    case 5: p = Centre(kShoulder[1]); break;       // rotate: L2
    case 6: p = Centre(kShoulder[2]); break;       // scale: R1
    case 7: p = Centre(kShoulder[3]); break;       // slow: R2
    case 8: p = Centre(kMiddle[0]); break;         // menu
    case 9: p = Centre(kMiddle[1]); break;         // triangle list
    default: p = {kDesignWidth / 2, kDesignHeight / 2}; break;
  }
  return ToWidget(p).toPoint();
}

void PadPicture::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const double s = Scale();
  g.translate((width() - kDesignWidth * s) / 2, (height() - kDesignHeight * s) / 2);
  g.scale(s, s);

  const QColor body(70, 74, 82), edge(30, 32, 36), part(45, 47, 52), light(200, 204, 210);
  g.setPen(QPen(edge, 2));

  // Shoulder buttons behind the body.
  g.setBrush(part);
  for (const Box& b : kShoulder) g.drawRoundedRect(QRectF(b.x, b.y, b.w, b.h), 8, 8);

  // Body with its two grips.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(60, 50, 360, 150), 60, 60);
  shape.addEllipse(QRectF(58, 120, 130, 170));
  shape.addEllipse(QRectF(292, 120, 130, 170));
  g.setBrush(body);
  g.drawPath(shape.simplified());

  // Direction pad.
  g.setBrush(part);
  QPainterPath cross;
  cross.addRect(QRectF(kCross.x() - 12, kCross.y() - 36, 24, 72));
  cross.addRect(QRectF(kCross.x() - 36, kCross.y() - 12, 72, 24));
  g.drawPath(cross.simplified());

  // Face buttons, the middle buttons and the sticks.
  g.setBrush(light);
  for (const Round& r : kFace) g.drawEllipse(Centre(r), r.r, r.r);
  g.setBrush(part);
  for (const Box& b : kMiddle) g.drawRoundedRect(QRectF(b.x, b.y, b.w, b.h), 6, 6);
  for (const Round& r : kSticks) {
    g.setBrush(edge);
    g.drawEllipse(Centre(r), r.r, r.r);
    g.setBrush(part);
    g.drawEllipse(Centre(r), r.r * 0.7, r.r * 0.7);
  }
}

}  // namespace kel
