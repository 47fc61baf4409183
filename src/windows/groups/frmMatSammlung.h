#pragma once

// The material collection ("Materialsammlung"): the material of the groups window's group as
// slot 0, a scrolling window of nine rows onto the 199 named slots of the collection file, the
// chosen slot's 17 values in boxes with scroll bars, and the take-over that gives the group the
// chosen material and saves the collection.
//
// Focus numbers: -1 the top name box, 100 + k the value box k, 0..9 the rows, 1000 the copy
// button.

#include <QTimer>

#include <array>

#include "ToolWindow.h"
#include "groups/MaterialCollection.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class frmMatSammlung : public ToolWindow {
  Q_OBJECT

 public:
  frmMatSammlung(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  // "MatÜbernehmen".
  bool Invoke(std::string_view action, int arg = 0) override;
  bool SetValue(std::string_view control, int index, int value) override;

  void StelleScrollsEin();
  void MatUebernehmen();

  const MaterialCollectionState& State() const { return s_; }
  QLineEdit* TopName() const { return txtNeuesMat_; }
  QLineEdit* ValueBox(int k) const { return txtColInp_[static_cast<std::size_t>(k)]; }
  QScrollBar* ValueBar(int k) const { return vscroll1_[static_cast<std::size_t>(k)]; }
  QLineEdit* RowName(int r) const { return txtMatName_[static_cast<std::size_t>(r)]; }
  QLabel* RowValue(int r, int k) const { return rowValues_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]; }
  QScrollBar* SlotScroll() const { return vscroll2_; }
  QPushButton* CopyButton() const { return cmdKopieren_; }
  QFrame* ScrollStrip() const { return shape2_; }
  QTimer& Timer1() { return timer1_; }
  void Timer1Tick();

 protected:
  void OnLoad() override;
  void OnClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowFocused(int row);
  void TopFocused();
  void ValueFocused(int k);
  void BarChanged(int k, int value);
  void ValueEntered(int k);
  void RowEntered(int row);
  void RowLeft(int row);
  void Copy();
  void Scrolled(int value);
  void PaintTopSwatches();
  void FocusPosition(int position);

  MaterialCollectionState s_;
  int refreshCount_ = 0;
  int lastMouseY_ = 0;
  bool settingBars_ = false;
  QLineEdit* txtNeuesMat_ = nullptr;
  QScrollBar* hscroll1_ = nullptr;
  std::array<QLineEdit*, kValueBoxes> txtColInp_{};
  std::array<QScrollBar*, kValueBoxes> vscroll1_{};
  std::array<QFrame*, 9> topSwatches_{};
  std::array<QLineEdit*, kCollectionRows + 1> txtMatName_{};
  std::array<std::array<QLabel*, kValueBoxes>, kCollectionRows + 1> rowValues_{};
  std::array<std::array<QFrame*, 9>, kCollectionRows + 1> rowBars_{};
  QScrollBar* vscroll2_ = nullptr;
  QFrame* shape1_ = nullptr;
  QFrame* shape2_ = nullptr;
  QPushButton* cmdKopieren_ = nullptr;
  QTimer timer1_;
};

}  // namespace kel
