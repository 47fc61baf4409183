/*
 * Drives a file window that starts a new picture, loads, saves and exports, steered by mouse,
 * keyboard or direction pad. A button press goes through Click, which stores the button in
 * command_; ChooseEntry and ConfirmName later read that number to tell loading from saving,
 * because both jobs share the name box and the list. FillList gives the list rows and entries_ the
 * same order, so a row number serves as an index into either. Results are reported in the status
 * line, and a successful load or save hands the focus to the 3D view and closes the window.
 */
#include "frmDatei.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "ToolkitHelpers.h"
#include "WindowRegistry.h"
#include "files/FileProblem.h"
#include "files/FileTests.h"
#include "files/PictureFile.h"
#include "files/TextCodec.h"
#include "files/Undo.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"
#include "model/ModelOps.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

// Defined at namespace scope, so its constructor registers the window under the name "Datei"
// during static initialization; the lambda builds the object when the registry asks for it.
const WindowRegistrar kRegistrar("Datei", "frmDatei", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmDatei>(app, r);
});

// Layout in twips.
constexpr int kButtonLeft = 45, kButtonWidth = 2475, kButtonHeight = 375, kButtonStep = 420;
// The box column begins at 2610 twips, outside the collapsed width of 2475 + 90 = 2565. The name
// box and the list are therefore cut off until SetWide gives the window 2610 + 3600 + 60 = 6270.
constexpr int kBoxLeft = 2610, kBoxWidth = 3600;
constexpr int kCollapsedWidth = kButtonWidth + 90;
constexpr int kWideWidth = kBoxLeft + kBoxWidth + 60;
// Seven button steps with a margin above and below: 45 + 7 x 420 + 45 = 3030. The height of the
// list depends on it too, 3030 - 780 - 45 = 2205.
constexpr int kHeight = 45 + 7 * kButtonStep + 45;

// The position is the button number that Click switches on, so captions cannot be reordered alone.
// The second is empty because OnLoad and LoadLast write it.
constexpr const char* kCaptions[7] = {"Neues 3d-Bild",
                                      "",
                                      "3d-Bild laden",
                                      "3d-Bild speichern",
                                      "als .X-Mesh speichern",
                                      "als .obj-Mesh speichern",
                                      "Weg damit"};

// Strips spaces at both ends, but not tabs or line ends; a text of spaces alone gives an empty
// string. In "  a b " the first letter is at 2 and the last at 4, so substr(2, 3) returns "a b".
std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Names from the settings file or from a picture file may hold anything; one of them that
// could reach outside its folder is never made into a path.
bool LeadsOutOfFolder(const std::string& n) {
  // Two dots count wherever they stand, so "a..b" is turned down too, although it holds no
  // separator.
  return n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
         n.find("..") != std::string::npos;
}

// True for a name that stands for no file: empty, one of the two placeholders, or with path parts
// in it. OnLoad and LoadLast ask this before they build a path from the stored name.
bool IsNoName(const std::string& n) {
  return n.empty() || n == kNoFile || n == kUntitled || LeadsOutOfFolder(n);
}

// A picture file with more triangles than a picture can hold says so behind its code; the other
// codes stand alone.
std::string TooLarge(std::int32_t code) {
  // The code and the noted problem must agree. Callers run ClearFileProblem before LoadPicture, so
  // that a problem noted by an earlier load is not reported for this one.
  if (code != kPictureTooManyTriangles || LastFileProblem() != FileProblem::kTooManyTriangles)
    return {};
  return " (" + std::string(FileProblemText(FileProblem::kTooManyTriangles)) + ")";
}

}  // namespace

