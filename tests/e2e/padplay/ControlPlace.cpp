/*
 * Turns a control's name and index into the screen pixel a pointer has to reach. ControlPlace
 * settles which widget is meant, with HasIndex telling apart controls that share a name, then
 * takes a point on the widget itself or leaves a list entry to EntryPlace. Each failure returns
 * nullopt and puts the reason in `why`, which is untouched on success.
 */
#include "ControlPlace.h"

#include <QAbstractItemView>

#include <algorithm>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

namespace kel::padplay {

namespace {

// The first property that is set decides, even if the other one would match; a widget with neither
// answers to index 0 alone.
bool HasIndex(const QWidget* w, int index) {
  for (const char* p : {"kelIndex", "index"}) {
    const QVariant v = w->property(p);
    if (v.isValid()) return v.toInt() == index;
  }
  return index == 0;
}

// The middle of entry `row` of a list, or of its check box.
std::optional<QPoint> EntryPlace(QAbstractItemView& view, int row, Spot spot, std::string& why) {
  const QModelIndex entry =
      view.model() ? view.model()->index(row, 0, view.rootIndex()) : QModelIndex();
  if (!entry.isValid()) {
    why = "hat keinen Eintrag " + std::to_string(row);
    return std::nullopt;
  }
  // Scrolling comes first because visualRect depends on the scroll position; an entry out of sight
  // would be refused below.
  view.scrollTo(entry);
  const QRect rect = view.visualRect(entry);
  if (rect.isEmpty() || !view.viewport()->rect().intersects(rect)) {
    why = "zeigt den Eintrag " + std::to_string(row) + " nicht";
    return std::nullopt;
  }
  QPoint at = rect.center();
  if (spot == Spot::kCheckBox) {
    // The style works out the check box from the features, text and font given here, so they have
    // to describe the entry.
    QStyleOptionViewItem opt;
    opt.initFrom(view.viewport());
    opt.rect = rect;
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = entry.data().toString();
    opt.font = view.font();
    opt.fontMetrics = view.fontMetrics();
    at = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &view).center();
  }
  return view.viewport()->mapToGlobal(at);
}

}  // namespace

std::optional<QPoint> ControlPlace(QWidget& window, const std::string& control, int index,
                                   Spot spot, std::string& why) {
  const QString name = QString::fromStdString(control);
  QList<QWidget*> named = window.findChildren<QWidget*>(name);
  // findChildren leaves out the window itself.
  if (window.objectName() == name) named.prepend(&window);
  // A single list takes the index as its entry; controls of an array by their index.
  QWidget* target = nullptr;
  // Stays -1 for a list picked out of several by its index, which is then treated like a plain
  // control.
  int row = -1;
  if (named.size() == 1 && qobject_cast<QAbstractItemView*>(named.front())) {
    target = named.front();
    row = index;
  } else {
    for (QWidget* w : named)
      if (HasIndex(w, index)) {
        target = w;
        break;
      }
  }
  if (!target) {
    why = named.isEmpty() ? "hat kein Steuerelement \"" + control + "\""
                          : "hat kein \"" + control + "\" mit dem Index " + std::to_string(index);
    return std::nullopt;
  }
  if (!target->isVisible()) {
    why = "zeigt \"" + control + "\" nicht";
    return std::nullopt;
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(target); view && row >= 0)
    return EntryPlace(*view, row, spot, why);
  if (spot == Spot::kEndArrow) {
    const QRect r = target->rect();
    const bool tall = r.height() > r.width();
    // A bar 200 wide and 20 high gives an inset of 10 and the point (189, 9), since QRect::right()
    // is 199.
    const int inset = std::max(2, std::min(r.width(), r.height()) / 2);
    return target->mapToGlobal(tall ? QPoint(r.center().x(), r.bottom() - inset)
                                    : QPoint(r.right() - inset, r.center().y()));
  }
  return target->mapToGlobal(target->rect().center());
}

}  // namespace kel::padplay
