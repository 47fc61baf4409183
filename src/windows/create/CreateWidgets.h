#pragma once

// Small pieces the creation windows share: a label that answers a click, the direction of the
// pad's hat, and numbers shown and read with the locale's decimal sign.

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

#include "create/CreateFocus.h"

namespace kel {

// A label that runs a handler when it is clicked (the labels over the scroll-bar arrows, the
// glyph picture).
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The hat in hundredths of a degree; none for the centre and the diagonals.
std::optional<PadDirection> HatDirection(int hat);

// The locale's decimal sign, the first character of QLocale().decimalPoint().
char LocaleDecimalSign();
// "0.0000" with the locale's decimal sign.
QString FourDecimals(double v);
// A typed finite number, with a point or the locale's decimal sign; none for anything else.
std::optional<double> ParseNumber(const QString& text);

}  // namespace kel
