/*
 * Tests the gamepad code against SDL's virtual joysticks, so no hardware is needed. A typical test
 * attaches a device, lets Gamepad pick one with Find, sets axes, hat or buttons through the
 * device's own handle and compares what Poll reports. Others detach the device in use and follow
 * the loss and the return. SDL runs once for all fixture tests, so a device left attached would
 * still be there for the next one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Gamepad.h"
#include "app/AppState.h"

namespace kel {
namespace {

// A virtual device attached for one test and detached at its end (unless the test did).
class VirtualPad {
 public:
  VirtualPad(const char* name, int axes, int buttons, int hats,
             SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
    SDL_VirtualJoystickDesc d{};
    // SDL refuses a description whose version does not match.
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = static_cast<Uint16>(type);
    d.naxes = static_cast<Uint16>(axes);
    d.nbuttons = static_cast<Uint16>(buttons);
    d.nhats = static_cast<Uint16>(hats);
    d.name = name;
    index_ = SDL_JoystickAttachVirtualEx(&d);
    // EXPECT and not ASSERT, because ASSERT returns from the function on failure, which a
    // constructor does not allow.
    EXPECT_GE(index_, 0) << SDL_GetError();
    handle_ = SDL_JoystickOpen(index_);
    EXPECT_NE(handle_, nullptr) << SDL_GetError();
    id_ = SDL_JoystickInstanceID(handle_);
  }
  ~VirtualPad() { Detach(); }
  void Detach() {
    if (!handle_) return;
    SDL_JoystickClose(handle_);
    // Makes a second call do nothing, so a test may detach the pad itself and the destructor can
    // still run.
    handle_ = nullptr;
    // Device indices shift as devices come and go, so the pad is looked up by its instance id and
    // not by the index it was given when attached.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
  }
  SDL_Joystick* handle() const { return handle_; }

 private:
  int index_ = -1;
  SDL_Joystick* handle_ = nullptr;
  SDL_JoystickID id_ = -1;
};

struct GamepadDevice : ::testing::Test {
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }
  AppState app;
};

// Each refused row misses exactly one requirement: 11 buttons, no hat, or 3 axes. "Knapp genug"
// has 4, 12 and 1, the least that is accepted.
TEST_F(GamepadDevice, OnlyAPadWithFourAxesTwelveButtonsAndAHatIsUsed) {
  struct {
    const char* name;
    int axes, buttons, hats;
    bool used;
  } rows[] = {
      {"Elf Knoepfe", 6, 11, 1, false}, {"Ohne Steuerkreuz", 6, 32, 0, false},
      {"Drei Achsen", 3, 32, 1, false}, {"Knapp genug", 4, 12, 1, true},
      {"Testpad", 6, 32, 1, true},
  };
  for (auto r : rows) {
    SCOPED_TRACE(r.name);
    VirtualPad pad(r.name, r.axes, r.buttons, r.hats);
    // Fresh objects for each row keep the status text and active flag of one pad out of the next
    // check. The Gamepad is declared after the pad and so destroyed before it.
    AppState fresh;
    Gamepad g;
    EXPECT_EQ(g.Find(fresh), r.used);
    EXPECT_EQ(IsSet(fresh.shell.gamepadActive), r.used);
    EXPECT_EQ(fresh.statusText, r.used ? std::string(r.name) + " verfügbar" : "");
  }
}

TEST_F(GamepadDevice, TheFirstQualifyingPadIsTakenAndRead) {
  // Attached first but one button short, so it must be passed over; "Zweites" would qualify too,
  // which makes the order count.
  VirtualPad small("Klein", 6, 11, 1);
  VirtualPad pad("Testpad", 6, 32, 1);
  VirtualPad later("Zweites", 6, 32, 1);
  Gamepad g;
  ASSERT_TRUE(g.Find(app));
  EXPECT_EQ(g.Name(), "Testpad");

  // These calls only store values in the virtual device. The test runs no SDL update itself, so
  // Poll has to bring them in.
  SDL_JoystickSetVirtualAxis(pad.handle(), 0, -32768);
  SDL_JoystickSetVirtualAxis(pad.handle(), 1, 32767);
  SDL_JoystickSetVirtualAxis(pad.handle(), 2, 1000);
  SDL_JoystickSetVirtualAxis(pad.handle(), 3, -1000);
  SDL_JoystickSetVirtualHat(pad.handle(), 0, SDL_HAT_LEFT);
  SDL_JoystickSetVirtualButton(pad.handle(), 0, 1);
  SDL_JoystickSetVirtualButton(pad.handle(), 31, 1);
  JoyState s;
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);
  // SDL's signed range is shifted by 32768: -32768 becomes 0, 1000 becomes 33768, -1000 becomes
  // 31768 and 32767 becomes 65535.
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 65535);
  EXPECT_EQ(s.z, 33768);
  EXPECT_EQ(s.rz, 31768);
  EXPECT_EQ(s.pov[0], 27000);
  // 0 and 31 are the first and last of the 32 buttons; button 1 below shows that an untouched one
  // stays clear.
  EXPECT_NE(s.buttons[0], 0);
  EXPECT_NE(s.buttons[31], 0);
  EXPECT_EQ(s.buttons[1], 0);
  EXPECT_TRUE(LogicalPressed(s, app.shell.buttonMap, 1));

  SDL_JoystickSetVirtualHat(pad.handle(), 0, SDL_HAT_CENTERED);
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);
  // Centred needs a value of its own, since 0 already means up.
  EXPECT_EQ(s.pov[0], -1);
}

TEST_F(GamepadDevice, APlainJoystickIsReadFromItsRawAxes) {
  VirtualPad pad("Roh", 4, 12, 1, SDL_JOYSTICK_TYPE_UNKNOWN);
  Gamepad g;
  ASSERT_TRUE(g.Find(app));
  SDL_JoystickSetVirtualAxis(pad.handle(), 3, 32767);
  JoyState s;
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);
  EXPECT_EQ(s.rz, 65535);
  // An untouched axis rests at SDL's 0, which is 32768 after the shift.
  EXPECT_EQ(s.x, 32768);
}

TEST_F(GamepadDevice, ADetachedPadReadsAsLostAndThenAsGone) {
  auto pad = std::make_unique<VirtualPad>("Testpad", 6, 32, 1);
  Gamepad g;
  ASSERT_TRUE(g.Find(app));
  JoyState s;
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);
  pad->Detach();
  // The first Poll after the pad is gone reports kLost; once Acquire has failed, Poll answers
  // kNoDevice. A caller can thus tell a fresh loss from having no pad.
  EXPECT_EQ(g.Poll(s), Gamepad::Read::kLost);
  EXPECT_FALSE(g.Acquire());
  EXPECT_EQ(g.Poll(s), Gamepad::Read::kNoDevice);
}

TEST_F(GamepadDevice, NoPadAtAll) {
  Gamepad g;
  // Holds only if the tests before it have detached their pads.
  EXPECT_FALSE(g.Find(app));
  EXPECT_FALSE(IsSet(app.shell.gamepadActive));
  JoyState s;
  EXPECT_EQ(g.Poll(s), Gamepad::Read::kNoDevice);
}

TEST_F(GamepadDevice, APadPluggedInLaterIsAnnouncedAndFound) {
  Gamepad g;
  EXPECT_FALSE(g.Find(app));
  // Asked once before the pad exists, so the true below can only come from its arrival.
  EXPECT_FALSE(g.DeviceAdded());
  auto pad = std::make_unique<VirtualPad>("Spätes Pad", 6, 32, 1);
  EXPECT_TRUE(g.DeviceAdded());
  EXPECT_FALSE(g.DeviceAdded()) << "each arrival is told once";
  ASSERT_TRUE(g.Find(app));
  EXPECT_EQ(app.statusText, "Spätes Pad verfügbar");
  JoyState s;
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);

  // Pulled out and plugged in again: lost, gone, announced, found and read again.
  pad->Detach();
  EXPECT_EQ(g.Poll(s), Gamepad::Read::kLost);
  EXPECT_FALSE(g.Acquire());
  EXPECT_FALSE(g.DeviceAdded()) << "a departure is no arrival";
  // The new pad is built before the old object is destroyed. The old one has already been
  // detached, so its destructor leaves the new device alone.
  pad = std::make_unique<VirtualPad>("Spätes Pad", 6, 32, 1);
  SDL_JoystickSetVirtualButton(pad->handle(), 3, 1);
  EXPECT_TRUE(g.DeviceAdded());
  ASSERT_TRUE(g.Find(app));
  ASSERT_EQ(g.Poll(s), Gamepad::Read::kOk);
  EXPECT_NE(s.buttons[3], 0);
}

// A plain TEST, as it only converts constants and needs no running SDL. A diagonal lies halfway
// between its neighbours: up 0 and right 9000 give 4500.
TEST(HatDirections, HundredthsOfADegreeClockwiseFromUp) {
  EXPECT_EQ(HatToPov(SDL_HAT_UP), 0);
  EXPECT_EQ(HatToPov(SDL_HAT_RIGHT), 9000);
  EXPECT_EQ(HatToPov(SDL_HAT_DOWN), 18000);
  EXPECT_EQ(HatToPov(SDL_HAT_LEFT), 27000);
  EXPECT_EQ(HatToPov(SDL_HAT_RIGHTUP), 4500);
  EXPECT_EQ(HatToPov(SDL_HAT_CENTERED), -1);
}

}  // namespace
}  // namespace kel
