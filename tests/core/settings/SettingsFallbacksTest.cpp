/*
 * Sends values through one write and one read of the settings and checks what arrives in a second
 * state. Values out of range must come back as usable defaults, while values at the edge of the
 * permitted range must survive unchanged. Both tests go through ReadBack, which applies a caller's
 * change to one state and returns another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "shell/Settings.h"

namespace kel::test {
namespace {

// A settings file written from a state with damaged values, read into a fresh state.
template <class Damage>
std::unique_ptr<AppState> ReadBack(Damage damage) {
  AppState written;
  damage(written);
  // This state has its own defaults and shares nothing with the written one, so a damaged value
  // can reach it only through the serialized settings.
  auto read = std::make_unique<AppState>();
  ParseSettings(SerializeSettings(written), *read);
  return read;
}

TEST(SettingsFallbacks, ValuesNoWindowCanSetGoBackToTheirDefaults) {
  const AppState defaults;
  const struct {
    const char* what;
    void (*damage)(AppState&);
    // Gets the state that was read first and an untouched default state second. Rows that compare
    // with a literal ignore the second one and so pin the default itself, such as 0.25 for the
    // raster width.
    bool (*restored)(const AppState&, const AppState&);
  } cases[] = {
      {"far plane 100", [](AppState& a) { a.view.farPlane = 100; },
       [](const AppState& r, const AppState& d) { return r.view.farPlane == d.view.farPlane; }},
      {"far plane 9000", [](AppState& a) { a.view.farPlane = 9000; },
       [](const AppState& r, const AppState& d) { return r.view.farPlane == d.view.farPlane; }},
      {"far plane no number",
       [](AppState& a) { a.view.farPlane = std::numeric_limits<float>::quiet_NaN(); },
       [](const AppState& r, const AppState& d) { return r.view.farPlane == d.view.farPlane; }},
      {"divisor 0", [](AppState& a) { a.view.fovDivisor = 0; },
       [](const AppState& r, const AppState& d) { return r.view.fovDivisor == d.view.fovDivisor; }},
      {"divisor 5", [](AppState& a) { a.view.fovDivisor = 5; },
       [](const AppState& r, const AppState&) { return r.view.fovDivisor == 4; }},
      {"raster 0", [](AppState& a) { a.view.rasterWidth = 0; },
       [](const AppState& r, const AppState&) { return r.view.rasterWidth == 0.25; }},
      {"raster -1", [](AppState& a) { a.view.rasterWidth = -1; },
       [](const AppState& r, const AppState&) { return r.view.rasterWidth == 0.25; }},
      {"raster 5000", [](AppState& a) { a.view.rasterWidth = 5000; },
       [](const AppState& r, const AppState&) { return r.view.rasterWidth == 0.25; }},
      {"system colour as focus",
       [](AppState& a) { a.view.colours[kColourFocus] = static_cast<std::int32_t>(0x8000000Fu); },
       [](const AppState& r, const AppState& d) {
         // The damaged colour has its top bit set and is negative as a 32-bit integer. The plain
         // colour 0xFFFFFF is kept in the test below.
         return r.view.colours[kColourFocus] == d.view.colours[kColourFocus];
       }},
      {"light above one", [](AppState& a) { a.light.diffuse.g = 3; },
       [](const AppState& r, const AppState& d) { return r.light.diffuse.g == d.light.diffuse.g; }},
      {"specular below zero", [](AppState& a) { a.light.specular.a = -0.5f; },
       [](const AppState& r, const AppState& d) {
         return r.light.specular.a == d.light.specular.a;
       }},
      {"button 40", [](AppState& a) { a.shell.buttonMap[2] = 40; },
       [](const AppState& r, const AppState&) { return r.shell.buttonMap[2] == 1; }},
      {"button -1", [](AppState& a) { a.shell.buttonMap[12] = -1; },
       [](const AppState& r, const AppState&) { return r.shell.buttonMap[12] == 11; }},
  };
  for (const auto& c : cases) {
    // The temporary pointer lives until the end of the full expression, so the reference passed to
    // restored stays valid during the call. A NaN that came through would fail here, because NaN
    // compares unequal to everything.
    EXPECT_TRUE(c.restored(*ReadBack(c.damage), defaults)) << c.what;
  }
}

TEST(SettingsFallbacks, ValuesTheWindowsCanSetAreKept) {
  const auto readBack = ReadBack([](AppState& a) {
    a.view.farPlane = 8192;
    a.view.fovDivisor = 3;
    a.view.rasterWidth = 999.99;
    a.view.colours[kColourCaption] = 0xFFFFFF;
    a.light.diffuse = {1, 0, 0.5f, 0};
    // 31 and 0 are accepted, whereas 40 and -1 above fall back to the default, which is the
    // logical number minus one: 1 for button 2 and 11 for button 12.
    a.shell.buttonMap[3] = 31;
    a.shell.buttonMap[11] = 0;
  });
  const AppState& read = *readBack;
  EXPECT_EQ(read.view.farPlane, 8192);
  EXPECT_EQ(read.view.fovDivisor, 3);
  // Exact equality is intended: 999.99 has no exact binary form, so the written number needs
  // enough digits to give back the same double.
  EXPECT_EQ(read.view.rasterWidth, 999.99);
  EXPECT_EQ(read.view.colours[kColourCaption], 0xFFFFFF);
  EXPECT_EQ(read.light.diffuse.b, 0.5f);
  EXPECT_EQ(read.shell.buttonMap[3], 31);
  EXPECT_EQ(read.shell.buttonMap[11], 0);
}

}  // namespace
}  // namespace kel::test
