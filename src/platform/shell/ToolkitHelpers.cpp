/*
 * Helpers for tool windows: an event filter that turns the Return key into a callback, a guard
 * around commands that may fail, and setters for geometry and font size.
 */
#include "ToolkitHelpers.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "ToolWindow.h"
#include "shell/DispatchSupport.h"

namespace kel {

EnterFilter::EnterFilter(QObject* parent, std::function<void()> enter)
    : QObject(parent), enter_(std::move(enter)) {}

// Key_Return is the main key and Key_Enter the keypad's. Returning true keeps the press from the
// watched widget.
bool EnterFilter::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      enter_();
      return true;
    }
  }
  return false;
}

// Exceptions of other types still reach the caller.
void Ignoring(const std::function<void()>& f) {
  try {
    f();
  } catch (const cmd::CommandFailure&) {
  }
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  auto px = [](int t) { return ToolWindow::TwipsToPixels(t); };
  w->setGeometry(px(left), px(top), px(width), px(height));
}

void SetPointSize(QWidget* w, double points) {
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
}

}  // namespace kel
