/*
 * Leads the user from a picture file to a saved mesh, with state_ carrying the data from step to
 * step. Start checks the folders and fills the file list, File1_Click loads a picture and offers
 * its groups, and the collision controls mark groups in state_. Command2_Click then builds the
 * mesh, List2_Click and cmdFlags_Click show and change single blocks, and cmdSave_Click writes the
 * plan held in state_. The build, flags and save buttons start disabled and are enabled when the
 * step before them succeeds. Messages and the end of the program go through box_ and end_.
 */
#include "Form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>
#include <system_error>

#include "WrappingRadioButton.h"
#include "files/FileTests.h"
#include "nif/BlockDetails.h"
#include "nif/BuildMesh.h"
#include "nif/ConversionLoad.h"
#include "nif/FileChoice.h"
#include "nif/GroupBounds.h"
#include "nif/MeshWriter.h"

namespace kel {

namespace {

// The core joins lines with CR LF as the message texts are defined; Qt shows LF.
QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QFont Arial(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  return f;
}

char32_t DecimalSign() {
  const QString d = QLocale().decimalPoint();
  // Takes the sign from the default locale, so a German one gives a comma. An empty string falls
  // back to a point.
  return d.isEmpty() ? U'.' : static_cast<char32_t>(d.at(0).unicode());
}

// Name of the dynamic property on txtFlags that remembers which block the flags belong to.
// List2_Click writes it and cmdFlags_Click reads it.
const char* kTag = "tag";

}  // namespace

int Form1::Twips(int twips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  // At 96 dpi one pixel is 15 twips, so the window's 14160 by 5205 twips become 944 by 347 pixels.
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

void Form1::Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

Form1::Form1(std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)) {
  // Copied from the member, because the parameter has already been moved from.
  state_.programFolder = programFolder_;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Vx3-> createMesh \"Morrowind.nif\", 1, schnell^2"));
  setFont(Arial(9.75));
  setFixedSize(Twips(14160), Twips(5205));

  // The default hook blocks until the box is closed and returns the button chosen. Only
  // cmdSave_Click uses the answer; a hook set in its place must still return a value.
  box_ = [this](const Box& b) {
    QMessageBox m(b.icon, b.title, b.text,
                  b.okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, this);
    m.setTextFormat(Qt::PlainText);  // the texts carry paths and names from the files
    return static_cast<QMessageBox::StandardButton>(m.exec());
  };
  end_ = [this] {
    close();
    QCoreApplication::exit(0);
  };

  auto label = [this](const char* name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    // File, picture, group and texture names are shown as they are, never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  auto list = [](QWidget* owner, const char* name) {
    auto* l = new QListWidget(owner);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto button = [](QWidget* owner, const char* name, const QString& text) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };

  Label1 = label("Label1", QStringLiteral("1. Vx3-Bild auswählen:"));
  Place(Label1, 60, 60, 3315, 255);
  File1 = list(this, "File1");
  Place(File1, 0, 360, 3435, 2970);
  Label3 = label("Label3", QStringLiteral("2.a)  MW-Mesh-Name festlegen:"));
  Place(Label3, 3540, 60, 3255, 255);
  txtMeshName = new QLineEdit(this);
  txtMeshName->setObjectName(QStringLiteral("txtMeshName"));
  txtMeshName->setMaxLength(28);
  txtMeshName->setToolTip(QStringLiteral("Hier den Mesh-Namen einsetzen"));
  Place(txtMeshName, 3480, 360, 3435, 435);
  Label6 = label("Label6", QStringLiteral("2.b) evtl. nochmal Gruppen prüfen:"));
  Place(Label6, 3540, 840, 3255, 255);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(false);
  Place(Combo1, 3480, 1140, 3435, 360);
  Label4 = label("Label4", QStringLiteral("Info...."));
  Place(Label4, 3540, 1500, 3375, 1755);
  Label2 = label("Label2",
                 QStringLiteral("3d-Bilder sollten bereinigt und vorsortiert sein. Ungruppiert' "
                                "kann für die Kollision verwendet werden aber kommt sonst nicht "
                                "mit in das erstellte Mesh!"));
  Label2->setFrameShape(QFrame::Box);
  Place(Label2, 0, 3360, 6915, 1815);

  Frame1 = new QGroupBox(QStringLiteral("3. Kollisionsverhalten festlegen:"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // Controls inside the frame are placed relative to it: Check1 at 120 appears at 6960 + 120 =
  // 7080 in the window.
  Place(Frame1, 6960, 60, 3855, 4155);
  Check1 = new QCheckBox(QStringLiteral("hat Kollision"), Frame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  Place(Check1, 120, 300, 1635, 315);
  Option1[0] =
      new WrappingRadioButton(QStringLiteral("kollidiert mit allen sichtbaren Gruppen"), Frame1);
  Option1[0]->setObjectName(QStringLiteral("Option1(0)"));
  Option1[0]->setToolTip(QStringLiteral("Diese Option nur bei sehr einfachen Figuren wählen!"));
  Place(Option1[0], 120, 660, 3615, 315);
  Option1[1] = new WrappingRadioButton(
      QStringLiteral("folgende Gruppen legen die Kollision fest und werden dabei unsichtbar:"),
      Frame1);
  Option1[1]->setObjectName(QStringLiteral("Option1(1)"));
  Option1[1]->setToolTip(QStringLiteral(
      "Es können mehrere untexturierte Gruppen benutzt werden um Kollisionen festzulegen"));
  Place(Option1[1], 120, 960, 3495, 555);
  // The first option is the default. Both stay locked until Check1 is ticked, but keep their
  // choice while locked.
  Option1[0]->setChecked(true);
  for (QRadioButton* o : Option1) o->setEnabled(false);
  List1 = list(Frame1, "List1");
  List1->setToolTip(QStringLiteral(
      "Es sollten Gruppen ohne Textur sein die ein vereinfachtes Modell darstellen"));
  Place(List1, 60, 1560, 3735, 2490);

  Command2 = button(this, "Command2", QStringLiteral("4. Nif konstruieren"));
  Command2->setEnabled(false);
  Place(Command2, 6960, 4260, 3855, 435);
  Command1 = button(this, "Command1", QStringLiteral("Beenden"));
  Place(Command1, 6960, 4740, 7155, 435);
  Label5 = label("Label5", QStringLiteral("kontrollieren..."));
  Place(Label5, 10920, 60, 3195, 255);
  List2 = list(this, "List2");
  Place(List2, 10860, 360, 3255, 2220);
  List3 = list(this, "List3");
  Place(List3, 10860, 2640, 3255, 1260);
  txtFlags = new QLineEdit(QStringLiteral("0"), this);
  txtFlags->setObjectName(QStringLiteral("txtFlags"));
  txtFlags->setAlignment(Qt::AlignRight);
  txtFlags->setMaxLength(8);
  // No block is chosen at the start, so the field carries the "no tag" value while its button is
  // disabled.
  txtFlags->setProperty(kTag, QString::fromLatin1(nif::kNoTag));
  Place(txtFlags, 10860, 3945, 795, 270);
  cmdFlags = button(this, "cmdFlags", QStringLiteral("evtl. Flags ändern"));
  cmdFlags->setFont(Arial(8.25));
  cmdFlags->setEnabled(false);
  Place(cmdFlags, 11700, 3960, 2415, 255);
  cmdSave = button(this, "cmdSave", QStringLiteral("5. ....nif  speichern"));
  cmdSave->setEnabled(false);
  Place(cmdSave, 10860, 4260, 3255, 435);

  // A click on the file list reads the chosen file; so does choosing another entry with the
  // keys. A press that changes the entry is followed by its release, which does the reading.
  // The list makes its first entry current without choosing it when it takes the focus; that
  // reads nothing.
  File1->viewport()->installEventFilter(this);
  connect(File1, &QListWidget::currentRowChanged, this, [this](int) {
    // Without the flag a click on a new entry would read the file twice, once for the row change
    // at the press and once at the release.
    if (!file1MouseDown_ && ChosenFile()) File1_Click();
  });
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int) { Combo1_Click(); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  // clicked comes only from the user, not from setChecked, so Option1_Click can switch the options
  // itself without being called again.
  connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
  connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
  // Ticking an entry's box is a click on that entry: it becomes the current one first.
  connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!List1->currentItem()) List1->setCurrentItem(item);
    List1_Click();
  });
  // Ticking a box can send both itemChanged and itemClicked. List1_Click reads all the ticks
  // afresh, so a second run passes on the same values.
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { List1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Fires for row -1 as well, in which case List2_Click only clears the flags controls.
  connect(List2, &QListWidget::currentRowChanged, this, [this](int) { List2_Click(); });
  connect(cmdFlags, &QPushButton::clicked, this, [this] { cmdFlags_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == File1->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      file1MouseDown_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // Cleared before the file is read, because reading may open a message box with its own event
      // loop, and later changes by key must not be taken for a click.
      file1MouseDown_ = false;
      // Runs on each release in the list, so clicking the chosen entry again reloads it, and a
      // click in an empty list reaches the message about missing pictures.
      File1_Click();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::ShowMessage(const nif::Message& m, QMessageBox::Icon icon) {
  box_(Box{icon, QString::fromStdString(m.title), Shown(m.text), false});
  // The focus is set after the box has closed, so that it ends up on the control the message is
  // about.
  FocusOn(m.focus);
}

void Form1::FocusOn(nif::FocusTarget target) {
  switch (target) {
    case nif::FocusTarget::kFileList:
      File1->setFocus();
      break;
    case nif::FocusTarget::kCollisionCheck:
      Check1->setFocus();
      break;
    case nif::FocusTarget::kMeshName:
      txtMeshName->setFocus();
      break;
    case nif::FocusTarget::kFlags:
      txtFlags->setFocus();
      break;
    // Messages without a target leave the focus where it is.
    case nif::FocusTarget::kNone:
      break;
  }
}

QListWidgetItem* Form1::ChosenFile() const {
  QListWidgetItem* entry = File1->currentItem();
  // An entry can be current without being selected, as when the list merely takes the focus. Only
  // an entry that is both counts as chosen.
  return entry && entry->isSelected() ? entry : nullptr;
}

void Form1::RefillFileList() {
  // Clearing and filling would otherwise report row changes and could start reading a file.
  const QSignalBlocker block(File1);
  File1->clear();
  for (const std::string& name : nif::ListPictureFiles(nif::PictureFolder(state_)))
    File1->addItem(QString::fromStdString(name));
  File1->setCurrentRow(-1);
}

// Returns false after calling end_ when the picture folder is missing, and the caller should then
// not go on. A missing mesh folder is no obstacle, as it is created here.
bool Form1::Start() {
  std::error_code ec;
  if (!std::filesystem::is_directory(nif::PictureFolder(state_), ec)) {
    box_(Box{QMessageBox::Critical, QStringLiteral("Fehler!"),
             QStringLiteral("VexoBilder-Verzeichnis nicht gefunden!\n"
                            "Dieses Programm muss mit in das Stammverzeichnis vom Kelvari\n"
                            "Wenn der Kelvari noch nie gestartet wurde \n"
                            "dann existiert das VexoBilder-Verzeichnis möglicherweise noch nicht"),
             false});
    end_();
    return false;
  }
  RefillFileList();
  if (FolderIsWritable(nif::MeshFolder(state_)) != kSet)
    std::filesystem::create_directories(nif::MeshFolder(state_), ec);  // errors are ignored
  return true;
}

// Resets everything that belongs to the previous picture, then loads the chosen one. The list and
// combo box are filled and Command2 is enabled only if ChooseFile gives neither an error code nor
// a message; otherwise the controls stay empty.
void Form1::File1_Click() {
  cmdSave->setEnabled(false);
  Label5->setText(QStringLiteral("kontrollieren..."));
  if (File1->count() == 0) {
    box_(Box{QMessageBox::Critical, QStringLiteral("Keine Bilder!"),
             QStringLiteral("Es gibt keine Vx3-Dateien die umgewandelt werden könnten\n"
                            "Dieses Programm sollte sich im gleichen Verzeichnis\n"
                            "wie der Kelvari befinden so das es auf die Bilder zugreifen kann"),
             false});
    end_();
    return;
  }
  const QListWidgetItem* entry = ChosenFile();
  if (!entry) return;

  // Combo1_Click and Command2_Click do nothing unless this is kSet, so the old picture cannot be
  // used while the new one is being read.
  state_.pictureReady = kClear;
  Command2->setEnabled(false);
  cmdFlags->setEnabled(false);
  cmdSave->setEnabled(false);
  {
    // These three have handlers that would run on clear(), in the middle of the reset. List3 has
    // none and needs no blocker.
    const QSignalBlocker b1(List1), b2(Combo1), b3(List2);
    List1->clear();
    Combo1->clear();
    List2->clear();
  }
  List3->clear();
  Label4->clear();
  txtFlags->clear();
  txtFlags->setToolTip(QString());

  const std::string name = entry->text().toStdString();
  const nif::FileChoice c = nif::ChooseFile(state_, name);
  // A nonzero code shows its summary in the window without a box and leaves Command2 disabled.
  if (c.code != 0) {
    Label2->setText(Shown(c.summary));
    return;
  }
  // Here a box appears instead, and Label2 keeps the text it had before.
  if (c.message) {
    ShowMessage(*c.message);
    return;
  }
  Label2->setText(Shown(c.summary));
  txtMeshName->setText(QString::fromStdString(c.meshName));
  {
    // Setting a check state emits itemChanged, which would make List1_Click mark groups while the
    // list is still being filled.
    const QSignalBlocker b1(List1), b2(Combo1);
    for (const std::string& g : c.collisionCandidates) {
      auto* item = new QListWidgetItem(QString::fromStdString(g), List1);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (const std::string& g : c.groupChoices) Combo1->addItem(QString::fromStdString(g));
    // An empty combo box selects the first item added to it. Going back to -1 means that no group
    // is shown until the user picks one.
    Combo1->setCurrentIndex(-1);
  }
  Command2->setEnabled(true);
}

// Shows the chosen group's details. The other collision handlers call it too, since the text
// depends on their settings. Label4 is cleared first, so each early return leaves it empty.
void Form1::Combo1_Click() {
  Label4->clear();
  const std::string chosen = Combo1->currentText().toStdString();
  if (chosen.empty() || state_.pictureReady != kSet) return;
  const std::int32_t g = nif::FindGroupByName(state_.picture, chosen);
  // A negative index means that the picture has no group of that name.
  if (g < 0) return;
  // Both have to be tested, because the second option stays selected when Check1 is unticked
  // again.
  const bool byGroups = Check1->isChecked() && Option1[1]->isChecked();
  Label4->setText(Shown(nif::GroupInfoText(state_, g, byGroups, DecimalSign())));
}

void Form1::Check1_Click() {
  const Qt::CheckState st = Check1->checkState();
  // A partial tick leaves the options as they are; the other two states lock or unlock both
  // together.
  if (st != Qt::PartiallyChecked)
    for (QRadioButton* o : Option1) o->setEnabled(st == Qt::Checked);
  Combo1_Click();
}

void Form1::Option1_Click(int) {
  // Collision by groups needs at least one group in the list. With an empty list the choice jumps
  // back to the first option, which unchecks the second.
  if (List1->count() == 0 && Option1[1]->isChecked()) Option1[0]->setChecked(true);
  Combo1_Click();
}

void Form1::List1_Click() {
  if (!List1->currentItem()) return;
  // Passes on all rows and not only the clicked one, so unticked groups lose their mark as well.
  // With three rows and the second ticked, the values sent are false, true, false.
  for (int i = 0; i < List1->count(); ++i) {
    const QListWidgetItem* item = List1->item(i);
    nif::MarkCollision(state_, item->text().toStdString(),
                       ToFlag(item->checkState() == Qt::Checked));
  }
  Combo1_Click();
}

void Form1::Command1_Click() {
  end_();
}

// Builds the mesh from the picture in state_, the collision mode and the entered name, then lists
// its blocks. A refusal shows its message, and a result that is not planned ends the step
// silently; in both cases List2 keeps its old entries.
void Form1::Command2_Click() {
  Label5->setText(QStringLiteral("kontrollieren..."));
  List3->clear();
  if (state_.pictureReady != kSet) return;
  // Stays at kNone while Check1 is unticked, whichever option is selected. Only a ticked Check1
  // lets the second option decide between kByGroups and kAllVisible.
  nif::CollisionMode mode = nif::CollisionMode::kNone;
  if (Check1->isChecked())
    mode =
        Option1[1]->isChecked() ? nif::CollisionMode::kByGroups : nif::CollisionMode::kAllVisible;
  const nif::BuildResult r = nif::BuildMesh(state_, mode, txtMeshName->text().toStdString());
  if (r.refusal) {
    ShowMessage(*r.refusal);
    return;
  }
  if (!r.planned) return;
  {
    // Refilling must not call List2_Click for entries that are on their way out or in; no block is
    // chosen afterwards.
    const QSignalBlocker block(List2);
    List2->clear();
    for (const std::string& e : r.blockList) List2->addItem(QString::fromStdString(e));
    List2->setCurrentRow(-1);
  }
  Label5->setText(QString::fromStdString(r.blockCountText));
  cmdSave->setText(QString::fromStdString(r.saveCaption));
  cmdSave->setEnabled(true);
}

// Shows the block of the current row. The flags controls are reset before anything can return, so
// the button is never left enabled with the tag of another block.
void Form1::List2_Click() {
  cmdFlags->setEnabled(false);
  txtFlags->setProperty(kTag, QString::fromLatin1(nif::kNoTag));
  txtFlags->clear();
  txtFlags->setToolTip(QString());
  const QListWidgetItem* entry = List2->currentItem();
  if (!entry) return;
  const nif::BlockDetails d = nif::ShowBlock(state_, entry->text().toStdString(), DecimalSign());
  // When there is nothing to show, List3 keeps its previous lines, as it is cleared only after
  // this test.
  if (!d.shown) return;
  List3->clear();
  for (const std::string& line : d.lines) List3->addItem(QString::fromStdString(line));
  // Text, tag and button belong together: cmdFlags_Click sends the tag along with the text, so the
  // button may be enabled only after both are set.
  if (d.editable) {
    txtFlags->setText(QString::fromStdString(d.flagsText));
    txtFlags->setProperty(kTag, QString::fromStdString(d.tag));
    txtFlags->setToolTip(QString::fromStdString(d.tooltip));
    cmdFlags->setEnabled(true);
  }
}

// Hands the block's tag and the entered text to ChangeFlags. The result either disables the
// button, refuses with a message that leaves the entry in place for correction, or counts as done.
void Form1::cmdFlags_Click() {
  const nif::FlagsChange r = nif::ChangeFlags(
      state_, txtFlags->property(kTag).toString().toStdString(), txtFlags->text().toStdString());
  if (r.disable) {
    cmdFlags->setEnabled(false);
    return;
  }
  if (r.refusal) {
    ShowMessage(*r.refusal);
    return;
  }
  // Reads the block again from state_, so the lists and the field show what is stored there and
  // not what was typed.
  List2_Click();
}

void Form1::cmdSave_Click() {
  // The path comes from state_ and not from the text field, so a name typed after the build has no
  // effect until Command2 is used again.
  const std::filesystem::path path = nif::MeshPath(state_);
  // The question is asked only when the file has content; otherwise it is written straight away.
  if (FileHasContent(path) == kSet) {
    const auto answer = box_(
        Box{QMessageBox::Question, QStringLiteral("Ein Mesh mit diesem Namen existiert bereits"),
            QStringLiteral("Soll das existierende Mesh überschrieben werden?"), true});
    // Closing the box without an answer counts as Cancel. Saving is then disabled, because the new
    // name takes effect only through another build, and the placeholder is selected so that typing
    // replaces it.
    if (answer != QMessageBox::Ok) {
      txtMeshName->setText(QStringLiteral("NeuerName"));
      txtMeshName->setFocus();
      txtMeshName->selectAll();
      cmdSave->setEnabled(false);
      return;
    }
  }
  // A returned message means that writing failed. The name and the save button stay as they are,
  // so the user can try again.
  if (auto failed = nif::WriteMeshFile(state_.plan, path)) {
    ShowMessage(*failed, QMessageBox::Critical);
    return;
  }
  // The name is cleared only after a successful write, ready for the next mesh.
  txtMeshName->clear();
  ShowMessage(nif::SavedMessage(path));
}

}  // namespace kel
