#include "AppCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

namespace kel::AppCursor {

namespace {

// The toolkit's override cursors are a stack: the picture at the bottom, the wait cursor
// above it while busy.
struct State {
  QPixmap main;
  QPoint mainHot;
  QPixmap shown;
  bool pushed = false;  // the picture is on the stack
  bool busy = false;    // the wait cursor is above it
};

State& S() {
  static State s;
  return s;
}

void Apply(const QPixmap& picture, QPoint hot) {
  State& s = S();
  if (s.pushed && picture.cacheKey() == s.shown.cacheKey()) return;
  s.shown = picture;
  const QCursor c(picture, hot.x(), hot.y());
  if (s.busy) QGuiApplication::restoreOverrideCursor();
  if (s.pushed)
    QGuiApplication::changeOverrideCursor(c);
  else
    QGuiApplication::setOverrideCursor(c);
  s.pushed = true;
  if (s.busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace

QPixmap MainPicture() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  // Dark arms with a light rim, so that the cross shows on any colour of the view.
  for (const auto& [pen, width] : {std::pair{QColor(255, 255, 255), 3}, {QColor(0, 0, 0), 1}}) {
    g.setPen(QPen(pen, width));
    g.drawLine(16, 2, 16, 12);
    g.drawLine(16, 20, 16, 30);
    g.drawLine(2, 16, 12, 16);
    g.drawLine(20, 16, 30, 16);
  }
  return p;
}

void SetMain(const QPixmap& picture, QPoint hotSpot) {
  S().main = picture;
  S().mainHot = hotSpot;
  Apply(picture, hotSpot);
}

void Show(const QPixmap& picture, QPoint hotSpot) {
  Apply(picture, hotSpot);
}

void BackToMain() {
  if (!S().main.isNull()) Apply(S().main, S().mainHot);
}

void SetBusy(bool busy) {
  State& s = S();
  if (busy == s.busy) return;
  s.busy = busy;
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

QPixmap Shown() {
  return S().shown;
}

}  // namespace kel::AppCursor