// The focus numbers given here are the ones BewegeFokus computes with: 0 to 6 for the buttons, 8
// for the name box, 10 plus the row for the list. nameControl_ and listControl_ keep the addresses
// of what AddControl returns, so those objects must stay in place as long as the window uses them.
frmDatei::frmDatei(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Datei", "frmDatei") {
  for (int k = 0; k < 7; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(kCaptions[k]), this);
    b->setGeometry(TwipsToPixels(kButtonLeft), TwipsToPixels(45 + k * kButtonStep),
                   TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    cmdDatei_[static_cast<std::size_t>(k)] = b;
    ToolControl& c = AddControl(b, "cmdDatei", k, k, ControlKind::Button);
    // k is captured by value because the handler runs after the loop variable is gone.
    c.click = [this, k] { Click(k); };
    // The focus alone selects the command. The name box and the list leave command_ untouched, so
    // it still says 2 or 3 when the focus moves on to them.
    c.gotFocus = [this, k] { command_ = static_cast<std::int16_t>(k); };
    c.lostFocus = [this, k] {
      PaintButtons();
      // Leaving Load or Save must keep the window wide, since the focus then usually goes to the
      // list or the name box, which would disappear otherwise.
      if (k != 2 && k != 3) SetWide(false);
    };
  }
  label1_ = new QLabel(" Speichere:", this);
  label1_->setGeometry(TwipsToPixels(kBoxLeft), TwipsToPixels(45), TwipsToPixels(kBoxWidth),
                       TwipsToPixels(255));
  AddControl(label1_, "Label1", 0, -100, ControlKind::Label).followsMouse = false;
  text1_ = new QLineEdit(this);
  text1_->setGeometry(TwipsToPixels(kBoxLeft), TwipsToPixels(330), TwipsToPixels(kBoxWidth),
                      TwipsToPixels(375));
  nameControl_ = &AddControl(text1_, "Text1", 0, 8, ControlKind::Field);
  nameControl_->gotFocus = [this] { NameBoxFocused(); };
  // Enter confirms the name box, and chooses the current entry of the list.
  text1_->installEventFilter(new EnterFilter(this, [this] { ConfirmName(); }));
  // textEdited is sent for typing but not for setText, so the currentRowChanged handler, which
  // writes the box, does not come back here. A typed text that equals an entry exactly makes its
  // row the current one.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int row = static_cast<int>(entries_.indexOf(t));
    if (row >= 0) list1_->setCurrentRow(row);
  });
  list1_ = new QListWidget(this);
  list1_->setGeometry(TwipsToPixels(kBoxLeft), TwipsToPixels(780), TwipsToPixels(kBoxWidth),
                      TwipsToPixels(kHeight - 780 - 45));
  list1_->setFlow(QListView::TopToBottom);
  list1_->setWrapping(true);
  list1_->setResizeMode(QListView::Adjust);
  listControl_ = &AddControl(list1_, "List1", 0, 10, ControlKind::List);
  listControl_->followsMouse = false;
  listControl_->doubleClick = [this] { ChooseEntry(); };
  list1_->installEventFilter(new EnterFilter(this, [this] { ChooseEntry(); }));
  // currentRow is -1 while nothing is chosen, which would give focus number 9; the lower limit of
  // 0 keeps the number at 10 or above.
  listControl_->gotFocus = [this] {
    const int row = std::max(0, list1_->currentRow());
    listControl_->focusNumber = 10 + row;
    SetFocusIndex(static_cast<std::int16_t>(10 + row));
  };
  // Row -1 means that there is no current entry; the box then keeps its text.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < entries_.size()) text1_->setText(entries_[row]);
  });
  setFixedSize(TwipsToPixels(kCollapsedWidth), TwipsToPixels(kHeight));
}

void frmDatei::OnLoad() {
  wide_ = false;
  setFixedSize(TwipsToPixels(kCollapsedWidth), TwipsToPixels(kHeight));
  AppState& a = app();
  // Without a stored place the window sits below the status line of the 3D view, where its
  // own messages ("Es gibt noch keine Bilder", ...) appear, so that they stay readable.
  const int belowStatus =
      registry().MainTopTwips() + PixelsToTwips(a.view.statusRect.bottom) + 120;
  PlaceFromRecord(QPoint(120, belowStatus));
  // A reference, so clear() below also empties the stored name when its file is missing or has no
  // content. LoadLast then finds no name and loads nothing.
  std::string& last = a.view.lastPictureName;
  if (!IsNoName(last) && IsSet(FileHasContent(PictureFolder(a) / (last + ".Vx3")))) {
    cmdDatei_[1]->setText(QString::fromStdString("'" + last + "' laden"));
  } else {
    last.clear();
    cmdDatei_[1]->setText(QString());
  }
  PaintColours();
  text1_->setText(QString::fromStdString(a.picture.name));
  FillList();
}

