#pragma once

// Small pieces the editing windows share: the screen in twips, the pad direction, numbers read
// from a text box, and a QString from the core's UTF-8 texts.

#include <QRect>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;

namespace kel {

QRect ScreenRectTwips();
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
// Selects the whole text of a box that got the focus, also when a mouse click gave it: the
// click's own cursor placement comes first.
void SelectAllText(QLineEdit* box);
// A typed number with a point or a comma; none for anything else.
std::optional<double> TypedNumber(const QString& text);

}  // namespace kel
