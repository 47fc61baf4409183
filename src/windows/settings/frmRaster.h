#pragma once

// The raster window ("Raster"): switches the pointer's raster on and off and sets its width as
// five digits, hundreds to hundredths. Each digit is a one-character field with a vertical
// slider behind it; the pad changes the sliders, the keyboard may type into the fields. The
// window is hidden rather than closed when the 3D view or a menu button takes the focus.

#include <array>

#include "SettingsWindow.h"
#include "shell/RasterDigits.h"

namespace kel {

class frmRaster : public SettingsWindow {
  Q_OBJECT

 public:
  frmRaster(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  QLineEdit* Digit(int i) const { return txt_[static_cast<std::size_t>(i)]; }
  QScrollBar* Slider(int i) const { return vscroll_[static_cast<std::size_t>(i)]; }
  QLabel* Mark(int i) const { return marks_[static_cast<std::size_t>(i)]; }
  QFrame* Bar() const { return shape1_; }

 protected:
  void OnLoad() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void ButtonClicked(int index);
  void DigitFocused(int i);
  void DigitLeft(int i);
  void ShowDigitsFromSliders();
  RasterDigitValues SliderDigits() const;

  std::array<QLineEdit*, kRasterDigits> txt_{};
  std::array<QScrollBar*, kRasterDigits> vscroll_{};
  std::array<QLabel*, 2> marks_{};
  QFrame* shape1_ = nullptr;
};

}  // namespace kel
