#pragma once

// The all-triangles overview ("Alle Dreiecke"): a table of every triangle with a tick each and
// seven buttons that act on all ticked triangles at once. The commands are in
// edit/TriangleOverview.h; the table is a model over the picture.

#include <array>

#include "ToolWindow.h"
#include "edit/TriangleOverview.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

namespace kel {

class TriangleTableModel;

class frmDUebersicht : public ToolWindow {
  Q_OBJECT

 public:
  frmDUebersicht(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  bool Invoke(std::string_view action, int arg = 0) override;
  int Query(std::string_view what, int arg = 0) const override;
  bool SetValue(std::string_view control, int index, int value) override;

  QTableView* List() const { return list_; }
  QLabel* Info() const { return label1_; }
  QLabel* Title() const { return label2_; }
  const TriangleTicks& Ticks() const { return ticks_; }
  std::int32_t HighlightedRow() const;  // 1-based, 0 none

 protected:
  void OnLoad() override;
  void OnClose() override;

 private:
  void Command(int k);
  void ButtonFocused(int k);
  void RowChosen(std::int32_t row, bool showTriangle);
  void ModeChanged(int mode);
  void TargetChanged(int group);

  TriangleTicks ticks_;
  bool overviewChanged_ = false;
  TriangleTableModel* model_ = nullptr;
  QTableView* list_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  std::array<QPushButton*, 7> buttons_{};
  QScrollBar* hscroll1_ = nullptr;
  QScrollBar* hscroll2_ = nullptr;
};

}  // namespace kel
