#include "FitText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace kel {

namespace {

QString TextOf(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return {};
}

// The width the text needs in w at font f: a button adds the room its style keeps round the
// text.
int Needed(const QWidget* w, const QFont& f, const QString& text) {
  const QFontMetrics fm(f);
  const int advance = fm.horizontalAdvance(text);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    const QSize need = b->style()->sizeFromContents(QStyle::CT_PushButton, &opt,
                                                    QSize(advance, fm.height()), b);
    return need.width() - b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
  }
  return advance;
}

}  // namespace

void NarrowToFit(QWidget* w) {
  const QString text = TextOf(w);
  QFont f = w->font();
  f.setStretch(QFont::Unstretched);
  // A few pixels spare: the colours' style sheet, set later, lays a button's text out with a
  // little less room than the plain style measured here.
  constexpr int kSpare = 3;
  for (int stretch = 100; stretch >= 75; stretch -= 2) {
    f.setStretch(stretch);
    if (Needed(w, f, text) + kSpare <= w->width()) break;
  }
  w->setFont(f);
}

}  // namespace kel
