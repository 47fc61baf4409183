#pragma once

// The options window of the new-triangle window ("ND-Optionen"): nine rows, each a label, a
// locked text box and a scroll bar, that set the options of the shape generators. The values
// live in the new-triangle state, so they outlive the window, which closes itself as soon as
// another window becomes active.

#include <QTimer>

#include <array>

#include "ToolWindow.h"
#include "create/NewTriangleOptions.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class frmNDOptionen : public ToolWindow {
  Q_OBJECT

 public:
  frmNDOptionen(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  QScrollBar* Row(int i) const { return hscroll_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text(int i) const { return txt_[static_cast<std::size_t>(i)]; }
  QLabel* Caption(int i) const { return labels_[static_cast<std::size_t>(i)]; }
  QPushButton* Cancel() const { return cancel_; }
  QFrame* FocusFrame() const { return shape1_; }
  QTimer& Timer1() { return timer1_; }
  void Timer1Tick();

 protected:
  void OnLoad() override;
  void OnClose() override;
  void showEvent(QShowEvent* e) override;

 private:
  void RowChanged(int i, int value);
  void RowFocused(int i);
  void CancelClicked();
  void Place();

  std::array<QScrollBar*, kOptionRows> hscroll_{};
  std::array<QLineEdit*, kOptionRows> txt_{};
  std::array<QLabel*, kOptionRows> labels_{};
  QPushButton* cancel_ = nullptr;
  QFrame* shape1_ = nullptr;
  QTimer timer1_;
  bool painting_ = false;
};

}  // namespace kel
