#pragma once

// The tutorial viewers' one window, in two configurations: pages through a fixed list of
// pictures and texts from "Daten", after a title screen. A page whose files are missing ends
// the program with a message; the box, the beep and the end go through replaceable hooks so
// that tests can see them.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "help/TutorialPages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kel::help {

class Form1 : public QWidget {
 public:
  struct Box {
    QString title;
    QString text;
  };

  Form1(std::filesystem::path programFolder, Tutorial tutorial, QWidget* parent = nullptr);

  void SetBoxHook(std::function<void(const Box&)> box) { box_ = std::move(box); }
  void SetBeepHook(std::function<void()> beep) { beep_ = std::move(beep); }
  void SetEndHook(std::function<void(int)> end) { end_ = std::move(end); }

  int currentPage() const { return currentPage_; }

  // Control events.
  void Command1_Click(int topic);  // the first tutorial's topic buttons
  void Command2_Click(int index);  // 0 "Weiter", 1 "Zurück"
  void Command3_Click();           // "Ende"

 private:
  void ShowPage();
  bool LoadPage(const TutorialPage& page);
  void Fail();

  std::filesystem::path programFolder_;
  Tutorial tutorial_;
  int currentPage_;
  std::function<void(const Box&)> box_;
  std::function<void()> beep_;
  std::function<void(int)> end_;  // ends the program with an exit code

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  std::vector<QPushButton*> Command1;
  QPlainTextEdit* Text1;
  QPushButton* Command2[2];
  QPushButton* Command3;
};

}  // namespace kel::help
