#pragma once

// The storage window ("Ablage"): 30 slots that each hold a picture or a part of one. The cut box
// is started and finished here, the picture or one side of the pointer is copied into the
// selected slot, picture files are loaded into slots, slots are named, and a slot's contents
// are inserted as a piece that follows the pointer until it is taken over. The commands are the
// core's (storage/StorageCommands.h); the window reads its controls and shows the replies.
//
// Focus index: 0 cut-mode button, 1..6 the buttons, 8 the name box, 10 + s slot row s,
// 1000 + n file list entry n.

#include <QTimer>

#include <array>
#include <string>
#include <vector>

#include "ToolWindow.h"
#include "storage/StorageCommands.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTreeWidget;

namespace kel {

class frmAblage : public ToolWindow {
  Q_OBJECT

 public:
  frmAblage(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  void Close() override;
  bool SetValue(std::string_view control, int index, int value) override;
  int Query(std::string_view what, int arg = 0) const override;
  bool Invoke(std::string_view action, int arg = 0) override;

  QPushButton* Button(int k) const { return cmdAblage_[static_cast<std::size_t>(k)]; }
  QScrollBar* CutMode() const { return hscroll1_; }
  QScrollBar* CopyMode() const { return hscroll2_; }
  QLineEdit* Text1() const { return text1_; }
  QLabel* Label1() const { return label1_; }
  QTreeWidget* Slots() const { return listView1_; }
  QListWidget* Files() const { return list1_; }
  QLabel* Koords(int i) const { return koords_[static_cast<std::size_t>(i)]; }
  QTimer& Timer1() { return timer1_; }
  bool FileListShown() const { return wide_; }
  const std::vector<std::string>& Entries() const { return entries_; }

  // Choosing the file list's current entry (double click or logical button 2).
  void ChooseFile();
  // Enter in the name box.
  void RenameSlot();
  // A click on slot row s (1..30).
  void SlotClicked(int s);

 protected:
  void OnLoad() override;
  void OnClose() override;
  void showEvent(QShowEvent* e) override;
  bool MayFollowMouse() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Click(int k);
  void ButtonFocused(int k);
  void Show(const StorageReply& r);
  StorageInputs Inputs() const;
  void ToggleFileList();
  void SetWide(bool wide);
  void FillSlotRows();
  void SelectSlot(int s, bool scroll = true);
  void FocusSlotRow(int s);
  void FocusFileEntry(int n);
  void NameBoxFocused();
  void ShowPointer();
  void FocusButton(int k);
  int SelectedRow() const;

  std::array<QPushButton*, 7> cmdAblage_{};
  std::array<QLabel*, 3> koords_{};
  QScrollBar* hscroll1_ = nullptr;
  QScrollBar* hscroll2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  QTreeWidget* listView1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* file1_ = nullptr;
  ToolControl* nameControl_ = nullptr;
  ToolControl* slotControl_ = nullptr;
  ToolControl* fileControl_ = nullptr;
  QTimer timer1_;
  std::vector<std::string> entries_;
  bool wide_ = false;
  bool filling_ = false;
};

}  // namespace kel
