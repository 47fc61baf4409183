#include "Editor.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <exception>

#include "DestroyWatch.h"
#include "EndSignals.h"
#include "GlDriverWarmUp.h"
#include "PaletteKeyStyle.h"
#include "Renderer.h"
#include "ToolWindow.h"
#include "WindowRegistry.h"
#include "app/Reporter.h"
#include "files/FileTests.h"
#include "frmKelvari.h"
#include "model/ModelOps.h"
#include "shell/Dispatch.h"
#include "shell/PadEvaluation.h"
#include "shell/PassMotion.h"
#include "shell/Settings.h"
#include "shell/StartupSteps.h"

namespace kel {

namespace {

constexpr const char* kNoResources = "Das Verzeichnis mit den benötigten Reserven fehlt";
constexpr const char* kNoDevice = "Fehler beim Initialisieren von D3D ";
constexpr const char* kNoMeshes =
    "Die benötigten X-Meshes befinden sich nicht im Reserven-Verzeichnis oder sind beschädigt!";
constexpr const char* kNoPad = "Kein geeignetes Eingabegerät gefunden (USB-Gamepad benötigt)";

// The windows closed at shutdown, in this order.
constexpr const char* kClosedAtEnd[] = {
    "frmRaster",  "frmNeuesDreieck", "frmVertizen", "frmTextur", "frmAnsicht", "frmDatei",
    "frmRechner", "frmDreiecke",     "frmGruppen",  "frmTexel",  "frmZeichen", "frmGamepad"};

// Runs one step of the shutdown or of a pass; a failure abandons only that step.
template <class F>
void Guard(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

// The beep and the yield of long operations; the progress window replaces the rest.
class EditorReporter : public Reporter {
 public:
  explicit EditorReporter(Editor& editor) : editor_(editor) {}
  void Beep() override { QApplication::beep(); }
  void Yield() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void Message(std::string_view title, std::string_view text) override {
    editor_.ShowBox({std::string(title), std::string(text), MessageBoxRequest::Buttons::kOk});
  }

 private:
  Editor& editor_;
};

Editor::Editor(const std::filesystem::path& programFolder, MainHooks hooks)
    : hooks_(std::move(hooks)), reporter_(std::make_unique<EditorReporter>(*this)) {
  app_.programFolder = programFolder;
  app_.reporter = reporter_.get();
  // The two long waits of the start begin before the first window is made: the meshes and
  // textures of steps 14 to 17 are read, and the OpenGL driver is readied (both on threads of
  // their own, the reading first: a thread made while the driver's libraries load waits for
  // them).
  renderer_ = std::make_unique<Renderer>();
  renderer_->PreloadFiles(app_);
  warmUp_ = std::make_unique<GlDriverWarmUp>();
  // The application's style, with the palettes of equal colours shared (see PaletteKeyStyle).
  if (!dynamic_cast<PaletteKeyStyle*>(QApplication::style()))
    QApplication::setStyle(new PaletteKeyStyle(QApplication::style()->name()));
  registry_ = std::make_unique<WindowRegistry>(app_);
  registry_->HoldUntilFirstFrame();
  main_ = std::make_unique<frmKelvari>(app_, registry_.get());
  registry_->Adopt(*main_, "frmKelvari");
  registry_->SetMainWidget(
      main_.get(), [this] { return ToolWindow::PixelsToTwips(main_->StatusBar()->height()); });
  main_->SetView(renderer_->CreateView());
  main_->viewResized = [this](int w, int h) { renderer_->Resize(app_, w, h); };
  main_->drawFrame = [this] { return DrawFrame(); };
  InstallCommandHooks(app_);
  destroyWatch_ = std::make_unique<DestroyWatch>();
  QCoreApplication::instance()->installNativeEventFilter(destroyWatch_.get());
}

Editor::~Editor() {
  QCoreApplication::instance()->removeNativeEventFilter(destroyWatch_.get());
  main_.reset();
  registry_.reset();
  renderer_.reset();
}

void Editor::Trace(std::string_view step) {
  if (hooks_.trace) hooks_.trace(step);
}

MessageBoxAnswer Editor::ShowBox(const MessageBoxRequest& box) {
  Trace("Meldung " + box.title + ": " + box.text);
  if (hooks_.messageBox) return hooks_.messageBox(box);
  const QString title = QString::fromStdString(box.title);
  const QString text = QString::fromStdString(box.text);
  if (box.buttons == MessageBoxRequest::Buttons::kOk) {
    QMessageBox::critical(main_->isVisible() ? main_.get() : nullptr, title, text);
    return MessageBoxAnswer::kOk;
  }
  const auto b = QMessageBox::critical(
      main_.get(), title, text, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
  if (b == QMessageBox::Retry) return MessageBoxAnswer::kRetry;
  if (b == QMessageBox::Ignore) return MessageBoxAnswer::kIgnore;
  return MessageBoxAnswer::kAbort;
}

Flag Editor::Fail(std::string_view message) {
  ShowBox({"FEHLER", std::string(message), MessageBoxRequest::Buttons::kOk});
  return kClear;
}

void Editor::YieldToWindows() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits for the window system's events instead of polling, so that the start goes on as soon as
// the main window and the view are exposed; a second at most.
void Editor::YieldUntilShown() {
  const auto shown = [this] {
    const QWindow* view = renderer_->View();
    return main_->isVisible() && main_->windowHandle() && main_->windowHandle()->isExposed() &&
           (!view || view->isExposed());
  };
  constexpr int kLongestWaitMs = 1000;
  QDeadlineTimer deadline(kLongestWaitMs);
  QTimer wake;  // ends the wait below when no event comes
  wake.setSingleShot(true);
  wake.start(kLongestWaitMs);
  YieldToWindows();
  while (!shown() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  YieldToWindows();
}

Flag Editor::Initialisieren() {
  Trace("Initialisieren 1");
  if (!ResourceFolderPresent(app_)) return Fail(kNoResources);
  Trace("Initialisieren 2");
  SetStartDefaults(app_);
  Trace("Initialisieren 3");
  CreateWorkFolders(app_);
  RemoveLeftoverSaves(app_);
  Trace("Initialisieren 4");
  if (IsSet(FileHasContent(SettingsPath(app_)))) EinstellungenLaden(app_);

  Trace("Initialisieren 5");
  if (registry_->Knows("Menu")) Guard([&] { registry_->Open("Menu"); });
  main_->Load();

  Trace("Initialisieren 6");  // with 7 and 8: alarm colour, up vector, slots, undo, rotations
  PrepareRunState(app_);
  Trace("Initialisieren 10");
  app_.newTriangle = NewTriangleState{};  // the options start from their defaults
  Trace("Initialisieren 11");
  app_.cutBox = CutBox{};  // -1.1 to 1.1 round its centre, no face held
  app_.piece = PastePiece{};
  NewPicture(app_);
  app_.cursor.changed = kClear;  // the vertex list has nothing to follow yet

  // Step 12 yields until the main window and the view are on screen. Meanwhile a thread makes
  // the view's OpenGL context, compiles the first frame's shaders and draws with them once,
  // which step 13 takes: they need the view's window but not its picture on screen.
  Trace("Initialisieren 12");
  destroyWatch_->Watch(static_cast<unsigned long>(main_->winId()));
  // The toolkit would send the requests that put the windows on screen at its next yield; sent
  // now, the X server maps the windows while the context is made.
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
    xcb_flush(x11->connection());
  renderer_->BeginInitDevice();
  YieldUntilShown();

  Trace("Initialisieren 13");
  if (!renderer_->InitDevice(app_, Renderer::Shaders::kLater)) return Fail(kNoDevice);
  Trace("Initialisieren 14");
  if (!renderer_->LoadPointerMeshes(app_)) return Fail(kNoMeshes);
  Trace("Initialisieren 15");
  app_.pointer.world = kIdentity4;
  Trace("Initialisieren 16");
  if (!renderer_->LoadTileMesh(app_)) return Fail(kNoDevice);
  app_.shell.parkingWorld = kIdentity4;
  app_.shell.parkingWorld[12] = app_.shell.parkingWorld[13] = app_.shell.parkingWorld[14] = -32767;
  Trace("Initialisieren 17");
  renderer_->LoadOptionalTextures(app_, Renderer::Textures::kFirstFrame);
  Trace("Initialisieren 18");
  renderer_->BuildScene(app_);
  // Compiled by step 13's thread already; a shader that did not compile fails here.
  if (!renderer_->CompileFirstFrameShaders()) return Fail(kNoDevice);

  Trace("Initialisieren 19");  // the gamepad is searched for right after the first frame
  main_->FocusView();
  return kSet;
}

// What the first frame does not need runs right after it: the shaders and textures it does not
// draw with, the gamepad search (SDL's joystick set-up, which enumerates the devices) and the
// windows' waiting work. The first pass reads no pad (passCode is 9 after start-up), so a pad
// attached at start is read from the second pass on, as when it is found before the first
// frame.
void Editor::FinishStart() {
  startFinished_ = true;
  // Shaders that do not compile end the program as a failed start does.
  if (!renderer_->CompileRemainingShaders()) {
    Fail(kNoDevice);
    app_.shell.running = kClear;
    return;
  }
  renderer_->LoadRemainingTextures(app_);
  if (warmUp_) warmUp_->Finish();
  Trace("Gamepad suchen");
  gamepad_ = std::make_unique<Gamepad>();
  if (gamepad_->Find(app_)) {
    main_->SetMenuPanel(2, MenuAccessText());
  } else {
    main_->SetMenuPanel(2, kNoPad);
  }
  registry_->FirstFrameShown();
}

void Editor::PollGamepad() {
  Trace("Pad");
  if (!gamepad_->HasDevice()) {
    ShowBox({"FEHLER!",
             "Fehler beim Gamepad! Hast Du etwa den Stecker rausgezogen???\nDas Gerät wird nun "
             "nicht mehr abgefragt",
             MessageBoxRequest::Buttons::kOk});
    app_.shell.gamepadActive = kClear;
    app_.shell.joy = JoyState{};
    return;
  }
  if (gamepad_->Poll(app_.shell.joy) != Gamepad::Read::kOk) {
    // No input this pass: a lost pad holds no button and no stick.
    app_.shell.joy = JoyState{};
    gamepad_->Acquire();
    return;
  }
  if (GamepadAbfragen(app_) == PadOutcome::kRepeatedFailure)
    ShowBox({"FEHLER!", "Wiederholter Fehler beim Abfragen des Gamepads aufgetreten",
             MessageBoxRequest::Buttons::kOk});
}

// A pad plugged in while the editor runs without one (none at start, or the last one pulled
// out) is searched for and used from the next pass on.
void Editor::WatchForPad() {
  if (!gamepad_ || !gamepad_->DeviceAdded()) return;
  if (IsSet(app_.shell.gamepadActive) || !gamepad_->Find(app_)) return;
  Trace("Gamepad gefunden");
  app_.shell.joy = JoyState{};
  main_->SetMenuPanel(2, MenuAccessText());
}

std::string Editor::MenuAccessText() const {
  return "Button " + std::to_string(app_.shell.buttonMap[9] + 1) + " für Menuzugriff";
}

void Editor::WatchMenuButtonWhileMinimised() {
  if (!gamepad_ || !gamepad_->HasDevice()) return;
  if (gamepad_->Poll(app_.shell.joy) != Gamepad::Read::kOk) {
    app_.shell.joy = JoyState{};
    gamepad_->Acquire();
    return;
  }
  if (LogicalPressed(app_, 9)) main_->showNormal();
}

bool Editor::DrawFrame() {
  // A main window destroyed from outside takes no more drawing.
  if (destroyWatch_->destroyed()) return false;
  Trace("Bild");
  const FrameResult r = renderer_->DrawFrame(app_);
  if (r.drawn) Trace("Bild gezeichnet");
  if (r.ok()) return r.statusRefresh;
  const std::string text = "Fehler beim Zeichnen des Bildes\nFehlerzahl " +
                           std::to_string(r.failedStep) + "\nIgnorieren = Beginne neues Bild!";
  const MessageBoxAnswer a =
      ShowBox({"So ein Mist!", text, MessageBoxRequest::Buttons::kAbortRetryIgnore});
  if (a == MessageBoxAnswer::kAbort) {
    app_.shell.running = kClear;
    return false;
  }
  app_.picture.sceneDirty = kClear;
  if (a == MessageBoxAnswer::kIgnore) Guard([&] { NewPicture(app_); });
  return false;
}

void Editor::Pass() {
  ShellState& sh = app_.shell;
  if (!IsSet(sh.gamepadActive)) Guard([&] { WatchForPad(); });
  if (IsSet(app_.view.windowActive)) {
    if (sh.passCode == 0 && IsSet(sh.gamepadActive)) Guard([&] { PollGamepad(); });
    Guard([&] {
      switch (MoveOnePass(app_)) {
        case PassMotion::kCamera:
          Trace("Kamera");
          break;
        case PassMotion::kLevelling:
          Trace("Kamera waagrecht");
          break;
        case PassMotion::kPointer:
          Trace("Zeiger");
          break;
        case PassMotion::kNone:
          break;
      }
    });
    Guard([&] { main_->Beschriften(); });
  } else if (main_->isMinimized() && IsSet(sh.gamepadActive)) {
    Guard([&] { WatchMenuButtonWhileMinimised(); });
  }
  if (!startFinished_) Guard([&] { FinishStart(); });
  sh.passCode = 0;
  Trace("Ereignisse");
  YieldToWindows();
  if (EndSignalled()) sh.running = kClear;
  if (destroyWatch_->destroyed()) {
    Trace("Hauptfenster zerstört");
    sh.running = kClear;
  }
}

void Editor::Shutdown() {
  Trace("Ende 1");
  Guard([&] { WriteShutdownBackup(app_); });
  Trace("Ende 2");
  for (const char* w : kClosedAtEnd) Guard([&] { app_.hooks.CloseWindow(w); });
  Trace("Ende 3");
  Guard([&] { EinstellungenSpeichern(app_); });
  Trace("Ende 4");
  Guard([&] {
    if (gamepad_) gamepad_->Release();
  });
  Trace("Ende 5");
  Guard([&] { renderer_->Release(); });
  Trace("Ende 6");
  app_.shell.running = kClear;
  Guard([&] {
    main_->close();
    QApplication::closeAllWindows();
    YieldToWindows();
  });
  shutDown_ = true;
}

}  // namespace kel
