#pragma once

// What the window layer adds to the main window: its direction-pad table, the command frame
// "Befehle:", placement at load, resizing with the pad and by dragging, minimising and
// restoring, the click on its status bar and the close request.

#include <QObject>

#include "frmKelvari.h"
#include "shell/FocusNavigation.h"

class QFrame;
class QPushButton;

namespace kel {

class WindowRegistry;

// The main window in twips, for the pad's resizing rules.
class MainFrameAdapter : public MainFrame {
 public:
  explicit MainFrameAdapter(QWidget& w) : w_(w) {}
  bool IsMaximised() const override;
  bool IsMinimised() const override;
  int Width() const override;
  int Height() const override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  void Maximise() override;
  void Restore() override;
  void Resize(int widthTwips, int heightTwips) override;

 private:
  QWidget& w_;
};

class MainWindowBehaviour : public QObject, public frmKelvariBehaviour {
  Q_OBJECT

 public:
  MainWindowBehaviour(AppState& app, WindowRegistry& registry);
  ~MainWindowBehaviour() override;

  bool Place(frmKelvari& w) override;
  void BewegeFokus(frmKelvari& w) override;
  bool Press(frmKelvari& w, std::string_view control, int index) override;
  bool Focus(frmKelvari& w, std::string_view control, int index) override;
  void ViewFocused(frmKelvari& w) override;
  bool CloseRequested(frmKelvari& w) override;
  void StateChanged(frmKelvari& w) override;
  void Resized(frmKelvari& w) override;
  void StatusBarClicked(frmKelvari& w) override;
  void RightClick(frmKelvari& w, QPoint at) override;
  void MiddleClick(frmKelvari& w) override;
  void LeftRelease(frmKelvari& w) override;
  void AfterFrame(frmKelvari& w, bool editing) override;
  void ShowMenu(frmKelvari& w) override;
  std::string InfoCaption(frmKelvari& w) override;
  void SetMenuPanel(frmKelvari& w, int panel, const std::string& text) override;
  void StatusRefresh(frmKelvari& w) override;

  QFrame* CommandFrame() const { return frame_; }
  QPushButton* FrameButton(int k) const { return buttons_[static_cast<std::size_t>(k)]; }
  // Shows the command frame centred on a point of the main window, kept inside it.
  void ShowCommandFrame(frmKelvari& w, QPoint centre);
  void FrameClick(int k);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build(frmKelvari& w);
  void StoreGeometry(frmKelvari& w);
  void FrameButtonFocused(int k);

  AppState& app_;
  WindowRegistry& registry_;
  frmKelvari* main_ = nullptr;
  QFrame* frame_ = nullptr;
  std::array<QPushButton*, 5> buttons_{};
  bool restoreFocus_ = false;
  bool vertexListWasVisible_ = false;
};

}  // namespace kel
