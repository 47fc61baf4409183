/*
 * Helpers of the creation windows for clicks on labels, the hat's direction and numbers in the
 * locale's notation.
 */
#include "CreateWidgets.h"

#include <QLocale>
#include <QMouseEvent>

#include <cmath>

#include "create/CreateText.h"

namespace kel {

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  // Without a handler, or for another button, the press gets QLabel's own handling.
  if (onClick && e->button() == Qt::LeftButton) {
    onClick();
    e->accept();
    return;
  }
  QLabel::mousePressEvent(e);
}

std::optional<PadDirection> HatDirection(int hat) {
  switch (hat) {
    case 0: return PadDirection::Up;
    case 9000: return PadDirection::Right;
    case 18000: return PadDirection::Down;
    case 27000: return PadDirection::Left;
    default: return std::nullopt;
  }
}

char LocaleDecimalSign() {
  const QString d = QLocale().decimalPoint();
  // The result is a single char, so a sign outside ASCII falls back to the point.
  return d.isEmpty() || d.at(0).unicode() > 127 ? '.' : static_cast<char>(d.at(0).unicode());
}

QString FourDecimals(double v) {
  return QString::fromStdString(FormatFixed(v, 4, LocaleDecimalSign()));
}

std::optional<double> ParseNumber(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const QChar sign = QChar(LocaleDecimalSign());
  // With a comma as the sign, "1,5" becomes "1.5" and a typed "1.5" also passes, while "1,234.5"
  // becomes "1.234.5" and yields none.
  if (sign != '.') t.replace(sign, '.');
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  // The conversion also reads "inf" and "nan", which are no coordinates.
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace kel
