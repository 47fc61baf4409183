#pragma once

// Finds the windows by name. A window is created and loaded when it is first opened; each
// window's source file enters itself into the window catalog with a WindowRegistrar, and the
// registry built at start takes every entry of the catalog. Rows of the commands that name a
// window not built at all find nothing and take their fallback.

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "shell/WindowPort.h"

namespace kel {

class ToolWindow;
struct ToolControl;
class WindowRegistry;

using WindowFactory = std::function<std::unique_ptr<ToolWindow>(AppState&, WindowRegistry&)>;

struct WindowCatalogEntry {
  std::string name;       // "Datei"
  std::string className;  // "frmDatei"
  WindowFactory make;
};

std::vector<WindowCatalogEntry>& WindowCatalog();

// A static object in a window's source file: enters the window into the catalog.
struct WindowRegistrar {
  WindowRegistrar(std::string name, std::string className, WindowFactory make);
};

class WindowRegistry : public WindowDirectory {
 public:
  // Takes the catalog, becomes app.commands.windows and fills the window hooks of app.hooks.
  explicit WindowRegistry(AppState& app, bool takeCatalog = true);
  ~WindowRegistry() override;
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  void Add(std::string name, std::string className, WindowFactory make);
  // A window made elsewhere, such as the main window "Bild"; not owned.
  void Adopt(WindowPort& window, std::string className);

  WindowPort* Find(std::string_view name) override;
  WindowPort* Open(std::string_view name) override;
  void FocusView() override;
  bool MainMaximised() const override { return main_ && main_->isMaximized(); }
  // Creates the window when needed without loading or showing it.
  WindowPort* Create(std::string_view name);
  WindowPort* FindByClass(std::string_view className);
  // True when a window of that name can be opened.
  bool Knows(std::string_view name) const;
  template <class T>
  T* Get(std::string_view name) {
    return dynamic_cast<T*>(Find(name));
  }

  // The one control with the focus across all tool windows: when another gets it, the old
  // one's lose-focus handler runs first.
  void FocusMoved(ToolWindow* window, ToolControl* control);
  void ForgetFocus(ToolWindow* window);

  // The main window, for placement: its top and the height of its status bar.
  void SetMainWidget(QWidget* main, std::function<int()> statusBarHeightTwips = {});
  QWidget* MainWidget() const { return main_; }
  int MainTopTwips() const;
  int StatusBarHeightTwips() const;
  bool MainIsNormal() const;

  AppState& app() const { return app_; }

  // Work that the first frame of the 3D view does not need (loading the menu's arrow icons,
  // ...) waits until that frame is on screen; without a hold (a registry of a test) it runs at
  // once. The editor holds it from the start until its first pass has drawn.
  void HoldUntilFirstFrame() { firstFrameShown_ = false; }
  void AfterFirstFrame(std::function<void()> work);
  // The first frame is on screen: the waiting work runs, in the order it was given.
  void FirstFrameShown();

 private:
  struct Entry {
    std::string className;
    WindowFactory make;
    std::unique_ptr<ToolWindow> owned;
    WindowPort* window = nullptr;
  };
  AppState& app_;
  std::map<std::string, Entry, std::less<>> entries_;
  QWidget* main_ = nullptr;
  std::function<int()> statusBarHeight_;
  ToolWindow* focusWindow_ = nullptr;
  ToolControl* focusControl_ = nullptr;
  bool firstFrameShown_ = true;
  std::vector<std::function<void()>> afterFirstFrame_;
};

}  // namespace kel
