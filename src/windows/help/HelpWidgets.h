#pragma once

// Small helpers shared by the help and tutorial windows: twips, fonts, the conversion of the
// files' CR LF line breaks for Qt's text controls.

#include <QFont>
#include <QString>
#include <string>

class QWidget;

namespace kel::help {

// Twips at the screen's logical resolution (1440 per inch).
int Twips(int twips);
// Pixels back to twips.
int ToTwips(int pixels);
void Place(QWidget* w, int left, int top, int width, int height);
QFont Arial(double points, bool bold = false);
// A text with CR LF line breaks as Qt's controls show it.
QString Shown(const std::string& text);

}  // namespace kel::help
