#include "GroupWidgets.h"

#include <QLocale>
#include <QMouseEvent>

#include "groups/MaterialCollection.h"

namespace kel {

QColor MaterialColour(const ColourValue& c) {
  return QColor(SwatchChannel(c.r), SwatchChannel(c.g), SwatchChannel(c.b));
}

QColor GreyOf(float v) {
  const int g = SwatchChannel(v);
  return QColor(g, g, g);
}

void ClickFrame::mousePressEvent(QMouseEvent* e) {
  // Taken here: passed on, the window's own click would make it the active one again after
  // the handler opened another window.
  e->accept();
  if (onClick && e->button() == Qt::LeftButton) onClick();
}

std::optional<PadDirection> PadOfHat(int hat) {
  switch (hat) {
    case 0: return PadDirection::Up;
    case 9000: return PadDirection::Right;
    case 18000: return PadDirection::Down;
    case 27000: return PadDirection::Left;
    default: return std::nullopt;
  }
}

char LocaleDecimalPoint() {
  const QString d = QLocale().decimalPoint();
  return d.isEmpty() || d.at(0).unicode() > 127 ? '.' : static_cast<char>(d.at(0).unicode());
}

void FillFrame(QFrame* f, const QColor& c) {
  QPalette p = f->palette();
  p.setColor(QPalette::Window, c);
  f->setPalette(p);
  f->setAutoFillBackground(true);
  f->setProperty("kelColour", c.name());
}

}  // namespace kel