// The view gets the focus only if this window is the active one; when it is closed from elsewhere,
// the other window stays active.
void frmDatei::OnClose() {
  if (app().activeWindow == Name()) registry().FocusView();
  SetWide(false);
}

// While the name box has the focus the pointer may not take it away, so typing is not interrupted
// when the mouse passes over a button.
bool frmDatei::MayFollowMouse() const {
  return FocusedControl() != nameControl_;
}

void frmDatei::FillList() {
  entries_.clear();
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty list here instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(PictureFolder(app()), ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string file = e.path().filename().string();
    // A file called just ".Vx3" is left out by the length test. The ending is compared with its
    // case: "Haus.Vx3" has 8 characters, matches from position 4 and is listed as "Haus", while
    // "haus.vx3" is passed over.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".Vx3") == 0)
      entries_ << QString::fromStdString(file.substr(0, file.size() - 4));
  }
  std::sort(entries_.begin(), entries_.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  list1_->clear();
  list1_->addItems(entries_);
}

void frmDatei::SetWide(bool wide) {
  if (wide == wide_) return;
  wide_ = wide;
  const int width = TwipsToPixels(wide ? kWideWidth : kCollapsedWidth);
  setFixedSize(width, TwipsToPixels(kHeight));
  if (wide) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const int screenWidth = s ? s->geometry().width() : 1280;
    // Widening can push the right edge off the screen, so the window slides left, but not past 0.
    // With a screen of 1280, a width of 400 and x = 1000 it moves to 880. Narrowing does not move
    // it back.
    if (x() + width > screenWidth) move(std::max(0, screenWidth - width), y());
  }
}

void frmDatei::Beep() {
  app().reporter->Beep();
}

bool frmDatei::Refused() {
  if (IsSet(app().cutBox.active) || IsSet(app().piece.active)) {
    SetStatus(app(), "Bitte erst das Ausschneiden bzw. Einsetzen beenden!");
    Beep();
    return true;
  }
  return false;
}

void frmDatei::CloseTowardsView() {
  registry().FocusView();
  Close();
}

void frmDatei::Click(int k) {
  command_ = static_cast<std::int16_t>(k);
  // Button 6 just closes the window, so it stays usable during a cut or an insertion; the other
  // six are turned down then.
  if (k != 6 && Refused()) return;
  switch (k) {
    case 0:
      NewPicture3d();
      break;
    case 1:
      LoadLast();
      break;
    case 2:
      ToggleLoad();
      break;
    case 3:
      ToggleSave();
      break;
    case 4:
      ExportX();
      break;
    case 5:
      ExportObj();
      break;
    case 6:
      CloseTowardsView();
      break;
    default:
      break;
  }
}

void frmDatei::NewPicture3d() {
  AppState& a = app();
  if (a.picture.vertexCount() > 0 || a.picture.groupCount() > 0) {
    // SavePicture returns 0 on success. A failed backup is reported but does not stop the new
    // picture.
    SetStatus(a, SavePicture(a, "_letztesBild") == 0
                     ? "'_letztesBild' vorsorglich gespeichert..."
                     : "Backup des letzten Bildes wurde durch einen Fehler verhindert :(");
  }
  // Stays cleared while the picture is replaced and the windows showing its parts are closed; it
  // must be set again before this window closes.
  a.view.windowActive = kClear;
  NewPicture(a);
  for (auto w : {"Dreiecks-Liste", "Vertex-Liste", "Gruppen", "Textur", "Neues Dreieck"})
    cmd::CloseWindow(a, w);
  a.view.windowActive = kSet;
  CloseTowardsView();
}

