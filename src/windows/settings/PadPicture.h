#pragma once

// The picture of a generic two-stick gamepad in the gamepad window, drawn in code: body and
// grips, four shoulder buttons, the direction pad, four face buttons, two small middle buttons
// and the two sticks. It knows where the button best suited to each mapped function sits.

#include <QPoint>
#include <QWidget>

namespace kel {

class PadPicture : public QWidget {
 public:
  explicit PadPicture(QWidget* parent);

  // The centre of the button suggested for row 0..9 (logical buttons 1..10), in this widget's
  // coordinates.
  QPoint SuggestedButton(int row) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPointF ToWidget(QPointF design) const;
  double Scale() const;
};

}  // namespace kel
