#include "ToolkitHelpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <utility>

#include "shell/DispatchSupport.h"

namespace kel {

EnterFilter::EnterFilter(QObject* parent, std::function<void()> enter)
    : QObject(parent), enter_(std::move(enter)) {}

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

void Ignoring(const std::function<void()>& f) {
  try {
    f();
  } catch (const cmd::CommandFailure&) {
  }
}

}  // namespace kel
