#pragma once

// The colours ("Farben"): twenty sliders 8..27 for the light of the 3D view, its background,
// the status text, the focus highlight and the buttons and fields; the conversions between the
// 3D interface's colours, the window colours and colour values; the fill of the window, the
// change of a slider, the swatches and the direction pad's table.

#include <array>
#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "shell/PadSteps.h"

namespace kel {

inline constexpr int kFirstColourSlider = 8;
inline constexpr int kLastColourSlider = 27;
// Focus indices of the buttons.
inline constexpr int kColoursCancel = -1;    // "Weg damit"
inline constexpr int kColoursDefaults = -2;  // "Grundeinstellungen verwenden"

inline constexpr const char* kColourTestText = "Farbtest-Text zum Prüfen der gewählten Farben";
inline constexpr const char* kSystemColourText =
    "Windows-Systemfarben können mit Direct-X nicht angezeigt werden";

// The slider values by slider index; entries 0..7 are unused.
using ColourSliders = std::array<int, kLastColourSlider + 1>;

// 8..15 are the light in thousandths (0..1000), the others colour bytes (0..255).
int ColourSliderMaximum(int slider);
int ColourSliderDefault(int slider);
const char* ColourSliderLabel(int slider);
// value / 1000 with three decimals for the light, the number for the others.
std::string ColourValueText(int slider, int value, char decimalSign = '.');

// A 3D colour (alpha, red, green, blue from the high byte down) as a window colour
// (red + 256 green + 65536 blue).
std::int32_t WindowColourOf3D(std::uint32_t argb);
// Each of alpha, red, green, blue byte / 255, truncated to six decimals.
ColourValue ColourValueOf3D(std::uint32_t argb);
// Red, green, blue byte / 255, truncated to six decimals, alpha 1. A system colour (above
// 0xFFFFFF) cannot be converted: (0, 0, 0, 0), and the status text says so.
ColourValue ColourValueOfWindow(AppState& app, std::int32_t bgr);

// The sliders showing the current light and colours (the window's fill).
ColourSliders ColourSlidersOf(AppState& app);
// The defaults of every slider ("Grundeinstellungen verwenden").
ColourSliders DefaultColourSliders();

// Slider i changed (the others hold their current values): the light, the colour table or the
// status colour follow, with the test text in the status line for the background and text
// colours.
void SetColourSlider(AppState& app, int slider, const ColourSliders& sliders);

// The swatches as window colours: light 0 diffuse, 1 diffuse alpha as a grey, 2 specular,
// 3 specular alpha as a grey; colours 0 background, 1 text, 2 focus, 3 inactive.
std::int32_t LightSwatch(int k, const ColourSliders& sliders);
std::int32_t ColourSwatch(int k, const ColourSliders& sliders);

// One press of the direction pad: where the focus goes, or the focused slider's new value.
// button5 switches columns, button7 makes steps of ten.
struct ColourFocusStep {
  int focus;
  std::optional<int> value;
};
ColourFocusStep FarbenFokus(int focus, HatDir d, int sliderValue, bool button5, bool button7);

}  // namespace kel
