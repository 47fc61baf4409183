#pragma once

// The colours ("Farben"): twenty sliders in three columns for the light of the 3D view, its
// background, the status text, the focus highlight and the buttons and fields, each with its
// value text and swatches of the chosen colours. A change applies at once; windows opened
// afterwards take the new window colours. "Grundeinstellungen verwenden" restores them all.

#include <array>

#include "SettingsWindow.h"
#include "shell/ColourSettings.h"

namespace kel {

class frmFarben : public SettingsWindow {
  Q_OBJECT

 public:
  frmFarben(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;

  QScrollBar* Slider(int i) const { return hscroll_[static_cast<std::size_t>(i)]; }
  QLineEdit* ValueField(int i) const { return txt_[static_cast<std::size_t>(i)]; }
  QLabel* LightSwatchLabel(int k) const { return lblLicht_[static_cast<std::size_t>(k)]; }
  QLabel* ColourSwatchLabel(int k) const { return lblFarbe_[static_cast<std::size_t>(k)]; }
  QFrame* Bar() const { return shape1_; }

 protected:
  void OnLoad() override;
  void showEvent(QShowEvent* e) override;

 private:
  void SliderChanged(int i, int value);
  void SliderFocused(int i);
  void DefaultsClicked();
  void CancelClicked();
  ColourSliders Values() const;
  void PaintSwatches();

  std::array<QScrollBar*, kLastColourSlider + 1> hscroll_{};
  std::array<QLineEdit*, kLastColourSlider + 1> txt_{};
  std::array<QLabel*, 4> lblLicht_{};
  std::array<QLabel*, 4> lblFarbe_{};
  QFrame* shape1_ = nullptr;
  Flag applyAll_ = kClear;  // set while the defaults are being restored
  bool filling_ = false;
};

}  // namespace kel
