#pragma once

// Plain stand-ins for the editor's windows: each call of the commands is written to one log as
// a line ("Press Datei.cmdDatei 3"), so that a test reads which control was pressed or focused.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "shell/WindowPort.h"

namespace kel::test {

class FakeDirectory;

class FakeWindow : public WindowPort {
 public:
  FakeWindow(FakeDirectory& dir, AppState& app, std::string name)
      : dir_(dir), app_(app), name_(std::move(name)) {}

  std::string_view Name() const override { return name_; }
  bool IsLoaded() const override { return loaded; }
  bool IsVisible() const override { return loaded && visible; }
  void Open() override;
  void Hide() override;
  void Close() override;
  void BringToFront() override;
  std::int16_t FocusIndex() const override { return app_.commands.Record(name_).focusIndex; }
  void SetFocusIndex(std::int16_t i) override { app_.commands.Record(name_).focusIndex = i; }
  bool Press(std::string_view c, int i) override;
  bool DoubleClick(std::string_view c, int i) override;
  bool Focus(std::string_view c, int i) override;
  bool SetValue(std::string_view c, int i, int v) override;
  bool ControlVisible(std::string_view c, int i) const override {
    return shown.count(std::string(c)) > 0;
  }
  bool SetControlVisible(std::string_view c, int i, bool v) override;
  int Query(std::string_view what, int arg) const override;
  bool Invoke(std::string_view action, int arg) override;
  bool InvokeText(std::string_view action, std::string_view text) override;
  void BewegeFokus() override;
  void Beschriften() override;

  bool loaded = false;
  bool visible = false;
  std::set<std::string> shown;         // controls reported visible (ControlVisible)
  std::map<std::string, int> queries;  // answers of Query
  // Focus numbers of controls: "cmdDatei 3" -> 3, so focusing sets the focus index.
  std::map<std::string, int> focusNumbers;
  std::function<void(const std::string& control, int index)> onPress;
  std::function<void()> onBewegeFokus;

 private:
  void Log(const std::string& line);
  FakeDirectory& dir_;
  AppState& app_;
  std::string name_;
};

class FakeDirectory : public WindowDirectory {
 public:
  explicit FakeDirectory(AppState& app) : app_(app) { app.commands.windows = this; }
  ~FakeDirectory() override { app_.commands.windows = nullptr; }

  // A window that can be opened; loaded (and visible) when asked.
  FakeWindow& Add(const std::string& name, bool loaded = false, bool visible = true);
  // The main window and the menu, loaded, as in the running editor.
  void AddStandard();

  WindowPort* Find(std::string_view name) override;
  WindowPort* Open(std::string_view name) override;
  void FocusView() override;

  FakeWindow& operator[](const std::string& name) { return *windows_.at(name); }

  std::vector<std::string> log;

 private:
  AppState& app_;
  std::map<std::string, std::unique_ptr<FakeWindow>, std::less<>> windows_;
};

}  // namespace kel::test
