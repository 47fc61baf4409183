#pragma once

// Where a user points to reach a control of a window: the middle of the control, of an entry
// of a list, or of an entry's check box, in screen pixels.

#include <QPoint>

#include <optional>
#include <string>

class QWidget;

namespace kel::padplay {

// kEndArrow: near the right (or lower) end of the control, where a scroll bar has its arrow.
enum class Spot { kCentre, kCheckBox, kEndArrow };

// The control named `control` among the window and its children: the one whose index (the
// "kelIndex" or "index" property) is `index`; when the name is that of a single list, `index`
// is its entry. nullopt with the reason when there is none or it is not on the screen.
std::optional<QPoint> ControlPlace(QWidget& window, const std::string& control, int index,
                                   Spot spot, std::string& why);

}  // namespace kel::padplay