void frmDatei::LoadLast() {
  AppState& a = app();
  // A copy, because the messages after the load still need the name, whatever happens to the
  // stored field meanwhile.
  const std::string name = a.view.lastPictureName;
  if (IsNoName(name)) {
    cmdDatei_[1]->setText(QString());
    SetStatus(a, "Nix passiert");
    return;
  }
  TakeUndoSnapshot(a);
  if (IsSet(FileHasContent(PictureFolder(a) / (name + ".Vx3")))) {
    a.view.windowActive = kClear;
    ClearFileProblem();
    // A failed load leaves the window open, and this early way out has to set windowActive again
    // as well.
    if (const std::int32_t code = LoadPicture(a, name); code != 0) {
      a.view.windowActive = kSet;
      SetStatus(a, "Fehler beim Laden von " + name + TooLarge(code));
      return;
    }
    SetStatus(a, name + " geladen");
    registry().FocusView();
    a.view.windowActive = kSet;
    Close();
    return;
  }
  SetStatus(a, "Datei nicht gefunden!");
  Beep();
  cmdDatei_[1]->setText(QString());
  a.view.lastPictureName = kNoFile;
}

// Opens the list for loading, or narrows a window that is already wide, even if Save had widened
// it.
void frmDatei::ToggleLoad() {
  if (entries_.isEmpty()) {
    SetStatus(app(), "Es gibt noch keine Bilder");
    Beep();
    return;
  }
  if (list1_->currentRow() < 0) list1_->setCurrentRow(0);
  // Taken before an entry is chosen, since ChooseEntry takes no snapshot itself.
  TakeUndoSnapshot(app());
  if (!wide_) {
    SetWide(true);
    label1_->setText("Lade:");
    text1_->setText(entries_[list1_->currentRow()]);
    FocusEntry(list1_->currentRow());
  } else {
    SetWide(false);
  }
}

void frmDatei::ToggleSave() {
  AppState& a = app();
  if (a.picture.vertexCount() < 1 && a.picture.groupCount() < 1) {
    SetStatus(a, "Es gibt Nichts zu speichern");
    Beep();
    return;
  }
  if (wide_) {
    SetWide(false);
    return;
  }
  SetWide(true);
  label1_->setText("Speichere:");
  Picture& p = a.picture;
  // The picture's name becomes the file name if none was given yet: "Haus" is taken over,
  // "_letztesBild" is not because of its leading underscore, nor is a name of one character. rfind
  // with position 0 tests the first character alone.
  if (p.name != kUntitled && CharCount(p.name) > 1 && p.name.rfind('_', 0) != 0 &&
      p.fileName == kUntitled)
    p.fileName = p.name;
  // Must be set before the focus moves, because NameBoxFocused copies it into the box.
  saveName_ = p.fileName;
  FocusControl(*nameControl_);
}

void frmDatei::ExportX() {
  AppState& a = app();
  const Picture& p = a.picture;
  if (p.vertexCount() < 1 || p.triangleCount() < 1) {
    SetStatus(a, "Es gibt Nichts zu Speichern");
    Beep();
    return;
  }
  const auto folder = XMeshFolder(a);
  std::string target;
  if (p.fileName != kNoFile && !p.fileName.empty()) {
    target = Trimmed(p.fileName) + ".X";
    // If the first choice exists, the picture's name is tried instead. With file name "Haus" and
    // picture name "Haus2", an existing "Haus.X" leads to "Haus2.X"; were both names "Haus", the
    // target would be "Unbenannt.X".
    if (IsSet(FileHasContent(folder / target)))
      target = (p.name != p.fileName && CharCount(p.name) > 3 && !LeadsOutOfFolder(p.name))
                   ? p.name + ".X"
                   : "Unbenannt.X";
  } else if (CharCount(p.name) < 4 || LeadsOutOfFolder(p.name)) {
    target = "Unbenannt.X";
  } else {
    target = p.name + ".X";
  }
  const auto path = folder / target;
  // A written and a failed export both close the window. The refusal below keeps it open, so that
  // the button can be pressed again with button 8 held.
  if (!IsSet(FileHasContent(path)) || Held(8)) {
    // The kel:: is needed: inside the class the plain name finds the member function, which takes
    // no arguments.
    if (IsSet(kel::ExportX(a, path)))
      SetStatus(a, path.string() + " gespeichert");
    else
      SetStatus(a, "Fehler beim Speichern!");
    CloseTowardsView();
    return;
  }
  SetStatus(a, "Die Datei existiert bereits. Entweder Button " + N(8) +
                   " halten um sie zu überschreiben oder das Bild umnennen");
  Beep();
}

