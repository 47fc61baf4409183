#pragma once

// The glyph window ("Zeichen"): draws a character of an installed font, or a small bitmap from
// "Reserven", into a 196 x 196 picture; taking the picture traces its outline into the glyph
// segments that the new-triangle window extrudes. The window is hidden rather than closed
// after a glyph is taken, so its font, size, styles and scale stay for the next one.

#include <QImage>
#include <QStringList>

#include <array>

#include "ToolWindow.h"
#include "create/GlyphTracing.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace kel {

class ClickLabel;

class frmZeichen : public ToolWindow {
  Q_OBJECT

 public:
  static constexpr int kRows = 8;
  static constexpr int kTableRows = 14;
  static constexpr int kMaxBitmaps = 32;

  frmZeichen(AppState& app, WindowRegistry& registry);

  void BewegeFokus() override;
  bool SetValue(std::string_view control, int index, int value) override;

  // Taking the glyph (the click on the picture).
  void Take();
  // The drawn picture as the tracing reads it.
  InkPicture Ink() const;
  const QImage& Picture() const { return image_; }

  QScrollBar* Row(int i) const { return hscroll_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text(int i) const { return text_[static_cast<std::size_t>(i)]; }
  QLabel* Label1() const { return label1_; }
  QLabel* TableRow(int r) const { return table_[static_cast<std::size_t>(r)]; }
  QListWidget* Fonts() const { return list1_; }
  QStringList Bitmaps() const { return bitmaps_; }
  int HighlightedRow() const { return highlightedRow_; }

 protected:
  void OnLoad() override;
  void OnClose() override {}
  void showEvent(QShowEvent* e) override;

 private:
  void RowChanged(int i, int value);
  void CharacterChanged(int value);
  void Draw();
  void FillTable();
  void FillBitmaps();
  void SetCharacterMinimum();
  void Highlight(int row);
  void RowFocused(int i);
  void CharacterTyped(const QString& text);
  void Leave();
  void Place();
  QFont ChosenFont(int size) const;

  ClickLabel* picture1_ = nullptr;
  QImage image_;
  QImage bitmap_;  // the loaded bitmap, drawn under the character
  std::array<QScrollBar*, kRows> hscroll_{};
  std::array<QLineEdit*, kRows> text_{};
  std::array<QLabel*, kTableRows> table_{};
  QLabel* label1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QListWidget* file1_ = nullptr;
  QPushButton* cmdRausHier_ = nullptr;
  QFrame* shape1_ = nullptr;
  QFrame* shape2_ = nullptr;
  QStringList bitmaps_;
  int highlightedRow_ = -1;
  bool updating_ = false;
};

}  // namespace kel
