/*
 * Runs the texture chooser from opening to choice. OnLoad checks the current group of the groups
 * window, lists the texture folder and highlights the entry chosen by FillTextureList. A change of
 * highlight, by mouse or pad, goes through Highlighted, which moves the pointer to the tile, draws
 * the preview and calls LadeTexturen when the visible page differs from the loaded one.
 * LadeTexturen hands the page's paths to the tile loader, and uploadTimer_ then uploads in short
 * slices. Highlighting changes the pointer and camera, so SaveView must run before that if OnClose
 * is to put them back.
 */
#include "frmTextur.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include "WindowRegistry.h"
#include "files/FileTests.h"
#include "groups/GroupTexture.h"
#include "shell/CameraMotion.h"
#include "shell/DispatchSupport.h"
#include "GroupWidgets.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Textur", "frmTextur", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmTextur>(app, r);
});

// Sizes are in twips. The list is 3 * 2040 + 60 = 6180 wide, so the preview starts at 6270 and is
// 10800 - 6270 - 60 = 4470 wide.
constexpr int kWidth = 10800, kCaptionHeight = 540;
constexpr int kColumnWidth = 2040, kRowHeight = 240;
constexpr int kListWidth = 3 * kColumnWidth + 60;
constexpr int kListHeight = kTileRows * kRowHeight + 90;
constexpr int kHeight = kCaptionHeight + kListHeight + 60;
constexpr int kLabel3Height = 270;
// Uploads per pass of the main loop: the rest waits for the next one, so no frame waits long.
constexpr std::chrono::microseconds kUploadBudget{4000};

}  // namespace

frmTextur::frmTextur(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Textur", "frmTextur"), tiles_(app) {
  auto px = [](int t) { return TwipsToPixels(t); };
  label2_ = new QLabel(QString::fromUtf8("Textur wählen für ..."), this);
  label2_->setGeometry(0, 0, px(kWidth), px(kCaptionHeight));
  label2_->setAlignment(Qt::AlignCenter);
  AddControl(label2_, "Label2", 0, 0, ControlKind::Label).followsMouse = false;

  list1_ = new QListWidget(this);
  list1_->setGeometry(px(30), px(kCaptionHeight), px(kListWidth), px(kListHeight));
  // Names run down a column and wrap into the next one, so a list longer than the window scrolls
  // sideways and needs no vertical bar.
  list1_->setFlow(QListView::TopToBottom);
  list1_->setWrapping(true);
  list1_->setUniformItemSizes(true);
  list1_->setGridSize(QSize(px(kColumnWidth), px(kRowHeight)));
  list1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ToolControl& l = AddControl(list1_, "List1", 0, 0, ControlKind::List);
  l.doubleClick = [this] { Choose(); };
  // Clearing and filling the list can change the current row too; filling_ keeps those changes
  // from reaching Highlighted while the list and s_ do not match yet.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) Highlighted(row);
  });

  // The file list that reads the folder stays hidden; the list shows its names.
  file1_ = new QListWidget(this);
  file1_->setObjectName("File1");
  file1_->hide();

  const int previewLeft = kListWidth + 90;
  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setGeometry(px(previewLeft), px(kCaptionHeight), px(kWidth - previewLeft - 60),
                       px(kListHeight - kLabel3Height));
  image1_->setAlignment(Qt::AlignCenter);
  ToolControl& img = AddControl(image1_, "Image1", 0, 0, ControlKind::Label);
  img.followsMouse = false;
  label3_ = new QLabel(this);
  label3_->setGeometry(px(previewLeft), px(kCaptionHeight + kListHeight - kLabel3Height),
                       px(kWidth - previewLeft - 60), px(kLabel3Height));
  label3_->setAlignment(Qt::AlignCenter);
  AddControl(label3_, "Label3", 0, 0, ControlKind::Label).followsMouse = false;

  setFixedSize(px(kWidth), px(kHeight));
  timer1_.setInterval(200);
  connect(&timer1_, &QTimer::timeout, this, &frmTextur::Timer1Tick);
  // The short interval returns to the event loop between two upload slices; the timer runs only
  // while there are tiles to upload.
  uploadTimer_.setInterval(1);
  connect(&uploadTimer_, &QTimer::timeout, this, &frmTextur::UploadTick);
}

