#pragma once

// The file window ("Datei"): a new picture, loading the last picture again, loading and saving
// by the list of saved pictures and the name box, and the .X and .obj exports. It collapses to a
// column of seven buttons and widens to show the name box and the list. Overwriting an existing
// file needs logical button 8 held; before a picture is replaced the backups "_letztesBild" and
// "_altesBild" are written.

#include <QStringList>

#include <array>
#include <string>

#include "ToolWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kel {

class frmDatei : public ToolWindow {
  Q_OBJECT

 public:
  frmDatei(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  bool Invoke(std::string_view action, int arg = 0) override;
  int Query(std::string_view what, int arg = 0) const override;

  // The button that last got the focus or was pressed (2 load, 3 save).
  std::int16_t WasWarDran() const { return command_; }
  bool IsWide() const { return wide_; }
  QStringList Entries() const { return entries_; }
  QLineEdit* Text1() const { return text1_; }
  QLabel* Label1() const { return label1_; }
  QListWidget* List1() const { return list1_; }
  QPushButton* Button(int k) const { return cmdDatei_[static_cast<std::size_t>(k)]; }

  // The list entry n gets the focus (focus index 10 + n) and goes into the name box.
  void FocusEntry(int n);
  // Choosing the focused list entry (double click or button 2).
  void ChooseEntry();
  // Confirming the name box (Enter or button 2).
  void ConfirmName();

 protected:
  void OnLoad() override;
  void OnClose() override;
  bool MayFollowMouse() const override;

 private:
  void Click(int k);
  void NewPicture3d();
  void LoadLast();
  void ToggleLoad();
  void ToggleSave();
  void ExportX();
  void ExportObj();
  void CloseTowardsView();
  void SetWide(bool wide);
  void FillList();
  bool Refused();
  void NameBoxFocused();
  void Beep();
  std::string N(int logical) const { return std::to_string(ButtonNumber(logical)); }

  std::array<QPushButton*, 7> cmdDatei_{};
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QListWidget* list1_ = nullptr;
  ToolControl* listControl_ = nullptr;
  ToolControl* nameControl_ = nullptr;
  QStringList entries_;  // the picture files of the folder, without ".Vx3"
  std::int16_t command_ = 0;
  std::string saveName_;
  bool wide_ = false;
};

}  // namespace kel
