#pragma once

// The main window ("Bild"): the 3D view (pic3DAnsicht, the renderer's window in a container),
// the strip of coordinate fields along the bottom (frameKoords: txtBlickrichtung and the three
// txtKoordinaten), the status bar with seven panels, and the mouse control of the 3D view.
//
// The window's navigation table, its command frame, placement, resizing by pad and the focus
// rules that open and close other windows belong to the window layer: it plugs them in as a
// frmKelvariBehaviour. Without one, the window keeps only what the editor needs to run:
// the view takes the focus as "Bild", minimising pauses the passes, closing asks to end.

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/AppState.h"
#include "shell/WindowPort.h"

class QFrame;
class QLabel;
class QStatusBar;
class QWindow;

namespace kel {

class frmKelvari;
class WindowRegistry;

// What the window layer adds to the main window. Every entry has a harmless default; a
// handler that returns true has taken the event over completely.
class frmKelvariBehaviour {
 public:
  virtual ~frmKelvariBehaviour() = default;
  // The load step: placement from the window record (the default: four fifths of the screen).
  virtual bool Place(frmKelvari&) { return false; }
  // The direction pad while "Bild" is active; the default runs the main window's table.
  virtual void BewegeFokus(frmKelvari& w);
  // Controls beyond the 3D view and the fields (the command frame's cmdRausHier, ...).
  virtual bool Press(frmKelvari&, std::string_view control, int index) { return false; }
  virtual bool Focus(frmKelvari&, std::string_view control, int index) { return false; }
  // The 3D view got the focus; "Bild" is already active (texel lock aside) and the windows the
  // view's focus closes are closed.
  virtual void ViewFocused(frmKelvari&) {}
  // The main window is asked to close (an end request in the default: the first asks, the
  // second while one is pending ends the program).
  virtual bool CloseRequested(frmKelvari&) { return false; }
  // The window state changed (normal, minimised, maximised); the default sets windowActive.
  virtual void StateChanged(frmKelvari&) {}
  virtual void Resized(frmKelvari&) {}
  virtual void StatusBarClicked(frmKelvari&) {}
  // Button releases over the 3D view (at a point of the main window): the right one opens the
  // command frame there, the middle one presses "Action!", the left one hides the frame.
  virtual void RightClick(frmKelvari&, QPoint) {}
  virtual void MiddleClick(frmKelvari&) {}
  virtual void LeftRelease(frmKelvari&) {}
  // The mouse near the top edge of the maximised view shows the menu window.
  virtual void ShowMenu(frmKelvari&) {}
  // The caption of the menu window's information label, for status panel 2.
  virtual std::string InfoCaption(frmKelvari&) { return {}; }
  // The menu window's second status panel (start-up writes the gamepad text into it).
  virtual void SetMenuPanel(frmKelvari&, int panel, const std::string& text) {}
  // Every frame after the fields were written; hides or shows the command frame.
  virtual void AfterFrame(frmKelvari&, bool editing) {}
  // The every-tenth-frame refresh, after the status panels (the vertex list follows the
  // selection here).
  virtual void StatusRefresh(frmKelvari&) {}
};

class frmKelvari : public QWidget, public WindowPort {
  Q_OBJECT

 public:
  explicit frmKelvari(AppState& app, WindowRegistry* registry = nullptr);
  ~frmKelvari() override;

  void SetBehaviour(std::unique_ptr<frmKelvariBehaviour> b);
  frmKelvariBehaviour& behaviour() { return *behaviour_; }

  // Puts the renderer's view window into the place of the 3D view.
  void SetView(QWindow* view);
  QWidget* ViewWidget() const { return view_; }
  QWindow* ViewWindow() const { return viewWindow_; }
  // Called when the view window changes size (the renderer's viewport follows).
  std::function<void(int width, int height)> viewResized;
  // Draws one frame of the 3D view; returns true on a status refresh frame.
  std::function<bool()> drawFrame;

  // The load step: placement, then shown.
  void Load();

  // One frame: the 3D view, then the fields, the panels on every tenth frame.
  void Beschriften() override;

  // Gives the keyboard focus to the 3D view (its focus handler runs before this returns).
  void FocusView();

  // Status bar panels 1..7.
  void SetPanel(int panel, const QString& text);
  QString Panel(int panel) const;
  // The menu window's second status panel as last set (also handed to the behaviour).
  void SetMenuPanel(int panel, const std::string& text);
  const std::string& MenuPanel2() const { return menuPanel2_; }

  // A coordinate or the direction field has the focus: the frame leaves the fields alone.
  bool Editing() const { return editing_; }
  QLineEdit* DirectionField() const { return txtBlickrichtung_; }
  QLineEdit* CoordinateField(int axis) const { return txtKoordinaten_[axis]; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QFrame* CoordinateStrip() const { return frameKoords_; }
  char DecimalSign() const { return decimalSign_; }

  AppState& app() const { return app_; }
  WindowRegistry* registry() const { return registry_; }

  // WindowPort.
  std::string_view Name() const override { return "Bild"; }
  bool IsLoaded() const override { return true; }
  bool IsVisible() const override { return isVisible(); }
  void Open() override { show(); }
  void Hide() override { hide(); }
  void Close() override {}
  void BringToFront() override { raise(); }
  std::int16_t FocusIndex() const override;
  void SetFocusIndex(std::int16_t index) override;
  bool Press(std::string_view control, int index = 0) override;
  bool DoubleClick(std::string_view control, int index = 0) override;
  bool Focus(std::string_view control, int index = 0) override;
  void BewegeFokus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildFields();
  void ViewGotFocus();
  void FieldGotFocus(int focusIndex);
  void DirectionLeft();
  void CoordinateLeft(int axis);
  // The field that has the focus is left: its text is taken.
  void LeaveField();
  void MouseOverView(QMouseEvent* e);
  void FieldHovered(QLineEdit* field);
  void WriteFields();
  void WriteStatusPanels();
  static void SetIfChanged(QLineEdit* field, const QString& text);

  AppState& app_;
  WindowRegistry* registry_;
  std::unique_ptr<frmKelvariBehaviour> behaviour_;
  QWidget* view_ = nullptr;
  QWindow* viewWindow_ = nullptr;
  QFrame* frameKoords_ = nullptr;
  QLineEdit* txtBlickrichtung_ = nullptr;
  std::array<QLineEdit*, 3> txtKoordinaten_{};
  QStatusBar* statusBar_ = nullptr;
  std::array<QLabel*, 8> panels_{};  // [1..7]
  std::string menuPanel2_;
  QLineEdit* focusedField_ = nullptr;  // the field whose leave handler is still to run
  bool editing_ = false;
  bool loading_ = false;
  char decimalSign_ = ',';
  QPointF lastMouse_;
  QString viewTip_;
};

}  // namespace kel
