#pragma once

// The converter's one window: choose a picture, fix the mesh name and the collision, build
// the mesh, check and edit its blocks, save it. Each handler checks its guards and calls the
// converter core; message boxes and the end of the program go through replaceable hooks so
// that tests can answer them.

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "nif/ConverterState.h"
#include "nif/Message.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace kel {

class Form1 : public QWidget {
 public:
  struct Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    bool okCancel = false;
  };
  // Shows a message box and returns the button pressed (QMessageBox::Ok or Cancel).
  using BoxHook = std::function<QMessageBox::StandardButton(const Box&)>;

  explicit Form1(std::filesystem::path programFolder, QWidget* parent = nullptr);

  // The window's start: lists the picture folder and makes sure the mesh folder exists.
  // False when the picture folder is missing (its message was shown; the program ends).
  bool Start();

  void SetBoxHook(BoxHook hook) { box_ = std::move(hook); }
  void SetEndHook(std::function<void()> end) { end_ = std::move(end); }
  nif::ConverterState& state() { return state_; }

  // Control events.
  void File1_Click();
  void Combo1_Click();
  void Check1_Click();
  void Option1_Click(int index);
  void List1_Click();
  void Command1_Click();
  void Command2_Click();  // builds the mesh
  void List2_Click();     // shows the chosen block
  void cmdFlags_Click();  // changes its flags
  void cmdSave_Click();   // writes the mesh

  // Twips at the screen's logical resolution.
  static int Twips(int twips);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* w, int left, int top, int width, int height);
  void ShowMessage(const nif::Message& m, QMessageBox::Icon icon = QMessageBox::NoIcon);
  void FocusOn(nif::FocusTarget target);
  void RefillFileList();
  QListWidgetItem* ChosenFile() const;  // the current entry when it is also selected

  std::filesystem::path programFolder_;
  nif::ConverterState state_;
  BoxHook box_;
  std::function<void()> end_;
  bool file1MouseDown_ = false;

  QLabel* Label1;
  QListWidget* File1;
  QLabel* Label3;
  QLineEdit* txtMeshName;
  QLabel* Label6;
  QComboBox* Combo1;
  QLabel* Label4;
  QLabel* Label2;
  QGroupBox* Frame1;
  QCheckBox* Check1;
  QRadioButton* Option1[2];
  QListWidget* List1;
  QPushButton* Command2;
  QPushButton* Command1;
  QLabel* Label5;
  QListWidget* List2;
  QListWidget* List3;
  QLineEdit* txtFlags;
  QPushButton* cmdFlags;
  QPushButton* cmdSave;
};

}  // namespace kel