frmTextur::~frmTextur() = default;

void frmTextur::SaveView() {
  savedPointer_ = app().pointer;
  savedCamera_ = app().camera;
  viewSaved_ = true;
}

// ---- Opening --------------------------------------------------------------------------------

void frmTextur::OnLoad() {
  AppState& a = app();
  // Each way out of this method has to reset the busy state, the early returns included.
  a.reporter->SetBusy(true);
  a.scene.tileLoaded.fill(kClear);
  a.scene.chosenTile = -1;
  s_ = TextureListState{};
  closeOnTick_ = false;
  loadDeferred_ = false;

  const QScreen* sc = QGuiApplication::primaryScreen();
  const int screenHeight = PixelsToTwips(sc ? sc->geometry().height() : 1024);
  // The default place is the left edge, just above the status bar. It is worked out in twips, and
  // a window taller than the free height starts at 0 instead of above the screen.
  PlaceFromRecord({0, std::max(0, screenHeight - registry().StatusBarHeightTwips() - PixelsToTwips(height()))});
  PaintColours();
  PaintWidget(label2_, TableColour(kColourControlBack));

  WindowPort* groups = registry().Find("Gruppen");
  group_ = groups && groups->IsLoaded() ? groups->Query("currentGroup") : 0;
  // Group 0 takes no texture, and an unloaded groups window counts as group 0. The upper bound
  // itself is valid, because groups is indexed from 0 up to and including groupCount().
  if (a.picture.groupCount() == 0 || group_ <= 0 || group_ > a.picture.groupCount()) {
    a.reporter->Beep();
    SetStatus(a, "Gruppe 0 kann keine Textur zugewiesen werden");
    Ignoring([&] {
      if (a.activeWindow == "Gruppen") cmd::Focus(a, "Gruppen", "txtTexturfile");
      else registry().FocusView();
    });
    // The window is still loading here, so the close is left to the first tick of timer1_, 200 ms
    // later.
    closeOnTick_ = true;
    timer1_.start();
    a.reporter->SetBusy(false);
    return;
  }

  const std::filesystem::path folder = TextureFolder(a);
  // The error_code overload does not throw, so a folder that cannot be created still leads on to
  // the listing below.
  if (!IsSet(FolderIsWritable(folder))) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  std::vector<std::string> files;
  const ListingResult listing = ListTextureFiles(folder, files);
  label2_->setText(QString::fromUtf8("Textur auswählen für ") + "\n" +
                   QString::fromStdString(a.picture.groups[static_cast<std::size_t>(group_)].name));
  if (listing == ListingResult::TooMany) {
    show();
    a.reporter->Message("Textur",
                        "Im Textures-Verzeichnis befinden sich mehr als 32767 Dateien die als "
                        "Texturen erkannt wurden\nEs wird empfohlen die Anzahl auf unter 32767 "
                        "Dateien zu reduzieren");
    Ignoring([&] { cmd::Focus(a, "Gruppen", "txtTexturfile"); });
    closeOnTick_ = true;
    timer1_.start();
    a.reporter->SetBusy(false);
    return;
  }
  // Unlike the two cases above, an empty folder does not close the window: the hint goes to the
  // tooltip and the status line, and the list is filled as usual.
  if (listing == ListingResult::NoFiles) {
    const char* text = "Texturen werden im 'Textures'- Unterverzeichnis dieses Programmes erwartet";
    list1_->setToolTip(text);
    SetStatus(a, text);
  }
  FillTextureList(s_, files, a.picture.groups[static_cast<std::size_t>(group_)].textureFile);
  filling_ = true;
  list1_->clear();
  file1_->clear();
  for (const std::string& e : s_.entries) list1_->addItem(QString::fromStdString(e));
  for (const std::string& f : files) file1_->addItem(QString::fromStdString(f));
  filling_ = false;
  Highlight(s_.chosenIndex);
  // Highlight normally has loaded the page by now and made the two equal. This call covers the
  // case where it returned early without a valid index.
  if (s_.pageTop != s_.firstVisible) LadeTexturen();
  a.reporter->SetBusy(false);
}

