#pragma once

// The groups window ("Gruppen"): one group of the picture at a time with its name, member
// count, texture, material and visibility; renames it, gives it a texture, opens the material
// collection, the texture chooser and the group overview, makes new groups and applies one
// command to all triangles of the group.
//
// Focus numbers: 0 the group row (HScroll1, txtGruppName), 1 the texture row, 2..6 the
// material row (picMaterialA 0..4), 7 the visible row, 8 the command row, 9..11 cmdGruppen.

#include <array>

#include "ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kel {

class ClickFrame;

class frmGruppen : public ToolWindow {
  Q_OBJECT

 public:
  frmGruppen(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool SetValue(std::string_view control, int index, int value) override;
  // "currentGroup": the group shown; "groupScrollEnabled": 1 while there are groups.
  int Query(std::string_view what, int arg = 0) const override;

  std::int32_t CurrentGroup() const { return currentGroup_; }
  QScrollBar* GroupScroll() const { return hscroll1_; }
  QScrollBar* VisibleScroll() const { return hscroll2_; }
  QScrollBar* CommandScroll() const { return hscroll3_; }
  QLineEdit* NameBox() const { return txtGruppName_; }
  QLineEdit* TextureBox() const { return txtTexturfile_; }
  QLineEdit* VisibleBox() const { return txtSichtbar_; }
  QPushButton* CommandButton() const { return cmdGAction_; }
  QPushButton* Button(int i) const { return cmdGruppen_[static_cast<std::size_t>(i)]; }
  QLabel* Title() const { return lblGruppNr_; }
  QLabel* Members() const { return lblnMitglieder_; }
  QLabel* CommandTitle() const { return lblBefehl_; }
  QLabel* Colour(int i) const { return lblMaterials_[static_cast<std::size_t>(i)]; }
  ClickFrame* Grey(int i) const { return picMaterialA_[static_cast<std::size_t>(i)]; }
  QScrollBar* ArrowHint() const { return hscroll4_; }

 protected:
  void OnLoad() override;
  void OnClose() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GroupChanged(int value);
  void NameTyped(int key);
  void TextureTyped(int key);
  void OpenChooser();
  void OpenCollection();
  void VisibleChanged(int value);
  void CommandChanged(int value);
  void RunCommand();
  void NewGroup();
  void OpenOverview();
  void CloseAll();
  void RowFocused(int focus);
  void RefreshOthers(bool overview);
  void Place();

  std::int32_t currentGroup_ = 0;
  bool vertexListOpened_ = false;
  bool updating_ = false;

  QLabel* lblGruppNr_ = nullptr;
  QLabel* lblnMitglieder_ = nullptr;
  QLabel* lblBefehl_ = nullptr;
  QScrollBar* hscroll1_ = nullptr;
  QScrollBar* hscroll2_ = nullptr;
  QScrollBar* hscroll3_ = nullptr;
  QScrollBar* hscroll4_ = nullptr;
  QLineEdit* txtGruppName_ = nullptr;
  QLineEdit* txtTexturfile_ = nullptr;
  QLineEdit* txtSichtbar_ = nullptr;
  QPushButton* cmdGAction_ = nullptr;
  std::array<QPushButton*, 3> cmdGruppen_{};
  std::array<QLabel*, 4> lblMaterials_{};
  std::array<ClickFrame*, 5> picMaterialA_{};
  QFrame* shape1_ = nullptr;
};

}  // namespace kel
