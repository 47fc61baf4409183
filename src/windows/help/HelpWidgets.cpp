/*
 * Converts between twips and pixels and wraps the geometry, font and text steps of the help
 * windows. Both conversions take their factor from Dpi, which assumes 96 without a screen.
 */
#include "HelpWidgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace kel::help {
namespace {

double Dpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

int Twips(int twips) {
  return static_cast<int>(std::lround(twips * Dpi() / 1440.0));
}

// Rounding makes the way back inexact: at 96 dpi, 20 twips become 1 pixel, which is 15 twips.
int ToTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / Dpi()));
}

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

QFont Arial(double points, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace kel::help
