// The editor's Main run in this process under Xvfb: the steps of start-up, the order of a pass
// and of the shutdown, the backup picture, the gamepad's loss and the minimised window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Editor.h"
#include "EndSignals.h"
#include "Main.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "frmKelvari.h"
#include "shell/Settings.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

// A fresh program folder with the built resources.
struct ProgramFolder {
  ProgramFolder() {
    for (const char* d : {"Reserven", "Textures"})
      fs::copy(fs::path(KELVARI_PROGRAM_DIR) / d, tmp.path() / d, fs::copy_options::recursive);
  }
  fs::path path() const { return tmp.path(); }
  test::TempFolder tmp;
};

// One run of the editor: what it traced, the boxes it showed, and a script by pass number.
struct EditorRun {
  std::vector<std::string> steps;
  std::vector<std::string> boxes;
  std::function<void(Editor&, int pass)> onPass;
  int passes = 0;
  int result = -1;

  void Start(const fs::path& folder, int endAfter = 20) {
    ClearEndSignal();
    MainHooks h;
    h.trace = [this](std::string_view s) { steps.emplace_back(s); };
    h.messageBox = [this](const MessageBoxRequest& b) {
      boxes.push_back(b.title + ": " + b.text);
      return MessageBoxAnswer::kOk;
    };
    h.perPass = [this, endAfter](Editor& e) {
      ++passes;
      if (onPass) onPass(e, passes);
      if (passes >= endAfter) e.app().shell.running = kClear;
    };
    result = Main(folder, std::move(h));
  }
  // The index of the first step that starts with text, or -1.
  int Find(std::string_view text, int from = 0) const {
    for (int i = from; i < static_cast<int>(steps.size()); ++i)
      if (steps[i].starts_with(text)) return i;
    return -1;
  }
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [&](const std::string& s) { return s == text; }));
  }
};

// A virtual pad for the tests that need one; SDL sees no real device (see the test's
// environment).
struct VirtualPad {
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = 6;
    d.nbuttons = 32;
    d.nhats = 1;
    d.name = "Testpad";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    handle = SDL_JoystickOpen(index);
    id = SDL_JoystickInstanceID(handle);
    for (int a = 0; a < 4; ++a) SDL_JoystickSetVirtualAxis(handle, a, -1);
  }
  ~VirtualPad() { Detach(); }
  void Detach() {
    if (!handle) return;
    SDL_JoystickClose(handle);
    handle = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  SDL_Joystick* handle = nullptr;
  SDL_JoystickID id = -1;
};

TEST(Main, StartUpRunsItsStepsInOrderAndWithoutPadTheLoopDrawsWithoutPolling) {
  ProgramFolder folder;
  EditorRun run;
  std::string panel;
  QSize size;
  run.onPass = [&](Editor& e, int) {
    panel = e.mainWindow().MenuPanel2();
    size = e.mainWindow().size();
  };
  run.Start(folder.path(), 5);
  // Without a settings file the main window takes four fifths of the 1600 x 1200 screen,
  // plus 135 and 105 twips.
  EXPECT_NEAR(size.width(), 1280 + 9, 1);
  EXPECT_NEAR(size.height(), 960 + 7, 1);
  EXPECT_EQ(run.result, 0);
  EXPECT_TRUE(run.boxes.empty());
  int at = 0;
  for (const char* s :
       {"Initialisieren 1", "Initialisieren 2", "Initialisieren 3", "Initialisieren 4",
        "Initialisieren 5", "Initialisieren 6", "Initialisieren 10", "Initialisieren 11",
        "Initialisieren 12", "Initialisieren 13", "Initialisieren 14", "Initialisieren 15",
        "Initialisieren 16", "Initialisieren 17", "Initialisieren 18", "Initialisieren 19", "Bild",
        "Ereignisse"}) {
    const int next = run.Find(s, at);
    EXPECT_GE(next, at) << s;
    at = next < 0 ? at : next;
  }
  EXPECT_EQ(panel, "Kein geeignetes Eingabegerät gefunden (USB-Gamepad benötigt)");
  EXPECT_EQ(run.Count("Pad"), 0);
  EXPECT_EQ(run.Count("Bild"), 5);
  for (const char* d : {"Textures", "VexoBilder", "DirectX-Meshes", "OBJ-Meshes"})
    EXPECT_TRUE(fs::is_directory(folder.path() / d)) << d;
}

