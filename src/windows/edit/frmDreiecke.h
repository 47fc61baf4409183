#pragma once

// The triangle list ("Dreiecks-Liste"): one triangle of the picture at a time with its flags,
// its group and its three corners, and every single-triangle edit. The edits themselves are in
// edit/TriangleList.h; this window reads its controls, checks the guards that concern windows
// (the texel editor and the group list) and refreshes.

#include <QTimer>

#include <array>

#include "ToolWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace kel {

class frmDreiecke : public ToolWindow {
  Q_OBJECT

 public:
  frmDreiecke(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  int Query(std::string_view what, int arg = 0) const override;
  bool Invoke(std::string_view action, int arg = 0) override;
  bool SetValue(std::string_view control, int index, int value) override;
  bool ControlVisible(std::string_view control, int index = 0) const override;
  bool SetControlVisible(std::string_view control, int index, bool visible) override;

  std::int32_t shownTriangle() const { return shownTriangle_; }
  QScrollBar* NumberBar() const { return hscroll_; }
  QLineEdit* NumberBox() const { return txtNummer_; }
  QLineEdit* GroupBox() const { return txtGruppName_; }
  QListWidget* GroupList() const { return list1_; }
  QLineEdit* TexelBox(int axis, int corner) const;
  QTimer& Timer1() { return timer1_; }
  QTimer& Timer2() { return timer2_; }
  void Timer2Tick();

 protected:
  void OnLoad() override;
  void OnClose() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The focus does not follow the mouse away from an open group list.
  bool MayFollowMouse() const override;

 private:
  // The guards every command begins with; true when the command may go on.
  bool TexelOpen();
  bool GroupListOpen();
  void Focused(int focusNumber, QWidget* marker);
  void FocusNumberOrView(int k);

  void ToggleVisible();
  void ToggleDeleted();
  void Flip();
  void Split();
  void Opposite(int corner);
  void GoTo(int corner);
  void Texel(int corner);
  void TexelTyped(int corner, int axis);
  void OpenGroupList();
  void TakeGroupFromList();
  void GroupTyped();
  void SelectVertices();
  void Overview();
  void NumberTyped();
  void BarChanged(int value);
  void RefreshVertexList();

  std::int32_t shownTriangle_ = 0;
  std::int32_t shownGroup_ = 0;
  bool vertexListOpened_ = false;
  bool painting_ = false;
  int pulse_ = 0;

  QPushButton* cmdUebersicht_ = nullptr;
  QScrollBar* hscroll_ = nullptr;
  QLineEdit* txtNummer_ = nullptr;
  QLineEdit* txtGesamt_ = nullptr;
  QLineEdit* txtGruppName_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLabel* lblSichtbar_ = nullptr;
  QLineEdit* txtSichtbar_ = nullptr;
  QLabel* lblGeloescht_ = nullptr;
  QLineEdit* txtGeloescht_ = nullptr;
  struct Corner {
    QFrame* frame = nullptr;
    QLabel* number = nullptr;
    QLabel* copyOf = nullptr;
    std::array<QLabel*, 3> position{};
    QPushButton* goTo = nullptr;
    QPushButton* opposite = nullptr;
    QPushButton* texel = nullptr;
    QLineEdit* tu = nullptr;
    QLineEdit* tv = nullptr;
  };
  std::array<Corner, 3> corners_{};
  QFrame* shape1_ = nullptr;
  QFrame* shape2_ = nullptr;
  QTimer timer1_;
  QTimer timer2_;
};

}  // namespace kel
