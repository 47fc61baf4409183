#pragma once

// The help viewer's pad window: a schematic gamepad drawn from filled shapes, whose labels
// explain their button when clicked, and "Schliessen".

#include <QWidget>

class QLabel;
class QPushButton;

namespace kel::help {

class frmBeschreibung;

class frmGamePad : public QWidget {
 public:
  explicit frmGamePad(frmBeschreibung* owner);

  // Control events.
  void Label1_Click(int index);
  void Command1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmBeschreibung* owner_;
  QLabel* Label1[13];
  QLabel* Label2;
  QLabel* Label3;
  QLabel* lblWas;
  QPushButton* Command1;
};

}  // namespace kel::help