TEST(Main, APassPollsMovesDrawsAndYieldsAndTheShutdownKeepsItsOrder) {
  VirtualPad pad;
  ProgramFolder folder;
  EditorRun run;
  std::string status, panel;
  bool activeAfterFirstPass = false;
  run.onPass = [&](Editor& e, int pass) {
    if (pass == 1) {
      activeAfterFirstPass = IsSet(e.app().shell.gamepadActive);
      panel = e.mainWindow().MenuPanel2();
    }
    if (pass == 2) {
      status = e.app().statusText;
      SDL_JoystickSetVirtualAxis(pad.handle, 0, 32766);  // full right
    }
  };
  run.Start(folder.path(), 4);
  // The pad attached at start is searched for right after the first frame, and read from the
  // second pass on (the first pass after start-up reads none).
  EXPECT_TRUE(activeAfterFirstPass);
  EXPECT_EQ(panel, "Button 9 für Menuzugriff");
  EXPECT_GT(run.Find("Gamepad suchen"), run.Find("Bild gezeichnet"));
  EXPECT_EQ(run.Count("Gamepad suchen"), 1);
  const int secondPass = run.Find("Ereignisse") + 1;
  EXPECT_EQ(run.steps[secondPass], "Pad");
  EXPECT_EQ(status, "Testpad verfügbar");
  // The pass after the stick moved: pad, pointer, a frame drawn anew, events.
  const int pass3 = run.Find("Pad", run.Find("Ereignisse", run.Find("Ereignisse") + 1) + 1);
  ASSERT_GE(pass3, 0);
  EXPECT_EQ(run.steps[pass3 + 1], "Zeiger");
  EXPECT_EQ(run.steps[pass3 + 2], "Bild");
  EXPECT_EQ(run.steps[pass3 + 3], "Bild gezeichnet");
  EXPECT_EQ(run.steps[pass3 + 4], "Ereignisse");
  const int end = run.Find("Ende 1");
  ASSERT_GE(end, 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(run.steps[end + i - 1], "Ende " + std::to_string(i));
  EXPECT_TRUE(fs::exists(folder.path() / "Reserven" / kSettingsFileName));
}

// The full benchmark picture in view, seen from below (its sheets face downwards), with the
// start-up's status text gone: nothing on screen moves.
void ShowFullPictureStill(AppState& app) {
  test::LoadIntoApp(app, test::MakeBenchmarkPicture());
  Vec3d lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
  for (std::size_t v = 1; v < app.picture.vertices.size(); ++v) {
    const VertexData& d = app.picture.vertices[v].data;
    lo = {std::min(lo.x, d.x), std::min(lo.y, d.y), std::min(lo.z, d.z)};
    hi = {std::max(hi.x, d.x), std::max(hi.y, d.y), std::max(hi.z, d.z)};
  }
  const Vec3d centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  const double size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  app.pointer.position = app.pointer.exactPosition = centre;
  app.pointer.renderPosition = ToVec3f(centre);
  app.camera.eyeExact = {centre.x - 0.1 * size, centre.y - 0.9 * size, centre.z - 0.9 * size};
  app.camera.eye = ToVec3f(app.camera.eyeExact);
  app.shell.pointerDistance = Distance(app.pointer.position, app.camera.eyeExact);
  app.statusText.clear();
  app.frame.shownStatus.clear();
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QImage ScreenOf(Editor& e) {
  return QGuiApplication::primaryScreen()->grabWindow(e.mainWindow().winId()).toImage();
}

// Idle with the full picture on screen the editor reads the pad every pass at the usual rate
// but draws nothing, and one stick nudge after that reaches the screen in the next frame.
TEST(Main, AnIdleEditorDrawsNothingAndANudgeShowsInTheNextFrame) {
  constexpr int kSettle = 40, kIdle = 300;  // passes; the idle ones take five seconds
  VirtualPad pad;
  ProgramFolder folder;
  EditorRun run;
  double cpu0 = 0, cpu1 = 0;
  std::chrono::steady_clock::time_point wall0, wall1;
  std::size_t idleFrom = 0, idleTo = 0, nudgeAt = 0;
  QImage still, nudged;
  run.onPass = [&](Editor& e, int pass) {
    if (pass == 1) ShowFullPictureStill(e.app());
    if (pass == kSettle) {
      idleFrom = run.steps.size();
      wall0 = std::chrono::steady_clock::now();
      cpu0 = CpuSeconds();
    }
    if (pass == kSettle + kIdle) {
      cpu1 = CpuSeconds();
      wall1 = std::chrono::steady_clock::now();
      idleTo = run.steps.size();
      still = ScreenOf(e);
      SDL_JoystickSetVirtualAxis(pad.handle, 0, 12000);  // a little to the right
      nudgeAt = run.steps.size();
    }
    if (pass == kSettle + kIdle + 1) {
      nudged = ScreenOf(e);
      SDL_JoystickSetVirtualAxis(pad.handle, 0, -1);
    }
  };
  run.Start(folder.path(), kSettle + kIdle + 2);
  ASSERT_EQ(run.result, 0);
  ASSERT_GT(idleTo, idleFrom);

  const auto idleSteps = [&](std::string_view s) {
    return std::count(run.steps.begin() + static_cast<std::ptrdiff_t>(idleFrom),
                      run.steps.begin() + static_cast<std::ptrdiff_t>(idleTo), s);
  };
  EXPECT_EQ(idleSteps("Pad"), kIdle);
  EXPECT_EQ(idleSteps("Bild"), kIdle);
  EXPECT_EQ(idleSteps("Bild gezeichnet"), 0);
  const double seconds = std::chrono::duration<double>(wall1 - wall0).count();
  EXPECT_NEAR(kIdle / seconds, 60, 6) << "passes a second";
  const double share = (cpu1 - cpu0) / seconds;
  std::printf("idle editor with %d triangles: %.4f of a core over %.1f s\n", kMaxTriangles, share,
              seconds);
  EXPECT_LT(share, 0.03);

  // The pass after the nudge: pad, pointer, a frame drawn anew, and it is on the screen.
  const std::vector<std::string> next(run.steps.begin() + static_cast<std::ptrdiff_t>(nudgeAt),
                                      run.steps.begin() + static_cast<std::ptrdiff_t>(nudgeAt) + 4);
  EXPECT_EQ(next, (std::vector<std::string>{"Pad", "Zeiger", "Bild", "Bild gezeichnet"}));
  ASSERT_FALSE(still.isNull());
  EXPECT_NE(still, nudged);
}

TEST(Main, TheBackupPictureNeedsThreeVertices) {
  for (int vertices : {2, 3}) {
    SCOPED_TRACE(vertices);
    ProgramFolder folder;
    EditorRun run;
    run.onPass = [&](Editor& e, int pass) {
      if (pass != 2) return;
      Picture& p = e.app().picture;
      for (int i = 0; i < vertices; ++i) {
        Vertex v;
        v.data.x = i;
        v.render.x = static_cast<float>(i);
        p.vertices.push_back(v);
      }
      e.app().unsavedChanges = kSet;
    };
    run.Start(folder.path(), 4);
    EXPECT_EQ(fs::exists(folder.path() / "VexoBilder" / "_altesBild.Vx3"), vertices == 3);
  }
}

TEST(Main, MissingDigitsSwitchCoordinatesOff) {
  ProgramFolder folder;
  {
    AppState settings;
    settings.programFolder = folder.path();
    settings.view.showCoordinates = kSet;
    const auto bytes = SerializeSettings(settings);
    std::ofstream(folder.path() / "Reserven" / kSettingsFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  for (bool digits : {true, false}) {
    SCOPED_TRACE(digits);
    if (!digits) fs::remove(folder.path() / "Reserven" / "Digits.jpg");
    EditorRun run;
    Flag shown = 0;
    run.onPass = [&](Editor& e, int) { shown = e.app().view.showCoordinates; };
    run.Start(folder.path(), 3);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(IsSet(shown), digits);
  }
}

TEST(Main, AnEmptySettingsFileIsRemovedAndTheDefaultsApply) {
  ProgramFolder folder;
  const fs::path ini = folder.path() / "Reserven" / kSettingsFileName;
  std::ofstream(ini, std::ios::binary).write("\0\0\0\0", 4);
  EditorRun run;
  float far = 0;
  run.onPass = [&](Editor& e, int) { far = e.app().view.farPlane; };
  run.Start(folder.path(), 2);
  EXPECT_FLOAT_EQ(far, 768);
  EXPECT_EQ(fs::file_size(ini), 476u);  // written anew at the end
}

TEST(Main, ADetachedPadIsReportedOnceAndNoLongerPolled) {
  auto pad = std::make_unique<VirtualPad>();
  ProgramFolder folder;
  EditorRun run;
  Flag active = kSet;
  run.onPass = [&](Editor& e, int pass) {
    if (pass == 3) pad->Detach();
    active = e.app().shell.gamepadActive;
  };
  run.Start(folder.path(), 10);
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0],
            "FEHLER!: Fehler beim Gamepad! Hast Du etwa den Stecker rausgezogen???\nDas Gerät "
            "wird nun nicht mehr abgefragt");
  EXPECT_FALSE(IsSet(active));
  EXPECT_EQ(run.result, 0);
}

TEST(Main, TwoFailedPadEvaluationsInARowEndTheProgramAfterTheBox) {
  VirtualPad pad;
  ProgramFolder folder;
  EditorRun run;
  std::string statusAfterFirst;
  int failures = 0;
  run.onPass = [&](Editor& e, int pass) {
    if (pass == 2) {
      e.app().shellHooks.buttonsAuswerten = [&](AppState&) -> bool {
        // One failure, one good pass, then failures until the end.
        ++failures;
        if (failures == 2) return false;
        throw std::runtime_error("pad");
      };
    }
    if (pass == 3) statusAfterFirst = e.app().statusText;
  };
  run.Start(folder.path(), 50);
  EXPECT_EQ(statusAfterFirst, "Fehler beim Abfragen des Gamepads aufgetreten!");
  ASSERT_EQ(run.boxes.size(), 1u);
  EXPECT_EQ(run.boxes[0], "FEHLER!: Wiederholter Fehler beim Abfragen des Gamepads aufgetreten");
  EXPECT_EQ(failures, 4);
  EXPECT_LT(run.passes, 50);
  EXPECT_GE(run.Find("Ende 6"), 0);
}

TEST(Main, WhileMinimisedOnlyTheMenuButtonActsAndRestoresTheWindow) {
  VirtualPad pad;
  ProgramFolder folder;
  EditorRun run;
  std::vector<int> frames;
  bool restored = false;
  run.onPass = [&](Editor& e, int pass) {
    if (pass == 3) e.mainWindow().showMinimized();
    if (pass == 6) SDL_JoystickSetVirtualButton(pad.handle, 1, 1);  // button 2 does nothing
    if (pass == 9) SDL_JoystickSetVirtualButton(pad.handle, 8, 1);  // the menu button
    if (pass == 14) restored = !e.mainWindow().isMinimized();
    frames.push_back(run.Count("Bild"));
  };
  run.Start(folder.path(), 15);
  EXPECT_TRUE(restored);
  // No frame while minimised (passes 4..9), frames again once restored.
  EXPECT_EQ(frames[8], frames[4]);
  EXPECT_GT(frames[13], frames[9]);
}

TEST(Main, DraggingInTheViewMovesThePointerOrWithShiftTheCamera) {
  ProgramFolder folder;
  EditorRun run;
  Vec3d before, afterDrag;
  float distanceBefore = 0, distanceAfter = 0;
  run.onPass = [&](Editor& e, int pass) {
    QWindow* view = e.mainWindow().ViewWindow();
    AppState& app = e.app();
    if (pass == 3) {
      app.view.rasterOn = kClear;
      before = app.pointer.exactPosition;
      QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
      QTest::mouseMove(view, QPoint(100, 110));  // down: backwards
    }
    if (pass == 5) {
      afterDrag = app.pointer.exactPosition;
      QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 110));
      distanceBefore = app.camera.distance;
      QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 110));
      QTest::mouseEvent(QTest::MouseMove, view, Qt::NoButton, Qt::ShiftModifier, QPoint(100, 120));
      // down with Shift: the camera backs away
    }
    if (pass == 7) distanceAfter = app.camera.distance;
  };
  run.Start(folder.path(), 8);
  // Backwards along the viewing direction 111 degrees by a hundredth of the distance.
  const double step = std::sqrt(2.5 * 2.5 * 2) * 0.01;
  EXPECT_NEAR(afterDrag.x - before.x, -std::cos(111 * 3.141592 / 180) * step, 1e-4);
  EXPECT_NEAR(afterDrag.z - before.z, -std::sin(111 * 3.141592 / 180) * step, 1e-4);
  EXPECT_NEAR(distanceAfter, distanceBefore * 1.05f, 1e-4);
}

TEST(Main, SigtermEndsThroughTheShutdown) {
  ProgramFolder folder;
  EditorRun run;
  run.onPass = [&](Editor&, int pass) {
    if (pass == 2) std::raise(SIGTERM);
  };
  run.Start(folder.path(), 100);
  EXPECT_EQ(run.passes, 3);  // the loop looks at the signal at the end of each pass
  EXPECT_GE(run.Find("Ende 6"), 0);
  EXPECT_TRUE(fs::exists(folder.path() / "Reserven" / kSettingsFileName));
}

}  // namespace
}  // namespace kel

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kel::InstallEndSignals();
  ::testing::InitGoogleTest(&argc, argv);
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) return 2;
  const int result = RUN_ALL_TESTS();
  SDL_Quit();
  return result;
}
