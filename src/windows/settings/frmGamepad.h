#pragma once

// The gamepad mapping ("Gamepad"): for each of the logical buttons 1..10 a slider that picks
// the physical button, beside a picture of a pad with two lines from the focused row's label to
// the button best suited to it. "Übernehmen" takes the map unless two functions share a button.

#include <QLine>

#include <array>

#include "SettingsWindow.h"
#include "shell/ButtonMapping.h"

namespace kel {

class PadPicture;

class frmGamepad : public SettingsWindow {
  Q_OBJECT

 public:
  frmGamepad(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  bool SetValue(std::string_view control, int index, int value) override;
  // "Line1" and "Line2" of a row: shown only while that row has the focus.
  bool ControlVisible(std::string_view control, int index = 0) const override;

  QScrollBar* Slider(int row) const { return hscroll_[static_cast<std::size_t>(row)]; }
  QLineEdit* Field(int row) const { return txt_[static_cast<std::size_t>(row)]; }
  QLabel* Caption(int row) const { return labels_[static_cast<std::size_t>(row)]; }
  PadPicture* Picture() const { return image1_; }
  QFrame* Bar() const { return shape1_; }
  // The two lines of a row in window coordinates.
  QLine Line(int which, int row) const;

 protected:
  void OnLoad() override;

 private:
  class Lines;
  void RowFocused(int row);
  void ButtonFocused();
  void ApplyClicked();
  void CancelClicked();
  void ShowLines(int row);  // -1: none
  MappingSliders Values() const;

  std::array<QScrollBar*, kMappedButtons> hscroll_{};
  std::array<QLineEdit*, kMappedButtons> txt_{};
  std::array<QLabel*, kMappedButtons> labels_{};
  PadPicture* image1_ = nullptr;
  Lines* lines_ = nullptr;
  QFrame* shape1_ = nullptr;
  int linesRow_ = -1;  // the row whose lines are shown
};

}  // namespace kel
