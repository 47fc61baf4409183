#pragma once

// The new-triangle window ("Neues Dreieck"): the strip along the bottom of the screen through
// which every new triangle enters the picture. It chooses the shape and the target group, shows
// the three corner slots, and builds a single triangle or starts a shape generator. The corner
// slots and the options live in the program-wide new-triangle state; this window reads its
// controls, calls the core and carries out what the core asks of the windows.

#include <QTimer>

#include <array>
#include <functional>

#include "ToolWindow.h"
#include "create/CreateFocus.h"
#include "create/NewTriangleEffect.h"
#include "create/NewTriangleWindow.h"
#include "render/DrawSink.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class ClickLabel;

class frmNeuesDreieck : public ToolWindow {
  Q_OBJECT

 public:
  frmNeuesDreieck(AppState& app, WindowRegistry& registry);
  ~frmNeuesDreieck() override;

  void BewegeFokus() override;
  void Beschriften() override;
  bool Invoke(std::string_view action, int arg = 0) override;
  int Query(std::string_view what, int arg = 0) const override;
  bool SetValue(std::string_view control, int index, int value) override;

  // The operations other windows and the button dispatch call.
  void EckeEinsetzen(double x, double y, double z);
  void EckeVerwerfen();
  void Click(int k);
  // Carries out what a core operation asks of the windows.
  void Apply(const NewTriangleEffect& fx);
  // -1 when the storage window or the texel editor had to come forward (this window is hidden).
  int AblageOderTexelZeigen();
  // One tick of the periodic refresh.
  void Timer1Tick();

  QScrollBar* VScroll1() const { return vscroll1_; }
  QScrollBar* VScroll2() const { return vscroll2_; }
  QLineEdit* TxtGruppe() const { return txtGruppe_; }
  QLineEdit* Coordinate(int slot, int axis) const {
    return pos_[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(axis)];
  }
  QPushButton* Button(int k) const { return cmd_[static_cast<std::size_t>(k)]; }
  QLabel* Label1() const;
  QLabel* LabelByName(const char* name) const;
  QFrame* ShapeEcke(int slot) const { return shapeEcke_[static_cast<std::size_t>(slot - 1)]; }
  QFrame* MaterialPatch(int i) const { return shapeMatcol_[static_cast<std::size_t>(i)]; }
  QTimer& Timer1() { return timer1_; }

 protected:
  void OnLoad() override;
  void OnClose() override;
  void OnActivated() override;
  bool MayFollowMouse() const override;
  // Its place is remembered only from a main window in its normal size.
  bool RemembersPlace() const override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShapeChanged(int value);
  void GroupChanged(int value);
  void GroupTyped();
  void CoordinateEntered(int slot, int axis);
  void ShowLabels(const NewTriangleLabels& l);
  void ShowGroup(std::int32_t group);
  void ShowShapeIcon();
  void FollowCornerEntry();
  void StepLabel(int which);
  void FocusArea(NdFocus f);
  void PadMove(int hat);
  void PadChangeWindow(PadDirection d);
  void Place();
  void ControlFocused(int focus);
  ClickLabel* MakeLabel(const char* name, const QString& text, int left, int top, int width,
                        int height, bool hidden);

  QScrollBar* vscroll1_ = nullptr;
  QScrollBar* vscroll2_ = nullptr;
  QLineEdit* txtGruppe_ = nullptr;
  std::array<std::array<QLineEdit*, 3>, 3> pos_{};
  std::array<QPushButton*, 6> cmd_{};
  std::array<QFrame*, 5> shapeMatcol_{};
  std::array<QFrame*, 3> shapeEcke_{};
  QFrame* shape1_ = nullptr;
  QFrame* shape2_ = nullptr;
  QLabel* imgFigur_ = nullptr;
  std::vector<ClickLabel*> labels_;
  QTimer timer1_;
  // The frame's preview step as it was before this window took it over.
  std::function<void(AppState&, DrawSink&)> previousPreview_;
  bool updating_ = false;  // controls set by the window itself run no change handling
  int cursorShape_ = -1;   // the shape whose picture is the application's cursor, or -1
};

}  // namespace kel
