// The converter used by mouse alone: real pointer moves and clicks through the X server
// (XTest) choose a picture, tick a collision group, build the mesh and save it; the NIF file
// written is read back. Runs on a bare X server and under a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ControlPlace.h"
#include "Form1.h"
#include "InputWatch.h"
#include "NifStructure.h"
#include "PictureBuilder.h"
#include "TempFolder.h"
#include "XMouse.h"

namespace kel {
namespace {

using padplay::Spot;

class ConverterByMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    mouse = padplay::XMouse::Open(why);
    ASSERT_TRUE(mouse) << why;
    qApp->installEventFilter(&watch);
    std::filesystem::create_directories(folder.path() / "VexoBilder");
  }

  // Points at the control (or entry), clicks, and waits until the window took the click.
  void Click(const char* control, int index = 0, Spot spot = Spot::kCentre) {
    std::string why;
    const std::optional<QPoint> at = padplay::ControlPlace(*form, control, index, spot, why);
    ASSERT_TRUE(at) << control << " " << why;
    const int moves = watch.moves;
    mouse->MoveTo(at->x(), at->y());
    mouse->Sync();
    // The click below shows whether the pointer arrived; waiting longer changes nothing.
    (void)QTest::qWaitFor([&] { return watch.moves > moves || QCursor::pos() == *at; }, 5000);
    const int releases = watch.releases;
    mouse->Button(1, true);
    mouse->Button(1, false);
    mouse->Sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.releases > releases; }, 5000)) << control;
    QTest::qWait(20);
  }
  int Row(const char* list, const char* text) {
    auto* l = form->findChild<QListWidget*>(list);
    const auto found = l->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? l->row(found[0]) : -1;
  }

  test::TempFolder folder;
  std::unique_ptr<padplay::XMouse> mouse;
  padplay::InputWatch watch;
  std::unique_ptr<Form1> form;
  std::vector<Form1::Box> boxes;
};

TEST_F(ConverterByMouse, TicksACollisionGroupAndBuildsTheMesh) {
  test::WriteFile((folder.path() / "VexoBilder" / "Zwei.Vx3").string(),
                  test::TwoGroups(true).Bytes());
  form = std::make_unique<Form1>(folder.path());
  form->SetBoxHook([this](const Form1::Box& b) {
    boxes.push_back(b);
    return QMessageBox::Ok;
  });
  form->SetEndHook([] {});
  ASSERT_TRUE(form->Start());
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

  Click("File1", Row("File1", "Zwei.Vx3"));
  Click("Check1");
  Click("Option1(1)");
  const int row = Row("List1", "Kollision");
  ASSERT_GE(row, 0);
  Click("List1", row, Spot::kCheckBox);
  EXPECT_EQ(form->state().marks[3].collision, kSet) << "the tick marks the group";
  Click("Command2");
  Click("cmdSave");

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title.toStdString(), "Fertig");
  std::ifstream in(folder.path() / "MW-Meshes" / "Zwei.nif", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const test::NifFile nif = test::ReadNifStructure(bytes);
  EXPECT_TRUE(nif.errors.empty());
  bool collision = false;
  for (const test::NifBlock& b : nif.blocks) collision |= b.type == "RootCollisionNode";
  EXPECT_TRUE(collision) << "the ticked group forms the collision shape";
}

}  // namespace
}  // namespace kel

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
