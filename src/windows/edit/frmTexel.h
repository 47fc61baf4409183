#pragma once

// The texel editor ("Texel"): the texture coordinates of one corner of the triangle shown in
// the triangle list, stepped with the pad one texture pixel at a time while the group's preview
// picture moves under a fixed crosshair. It holds the focus until it closes; the undo snapshot
// taken when it opened undoes the whole edit.

#include <QTimer>

#include "ToolWindow.h"
#include "edit/TexelEditor.h"

class QFrame;
class QLabel;

namespace kel {

class frmTexel : public ToolWindow {
  Q_OBJECT

 public:
  frmTexel(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  int Query(std::string_view what, int arg = 0) const override;

  const TexelEditorState& State() const { return state_; }
  QLabel* Panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
  QLabel* Picture() const { return image1_; }
  QLabel* Placeholder() const { return label1_; }
  QLabel* Caption() const { return caption_; }
  QTimer& Timer2() { return timer2_; }
  QTimer& Timer3() { return timer3_; }

  // Places the picture for the current values and writes them into the vertex.
  void PositioniereTexelbild();

 protected:
  void OnLoad() override;
  void OnClose() override;

 private:
  void Failed();
  void ShowValues();

  TexelEditorState state_;
  QWidget* picture1_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* caption_ = nullptr;
  QFrame* lines_[2] = {nullptr, nullptr};
  std::array<QLabel*, 3> panels_{};
  QTimer timer1_, timer2_, timer3_;
};

}  // namespace kel
