// Every caption of every window of the catalog shows in full at the default font: each label's
// and button's text fits the size it is given, wrapped or not. Windows that join the catalog
// later are checked the same way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <string>

#include "EditorWindows.h"

namespace kel::test {
namespace {

// Why the label's text does not show in full, or empty when it does.
std::string LabelCut(const QLabel& l) {
  const QString text = l.text();
  if (text.isEmpty() || Qt::mightBeRichText(text) || !l.pixmap().isNull()) return {};
  const QRect box = l.contentsRect();
  const QFontMetrics fm(l.font());
  const QStringList lines = text.split('\n');
  if (l.wordWrap()) {
    for (const QString& line : lines)
      for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > box.width())
          return "the word \"" + word.toStdString() + "\" is wider than the label";
    const QRect need =
        fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | l.alignment(), text);
    if (need.height() > box.height())
      return "wrapped it needs " + std::to_string(need.height()) + " pixels of height, has " +
             std::to_string(box.height());
    return {};
  }
  for (const QString& line : lines)
    if (fm.horizontalAdvance(line) > box.width())
      return "needs " + std::to_string(fm.horizontalAdvance(line)) + " pixels of width, has " +
             std::to_string(box.width());
  const int height = fm.height() + (static_cast<int>(lines.size()) - 1) * fm.lineSpacing();
  if (height > box.height())
    return "needs " + std::to_string(height) + " pixels of height, has " +
           std::to_string(box.height());
  return {};
}

std::string ButtonCut(const QPushButton& b) {
  const QString text = b.text();
  if (text.isEmpty()) return {};
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.text = text;
  opt.icon = b.icon();
  opt.iconSize = b.iconSize();
  const QFontMetrics fm(b.font());
  // The text with the style's margins round it, as the button lays it out.
  const QSize need = b.style()->sizeFromContents(
      QStyle::CT_PushButton, &opt,
      QSize(fm.horizontalAdvance(text) + (b.icon().isNull() ? 0 : b.iconSize().width() + 4),
            fm.height()),
      &b);
  const int frame = b.style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, &b);
  if (need.width() - frame > b.width())
    return "needs " + std::to_string(need.width() - frame) + " pixels of width, has " +
           std::to_string(b.width());
  if (fm.height() > b.height())
    return "needs " + std::to_string(fm.height()) + " pixels of height, has " +
           std::to_string(b.height());
  return {};
}

TEST(Captions, EveryLabelAndButtonOfEveryWindowShowsItsTextInFull) {
  EditorWindows e;
  std::vector<QWidget*> windows{e.main.get()};
  for (const auto& entry : WindowCatalog()) {
    e.registry->Open(entry.name);
    QApplication::processEvents();
    if (auto* w = dynamic_cast<QWidget*>(e.registry->Find(entry.name))) windows.push_back(w);
  }
  // The new-triangle window shows its texture captions for a ring.
  if (WindowPort* nd = e.registry->Find("Neues Dreieck")) nd->SetValue("VScroll2", 0, 3);
  for (QWidget* w : windows) {
    const std::string window = w->objectName().toStdString();
    for (const QLabel* l : w->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(w)) continue;
      const std::string why = LabelCut(*l);
      EXPECT_EQ(why, "") << window << " " << l->objectName().toStdString() << " \""
                         << l->text().toStdString() << "\"";
    }
    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(w)) continue;
      const std::string why = ButtonCut(*b);
      EXPECT_EQ(why, "") << window << " " << b->objectName().toStdString() << " \""
                         << b->text().toStdString() << "\"";
    }
  }
}

}  // namespace
}  // namespace kel::test
