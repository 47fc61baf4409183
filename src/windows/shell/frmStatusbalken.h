#pragma once

// The progress window of long operations: a title, a text and a bar that grows with the
// percentage. ProgressReporter shows it for the core's operations and passes the beep and the
// yield on to the reporter it replaces.

#include <QWidget>

#include <memory>

#include "app/AppState.h"
#include "app/Reporter.h"

class QFrame;
class QLabel;

namespace kel {

class frmStatusbalken : public QWidget {
  Q_OBJECT

 public:
  explicit frmStatusbalken(AppState& app, QWidget* main = nullptr);

  // Centred over the main window, its top at the main window's vertical middle.
  void Load(const QString& title, const QString& text = {});
  // The bar is 58.35 twips per percent wide, 15 twips at 0.
  void SetzeProzent(int percent);
  int BarWidthTwips() const { return barTwips_; }
  QLabel* Label1() const { return label1_; }

 private:
  AppState& app_;
  QWidget* main_;
  QLabel* label1_;
  QLabel* label2_;
  QFrame* shape1_;
  int barTwips_ = 15;
};

class ProgressReporter : public Reporter {
 public:
  ProgressReporter(AppState& app, Reporter* next, QWidget* main);
  ~ProgressReporter() override;
  void Beep() override;
  void ShowProgress(std::string_view caption, int percent) override;
  void SetProgress(int percent) override;
  void HideProgress() override;
  void SetBusy(bool busy) override;
  void Yield() override;
  void Message(std::string_view title, std::string_view text) override;
  frmStatusbalken* window() const { return window_.get(); }

 private:
  AppState& app_;
  Reporter* next_;
  QWidget* main_;
  std::unique_ptr<frmStatusbalken> window_;
  bool busy_ = false;
};

}  // namespace kel
