#pragma once

// The vertex list ("Vertex-Liste"): all vertices or the selected ones, each with a tick, the
// usage of the highlighted vertex and nine commands, holding the ticked vertices at the pointer
// among them. The commands are in edit/VertexList.h; the list is a model over the picture.

#include <QTimer>

#include <array>

#include "ToolWindow.h"
#include "edit/VertexList.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

namespace kel {

class VertexTableModel;

class frmVertizen : public ToolWindow {
  Q_OBJECT

 public:
  frmVertizen(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  void Beschriften() override;
  void Close() override;
  int Query(std::string_view what, int arg = 0) const override;
  bool Invoke(std::string_view action, int arg = 0) override;
  bool SetValue(std::string_view control, int index, int value) override;

  std::int32_t gewaehlterVIndex() const;
  const VertexListState& State() const { return state_; }
  QTableView* List() const { return list_; }
  QLabel* Info() const { return label1_; }
  QLabel* Title() const { return label2_; }
  QPushButton* Button(int k) const { return buttons_[static_cast<std::size_t>(k)]; }
  QTimer& Timer1() { return timer1_; }

 protected:
  void OnLoad() override;
  void OnClose() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Command(int k);
  void RunCommand(int k);
  void ButtonFocused(int k);
  void SelectRow(int p);  // list position 1..listedCount
  void RowClicked(int p);
  void ScopeChanged(int scope);
  void InfoDoubleClicked();
  void PaintHoldButton();
  bool Wide() const;
  void SetWide(bool wide);

  VertexListState state_;
  VertexTableModel* model_ = nullptr;
  bool refreshing_ = false;
  bool infoShown_ = false;
  int pulse_ = 0;
  QTableView* list_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  std::array<QPushButton*, 9> buttons_{};
  QScrollBar* hscroll1_ = nullptr;
  QTimer timer1_;
  QTimer timer2_;
};

}  // namespace kel
