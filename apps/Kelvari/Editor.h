#pragma once

// Everything the editor holds for its whole run: the program-wide state, the window registry
// with the main window, the 3D view's renderer and the gamepad; and the three phases of Main.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Gamepad.h"
#include "Main.h"
#include "app/AppState.h"

namespace kel {

class frmKelvari;
class Renderer;
class WindowRegistry;
class EditorReporter;
class DestroyWatch;
class GlDriverWarmUp;

class Editor {
 public:
  Editor(const std::filesystem::path& programFolder, MainHooks hooks);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Start-up; -1 when the program can run, 0 when it failed after its message was shown.
  Flag Initialisieren();
  // One pass of the main loop.
  void Pass();
  // The shutdown; every step runs even when an earlier one failed.
  void Shutdown();

  AppState& app() { return app_; }
  frmKelvari& mainWindow() { return *main_; }
  WindowRegistry& registry() { return *registry_; }
  bool shutDown() const { return shutDown_; }

  MessageBoxAnswer ShowBox(const MessageBoxRequest& box);

 private:
  Flag Fail(std::string_view message);
  void Trace(std::string_view step);
  void FinishStart();
  void PollGamepad();
  void WatchForPad();
  std::string MenuAccessText() const;
  void WatchMenuButtonWhileMinimised();
  bool DrawFrame();
  void YieldToWindows();
  void YieldUntilShown();

  AppState app_;
  MainHooks hooks_;
  std::unique_ptr<EditorReporter> reporter_;
  std::unique_ptr<WindowRegistry> registry_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<frmKelvari> main_;
  std::unique_ptr<Gamepad> gamepad_;
  std::unique_ptr<DestroyWatch> destroyWatch_;
  // Readies the OpenGL driver while the windows are made; done once the first frame is shown.
  std::unique_ptr<GlDriverWarmUp> warmUp_;
  bool startFinished_ = false;
  bool shutDown_ = false;
};

}  // namespace kel
