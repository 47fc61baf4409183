/*
 * Stands in for the editor's windows during tests by writing calls to one shared log and keeping
 * just enough state for the code under test to react. A window appends its lines to the log of the
 * directory that owns it, so the order across several windows can be read back. Focus,
 * SetFocusIndex and Close also write to the shared AppState, where navigation code finds the
 * active window and the stored focus index.
 */
#include "FakeWindows.h"

#include "shell/FocusNavigation.h"

namespace kel::test {

void FakeWindow::Log(const std::string& line) {
  dir_.log.push_back(line);
}

void FakeWindow::Open() {
  Log("Open " + name_);
  loaded = true;
  visible = true;
}

void FakeWindow::Hide() {
  Log("Hide " + name_);
  visible = false;
}

void FakeWindow::Close() {
  Log("Close " + name_);
  loaded = false;
  visible = false;
  // The index lives in AppState rather than in the window, so it would outlast closing if it were
  // not put back to 0 here.
  app_.commands.Record(name_).focusIndex = 0;
}

void FakeWindow::BringToFront() {
  Log("Front " + name_);
}

bool FakeWindow::Press(std::string_view c, int i) {
  Log("Press " + name_ + "." + std::string(c) + " " + std::to_string(i));
  if (onPress) onPress(std::string(c), i);
  return true;
}

bool FakeWindow::DoubleClick(std::string_view c, int i) {
  Log("DoubleClick " + name_ + "." + std::string(c) + " " + std::to_string(i));
  return true;
}

bool FakeWindow::Focus(std::string_view c, int i) {
  const std::string key = std::string(c) + " " + std::to_string(i);
  Log("Focus " + name_ + "." + key);
  // While Texel is active it keeps the focus: another window's request is logged and answered with
  // true, but neither the active window nor a focus index changes.
  if (app_.activeWindow == "Texel" && name_ != "Texel") return true;
  app_.activeWindow = name_;
  auto it = focusNumbers.find(key);
  if (it != focusNumbers.end()) SetFocusIndex(static_cast<std::int16_t>(it->second));
  return true;
}

bool FakeWindow::SetValue(std::string_view c, int i, int v) {
  Log("Set " + name_ + "." + std::string(c) + " " + std::to_string(v));
  return true;
}

bool FakeWindow::SetControlVisible(std::string_view c, int i, bool v) {
  // Visibility is kept by control name alone, so the index i plays no part in what ControlVisible
  // later answers.
  Log(std::string(v ? "Show " : "HideControl ") + name_ + "." + std::string(c));
  if (v)
    shown.insert(std::string(c));
  else
    shown.erase(std::string(c));
  return true;
}

int FakeWindow::Query(std::string_view what, int arg) const {
  auto it = queries.find(std::string(what));
  // A question without a prepared answer yields 0, and arg does not influence the result.
  return it == queries.end() ? 0 : it->second;
}

bool FakeWindow::Invoke(std::string_view action, int arg) {
  Log("Invoke " + name_ + "." + std::string(action) + " " + std::to_string(arg));
  return true;
}

bool FakeWindow::InvokeText(std::string_view action, std::string_view text) {
  Log("Invoke " + name_ + "." + std::string(action) + " " + std::string(text));
  return true;
}

void FakeWindow::BewegeFokus() {
  Log("BewegeFokus " + name_);
  if (onBewegeFokus) onBewegeFokus();
}

void FakeWindow::Beschriften() {
  Log("Beschriften " + name_);
}

FakeWindow& FakeDirectory::Add(const std::string& name, bool loaded, bool visible) {
  auto w = std::make_unique<FakeWindow>(*this, app_, name);
  w->loaded = loaded;
  w->visible = loaded && visible;
  // The reference is taken before the pointer moves into the map and stays valid afterwards, until
  // the same name is added again and replaces the window.
  FakeWindow& ref = *w;
  windows_[name] = std::move(w);
  return ref;
}

void FakeDirectory::AddStandard() {
  Add("Bild", true);
  Add("Menu", true);
}

WindowPort* FakeDirectory::Find(std::string_view name) {
  auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.get();
}

WindowPort* FakeDirectory::Open(std::string_view name) {
  auto it = windows_.find(name);
  if (it == windows_.end()) return nullptr;
  it->second->Open();
  return it->second.get();
}

void FakeDirectory::FocusView() {
  // Logged first, so that lines caused by ViewGotFocus follow it.
  log.push_back("FocusView");
  ViewGotFocus(app_);
}

}  // namespace kel::test