void frmDatei::ExportObj() {
  AppState& a = app();
  if (a.picture.vertexCount() < 1 || a.picture.triangleCount() < 1) {
    SetStatus(a, "Es gibt Nichts zu Speichern");
    Beep();
    return;
  }
  if (IsSet(a.cursor.active) || IsSet(a.cursor.verticesHeld)) {
    SetStatus(a, "Bitte erst die Auswahl beenden bzw. die Vertizen loslassen");
    Beep();
    CloseTowardsView();
    return;
  }
  // The called function reports existing files itself, so the state of button 8 is passed in
  // instead of being tested here as in the .X export.
  const std::int32_t r = kel::ExportObj(a, ToFlag(Held(8)));
  const std::string hint = " halten um sie zu überschreiben oder das Bild umnennen";
  switch (r) {
    case kObjWritten:
      CloseTowardsView();
      return;
    case kObjFileExists:
      SetStatus(a, "Die .obj-Datei existiert bereits. Entweder Button " + N(8) + hint);
      break;
    case kMtlFileExists:
      SetStatus(a, "Die .mtl-Datei existiert bereits. Entweder Button " + N(8) + hint);
      break;
    case kObjNothingLeft:
      SetStatus(a, "Nach dem Bereinigen des Bildes ist Nichts zu Speichern übriggeblieben");
      break;
    default:
      SetStatus(a,
                "Unbekannter Fehler beim Speichern! Hast Du etwa mein obj-Unterverzeichnis "
                "gelöscht?");
      break;
  }
  Beep();
}

// The row must be current before the focus moves, because the list's gotFocus handler works out
// the focus number from it: entry 3 gets 13. An index outside the list is ignored, which covers an
// empty list too.
void frmDatei::FocusEntry(int n) {
  if (n < 0 || n >= entries_.size()) return;
  list1_->setCurrentRow(n);
  text1_->setText(entries_[n]);
  listControl_->focusNumber = 10 + n;
  FocusControl(*listControl_);
}

void frmDatei::ChooseEntry() {
  AppState& a = app();
  const int row = list1_->currentRow();
  if (row < 0 || row >= entries_.size()) return;
  const std::string entry = entries_[row].toStdString();
  text1_->setText(entries_[row]);
  if (command_ == 2) {
    // Has to come before LoadPicture, which replaces the picture. Fewer than two vertices or no
    // unsaved changes mean no backup.
    if (a.picture.vertexCount() > 1 && IsSet(a.unsavedChanges)) SavePicture(a, "_altesBild");
    a.view.windowActive = kClear;
    ClearFileProblem();
    const std::int32_t code = LoadPicture(a, entry);
    if (code != 0) {
      SetStatus(a, std::to_string(code) + " - Fehler beim Laden von " + entry + TooLarge(code));
      a.view.windowActive = kSet;
      Beep();
      return;
    }
    SetStatus(a, "Bild " + entry + " geladen");
    registry().FocusView();
    a.view.windowActive = kSet;
    Close();
  } else if (command_ == 3) {
    // Entries come from files in the folder, so saving over one normally stops here until button 8
    // is held; a file without content does not count as existing.
    if (IsSet(FileHasContent(PictureFolder(a) / (entry + ".Vx3"))) && !Held(8)) {
      SetStatus(a, "Die Datei existiert schon. Halte Button " + N(8) +
                       " gedrückt und drücke Button " + N(2) + "  um sie zu überschreiben");
      return;
    }
    const std::int32_t code = SavePicture(a, entry);
    if (code != 0) {
      SetStatus(a, std::to_string(code) + " - Fehler beim Speichern von " + entry);
      Beep();
      return;
    }
    SetStatus(a, "Bild '" + entry + "' gespeichert");
    CloseTowardsView();
  }
}

