#pragma once

// The view options ("Ansicht"): nine rows, each a label, a slider and its value text, that
// switch faces, edges, guide lines, coordinate digits and textures, the group drawing order, the
// main window's state, the far plane and the field of view. Every change takes effect at once;
// the settings file keeps the values. Buttons lead on to the colours and the gamepad mapping.

#include <array>

#include "SettingsWindow.h"
#include "shell/ViewOptions.h"

namespace kel {

class frmAnsicht : public SettingsWindow {
  Q_OBJECT

 public:
  frmAnsicht(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  QScrollBar* Slider(int row) const { return hscroll_[static_cast<std::size_t>(row)]; }
  QLineEdit* ValueField(int row) const { return txt_[static_cast<std::size_t>(row)]; }
  QFrame* Bar() const { return shape1_; }

 protected:
  void OnLoad() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RowChanged(int row, int value);
  void CancelClicked();
  void ColoursClicked();
  void GamepadClicked();
  int MainWindowState() const;
  void SetMainWindowState(int state);

  std::array<QScrollBar*, kViewRows> hscroll_{};
  std::array<QLineEdit*, kViewRows> txt_{};
  QFrame* shape1_ = nullptr;
  QWidget* watchedMain_ = nullptr;  // the main window, whose state the size row shows
  bool filling_ = false;  // the fill sets the sliders without writing the settings back
};

}  // namespace kel
