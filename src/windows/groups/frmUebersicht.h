#pragma once

// The group overview ("Übersicht"): all groups twice, in two tables one above the other, so
// that two groups can be compared; beside each table the swatches of the material of the group
// highlighted in it. Choosing a row shows the group in the groups window and gives it the new
// triangles, or with the fast button makes it the side group of the next polygon or ring;
// walking a table with the d-pad leaves the highlighted group's name open for typing.
//
// Focus numbers: 0 the upper table, 1 the lower one.

#include <QTimer>

#include <array>

#include "ToolWindow.h"

class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

class frmUebersicht : public ToolWindow {
  Q_OBJECT

 public:
  frmUebersicht(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  // "markedGroup" (arg: the table).
  int Query(std::string_view what, int arg = 0) const override;

  void ZeichneFarbenEin(int table);
  void Choose(int table);
  QTreeWidget* Table(int i) const { return listView1_[static_cast<std::size_t>(i)]; }
  QLabel* Count() const { return count_; }
  QFrame* Swatch(int table, int k) const { return swatches_[static_cast<std::size_t>(table)][static_cast<std::size_t>(k)]; }
  int MarkedGroup(int table) const { return markedGroup_[static_cast<std::size_t>(table)]; }
  bool Editing() const { return editing_; }
  QTimer& Timer1() { return timer1_; }
  void Timer1Tick();

 protected:
  void OnLoad() override;
  void OnClose() override;

 private:
  void RowClicked(int table, QTreeWidgetItem* item);
  void EditEnded(int table, QTreeWidgetItem* item);
  void OpenEdit(int table, int row);
  void TableFocused(int table);
  void BackToGroups();
  int HighlightedRow(int table) const;  // 1-based, 0 none

  std::array<QTreeWidget*, 2> listView1_{};
  std::array<std::array<QFrame*, 5>, 2> swatches_{};
  std::array<int, 2> markedGroup_{};
  std::array<int, 2> editRow_{};
  QLabel* count_ = nullptr;
  bool editing_ = false;
  bool filling_ = false;
  QTimer timer1_;
};

}  // namespace kel