void frmTextur::OnClose() {
  AppState& a = app();
  timer1_.stop();
  uploadTimer_.stop();
  // Starting with an empty list leaves the loader without files of this window's page.
  tiles_.Start({});
  a.scene.chosenTile = -1;
  // Restores only a view that SaveView stored, and clears the flag so that a later close cannot
  // bring back an old camera. The camera follow-up comes after both values are back.
  if (viewSaved_) {
    a.pointer = savedPointer_;
    a.camera = savedCamera_;
    KameraNachfuehren(a);
    viewSaved_ = false;
  }
}

// ---- The list -------------------------------------------------------------------------------

void frmTextur::Highlight(int index) {
  if (index < 0 || index >= list1_->count()) return;
  // Qt reports only a real change of row, so Highlighted must be called directly when the row is
  // already current; otherwise preview and pointer would stay as they were.
  if (list1_->currentRow() == index) Highlighted(index);
  else list1_->setCurrentRow(index);  // runs Highlighted
  list1_->scrollToItem(list1_->item(index));
}

void frmTextur::Highlighted(int index) {
  AppState& a = app();
  if (index < 0 || list1_->count() == 0) {
    a.scene.chosenTile = -1;
    return;
  }
  // The order matters: ShowPreview reads chosenIndex, and KeepVisible has to settle firstVisible
  // before it is compared with pageTop, the top of the page last handed to the loader.
  s_.previewAvailable = false;
  s_.chosenIndex = index;
  KeepVisible(s_, index);
  const std::int32_t tile = TileOfEntry(s_, index);
  a.scene.chosenTile = tile;
  if (tile >= 0) PointerToTile(a, tile);
  ShowPreview();
  if (s_.firstVisible != s_.pageTop) LadeTexturen();
}

