/*
 * Translates the light and the colours of the application into whole-number sliders and back.
 * ColourSlidersOf reads the current state, SetColourSlider writes back the group that the changed
 * slider belongs to, and FarbenFokus works out the next focus or value without changing anything.
 * Two byte orders meet here: the background and status colours have red in bits 16..23, the window
 * colours have it in the lowest byte, so a value must go through the conversion that fits its
 * order.
 */
#include "shell/ColourSettings.h"

#include <cmath>
#include <cstdio>

#include "model/Geometry.h"

namespace kel {

namespace {

constexpr int kDefaults[kLastColourSlider + 1] = {
    0,   0,   0,   0,   0,   0,   0,   0,                  // unused
    450, 450, 350, 1000, 100, 100, 0,   0,                 // light
    64,  92,  92,  192,  192, 208,                         // background, text
    255, 255, 225, 212,  208, 200};                        // focus, inactive

constexpr const char* kLabels[kLastColourSlider + 1] = {
    "", "", "", "", "", "", "", "",
    " Diffuse Rot", " Diffuse Grün", " Diffuse Blau", " Diffuse Alpha",
    " Specular Rot", " Specular Grün", " Specular Blau", " Specular Alpha",
    " Bild Rot", " Bild Grün", " Bild Blau", " Schrift Rot", " Schrift Grün", " Schrift Blau",
    " Fokus Rot", " Fokus Grün", " Fokus Blau", " Inaktiv Rot", " Inaktiv Grün", " Inaktiv Blau"};

bool IsLight(int s) { return s >= 8 && s <= 15; }

// Cuts off instead of rounding: 128 / 255 becomes 0.501960. The loss is below one millionth, so
// ByteSlider, which rounds 127.9998, still gets 128 back.
float Truncate6(double v) { return static_cast<float>(std::trunc(v * 1e6) / 1e6); }

// The parts must lie in 0..255, or they would run into the next byte. Bgr(64, 92, 92) is 64 +
// 23552 + 6029312 = 6052928.
std::int32_t Bgr(int r, int g, int b) { return r + 256 * g + 65536 * b; }

int At(const ColourSliders& s, int i) { return s[static_cast<std::size_t>(i)]; }

// A light component 0..1 as its slider in thousandths.
int LightSlider(float c) {
  // A component outside 0..1 ends at the slider's end, so 1.2 gives 1000; 0.45 gives 450.
  const double r = std::nearbyint(Round4(static_cast<double>(c)) * 1000);
  return r < 0 ? 0 : r > 1000 ? 1000 : static_cast<int>(r);
}

// A colour component 0..1 as a byte.
int ByteSlider(float c) {
  const double r = std::nearbyint(static_cast<double>(c) * 255);
  return r < 0 ? 0 : r > 255 ? 255 : static_cast<int>(r);
}

// Scales a light slider to a byte for the swatches: 450 * 255 / 1000 is 114.75 and gives 115.
int Grey(int thousandths) {
  return static_cast<int>(std::lround(thousandths * 255 / 1000.0));
}

}  // namespace

int ColourSliderMaximum(int slider) { return IsLight(slider) ? 1000 : 255; }

int ColourSliderDefault(int slider) {
  return slider >= kFirstColourSlider && slider <= kLastColourSlider ? kDefaults[slider] : 0;
}

const char* ColourSliderLabel(int slider) {
  return slider >= kFirstColourSlider && slider <= kLastColourSlider ? kLabels[slider] : "";
}

std::string ColourValueText(int slider, int value, char decimalSign) {
  if (!IsLight(slider)) return std::to_string(value);
  char text[32];
  // The point is replaced afterwards: 450 with a comma as decimal sign gives "0,450".
  std::snprintf(text, sizeof text, "%.3f", value / 1000.0);
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = decimalSign;
  return s;
}

std::int32_t WindowColourOf3D(std::uint32_t argb) {
  return Bgr((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

ColourValue ColourValueOf3D(std::uint32_t argb) {
  auto part = [&](int shift) { return Truncate6(((argb >> shift) & 0xFF) / 255.0); };
  return {part(16), part(8), part(0), part(24)};
}

ColourValue ColourValueOfWindow(AppState& app, std::int32_t bgr) {
  // As an unsigned number a negative colour becomes very large, so this one comparison also
  // catches values with the top bit set.
  const auto v = static_cast<std::uint32_t>(bgr);
  if (v > 0xFFFFFFu) {
    SetStatus(app, kSystemColourText);
    return {0, 0, 0, 0};
  }
  auto part = [&](int shift) { return Truncate6(((v >> shift) & 0xFF) / 255.0); };
  return {part(0), part(8), part(16), 1};
}

ColourSliders ColourSlidersOf(AppState& app) {
  ColourSliders s{};
  const Light& l = app.light;
  const float light[8] = {l.diffuse.r,  l.diffuse.g,  l.diffuse.b,  l.diffuse.a,
                          l.specular.r, l.specular.g, l.specular.b, l.specular.a};
  // The eight light values fill sliders 8..15 in the order that SetColourSlider reads them back:
  // diffuse, then specular, alpha last in both.
  for (int i = 0; i < 8; ++i) s[static_cast<std::size_t>(8 + i)] = LightSlider(light[i]);
  auto bytes = [&](int first, const ColourValue& c) {
    s[static_cast<std::size_t>(first)] = ByteSlider(c.r);
    s[static_cast<std::size_t>(first + 1)] = ByteSlider(c.g);
    s[static_cast<std::size_t>(first + 2)] = ByteSlider(c.b);
  };
  const auto& colours = app.view.colours;
  bytes(16, ColourValueOf3D(static_cast<std::uint32_t>(colours[kColourBackground])));
  bytes(19, ColourValueOf3D(app.view.statusColour));
  // This conversion can set the status text, which is why app is not const. A system colour comes
  // back as zeros and shows as three sliders at 0.
  bytes(22, ColourValueOfWindow(app, colours[kColourFocus]));
  bytes(25, ColourValueOfWindow(app, colours[kColourControlBack]));
  return s;
}

ColourSliders DefaultColourSliders() {
  ColourSliders s{};
  for (int i = kFirstColourSlider; i <= kLastColourSlider; ++i)
    s[static_cast<std::size_t>(i)] = kDefaults[i];
  return s;
}

// The whole group is rewritten from s, not just slider i, so outdated neighbours in s would
// replace the current colour.
void SetColourSlider(AppState& app, int i, const ColourSliders& s) {
  auto& colours = app.view.colours;
  if (IsLight(i)) {
    auto part = [&](int k) { return static_cast<float>(At(s, k) / 1000.0); };
    app.light.diffuse = {part(8), part(9), part(10), part(11)};
    app.light.specular = {part(12), part(13), part(14), part(15)};
    // The hook is optional and is called after both light colours are in place.
    if (app.shellHooks.lightChanged) app.shellHooks.lightChanged(app);
  } else if (i >= 16 && i <= 18) {
    const int r = At(s, 16), g = At(s, 17), b = At(s, 18);
    // The same colour is stored twice, with red high for the 3D view and with red low for the
    // windows.
    colours[kColourBackground] = (r << 16) | (g << 8) | b;  // alpha 0
    colours[kColourWindowBack] = Bgr(r, g, b);
    // The window text stands out from the background by 16 in each component.
    auto text = [](int c) { return c < 16 ? c + 16 : c - 16; };
    // Components below 16 go up and the others down, so the result stays a byte: 64, 92, 92 gives
    // 48, 76, 76, and 10 gives 26.
    colours[kColourWindowText] = Bgr(text(r), text(g), text(b));
    SetStatus(app, kColourTestText);
  } else if (i >= 19 && i <= 21) {
    const int r = At(s, 19), g = At(s, 20), b = At(s, 21);
    app.view.statusColour = 0xFF000000u | static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    colours[kColourCaption] = Bgr(r, g, b);
    SetStatus(app, kColourTestText);
  } else if (i >= 22 && i <= 24) {
    colours[kColourFocus] = Bgr(At(s, 22), At(s, 23), At(s, 24));
  } else if (i >= 25 && i <= 27) {
    colours[kColourControlBack] = Bgr(At(s, 25), At(s, 26), At(s, 27));
  } else {
    return;
  }
  // Reached after an accepted change; an index outside 8..27 has already returned and leaves
  // passCode alone.
  app.shell.passCode = 9;
}

std::int32_t LightSwatch(int k, const ColourSliders& s) {
  auto byte = [&](int i) { return Grey(At(s, i)); };
  switch (k) {
    case 0:
      return Bgr(byte(8), byte(9), byte(10));
    case 1:
      return Bgr(byte(11), byte(11), byte(11));
    case 2:
      return Bgr(byte(12), byte(13), byte(14));
    case 3:
      return Bgr(byte(15), byte(15), byte(15));
    default:
      return 0;
  }
}

std::int32_t ColourSwatch(int k, const ColourSliders& s) {
  if (k < 0 || k > 3) return 0;
  // Three sliders per colour from 16 on: k = 2 starts at 22, the focus colour.
  const int first = 16 + 3 * k;
  return Bgr(At(s, first), At(s, first + 1), At(s, first + 2));
}

// Up and down walk the focus, left and right change the value unless button 5 is held. An empty
// value in the result means that just the focus counts.
ColourFocusStep FarbenFokus(int f, HatDir d, int value, bool button5, bool button7) {
  const bool onSlider = f >= kFirstColourSlider && f <= kLastColourSlider;
  // The two buttons stand below the light column's last two sliders.
  auto besideButton = [](int button) { return button == kColoursDefaults ? 14 : 15; };
  switch (d) {
    case HatDir::Up:
      // The light column 8..15 closes on itself. The other two columns go through the buttons: up
      // from 16 or 22 leads to cancel, then defaults, then 21.
      if (f == 8) return {15, {}};
      if (f == 16 || f == 22) return {kColoursCancel, {}};
      if (f == kColoursCancel) return {kColoursDefaults, {}};
      if (f == kColoursDefaults) return {21, {}};
      return {onSlider ? f - 1 : kColoursCancel, {}};
    case HatDir::Down:
      if (f == 15) return {8, {}};
      // The reverse way: down from 21 or 27 leads to defaults, then cancel, then 16, so leaving
      // the last column at the bottom ends in the middle one.
      if (f == 21 || f == 27) return {kColoursDefaults, {}};
      if (f == kColoursDefaults) return {kColoursCancel, {}};
      if (f == kColoursCancel) return {16, {}};
      return {onSlider ? f + 1 : kColoursCancel, {}};
    case HatDir::Right:
    case HatDir::Left: {
      const bool right = d == HatDir::Right;
      // From a button, left and right both go to the slider beside it, with or without button 5;
      // sliders 14 and 15 lead back below.
      if (!onSlider) return {besideButton(f), {}};
      if (button5) {
        if (f == 14) return {kColoursDefaults, {}};
        if (f == 15) return {kColoursCancel, {}};
        if (right) {
          // Columns turn in a ring at equal height: 9 goes to 17, 17 to 23 and 23 back to 9.
          // Sliders 14 and 15 are handled above because they have no partner in the shorter
          // columns.
          if (f <= 13) return {f + 8, {}};
          if (f <= 21) return {f + 6, {}};
          return {f - 14, {}};
        }
        if (f >= 22) return {f - 6, {}};
        if (f >= 16) return {f - 8, {}};
        return {f + 14, {}};
      }
      const int max = ColourSliderMaximum(f);
      if (right) {
        // From the maximum the value starts again at 0. A step of ten is taken only if it fits,
        // otherwise one: with maximum 255, 250 goes to 251.
        if (value >= max) return {f, 0};
        return {f, button7 && value + 10 <= max ? value + 10 : value + 1};
      }
      // The mirror case: 0 wraps to the maximum, and 5 with button 7 held goes to 4.
      if (value <= 0) return {f, max};
      return {f, button7 && value - 10 >= 0 ? value - 10 : value - 1};
    }
  }
  return {f, {}};
}

}  // namespace kel
