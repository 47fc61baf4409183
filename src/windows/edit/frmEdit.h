#pragma once

// The edit window ("Bearbeiten"): the operations on the whole picture, each a button lying on
// the scroll bar of its option where it has one, and the picture's name. The operations
// themselves are the core's (edit/PictureEdits.h), shared with `vx3 bearbeiten`.

#include <array>

#include "ToolWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class frmEdit : public ToolWindow {
  Q_OBJECT

 public:
  static constexpr int kButtons = 10;
  static constexpr int kOptionRows = 6;  // buttons 0..5 have an option scroll bar

  frmEdit(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  QPushButton* Button(int k) const { return cmdEdit_[static_cast<std::size_t>(k)]; }
  QScrollBar* Option(int k) const { return hscroll_[static_cast<std::size_t>(k)]; }
  QLineEdit* NameBox() const { return txtBildname_; }
  QLabel* Label1() const { return label1_; }
  // Enter in the name box.
  void Rename();

 protected:
  void OnLoad() override;
  void OnClose() override;
  void showEvent(QShowEvent* e) override;
  bool MayFollowMouse() const override;

 private:
  void Click(int k);
  void Focused(int k);
  void OptionChanged(int k);
  int Value(int k) const;
  void CloseTowardsView();

  std::array<QPushButton*, kButtons> cmdEdit_{};
  std::array<QScrollBar*, kOptionRows> hscroll_{};
  QLineEdit* txtBildname_ = nullptr;
  QLabel* label1_ = nullptr;
  QFrame* shape1_ = nullptr;
  ToolControl* nameControl_ = nullptr;
};

}  // namespace kel
