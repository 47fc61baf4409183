#pragma once

#include <QRadioButton>

namespace kel {

// An option button whose caption wraps onto further lines inside its own rectangle, as the
// longer captions of the converter need; text() stays the caption as given.
class WrappingRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace kel
