#pragma once

// What the settings windows share beyond the tool-window base: parts of the window that are no
// controls of their own but lead to one (a row's label and value field give the focus to the
// row's slider when the mouse passes over them or clicks them), and the pieces they are built
// from, placed in twips.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ToolWindow.h"
#include "shell/PadSteps.h"

namespace kel {

class SettingsWindow : public ToolWindow {
  Q_OBJECT

 public:
  using ToolWindow::ToolWindow;

 protected:
  // While this window is active, the mouse over w gives target the focus unless the focus index
  // already names it; with click, a click on w gives it the focus in any case (the texel lock
  // applies).
  void LeadsTo(QWidget* w, ToolControl& target, bool click = true);
  // A click on w runs action (labels that act like a button).
  void ClickRuns(QWidget* w, std::function<void()> action);

  // Runs leave (hiding or closing this window) once the window next is on the screen, at most
  // half a second later. Under a window manager the window that had the focus must not vanish
  // before the one taking over is mapped: the manager would hand the focus to the main window.
  void LeaveFor(QWidget* next, std::function<void()> leave);

  // The pieces, placed in twips.
  QLabel* MakeLabel(const QString& text, const char* name, int index, QRect twips);
  QScrollBar* MakeSlider(Qt::Orientation o, int minimum, int maximum, QRect twips);
  QLineEdit* MakeValueField(const char* name, int index, QRect twips);
  QPushButton* MakeButton(const QString& text, QRect twips);
  QFrame* MakeBar();
  static QRect Px(QRect twips);
  // The common colours, also for the labels and value fields made here: labels colour 11 on 7,
  // value fields colour 8 on 10.
  void PaintAll();

  // The locale's decimal sign for the texts of numbers.
  static char DecimalSign();
  static QString Text(const std::string& s) { return QString::fromStdString(s); }

  // The direction of the pad's hat for the focus; with button 6 held the pad moves the window
  // instead and there is none.
  std::optional<HatDir> PadDirectionUnlessMoving();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Lead {
    QWidget* widget;
    ToolControl* target;
    std::function<void()> click;
    bool clickLeads;
  };
  std::vector<Lead> leads_;
  std::vector<QLabel*> labels_;
  std::vector<QLineEdit*> fields_;
};

}  // namespace kel