// Tries the candidate names in order until one is found and can be decoded; a file that exists but
// does not read just moves on to the next. Needs a valid chosenIndex, which Highlighted sets
// first.
void frmTextur::ShowPreview() {
  const std::string& name = s_.entries[static_cast<std::size_t>(s_.chosenIndex)];
  QImage picture;
  for (const std::string& candidate : PreviewCandidates(name)) {
    s_.previewName = candidate;
    const auto file = FindTextureFile(app(), candidate);
    if (!file) continue;
    QImageReader reader(QString::fromStdString((TextureFolder(app()) / *file).string()));
    picture = reader.read();
    if (!picture.isNull()) {
      s_.previewName = *file;
      break;
    }
  }
  if (picture.isNull()) {
    label3_->setText(QString::fromUtf8("Keine Vorschau verfügbar"));
    image1_->clear();
    return;
  }
  s_.previewAvailable = true;
  label3_->setText(QString::fromStdString(name));
  // Scaled to fit the preview area, keeping its proportions.
  const double f = std::min(static_cast<double>(image1_->width()) / picture.width(),
                            static_cast<double>(image1_->height()) / picture.height());
  // The smaller ratio wins: an 800 x 200 picture in a 400 x 300 area gives min(0.5, 1.5) = 0.5 and
  // becomes 400 x 100. Small pictures are enlarged the same way. The minimum of 1 keeps a very
  // thin picture from being rounded down to an empty one.
  image1_->setPixmap(QPixmap::fromImage(picture.scaled(std::max(1, static_cast<int>(picture.width() * f)),
                                                        std::max(1, static_cast<int>(picture.height() * f)),
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void frmTextur::LadeTexturen() {
  AppState& a = app();
  // While the fast button is held, pages may go by quickly. pageTop stays unchanged, and
  // Timer1Tick loads whichever page is visible after the release.
  if (Held(8)) {
    loadDeferred_ = true;
    timer1_.start();
    return;
  }
  s_.pageTop = s_.firstVisible;
  // The tile is worked out again now that pageTop has moved to the new page.
  const std::int32_t tile = TileOfEntry(s_, s_.chosenIndex);
  a.scene.chosenTile = tile;
  if (tile >= 0) PointerToTile(a, tile);
  std::vector<std::filesystem::path> files(kPageEntries);
  const std::filesystem::path folder = TextureFolder(a);
  // Entry 0 is no file, and files are entries 1 to fileCount(). Skipped places keep an empty path,
  // so position t in the vector always stands for entry pageTop + t. With pageTop 0, place 0 stays
  // empty and place 1 gets entry 1.
  for (int t = 0; t < kPageEntries; ++t) {
    const std::int32_t e = s_.pageTop + t;
    if (e <= 0 || e > s_.fileCount()) continue;
    files[static_cast<std::size_t>(t)] = folder / s_.entries[static_cast<std::size_t>(e)];
  }
  tiles_.Start(files);
  if (tiles_.Pending()) uploadTimer_.start();
}

void frmTextur::UploadTick() {
  // Upload returning false ends the slices until LadeTexturen starts the timer again.
  if (!tiles_.Upload(kUploadBudget)) uploadTimer_.stop();
}

// Serves both the delayed close and the deferred load, with the close first. While a load is
// deferred and the button is still held, neither branch applies and the timer keeps polling every
// 200 ms.
void frmTextur::Timer1Tick() {
  if (closeOnTick_) {
    timer1_.stop();
    Close();
    return;
  }
  if (loadDeferred_ && !Held(8)) {
    timer1_.stop();
    loadDeferred_ = false;
    LadeTexturen();
  } else if (!loadDeferred_) {
    timer1_.stop();
  }
}

void frmTextur::Choose() {
  AppState& a = app();
  if (TexelLocked()) return;
  if (list1_->currentRow() < 0) return;
  // A choice that is not accepted leaves the chooser open. After an accepted one, the other
  // windows are refreshed and the focus is moved away before this window closes.
  if (!ChooseTexture(a, s_, group_)) return;
  Ignoring([&] {
    WindowPort& groups = cmd::Need(a, "Gruppen");
    groups.Beschriften();
    if (WindowPort* o = cmd::Loaded(a, "Übersicht"); o && o->IsVisible()) o->Beschriften();
    if (!groups.Focus("txtTexturfile")) registry().FocusView();
  });
  // If the focus is still here after the attempt above, the 3D view gets it.
  if (a.activeWindow == Name()) registry().FocusView();
  Close();
}

bool frmTextur::eventFilter(QObject* watched, QEvent* event) {
  // A click on the preview gives the focus back to the list.
  if (watched == image1_ && event->type() == QEvent::MouseButtonPress) {
    if (ToolControl* c = FindControl("List1")) FocusControl(*c);
  }
  return ToolWindow::eventFilter(watched, event);
}

void frmTextur::BewegeFokus() {
  const int hat = Hat();
  const auto d = PadOfHat(hat);
  if (!d) return;
  // With this button held the pad moves the window itself, even when the list is empty.
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  if (s_.entries.empty()) return;
  const ListPad pad = *d == PadDirection::Up     ? ListPad::Up
                      : *d == PadDirection::Down ? ListPad::Down
                      : *d == PadDirection::Left ? ListPad::Left
                                                 : ListPad::Right;
  Highlight(TextureListStep(s_, pad, Held(7)));
}

}  // namespace kel
