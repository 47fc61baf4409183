/*
 * Drives the tutorial form with mouse clicks on its buttons and reads back the page it shows. Open
 * writes a small picture and text for each page, builds the form over them and hooks its boxes,
 * beeps and end, so that reaching the program's end just adds an exit code to a list and the test
 * goes on. Each text starts with its page's base name, so the first line of the text box tells
 * which page was loaded. The tests then follow the paging, the wrap at both ends, the captions and
 * the handling of empty or missing files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Form1.h"
#include "HelpWidgets.h"
#include "TempFolder.h"
#include "help/TutorialPages.h"

namespace kel::help {
namespace {

// A tutorial window over a temporary program folder whose "Daten" holds every page of its
// tutorial: a picture 200 x 100 pixels and a text that names the page. Boxes, beeps and the
// end are recorded.
class TutorialWindowTest : public ::testing::Test {
 protected:
  // Can be called again within one test: it writes the page files anew and replaces the form, but
  // the recorded boxes, beeps and ends carry over unless the test clears them.
  void Open(Tutorial t) {
    const auto data = folder.path() / "Daten";
    std::filesystem::create_directories(data);
    for (const TutorialPage& p : AllPages(t)) {
      QImage picture(200, 100, QImage::Format_RGB32);
      picture.fill(Qt::darkCyan);
      picture.save(QString::fromStdString((data / (p.baseName + ".jpg")).string()), "JPG");
      // The unnamed stream closes at the end of the statement, so the text is complete on disk
      // before the form is built.
      std::ofstream(data / (p.baseName + ".txt"), std::ios::binary) << p.baseName << "\r\nSchritt";
    }
    form = std::make_unique<Form1>(folder.path(), t);
    form->SetBoxHook([this](const Form1::Box& b) { boxes.push_back(b.title + "|" + b.text); });
    form->SetBeepHook([this] { ++beeps; });
    form->SetEndHook([this](int code) { ends.push_back(code); });
    form->show();
  }
  // A missing button ends this helper alone; the test itself goes on with its next line.
  void Click(const char* name) {
    auto* b = form->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The first line of the text box: the page's base name.
  QString Shown() {
    return form->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
        ->toPlainText()
        .section('\n', 0, 0);
  }
  QLabel* Label(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); }

  test::TempFolder folder;
  std::unique_ptr<Form1> form;
  QStringList boxes;
  int beeps = 0;
  std::vector<int> ends;
};

TEST_F(TutorialWindowTest, FirstTutorialWrapsFromTheTitleScreenToItsStretchedLastPage) {
  Open(Tutorial::One);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvari - Tutorial "));
  EXPECT_EQ(Shown(), QStringLiteral("Kelvari-Quick-Tutorial"));
  EXPECT_TRUE(Label("Label2")->isVisible());

  Click("Command2(1)");  // "Zurück" on the title screen
  // Going back from the title screen wraps to the highest index. The pages of this tutorial count
  // from 0, so going on from 14 leads to 0 below.
  EXPECT_EQ(form->currentPage(), 14);
  EXPECT_EQ(Shown(), QStringLiteral("VexoTexel001"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvari - Tutorial Texel"));
  EXPECT_FALSE(Label("Label1")->isVisible());
  EXPECT_FALSE(Label("Label2")->isVisible());
  EXPECT_FALSE(Label("Label3")->isVisible());
  QLabel* image = Label("Image1");
  EXPECT_EQ(image->size(), QSize(form->width() - Twips(120), Twips(5575)));
  EXPECT_TRUE(image->hasScaledContents());

  Click("Command2(0)");  // "Weiter" on the last page
  EXPECT_EQ(form->currentPage(), 0);
  EXPECT_EQ(Shown(), QStringLiteral("VexoDreieck001"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvari - Tutorial Dreieck"));
  // contentsRect leaves out a frame around the label, so the size can be compared with the
  // picture's own pixels.
  EXPECT_EQ(image->contentsRect().size(), QSize(200, 100));  // its own size
  EXPECT_FALSE(Label("Label2")->isVisible());                // the title screen does not come back
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TutorialWindowTest, TopicButtonsJumpIntoTheTable) {
  Open(Tutorial::One);
  Click("Command1(4)");  // "Stern"
  EXPECT_EQ(Shown(), QStringLiteral("VexoStern001"));
  Click("Command2(0)");
  EXPECT_EQ(Shown(), QStringLiteral("VexoStern002"));
  Click("Command2(0)");
  EXPECT_EQ(Shown(), QStringLiteral("VexoTexel001"));
  Click("Command1(2)");  // "Vieleck"
  Click("Command2(1)");
  // One step back from the first "Vieleck" page crosses into the topic before it. The caption
  // follows the page shown, not the topic button clicked last.
  EXPECT_EQ(Shown(), QStringLiteral("VexoGitter004"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvari - Tutorial Gitter"));
}

TEST_F(TutorialWindowTest, SecondTutorialPagesOneToThirteenUnderOneCaption) {
  Open(Tutorial::Two);
  EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("Command1(0)")), nullptr);
  EXPECT_EQ(Shown(), QStringLiteral("Kelvari-Quick-Tutorial 2"));
  Click("Command2(0)");  // the title screen is no page of the table
  EXPECT_EQ(form->currentPage(), 1);
  EXPECT_EQ(Shown(), QStringLiteral("VexoTextur001"));
  Click("Command2(1)");
  // This table counts from 1, so the step back from page 1 wraps to 13 and the step on from 13
  // returns to 1.
  EXPECT_EQ(form->currentPage(), 13);
  EXPECT_EQ(Shown(), QStringLiteral("VexoReinigen003"));
  Click("Command2(0)");
  EXPECT_EQ(form->currentPage(), 1);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvari - Tutorial 2"));
  EXPECT_EQ(Label("Image1")->contentsRect().size(), QSize(200, 100));
}

TEST_F(TutorialWindowTest, AnEmptyTextKeepsTheTextBefore) {
  Open(Tutorial::Two);
  // Opening with trunc and closing at once leaves a file of zero bytes: the page changes to 2
  // while the text of page 1 stays, and no box appears, unlike for a missing file.
  std::ofstream(folder.path() / "Daten" / "VexoTextur002.txt", std::ios::binary | std::ios::trunc);
  Click("Command2(0)");
  Click("Command2(0)");
  EXPECT_EQ(form->currentPage(), 2);
  EXPECT_EQ(Shown(), QStringLiteral("VexoTextur001"));
  EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TutorialWindowTest, AMissingPageFileEndsTheProgramWithItsMessage) {
  const char* missing[] = {"VexoRing001.jpg", "VexoRing001.txt"};
  for (const char* file : missing) {
    SCOPED_TRACE(file);
    boxes.clear();
    ends.clear();
    beeps = 0;
    // Opening again writes back the file removed in the round before, so one file is missing at a
    // time.
    Open(Tutorial::One);
    std::filesystem::remove(folder.path() / "Daten" / file);
    Click("Command1(3)");  // "Ring"
    EXPECT_EQ(boxes, QStringList{"Fehler!|Da fehlen Daten!"});
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(ends, std::vector<int>{1});
  }
  Click("Command3");  // "Ende"
  // The 1 is left from the last round of the loop; "Ende" adds the exit code 0.
  EXPECT_EQ(ends, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace kel::help
