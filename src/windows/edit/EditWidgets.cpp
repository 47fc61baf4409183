/*
 * Independent helpers without shared state: they measure the primary screen in twips, select a
 * text box's content and read a typed coordinate.
 */
#include "EditWidgets.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QScreen>

#include "ToolWindow.h"
#include "shell/CoordinateFields.h"

namespace kel {

QRect ScreenRectTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect r = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  return QRect(0, 0, ToolWindow::PixelsToTwips(r.width()), ToolWindow::PixelsToTwips(r.height()));
}

void SelectAllText(QLineEdit* box) {
  box->selectAll();
  QPointer<QLineEdit> later(box);
  QTimer::singleShot(0, box, [later] {
    // The focus may have moved on before the timer fires; then the box's selection is left alone.
    if (later && later->hasFocus()) later->selectAll();
  });
}

std::optional<double> TypedNumber(const QString& text) {
  const std::string t = text.trimmed().toStdString();
  if (t.empty()) return std::nullopt;
  return ParseCoordinate(t);
}

}  // namespace kel
