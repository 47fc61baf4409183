/*
 * Drives the converter window through its controls, from choosing a picture to the saved mesh
 * file. Pictures are written to a temporary folder before Open, which builds the form, hooks its
 * boxes and its end, and calls Start. A test then chooses a file, sets the collision mode, ticks
 * groups, builds the blocks and saves, since each step depends on what the one before it enabled.
 * Boxes are recorded and answered by the fixture, so no dialog waits for a user, and the written
 * file is read back to check its structure.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "Form1.h"
#include "NifStructure.h"
#include "PictureBuilder.h"
#include "TempFolder.h"

// googletest finds PrintTo through the namespace of the argument's type, so the overloads have to
// stand in Qt's namespace, which these macros open if Qt was built with one. Without them a failed
// comparison would not print the text in readable form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
// A list of "Wand" and "Kollision" prints as {Wand|Kollision}.
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace kel {
namespace {

using test::TestPicture;
using test::TwoGroups;

// A converter window over a temporary program folder; message boxes are recorded and
// answered with `answer`.
class Form1Test : public ::testing::Test {
 protected:
  // The numbers in the group information are expected with a decimal comma, so the locale is fixed
  // here instead of being taken from the machine. It has to be set before the form writes its
  // texts.
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::filesystem::create_directories(folder.path() / "VexoBilder");
  }

  // The hooks are set before Start because Start itself reports a missing picture folder through
  // them. Tests that need pictures add them before this call and expect them in the file list
  // right after it.
  void Open(bool pictureFolder = true) {
    if (!pictureFolder) std::filesystem::remove_all(folder.path() / "VexoBilder");
    form = std::make_unique<Form1>(folder.path());
    // The hook reads `answer` at the time of each box, so a test can change the reply between two
    // clicks.
    form->SetBoxHook([this](const Form1::Box& b) {
      boxes.push_back(b);
      return answer;
    });
    form->SetEndHook([this] { ++ended; });
    started = form->Start();
  }
  void AddPicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    test::WriteFile((folder.path() / "VexoBilder" / name).string(), bytes);
  }
  template <class T>
  T* Get(const char* name) {
    // EXPECT is used because the ASSERT macros need a function that returns void. A control that
    // is missing or of another type is reported and comes back as null.
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Chooses a file as a click on its entry would.
  void Choose(const QString& entry) {
    auto* list = Get<QListWidget>("File1");
    const auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // visualItemRect counts from the viewport's corner, so the click is sent to the viewport and
    // not to the list widget around it.
    const QRect r = list->visualItemRect(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  void Tick(const QString& group, bool on) {
    auto* list = Get<QListWidget>("List1");
    const auto found = list->findItems(group, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // A click on the box alone: the entry need not be the current one.
    found[0]->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  void ChooseBlock(const QString& entry) {
    auto* list = Get<QListWidget>("List2");
    const auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Sets the current entry from code, without a mouse event. Choosing the entry that is already
    // current would signal no change.
    list->setCurrentItem(found[0]);
  }
  QStringList Lines(const char* list) {
    QStringList out;
    auto* l = Get<QListWidget>(list);
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
  // Push buttons, check boxes and radio buttons share the base QAbstractButton, so one helper
  // serves them. A disabled one ignores the click, as it would for a user.
  void Click(const char* button) {
    QTest::mouseClick(Get<QAbstractButton>(button), Qt::LeftButton);
  }

  // Declared before the form and therefore destroyed after it: the window is gone before its
  // folder object.
  test::TempFolder folder;
  std::unique_ptr<Form1> form;
  std::vector<Form1::Box> boxes;
  // The reply given to each box; it matters for the question before overwriting a file, where
  // Cancel keeps the old one.
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  int ended = 0;
  // What Start returned: false when the picture folder is missing.
  bool started = false;
};

TEST_F(Form1Test, ControlsTextsPlacesAndStartState) {
  Open();
  ASSERT_TRUE(started);
  EXPECT_EQ(form->windowTitle(), "Vx3-> createMesh \"Morrowind.nif\", 1, schnell^2");
  EXPECT_EQ(form->size(), QSize(Form1::Twips(14160), Form1::Twips(5205)));
  // Equal minimum and maximum sizes keep the user from resizing the window, which suits controls
  // with fixed places.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

  // Places are in twips and count from the parent's corner. Check1 at 120, 300 lies inside Frame1,
  // which itself stands at 6960, 60 in the window.
  const struct {
    const char* name;
    QString text;
    QRect twips;
    bool enabled;
  } controls[] = {
      {"Label1", "1. Vx3-Bild auswählen:", {60, 60, 3315, 255}, true},
      {"Label3", "2.a)  MW-Mesh-Name festlegen:", {3540, 60, 3255, 255}, true},
      {"Label6", "2.b) evtl. nochmal Gruppen prüfen:", {3540, 840, 3255, 255}, true},
      {"Label4", "Info....", {3540, 1500, 3375, 1755}, true},
      {"Label2",
       "3d-Bilder sollten bereinigt und vorsortiert sein. Ungruppiert' kann für die Kollision "
       "verwendet werden aber kommt sonst nicht mit in das erstellte Mesh!",
       {0, 3360, 6915, 1815},
       true},
      {"Label5", "kontrollieren...", {10920, 60, 3195, 255}, true},
      {"Check1", "hat Kollision", {120, 300, 1635, 315}, true},
      {"Option1(0)", "kollidiert mit allen sichtbaren Gruppen", {120, 660, 3615, 315}, false},
      {"Option1(1)",
       "folgende Gruppen legen die Kollision fest und werden dabei unsichtbar:",
       {120, 960, 3495, 555},
       false},
      {"Command2", "4. Nif konstruieren", {6960, 4260, 3855, 435}, false},
      {"Command1", "Beenden", {6960, 4740, 7155, 435}, true},
      {"cmdFlags", "evtl. Flags ändern", {11700, 3960, 2415, 255}, false},
      {"cmdSave", "5. ....nif  speichern", {10860, 4260, 3255, 435}, false},
      {"File1", "", {0, 360, 3435, 2970}, true},
      {"txtMeshName", "", {3480, 360, 3435, 435}, true},
      {"Combo1", "", {3480, 1140, 3435, 360}, true},
      {"List1", "", {60, 1560, 3735, 2490}, true},
      {"List2", "", {10860, 360, 3255, 2220}, true},
      {"List3", "", {10860, 2640, 3255, 1260}, true},
      {"txtFlags", "0", {10860, 3945, 795, 270}, true},
      {"Frame1", "", {6960, 60, 3855, 4155}, true},
  };
  for (const auto& c : controls) {
    QWidget* w = Get<QWidget>(c.name);
    ASSERT_NE(w, nullptr);
    // Stays empty for lists, the combo box and the group box, which match none of the three casts.
    // That is why their rows expect "" and Frame1's title is checked separately below.
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
    EXPECT_EQ(text, c.text) << c.name;
    const QRect want(Form1::Twips(c.twips.x()), Form1::Twips(c.twips.y()),
                     Form1::Twips(c.twips.width()), Form1::Twips(c.twips.height()));
    EXPECT_EQ(w->geometry(), want) << c.name;
    EXPECT_EQ(w->isEnabled(), c.enabled) << c.name;
  }
  EXPECT_EQ(Get<QGroupBox>("Frame1")->title(), "3. Kollisionsverhalten festlegen:");
  EXPECT_EQ(Get<QCheckBox>("Check1")->parentWidget(), Get<QWidget>("Frame1"));
  EXPECT_TRUE(Get<QRadioButton>("Option1(0)")->isChecked());
  EXPECT_FALSE(Get<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(Get<QLineEdit>("txtMeshName")->maxLength(), 28);
  EXPECT_EQ(Get<QLineEdit>("txtMeshName")->toolTip(), "Hier den Mesh-Namen einsetzen");
  EXPECT_EQ(Get<QLineEdit>("txtFlags")->maxLength(), 8);
  EXPECT_EQ(Get<QLineEdit>("txtFlags")->alignment() & Qt::AlignRight, Qt::AlignRight);
  // The tag names the block that the flags field belongs to; "(keine)" means none. Choosing a
  // block with flags puts its number here, such as "0004".
  EXPECT_EQ(Get<QLineEdit>("txtFlags")->property("tag").toString(), "(keine)");
  EXPECT_EQ(Get<QRadioButton>("Option1(0)")->toolTip(),
            "Diese Option nur bei sehr einfachen Figuren wählen!");
  EXPECT_EQ(Get<QRadioButton>("Option1(1)")->toolTip(),
            "Es können mehrere untexturierte Gruppen benutzt werden um Kollisionen festzulegen");
  EXPECT_EQ(Get<QListWidget>("List1")->toolTip(),
            "Es sollten Gruppen ohne Textur sein die ein vereinfachtes Modell darstellen");
  EXPECT_EQ(form->font().family(), "Arial");
  EXPECT_DOUBLE_EQ(form->font().pointSizeF(), 9.75);
  EXPECT_DOUBLE_EQ(Get<QPushButton>("cmdFlags")->font().pointSizeF(), 8.25);
  // The mesh folder is made at start.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "MW-Meshes"));
}

TEST_F(Form1Test, MissingPictureFolderEndsTheProgram) {
  // Removes the folder SetUp made. Start then shows one box, calls the end hook once and returns
  // false.
  Open(false);
  EXPECT_FALSE(started);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Fehler!");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].text,
            "VexoBilder-Verzeichnis nicht gefunden!\n"
            "Dieses Programm muss mit in das Stammverzeichnis vom Kelvari\n"
            "Wenn der Kelvari noch nie gestartet wurde \n"
            "dann existiert das VexoBilder-Verzeichnis möglicherweise noch nicht");
  EXPECT_EQ(ended, 1);
}

TEST_F(Form1Test, ClickOnAnEmptyFileListEndsTheProgram) {
  Open();
  // The picture folder exists but is empty, so the click meets no entry; the form answers with a
  // box and ends.
  QTest::mouseClick(Get<QListWidget>("File1")->viewport(), Qt::LeftButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Keine Bilder!");
  EXPECT_EQ(boxes[0].text,
            "Es gibt keine Vx3-Dateien die umgewandelt werden könnten\n"
            "Dieses Programm sollte sich im gleichen Verzeichnis\n"
            "wie der Kelvari befinden so das es auf die Bilder zugreifen kann");
  EXPECT_EQ(ended, 1);
}

TEST_F(Form1Test, ReadErrorsAndEmptyPictures) {
  auto broken = TwoGroups().Bytes();
  // One wrong byte at the start is enough to make the reader give up with error 6.
  broken[0] = 'X';
  // Holds one triangle while its list of groups stays empty, so it reads without error and is
  // refused afterwards for having no groups.
  TestPicture noGroups;
  noGroups.AddTriangle(0, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  AddPicture("kaputt.Vx3", broken);
  AddPicture("ohne.vx3", noGroups.Bytes());
  AddPicture("Zwei.Vx3", TwoGroups().Bytes());
  Open();
  // The order ignores case: by character codes "Zwei" would come first, as capitals sort before
  // small letters. Both spellings of the extension are listed.
  EXPECT_EQ(Lines("File1"), (QStringList{"kaputt.Vx3", "ohne.vx3", "Zwei.Vx3"}));

  // A good picture comes first, so that the button is enabled and the group list filled; the
  // checks after the broken file then show that a failed read takes both back.
  Choose("Zwei.Vx3");
  EXPECT_TRUE(Get<QPushButton>("Command2")->isEnabled());
  Choose("kaputt.Vx3");
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "Fehler (6) beim Laden der Datei 'kaputt.Vx3'");
  EXPECT_FALSE(Get<QPushButton>("Command2")->isEnabled());
  EXPECT_EQ(Get<QComboBox>("Combo1")->count(), 0);

  Choose("ohne.vx3");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Leeres Bild");
  EXPECT_EQ(boxes[0].text, "Das Bild enthält keine Gruppen!");
  EXPECT_FALSE(Get<QPushButton>("Command2")->isEnabled());
  // A broken or empty picture leaves the program running, unlike a missing folder or a click on an
  // empty list.
  EXPECT_EQ(ended, 0);
}

TEST_F(Form1Test, ReadingFillsTheListsAndTheGroupInformation) {
  // The argument true adds a third group, "Kollision", with one triangle and three vertices: 3, 3
  // and 10 in the text below, against 2, 2 and 7 for the picture made without it.
  TestPicture tp = TwoGroups(true);
  tp.name = "Haus-Dach";  // no mesh name: becomes "Unbenannt"
  AddPicture("Haus.Vx3", tp.Bytes());
  Open();
  Choose("Haus.Vx3");
  EXPECT_EQ(Get<QLabel>("Label2")->text(),
            "Bild 'Haus-Dach' geladen\nGruppen:3\nDreiecke:3\nVertizen:10");
  EXPECT_EQ(Get<QLineEdit>("txtMeshName")->text(), "Unbenannt");
  // List1 offers the groups without a texture. "Dach" is missing here although the combo box,
  // which takes all three groups, has it as its second entry.
  EXPECT_EQ(Lines("List1"), (QStringList{"Wand", "Kollision"}));
  auto* combo = Get<QComboBox>("Combo1");
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(1), "Dach");
  // Reading a picture chooses no group yet, so the information stays empty until the combo box
  // gets an index.
  EXPECT_EQ(Get<QLabel>("Label4")->text(), "");

  combo->setCurrentIndex(0);
  EXPECT_EQ(Get<QLabel>("Label4")->text(),
            "Mitglieder:        1\nMitte X:   0,5\nMitte Y:   1\nMitte Z:   0,25\n"
            "Radius:    1,118033\nTextur:    (keine)");
}

// Names from the files are shown as written, even when they look like markup.
TEST_F(Form1Test, NamesThatLookLikeMarkupAreShownAsText) {
  TestPicture tp = TwoGroups();
  tp.name = "<b>Fett</b>";
  AddPicture("Fett.Vx3", tp.Bytes());
  Open();
  Choose("Fett.Vx3");
  // text() returns the same string in either format, so the format is checked by itself. With
  // QLabel's default, AutoText, such a name would be drawn in bold and its tags would vanish.
  for (const char* name : {"Label2", "Label4"})
    EXPECT_EQ(Get<QLabel>(name)->textFormat(), Qt::PlainText) << name;
  EXPECT_TRUE(Get<QLabel>("Label2")->text().startsWith("Bild '<b>Fett</b>' geladen"));
}

TEST_F(Form1Test, CollisionChoices) {
  AddPicture("Zwei.Vx3", TwoGroups(true).Bytes());
  TestPicture texturedOnly;
  // The single group has a texture, so List1 stays empty for this picture.
  texturedOnly.groups.push_back({"Bunt", "holz.bmp"});
  texturedOnly.AddTriangle(1, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  AddPicture("Bunt.Vx3", texturedOnly.Bytes());
  Open();
  auto* check = Get<QCheckBox>("Check1");
  auto* all = Get<QRadioButton>("Option1(0)");
  auto* byGroups = Get<QRadioButton>("Option1(1)");

  Choose("Bunt.Vx3");
  Click("Check1");
  EXPECT_TRUE(all->isEnabled());
  EXPECT_TRUE(byGroups->isEnabled());
  // With nothing to tick the mode by groups cannot be chosen.
  Click("Option1(1)");
  // The click on the second option falls back to the first, because that mode needs at least one
  // group that can be ticked.
  EXPECT_TRUE(all->isChecked());

  // The tick in Check1 outlasts the change of picture, so the options are still enabled and the
  // second one can be clicked at once.
  Choose("Zwei.Vx3");
  Click("Option1(1)");
  EXPECT_TRUE(byGroups->isChecked());
  // Label4 describes the group chosen in the combo box, so the group to be ticked has to be the
  // one shown there.
  Get<QComboBox>("Combo1")->setCurrentText("Kollision");
  Tick("Kollision", true);
  // The marks are indexed by group number counted from 1: "Wand" is 1, "Dach" 2 and "Kollision" 3.
  EXPECT_EQ(form->state().marks[3].collision, kSet);
  EXPECT_TRUE(Get<QLabel>("Label4")->text().contains("(Kollision)"));
  Click("Option1(0)");
  // Changing the mode rewrites the label at once, without a new choice in the combo box.
  EXPECT_FALSE(Get<QLabel>("Label4")->text().contains("(Kollision)"));
  Click("Check1");
  EXPECT_FALSE(check->isChecked());
  EXPECT_FALSE(all->isEnabled());
  EXPECT_FALSE(byGroups->isEnabled());
  Tick("Kollision", false);
  // With collision switched off altogether, a change in List1 still reaches the state.
  EXPECT_EQ(form->state().marks[3].collision, kClear);
}

TEST_F(Form1Test, BuildShowAndEditBlocks) {
  AddPicture("Zwei.Vx3", TwoGroups(true).Bytes());
  Open();
  Choose("Zwei.Vx3");
  Click("Check1");
  Click("Option1(1)");
  // Nothing ticked yet: the mode by groups is refused.
  Click("Command2");
  // The refused build leaves one box and nothing to save. The count stays at one after the next
  // build, which shows that a successful build reports through Label5 and the lists alone.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Kollisions-Optionen ungültig!");
  EXPECT_FALSE(Get<QPushButton>("cmdSave")->isEnabled());

  Tick("Kollision", true);
  Click("Command2");
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Get<QLabel>("Label5")->text(), "Blocks: 12");
  EXPECT_EQ(Get<QPushButton>("cmdSave")->text(), "5. Zwei.nif speichern");
  EXPECT_TRUE(Get<QPushButton>("cmdSave")->isEnabled());
  const QStringList blocks = Lines("List2");
  // Twelve blocks plus "Header" and "Footer". The header takes index 0, so the entry at index i is
  // block i - 1: index 1 shows 0000 and index 10 shows 0009.
  ASSERT_EQ(blocks.size(), 14);
  EXPECT_EQ(blocks.front(), "Header");
  EXPECT_EQ(blocks[1], "0000 NiNode");
  EXPECT_EQ(blocks[10], "0009 RCNode");
  EXPECT_EQ(blocks.back(), "Footer");

  ChooseBlock("0004 NiTriShape");
  EXPECT_EQ(Lines("List3"), (QStringList{"Tri Zwei 1", "Flags: 4", "nProps 2", "Prop 1: 5",
                                         "Prop 2: 7", "Data-> 8"}));
  auto* flags = Get<QLineEdit>("txtFlags");
  EXPECT_EQ(flags->text(), "4");
  // The tag keeps the block number that the flag button works on, here the 4 of the entry chosen
  // above.
  EXPECT_EQ(flags->property("tag").toString(), "0004");
  EXPECT_EQ(flags->toolTip(), "Für Shapes werden meist Flag-Werte von 2 oder 4 eingesetzt");
  EXPECT_TRUE(Get<QPushButton>("cmdFlags")->isEnabled());

  // Five digits fit the field's limit of eight, so it is the click that refuses the value and not
  // the input field.
  flags->setText("40000");
  Click("cmdFlags");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Ungültiger Wert für Flag!");
  EXPECT_EQ(boxes[1].title, "Geht nicht...");
  flags->setText("2");
  Click("cmdFlags");
  // The accepted value goes into the block, and the list of its details is filled again at once.
  EXPECT_EQ(Lines("List3")[1], "Flags: 2");

  ChooseBlock("0006 NiSourceTex");
  EXPECT_EQ(Lines("List3"), QStringList{"stein.bmp"});
  // A texture block has no flags to edit, so the button goes off, the tag returns to "(keine)" and
  // the field is emptied, not set to the "0" it shows at the start.
  EXPECT_FALSE(Get<QPushButton>("cmdFlags")->isEnabled());
  EXPECT_EQ(flags->property("tag").toString(), "(keine)");
  EXPECT_EQ(flags->text(), "");
  ChooseBlock("Header");
  EXPECT_EQ(Lines("List3")[2], "Blocks: 12");
}

TEST_F(Form1Test, SaveAndTheOverwriteQuestion) {
  AddPicture("Zwei.Vx3", TwoGroups().Bytes());
  Open();
  Choose("Zwei.Vx3");
  Click("Command2");
  Click("cmdSave");
  const auto path = folder.path() / "MW-Meshes" / "Zwei.nif";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Fertig");
  EXPECT_EQ(boxes[0].text, QString::fromStdString(path.string()) + "\ngespeichert");
  EXPECT_EQ(Get<QLineEdit>("txtMeshName")->text(), "");
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being read as the
  // declaration of a function.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const test::NifFile f = test::ReadNifStructure(bytes);
  EXPECT_TRUE(f.errors.empty());
  // Nine blocks for two groups without collision; the test before gets twelve with a third group
  // and collision by groups.
  EXPECT_EQ(f.blockCount, 9);

  // Saving again asks; Cancel leaves the file and asks for a new name.
  const auto before = std::filesystem::last_write_time(path);
  // The name field is empty by now, yet the second save meets the same file: the name of the first
  // save still applies.
  answer = QMessageBox::Cancel;
  Click("cmdSave");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].title, "Ein Mesh mit diesem Namen existiert bereits");
  EXPECT_EQ(boxes[1].text, "Soll das existierende Mesh überschrieben werden?");
  EXPECT_TRUE(boxes[1].okCancel);
  auto* name = Get<QLineEdit>("txtMeshName");
  EXPECT_EQ(name->text(), "NeuerName");
  // The suggested name is selected as a whole, so typing replaces it.
  EXPECT_EQ(name->selectedText(), "NeuerName");
  EXPECT_FALSE(Get<QPushButton>("cmdSave")->isEnabled());
  // An unchanged write time and size together show that Cancel came before anything was written.
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
}

// The file list takes the focus when the window is shown; that alone must not read a file.
TEST_F(Form1Test, ShowingTheWindowReadsNoFileUntilOneIsChosen) {
  // "Andere" sorts before "Zwei" and is the first entry, the one a list makes current when it gets
  // the focus.
  TestPicture other = TwoGroups();
  other.name = "Andere";
  AddPicture("Andere.Vx3", other.Bytes());
  AddPicture("Zwei.Vx3", TwoGroups().Bytes());
  Open();
  auto* hint = Get<QLabel>("Label2");
  const QString before = hint->text();
  form->show();
  form->activateWindow();
  // Keyboard focus works in the active window, so the test waits for that before it moves the
  // focus to the list.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* list = Get<QListWidget>("File1");
  list->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(hint->text(), before);
  EXPECT_FALSE(Get<QPushButton>("Command2")->isEnabled());
  EXPECT_TRUE(Get<QLineEdit>("txtMeshName")->text().isEmpty());

  // Choosing with the keys reads the entry that becomes chosen.
  QTest::keyClick(list, Qt::Key_Down);
  // The focus had made "Andere" current without reading it. One step down reaches "Zwei", and this
  // change does read the file.
  EXPECT_EQ(hint->text(), "Bild 'Zwei' geladen\nGruppen:2\nDreiecke:2\nVertizen:7");
  EXPECT_TRUE(Get<QPushButton>("Command2")->isEnabled());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Form1Test, BeendenEndsAtOnce) {
  Open();
  Click("Command1");
  EXPECT_EQ(ended, 1);
  // The button ends the program without asking first.
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace kel

// Qt needs the application object before the first widget is made, so it is created ahead of the
// tests and lives until they have run.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
