/*
 * Lets the style draw the round indicator without a caption, then paints the caption itself,
 * word-wrapped, in the space to the indicator's right.
 */
#include "WrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kel {

void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString caption = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_RadioButton, opt);
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
  const QRect textRect(indicator.right() + 5, 0, width() - indicator.right() - 5, height());
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

// The whole rectangle takes the click, so the further lines of a wrapped caption count too.
bool WrappingRadioButton::hitButton(const QPoint& pos) const {
  return rect().contains(pos);
}

}  // namespace kel
