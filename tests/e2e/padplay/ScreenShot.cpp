/*
 * Grabs the primary screen, shrinks it if it is too wide and writes it as a JPEG, creating the
 * folder on the way.
 */
#include "ScreenShot.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace kel::padplay {

bool SaveScreenShot(const std::filesystem::path& file, int maxWidth, std::string& error) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    error = "kein Bildschirm";
    return false;
  }
  // Window 0 is the whole screen: the view's GL surface and the tool windows over it.
  QImage image = screen->grabWindow(0).toImage();
  if (image.isNull()) {
    error = "der Bildschirm lässt sich nicht lesen";
    return false;
  }
  // Only shrinks: a narrower screen keeps its size, and the height follows in proportion.
  if (image.width() > maxWidth) {
    image = image.scaledToWidth(maxWidth, Qt::SmoothTransformation);
  }
  std::error_code ec;
  // An error here is not reported by itself; without the folder the save below fails and gives the
  // message.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!image.convertToFormat(QImage::Format_RGB888)
           .save(QString::fromStdString(file.string()), "JPG", 80)) {
    error = "kann " + file.string() + " nicht schreiben";
    return false;
  }
  return true;
}

}  // namespace kel::padplay
