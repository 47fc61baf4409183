#pragma once

// What the windows of groups and materials share: colours of material values, a picture box
// that answers clicks, and running a command whose window may be missing (Ignoring).

#include <QColor>
#include <QFrame>
#include <QLabel>

#include <functional>
#include <optional>

#include "create/CreateFocus.h"
#include "ToolkitHelpers.h"
#include "model/Material.h"

namespace kel {

// A colour box: red, green and blue each x 255, rounded and clamped.
QColor MaterialColour(const ColourValue& c);
// A grey box of a value v: the grey level v x 255, rounded and clamped.
QColor GreyOf(float v);

// A box that runs a handler when it is clicked.
class ClickFrame : public QFrame {
 public:
  using QFrame::QFrame;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The direction of the pad's hat (hundredths of a degree); none for the centre and diagonals.
std::optional<PadDirection> PadOfHat(int hat);
// The locale's decimal sign.
char LocaleDecimalPoint();

// Fills a frame with a colour.
void FillFrame(QFrame* f, const QColor& c);

}  // namespace kel
