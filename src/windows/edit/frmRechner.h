#pragma once

// The vertex calculator ("Rechner"): nine scroll bars for rotation, scaling and moving, two
// texel boxes and five buttons. The settings live in the window's CalculatorState, which
// outlives every hiding; the commands are in edit/VertexCalculator.h.

#include <array>

#include "ToolWindow.h"
#include "edit/VertexCalculator.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class frmRechner : public ToolWindow {
  Q_OBJECT

 public:
  frmRechner(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  const CalculatorState& State() const { return state_; }
  QScrollBar* Bar(int focusNumber) const { return bars_[static_cast<std::size_t>(focusNumber)]; }
  QLineEdit* Box(int focusNumber) const { return boxes_[static_cast<std::size_t>(focusNumber)]; }
  QLineEdit* TexelBox(int i) const { return texel_[static_cast<std::size_t>(i)]; }
  QLabel* Hint() const { return label1_; }

 protected:
  void OnLoad() override;

 private:
  int& Setting(int focusNumber);
  void BarChanged(int focusNumber, int value);
  void BoxTyped(int focusNumber);
  void TexelLeft(int i);
  void RowFocused(int focusNumber);
  void Command(int k);

  CalculatorState state_;
  std::array<QScrollBar*, 9> bars_{};
  std::array<QLineEdit*, 9> boxes_{};
  std::array<QLineEdit*, 2> texel_{};
  std::array<QPushButton*, 5> buttons_{};
  QLabel* label1_ = nullptr;
  QFrame* shape1_ = nullptr;
};

}  // namespace kel
