/*
 * Chooses the status text the view draws and moves the pulsing colours on by one frame. A changed
 * statusText is copied to shownStatus at once, but lastStatus is updated only in FadeStatus, so
 * TakeStatusText must run before FadeStatus or the new text would never be shown. CountFrame tells
 * when FadeStatus is due, and FadeStatus sets the count back to 0.
 */
#include "render/FrameStatus.h"

#include <cmath>
#include <cstdint>

#include "app/AppState.h"

namespace kel {

namespace {

// Length of the UTF-8 sequence that starts with byte b.
std::size_t SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b >> 5) == 0x6) return 2;
  if ((b >> 4) == 0xE) return 3;
  if ((b >> 3) == 0x1E) return 4;
  // A stray continuation byte counts as one character, so loops over the text still advance.
  return 1;
}

std::size_t CharacterCount(const std::string& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

void DropFirstCharacter(std::string& s) {
  if (s.empty()) return;
  s.erase(0, std::min(s.size(), SequenceLength(static_cast<unsigned char>(s[0]))));
}

float ByteToColour(std::uint32_t byte) {
  const double v = static_cast<double>(byte) / 255.0;
  return static_cast<float>(std::trunc(v * 1e6) / 1e6);
}

}  // namespace

void TakeStatusText(AppState& app) {
  if (app.statusText != app.frame.lastStatus) app.frame.shownStatus = app.statusText;
}

void AnimateColours(AppState& app) {
  std::int32_t& alarm = app.view.colours[kColourAlarm];
  // Opaque colours are negative as signed numbers, so the comparison works from 0xFFFF0000 up.
  // Each step adds 4 to green and 3 to blue; 63 steps reach 0xFFFFFCBD, and the next frame returns
  // to red.
  if (alarm < static_cast<std::int32_t>(0xFFFFFB00u)) {
    alarm += 0x403;
  } else {
    alarm = static_cast<std::int32_t>(0xFFFF0000u);
  }

  auto& m = app.view.displayMaterials;
  if (m[5].diffuse.g < 1) {
    m[5].diffuse.r += 0.015f;
    m[5].diffuse.g += 0.015f;
  } else {
    m[5].diffuse.r = 0.05f;
    m[5].diffuse.g = 0.05f;
  }
  m[5].ambient = m[5].diffuse;
  m[4].diffuse = m[5].diffuse;
  m[4].diffuse.b = 0.9f;
  m[4].ambient = m[4].diffuse;

  // Unsigned, so that the shift by 24 gives the plain alpha byte and no copies of the sign bit.
  const auto argb = static_cast<std::uint32_t>(alarm);
  const ColourValue c{ByteToColour((argb >> 16) & 0xFF), ByteToColour((argb >> 8) & 0xFF),
                      ByteToColour(argb & 0xFF), ByteToColour(argb >> 24)};
  m[6].ambient = m[6].diffuse = m[6].emissive = c;
}

bool CountFrame(AppState& app) {
  // The count can pass 10 while an end request waits, hence the test for at least 10.
  ++app.frame.frameCounter;
  // While an end request waits for its confirmation its message stands: no refresh, no fading.
  return app.frame.frameCounter >= 10 && !IsSet(app.shell.endRequested);
}

void FadeStatus(AppState& app) {
  FrameState& f = app.frame;
  if (app.statusText != f.lastStatus) {
    f.repeatCounter = 0;
    f.lastStatus = app.statusText;
  } else if (CharacterCount(f.shownStatus) < 2) {
    f.repeatCounter = 0;
    f.shownStatus.clear();
    // Once the next refresh has stored the empty text in lastStatus, the same message set again
    // counts as new.
    app.statusText.clear();
  } else {
    ++f.repeatCounter;
    if (f.repeatCounter > 15) DropFirstCharacter(f.shownStatus);
  }
  f.frameCounter = 0;
}

}  // namespace kel
