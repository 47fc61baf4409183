#pragma once

// The help viewer's main window: the topic tree on the left, the chosen topic's text on the
// right, "Beenden" below the tree. Topic texts come from "Reserven" through the text cache;
// the beep and the end of the program go through replaceable hooks so that tests can see them.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "frmGamePad.h"
#include "help/TopicTexts.h"

class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kel::help {

class frmBeschreibung : public QWidget {
 public:
  explicit frmBeschreibung(std::filesystem::path programFolder, QWidget* parent = nullptr);
  ~frmBeschreibung() override;

  // Shows the window with its welcome text, builds the tree and gives it the focus.
  void Start();

  void SetBeepHook(std::function<void()> beep) { beep_ = std::move(beep); }
  void SetEndHook(std::function<void()> end) { end_ = std::move(end); }

  // Control events.
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  void Command1_Click();

  frmGamePad* gamePad() const { return gamePad_; }  // null while the pad window is closed
  const TopicTextCache& cache() const { return cache_; }
  QTreeWidget* tree() const { return TreeView1; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTree();
  void Form_Resize();
  void ShowText(const QString& text, Qt::Alignment alignment);
  void ShowGamePad();
  void CloseGamePad();

  std::filesystem::path programFolder_;
  TopicTextCache cache_;
  std::function<void()> beep_;
  std::function<void()> end_;
  QPointer<frmGamePad> gamePad_;
  QTreeWidgetItem* pressedOn_ = nullptr;  // the current node when the mouse went down
  bool resizing_ = false;

  QTreeWidget* TreeView1;
  QPushButton* Command1;
  QTextEdit* Text1;
};

}  // namespace kel::help
