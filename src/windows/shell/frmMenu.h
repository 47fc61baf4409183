#pragma once

// The main menu ("Menu"): one row of eleven buttons across the top edge of the screen that open
// the tool windows, undo and redo, and end the program; an information label that shows the
// editing mode in large letters; a status bar with the picture's name, a help or status text,
// the picture's centre and the time. It mirrors statusText in its second panel and owns the
// confirmation of the end request.

#include <QTimer>

#include <array>
#include <memory>
#include <string>

#include "ToolWindow.h"

class QLabel;
class QPushButton;
class QStatusBar;

namespace kel {

class ProgressReporter;

class frmMenu : public ToolWindow {
  Q_OBJECT

 public:
  frmMenu(AppState& app, WindowRegistry& registry);
  ~frmMenu() override;

  void BewegeFokus() override;
  void Beschriften() override;
  bool InvokeText(std::string_view action, std::string_view text) override;
  bool Invoke(std::string_view action, int arg = 0) override;
  int Query(std::string_view what, int arg = 0) const override;

  // Panel 2 shows the text and returns to it when the status line has been empty a while.
  void SetHelp(const std::string& text);
  QString PanelText(int panel) const;
  QString InfoText() const;
  const std::string& RememberedHelp() const { return help_; }

  // The help text of menu button k (the button numbers are those the user sees).
  std::string HelpText(int k) const;
  // The end request of "Ende" (twice in a row ends the program).
  void EndRequest();
  // The two timers' ticks, also called directly by tests.
  void Timer1Tick();
  void Timer2Tick();
  QTimer& timer2() { return timer2_; }
  // The progress window of long operations, made on first use (nullptr before).
  ProgressReporter* Progress() const { return progress_.get(); }

 protected:
  void OnLoad() override;
  void OnActivated() override;
  void showEvent(QShowEvent* e) override;

 private:
  void ShowArrowIcons();
  void Click(int k);
  void ButtonFocused(int k);
  void ButtonLeft(int k);
  void Withdraw();
  void PlaceAcrossTheTop();
  void InstallMainWindowPart();

  std::array<QPushButton*, 11> cmdMenu_{};
  QLabel* label1_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  std::array<QLabel*, 7> panels_{};  // [1..6]
  QTimer timer1_;
  QTimer timer2_;
  std::string help_;        // the text panel 2 returns to
  std::int16_t quiet_ = 0;  // seconds the status line has been empty, 0..3
  bool rasterFromMenu_ = false;
  std::unique_ptr<ProgressReporter> progress_;
  Reporter* previousReporter_ = nullptr;
};

}  // namespace kel
