// The three programs over the program folder the build laid out: every topic of the tree and
// every page of both tutorials opens from the delivered files.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "Form1.h"
#include "frmBeschreibung.h"
#include "help/HelpTopics.h"
#include "help/TutorialPages.h"

namespace kel::help {
namespace {

const std::filesystem::path kProgramFolder = KELVARI_PROGRAM_DIR;

TEST(ProgramFolder, EveryTopicOpensItsText) {
  frmBeschreibung window(kProgramFolder);
  int beeps = 0;
  window.SetBeepHook([&] { ++beeps; });
  window.Start();
  QTreeWidget* tree = window.tree();
  std::vector<QTreeWidgetItem*> nodes;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
    nodes.push_back(item);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  auto* text = window.findChild<QTextEdit*>(QStringLiteral("Text1"));
  for (QTreeWidgetItem* node : nodes) {
    tree->setCurrentItem(node);
    SCOPED_TRACE(node->text(0).toStdString());
    EXPECT_EQ(beeps, 0);
    EXPECT_GT(text->toPlainText().size(), 20);
  }
}

TEST(ProgramFolder, EveryTutorialPageShowsItsPictureAndText) {
  for (Tutorial t : {Tutorial::One, Tutorial::Two}) {
    Form1 form(kProgramFolder, t);
    int failures = 0;
    form.SetBoxHook([&](const Form1::Box&) { ++failures; });
    form.SetEndHook([](int) {});
    auto* text = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QString before = text->toPlainText();
    for (std::size_t i = 0; i < AllPages(t).size(); ++i) {
      form.Command2_Click(0);
      SCOPED_TRACE(PageOf(t, form.currentPage()).baseName);
      EXPECT_EQ(failures, 0);
      EXPECT_NE(text->toPlainText(), before);  // each page has a text of its own
      before = text->toPlainText();
    }
  }
}

}  // namespace
}  // namespace kel::help