void frmDatei::ConfirmName() {
  AppState& a = app();
  std::string name = text1_->text().toStdString();
  // An empty box stands for the name kept in saveName_.
  if (name.empty()) name = saveName_;
  // IsValidPictureName returns 0 for a usable name. Otherwise, or when Save is not the command,
  // the box gets the picture's file name back; outside Save the focus then goes to the list.
  if (command_ != 3 || IsValidPictureName(name) != 0) {
    text1_->setText(QString::fromStdString(a.picture.fileName));
    Beep();
    if (command_ != 3 && !entries_.isEmpty()) FocusEntry(std::max(0, list1_->currentRow()));
    return;
  }
  // Stored before the test for an existing file, so the name is still there when Enter comes again
  // with button 8 held.
  a.picture.fileName = name;
  saveName_ = name;
  if (IsSet(FileHasContent(PictureFolder(a) / (name + ".Vx3"))) && !Held(8)) {
    SetStatus(a, "Button " + N(8) + " halten um die existierende Datei zu überschreiben");
    Beep();
    return;
  }
  const std::int32_t code = SavePicture(a, name);
  if (code != 0) {
    SetStatus(a, std::to_string(code) + " - Fehler beim Speichern von " + name);
    return;
  }
  SetStatus(a, "Datei '" + name + "' gespeichert");
  CloseTowardsView();
}

// While saving, the box shows the name selected, so typing replaces it. Under another command it
// passes the focus on to the list, if that has entries.
void frmDatei::NameBoxFocused() {
  if (command_ == 3) {
    if (saveName_.empty()) saveName_ = app().picture.name;
    text1_->setText(QString::fromStdString(saveName_));
    text1_->selectAll();
  } else if (!entries_.isEmpty()) {
    FocusEntry(std::max(0, list1_->currentRow()));
  }
}

void frmDatei::BewegeFokus() {
  const int hat = Hat();
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  const int f = FocusIndex();
  const int count = static_cast<int>(entries_.size());
  const bool inList = f >= 10 && count > 0;
  // The focus number may be beyond the end of a list that has become shorter, so the row is
  // limited to the last entry.
  const int row = inList ? std::min(f - 10, count - 1) : 0;
  auto button = [this](int k) { FocusControl(*FindControl("cmdDatei", k)); };
  switch (hat) {
    case 0:
      if (f == 0)
        button(6);
      else if (f >= 1 && f <= 6)
        button(f - 1);
      else if (f == 7 || f == 8)
        FocusEntry(std::max(0, list1_->currentRow()));
      else if (inList) {
        if (Held(5))
          FocusControl(*nameControl_);
        else
          FocusEntry(row == 0 ? count - 1 : row - 1);
      }
      break;
    case 18000:
      if (f == 8) {
        if (count > 0) FocusEntry(std::max(0, list1_->currentRow()));
      } else if (f >= 0 && f <= 7) {
        // The buttons form a ring: down from 6 goes to 0, as up from 0 goes to 6. The list wraps
        // within itself.
        button(f >= 6 ? 0 : f + 1);
      } else if (inList) {
        FocusEntry(row + 1 >= count ? 0 : row + 1);
      }
      break;
    case 9000:
      // Right and left jump ten rows. With 25 entries, right from row 18 would reach 28 and goes
      // to 0 instead; left from row 7 goes to 24.
      if (inList && count > 10) FocusEntry(row + 10 < count ? row + 10 : 0);
      break;
    case 27000:
      if (inList) {
        if (Held(5) || count < 10) {
          // Presses the button that opened the list; as the window is wide, its toggle narrows it.
          // This is the way back from the list to the buttons by pad.
          if (command_ >= 0 && command_ <= 6) Press("cmdDatei", command_);
        } else {
          FocusEntry(row >= 10 ? row - 10 : count - 1);
        }
      }
      break;
    default:
      break;
  }
}

bool frmDatei::Invoke(std::string_view action, int) {
  if (action == "SendEnter") {
    ConfirmName();
    return true;
  }
  return false;
}

// An unknown question gives 0, which is also the answer for button 0.
int frmDatei::Query(std::string_view what, int) const {
  if (what == "WasWarDran") return command_;
  return 0;
}

}  // namespace kel
