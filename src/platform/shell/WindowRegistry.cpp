/*
 * Keeps one entry per window name and hands out the window behind it, creating it from its factory
 * when first needed. Registrars fill a shared catalog during static initialisation, the
 * constructor copies it into the entries, and Open goes through Create to the window's own Open.
 * The constructor also enters the registry into the app's commands and hooks, and the destructor
 * withdraws it. Besides this, the registry tracks the one focused control and queues work until
 * the first frame is shown.
 */
#include "WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>

#include "ToolWindow.h"

namespace kel {

// A function-local static is built on first use, so registrars in other source files can add
// entries whatever order their static objects start in.
std::vector<WindowCatalogEntry>& WindowCatalog() {
  static std::vector<WindowCatalogEntry> catalog;
  return catalog;
}

WindowRegistrar::WindowRegistrar(std::string name, std::string className, WindowFactory make) {
  WindowCatalog().push_back({std::move(name), std::move(className), std::move(make)});
}

WindowRegistry::WindowRegistry(AppState& app, bool takeCatalog) : app_(app) {
  if (takeCatalog)
    for (const auto& e : WindowCatalog()) Add(e.name, e.className, e.make);
  app_.commands.windows = this;
  app_.hooks.closeWindow = [this](std::string_view cls) {
    if (WindowPort* w = FindByClass(cls)) w->Close();
  };
  app_.hooks.refreshWindow = [this](std::string_view cls) {
    if (WindowPort* w = FindByClass(cls); w && w->IsLoaded()) w->Beschriften();
  };
  // After a long operation the window that had the focus gets it back on the control its
  // focus index names.
  app_.hooks.restoreActiveWindow = [this] {
    WindowPort* w = Find(app_.activeWindow);
    // A name that finds nothing, or a window that is no ToolWindow, gives null here and ends at
    // FocusView.
    auto* tool = dynamic_cast<ToolWindow*>(w);
    if (tool && tool->IsLoaded()) {
      tool->BringToFront();
      tool->FocusNumber(tool->FocusIndex());
    } else {
      FocusView();
    }
  };
}

WindowRegistry::~WindowRegistry() {
  // Another registry may have taken this place since, and its pointer must stay.
  if (app_.commands.windows == this) app_.commands.windows = nullptr;
  app_.hooks.closeWindow = nullptr;
  app_.hooks.refreshWindow = nullptr;
  app_.hooks.restoreActiveWindow = nullptr;
  focusWindow_ = nullptr;
  focusControl_ = nullptr;
  // Tool windows go before the registry they point at.
  for (auto& [name, e] : entries_) e.owned.reset();
}

void WindowRegistry::AfterFirstFrame(std::function<void()> work) {
  if (firstFrameShown_)
    work();
  else
    afterFirstFrame_.push_back(std::move(work));
}

void WindowRegistry::FirstFrameShown() {
  firstFrameShown_ = true;
  // Work may add work of its own; that runs at once.
  auto waiting = std::move(afterFirstFrame_);
  afterFirstFrame_.clear();
  for (auto& work : waiting) work();
}

void WindowRegistry::Add(std::string name, std::string className, WindowFactory make) {
  // A second Add under the same name replaces class name and factory but keeps a window that
  // already exists.
  Entry& e = entries_[name];
  e.className = std::move(className);
  e.make = std::move(make);
}

void WindowRegistry::Adopt(WindowPort& window, std::string className) {
  Entry& e = entries_[std::string(window.Name())];
  e.className = std::move(className);
  e.window = &window;
}

WindowPort* WindowRegistry::Find(std::string_view name) {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.window;
}

WindowPort* WindowRegistry::Create(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // The factory runs only while the entry has no window, so an adopted window or one made earlier
  // is returned as it is.
  if (!e.window && e.make) {
    e.owned = e.make(app_, *this);
    e.window = e.owned.get();
  }
  return e.window;
}

WindowPort* WindowRegistry::Open(std::string_view name) {
  WindowPort* w = Create(name);
  if (w) w->Open();
  return w;
}

void WindowRegistry::FocusView() {
  if (WindowPort* main = Find(kMainWindow)) main->Focus("pic3DAnsicht");
}

WindowPort* WindowRegistry::FindByClass(std::string_view className) {
  // The result is null for a known class whose window has not been created yet; the close and
  // refresh hooks then do nothing.
  for (auto& [name, e] : entries_)
    if (e.className == className) return e.window;
  return nullptr;
}

bool WindowRegistry::Knows(std::string_view name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && (it->second.window || it->second.make);
}

void WindowRegistry::FocusMoved(ToolWindow* window, ToolControl* control) {
  ToolWindow* oldWindow = focusWindow_;
  ToolControl* oldControl = focusControl_;
  focusWindow_ = window;
  focusControl_ = control;
  // Runs after the new focus is stored, so a lose-focus handler that moves the focus again starts
  // from the new state. Focusing the same control again triggers nothing.
  if (oldWindow && oldControl && oldControl != control) oldWindow->LoseFocus(*oldControl);
}

void WindowRegistry::ForgetFocus(ToolWindow* window) {
  if (focusWindow_ == window) {
    focusWindow_ = nullptr;
    focusControl_ = nullptr;
  }
}

void WindowRegistry::SetMainWidget(QWidget* main, std::function<int()> statusBarHeightTwips) {
  main_ = main;
  statusBarHeight_ = std::move(statusBarHeightTwips);
}

int WindowRegistry::MainTopTwips() const {
  return main_ ? ToolWindow::PixelsToTwips(main_->geometry().top()) : 0;
}

int WindowRegistry::StatusBarHeightTwips() const {
  return statusBarHeight_ ? statusBarHeight_() : 0;
}

bool WindowRegistry::MainIsNormal() const {
  // Without a main widget the state counts as normal.
  return !main_ || !(main_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

}  // namespace kel
