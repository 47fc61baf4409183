/*
 * Turns the state of eight scroll bars and a font list into a small picture, and hands that
 * picture on for tracing. A bar's change runs through RowChanged; whatever alters the look ends in
 * Draw, which repaints image_, and Take later reads its pixels back through Ink. updating_
 * suppresses this path while the window sets its own controls. Loading has a fixed order: the
 * bitmaps are collected first, because their number sets the lower end of the character bar, and
 * only then is the first character drawn and the window placed.
 */
#include "frmZeichen.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>

#include "CreateWidgets.h"
#include "WindowRegistry.h"
#include "create/CreateFocus.h"
#include "create/NewTriangleOptions.h"
#include "files/TextCodec.h"
#include "shell/DispatchSupport.h"

namespace kel {

namespace {

const WindowRegistrar kRegistrar("Zeichen", "frmZeichen", [](AppState& app, WindowRegistry& r) {
  return std::make_unique<frmZeichen>(app, r);
});

constexpr int kWidth = 9480, kHeight = 4845;
constexpr int kRowLeft = 3120, kRowWidth = 2100, kRowTop = 60, kRowStep = 525, kRowHeight = 435;
constexpr int kArrow = 255;
constexpr int kTableLeft = 7260, kTableTop = 60, kTableStep = 330, kTableHeight = 315;

struct RowRange {
  int minimum, maximum, start, large;
};
// The index is the row number used throughout: character, size, bold, italic, underline,
// strikeout, scale and reading direction. The first minimum of 33 is only provisional, since
// SetCharacterMinimum lowers it by the number of bitmaps.
constexpr RowRange kRanges[frmZeichen::kRows] = {{33, 255, 81, 16}, {2, 128, 64, 1}, {0, 1, 0, 1},
                                                 {0, 1, 0, 1},      {0, 1, 0, 1},    {0, 1, 0, 1},
                                                 {1, 1000, 25, 50}, {0, 5, 2, 1}};
constexpr const char* kStyleLetters[4] = {"f", "k", "u", "d"};

// The code is taken as one Windows-1252 byte, so 81 gives Q and 128 gives the euro sign, which a
// plain conversion to a Unicode code point would miss.
QString Character(int code) {
  return QString::fromStdString(Cp1252ToUtf8(std::string(1, static_cast<char>(code))));
}

}  // namespace

frmZeichen::frmZeichen(AppState& app, WindowRegistry& registry)
    : ToolWindow(app, registry, "Zeichen", "frmZeichen") {
  auto px = [](int t) { return TwipsToPixels(t); };
  image_ = QImage(kGlyphPictureSize, kGlyphPictureSize, QImage::Format_RGB32);
  image_.fill(Qt::white);

  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  shape1_->setFrameShape(QFrame::Box);
  shape1_->hide();
  shape2_ = new QFrame(this);
  shape2_->setObjectName("Shape2");
  shape2_->setFrameShape(QFrame::Box);
  shape2_->hide();

  picture1_ = new ClickLabel(this);
  picture1_->setGeometry(px(60), px(60), kGlyphPictureSize, kGlyphPictureSize);
  picture1_->setFrameShape(QFrame::NoFrame);
  ToolControl& pic = AddControl(picture1_, "Picture1", 0, -100, ControlKind::Other);
  pic.followsMouse = false;
  pic.click = [this] { Take(); };
  picture1_->onClick = [this] { Take(); };

  for (int i = 0; i < kRows; ++i) {
    const int top = kRowTop + i * kRowStep;
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setGeometry(px(kRowLeft), px(top), px(kRowWidth), px(kRowHeight));
    bar->setRange(kRanges[i].minimum, kRanges[i].maximum);
    bar->setPageStep(kRanges[i].large);
    bar->setValue(kRanges[i].start);
    hscroll_[static_cast<std::size_t>(i)] = bar;
    auto* text = new QLineEdit(this);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(px(kRowLeft + kArrow), px(top), px(kRowWidth - 2 * kArrow), px(kRowHeight));
    text->setReadOnly(i != 0);
    if (i == 0) {
      QFont f("Arial", 20);
      f.setBold(true);
      text->setFont(f);
      // textEdited comes from the user's typing only. The setText calls in CharacterChanged
      // therefore don't lead back into CharacterTyped.
      connect(text, &QLineEdit::textEdited, this, [this](const QString& t) { CharacterTyped(t); });
    }
    text_[static_cast<std::size_t>(i)] = text;
    // The second number is the focus index that BewegeFokus works with: 0 to 7 for the rows, -1
    // for the font list and 100 for the button.
    ToolControl& b = AddControl(bar, "HScroll1", i, i, ControlKind::Slider);
    b.gotFocus = [this, i] { RowFocused(i); };
    ToolControl& t = AddControl(text, "Text1", i, i, ControlKind::Field);
    t.gotFocus = [this, i] { RowFocused(i); };
    // Connected after the range and start value are set, so neither runs RowChanged during
    // construction. The matching texts are therefore written by hand below and must agree with the
    // start values in kRanges.
    connect(bar, &QScrollBar::valueChanged, this, [this, i](int v) {
      if (!updating_) RowChanged(i, v);
    });
  }
  text_[0]->setText("Q");
  text_[1]->setText("64");
  for (int i = 2; i <= 5; ++i) text_[static_cast<std::size_t>(i)]->setText(kStyleLetters[i - 2]);
  text_[6]->setText(QString::fromStdString(GlyphScaleText(25, LocaleDecimalSign())));
  text_[6]->setToolTip(QString::fromUtf8("Ein Pixel wird 0.25 Bildschrim-Einheiten gross sein"));
  text_[7]->setText(QString::fromStdString(ReadingDirectionText(2)));

  label1_ = new QLabel("Zeichen:\nChr(81)", this);
  label1_->setGeometry(px(5340), px(60), px(1800), px(480));
  AddControl(label1_, "Label1", 0, -100, ControlKind::Label).followsMouse = false;

  list1_ = new QListWidget(this);
  list1_->setGeometry(px(5340), px(600), px(1800), px(3540));
  list1_->setSortingEnabled(true);
  list1_->setToolTip(QString::fromUtf8("braucht keine Erklärung"));
  ToolControl& list = AddControl(list1_, "List1", 0, -1, ControlKind::List);
  list.gotFocus = [this] {
    shape1_->hide();
    shape2_->setGeometry(list1_->geometry().adjusted(-3, -3, 3, 3));
    shape2_->show();
    // Values up to 32 stand for bitmaps, which no font can change, so the focus is sent back to
    // the character field.
    if (hscroll_[0]->value() <= 32) {
      SetStatus(this->app(), "Bitmaps werden nicht vom Zeichensatz beeinflusst");
      if (ToolControl* c = FindControl("Text1", 0)) FocusControl(*c);
    }
  };
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int) {
    if (!updating_) Draw();
  });

  file1_ = new QListWidget(this);
  file1_->setObjectName("File1");
  file1_->hide();

  for (int r = 0; r < kTableRows; ++r) {
    auto* l = new QLabel(this);
    l->setGeometry(px(kTableLeft), px(kTableTop + r * kTableStep), px(kWidth - kTableLeft - 60),
                   px(kTableHeight));
    l->setAutoFillBackground(true);
    table_[static_cast<std::size_t>(r)] = l;
    AddControl(l, "Label2", r, -100, ControlKind::Label).followsMouse = false;
  }

  cmdRausHier_ = new QPushButton("Weg damit", this);
  cmdRausHier_->setGeometry(px(5340), px(4290), px(1800), px(435));
  ToolControl& c = AddControl(cmdRausHier_, "cmdRausHier", 0, 100, ControlKind::Button);
  c.click = [this] { Leave(); };
  c.gotFocus = [this] {
    shape1_->hide();
    shape2_->hide();
  };

  setFixedSize(px(kWidth), px(kHeight));
}

void frmZeichen::OnLoad() {
  FillBitmaps();
  // Clearing and filling the list changes its current row, and each change would otherwise draw
  // the picture before the character is set up.
  updating_ = true;
  list1_->clear();
  QStringList families = QFontDatabase::families();
  families.removeDuplicates();
  list1_->addItems(families);
  if (list1_->count() > 0) list1_->setCurrentRow(0);
  updating_ = false;
  FillTable();
  SetCharacterMinimum();
  PaintColours();
  // Drawing the character widens the window for the table's font: placed after that, so that
  // it is placed at the width it shows.
  CharacterChanged(hscroll_[0]->value());
  Place();
}

// Puts the window at the bottom, just above the status bar. It goes to the right of the
// new-triangle window if it fits there, otherwise the right edges line up: with that window ending
// at 1000, a width of 400 and a screen of 1280, left becomes 600.
void frmZeichen::Place() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect screen = s ? s->geometry() : QRect(0, 0, 1280, 1024);
  const int statusBar = TwipsToPixels(registry().StatusBarHeightTwips());
  const int top = std::max(0, screen.height() - statusBar - height());
  int left = screen.width() - width();
  if (WindowPort* nd = registry().Find("Neues Dreieck"); nd && nd->IsLoaded()) {
    if (auto* w = dynamic_cast<QWidget*>(nd)) {
      const QRect g = w->frameGeometry();
      left = g.right() + 1 + width() <= screen.width() ? g.right() + 1 : g.right() + 1 - width();
    }
  }
  move(std::max(0, left), top);
}

void frmZeichen::showEvent(QShowEvent* e) {
  ToolWindow::showEvent(e);
  SetCharacterMinimum();
  // The reading direction can change elsewhere while this window is hidden, so the row is read
  // again from the shared option, except while the user is on that row in the active window.
  // updating_ keeps the value from being written back, which also means the text must be set here.
  if (FocusIndex() != 7 || app().activeWindow != Name()) {
    updating_ = true;
    hscroll_[7]->setValue(app().newTriangle.optionValue[kOptTopFace]);
    text_[7]->setText(QString::fromStdString(ReadingDirectionText(hscroll_[7]->value())));
    updating_ = false;
  }
}

void frmZeichen::FillBitmaps() {
  bitmaps_.clear();
  std::error_code ec;
  // With the error code passed in, a folder that can't be opened gives an empty range instead of
  // an exception, and the list simply stays empty.
  for (const auto& e : std::filesystem::directory_iterator(ResourceFolder(app()), ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string name = e.path().filename().string();
    if (name.size() > 4) {
      std::string ext = name.substr(name.size() - 4);
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
      if (ext == ".bmp") bitmaps_ << QString::fromStdString(name);
    }
  }
  // Directory order is unspecified. A bitmap's place in this list is its position on the character
  // bar, so sorting keeps that position predictable.
  std::sort(bitmaps_.begin(), bitmaps_.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  file1_->clear();
  file1_->addItems(bitmaps_);
}

// Bitmaps lie below the first character, counted downwards: with three of them the minimum is 30,
// and 32, 31 and 30 select indexes 0, 1 and 2. The cap of 32 keeps the minimum at 1 or above. If
// the bar stands below a new minimum, Qt moves it up and emits the change.
void frmZeichen::SetCharacterMinimum() {
  const int n = std::min<int>(kMaxBitmaps, static_cast<int>(bitmaps_.size()));
  hscroll_[0]->setMinimum(33 - n);
}

void frmZeichen::FillTable() {
  for (int r = 0; r < kTableRows; ++r) {
    QString line;
    // Sixteen codes a row: row 0 holds 33 to 48, and row 13 starts at 241 and is cut at 255.
    for (int c = 33 + 16 * r; c <= std::min(48 + 16 * r, 255); ++c) line += Character(c) + " ";
    table_[static_cast<std::size_t>(r)]->setText(line);
  }
}

// A row of -1 matches no label and so clears the highlight, as is done for bitmaps.
void frmZeichen::Highlight(int row) {
  highlightedRow_ = row;
  // The highlighted row reads as a focused control does: window text on the focus colour; the
  // others are captions on the window colour.
  const QColor caption = TableColour(kColourCaption), text = TableColour(kColourWindowText);
  for (int r = 0; r < kTableRows; ++r)
    PaintWidget(table_[static_cast<std::size_t>(r)],
                TableColour(r == row ? kColourFocus : kColourWindowBack),
                r == row ? &text : &caption);
}

QFont frmZeichen::ChosenFont(int size) const {
  QFont f(list1_->currentItem() ? list1_->currentItem()->text() : QString("Sans"));
  // Qt accepts only point sizes above zero, hence the lower limit of 1.
  f.setPointSize(std::max(1, size));
  f.setBold(hscroll_[2]->value() != 0);
  f.setItalic(hscroll_[3]->value() != 0);
  f.setUnderline(hscroll_[4]->value() != 0);
  f.setStrikeOut(hscroll_[5]->value() != 0);
  // The tracing takes every colour but the background as ink: no smoothed edges.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void frmZeichen::Draw() {
  image_.fill(Qt::white);
  // The picture box's resolution, so that a point size draws as large as on the screen.
  image_.setDotsPerMeterX(3780);
  // 3780 dots per metre are about 96 per inch, so a size of 64 points gives an em of roughly 85
  // pixels. Both values must be set before the painter starts, since it takes its font scaling
  // from the image.
  image_.setDotsPerMeterY(3780);
  QPainter g(&image_);
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setRenderHint(QPainter::TextAntialiasing, false);
  if (!bitmap_.isNull()) g.drawImage(0, 0, bitmap_);
  QString t = text_[0]->text();
  // CharacterChanged puts a single blank in the field for a bitmap; without blanks nothing is
  // left, and the bitmap stands alone.
  t.remove(' ');
  if (!t.isEmpty()) {
    g.setFont(ChosenFont(hscroll_[1]->value()));
    g.setPen(Qt::black);
    // The rectangle is four times the picture's size so that a large character is neither wrapped
    // nor clipped by it, only cut at the picture's own edge.
    g.drawText(QRect(4, 0, kGlyphPictureSize * 4, kGlyphPictureSize * 4), Qt::AlignLeft | Qt::AlignTop, t);
  }
  g.end();
  picture1_->setPixmap(QPixmap::fromImage(image_));
  // The table takes the same font and styles at a readable size; the window widens to fit.
  // At most as large as a row is high, so that no row is cut.
  int size = std::min(hscroll_[1]->value(), 18);
  QFont tableFont = ChosenFont(size);
  while (size > 1 && QFontMetrics(tableFont).height() > table_[0]->height())
    tableFont = ChosenFont(--size);
  // Starting from the present width means the window can only grow; going back to a narrow font
  // leaves it wide.
  int right = width();
  for (QLabel* l : table_) {
    l->setFont(tableFont);
    const int need = l->x() + l->fontMetrics().horizontalAdvance(l->text()) + TwipsToPixels(60);
    right = std::max(right, need);
  }
  if (right > width()) {
    setFixedSize(right, height());
    for (QLabel* l : table_) l->resize(right - l->x() - TwipsToPixels(60), l->height());
    // Wider, it moves left rather than leave the screen.
    const QScreen* s = QGuiApplication::primaryScreen();
    const int screenWidth = s ? s->geometry().width() : 1280;
    // For example, at x 900 with a new width of 500 on a 1280 screen, it moves to 780.
    if (x() + right > screenWidth) move(std::max(0, screenWidth - right), y());
  }
}

// Shows the bitmap or character that a bar value stands for. The old bitmap is dropped first,
// since Draw would otherwise paint it under the next character.
void frmZeichen::CharacterChanged(int value) {
  AppState& a = app();
  bitmap_ = QImage();
  Highlight(-1);
  if (value <= 32) {
    const int index = 32 - value;
    const int n = std::min<int>(kMaxBitmaps, static_cast<int>(bitmaps_.size()));
    // Raising the minimum pushes the bar off a position that has no bitmap; if that changes its
    // value, this method runs again with the new one.
    if (index >= n) {
      SetCharacterMinimum();
      return;
    }
    const QString path = QString::fromStdString((ResourceFolder(a) / bitmaps_[index].toStdString()).string());
    QImage loaded(path);
    // An unreadable file ends here before Draw, so the picture already on show stays.
    if (loaded.isNull()) {
      SetStatus(a, "Es gibt scheinbar keine brauchbare Bitmap im Reserven-Verzeichnis");
      a.reporter->Beep();
      SetCharacterMinimum();
      return;
    }
    bitmap_ = loaded.convertToFormat(QImage::Format_RGB32);
    label1_->setText("Zeichen:\nBitmap");
    text_[0]->setText(" ");
    Draw();
    return;
  }
  // The table row follows from the code: (81 - 33) / 16 is 3, the row that starts with Q.
  Highlight((value - 33) / 16);
  text_[0]->setText(Character(value));
  label1_->setText("Zeichen:\nChr(" + QString::number(value) + ")");
  Draw();
}

// Cases that alter the picture break out to the Draw at the end. Scale and reading direction only
// matter after tracing, so they return without drawing, and the character row returns because
// CharacterChanged draws by itself.
void frmZeichen::RowChanged(int i, int value) {
  AppState& a = app();
  switch (i) {
    case 0: CharacterChanged(value); return;
    case 1: text_[1]->setText(QString::number(value)); break;
    case 2: case 3: case 4: case 5: {
      QLineEdit* t = text_[static_cast<std::size_t>(i)];
      // The letter is shown bold to mean "on" for all four styles, not just for bold.
      QFont f = t->font();
      f.setBold(value != 0);
      t->setFont(f);
      break;
    }
    case 6:
      text_[6]->setText(QString::fromStdString(GlyphScaleText(value, LocaleDecimalSign())));
      text_[6]->setToolTip(QString::fromStdString(GlyphScaleTooltip(value, LocaleDecimalSign())));
      return;
    case 7:
      text_[7]->setText(QString::fromStdString(ReadingDirectionText(value)));
      // The other window's captions are refreshed only when SetOption returns true and that window
      // is loaded.
      if (SetOption(a, kOptTopFace, value))
        if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck")) nd->Beschriften();
      return;
    default: return;
  }
  Draw();
}

// Uses only the last character of the field and ignores anything that isn't a single Windows-1252
// byte. A typed blank is code 32, which selects the first bitmap if there is one.
void frmZeichen::CharacterTyped(const QString& text) {
  if (text.isEmpty()) return;
  const std::string bytes = Utf8ToCp1252(text.right(1).toStdString());
  if (bytes.size() != 1) return;
  const int code = static_cast<unsigned char>(bytes[0]);
  if (code >= hscroll_[0]->minimum() && code <= 255) {
    // setValue emits nothing for an unchanged value. Typing Q after Q leaves "QQ" in the field,
    // and the direct call brings it back to one letter.
    if (code == hscroll_[0]->value()) CharacterChanged(code);
    else hscroll_[0]->setValue(code);
  }
}

void frmZeichen::RowFocused(int i) {
  shape2_->hide();
  QWidget* bar = hscroll_[static_cast<std::size_t>(i)];
  const int m = TwipsToPixels(30);
  shape1_->setGeometry(bar->x() - m, bar->y() - m, bar->width() + 2 * m, bar->height() + 2 * m);
  shape1_->show();
  // Lowered behind its siblings, the frame surrounds the bar without covering it or taking its
  // clicks.
  shape1_->lower();
  PaintButtons();
}

InkPicture frmZeichen::Ink() const {
  InkPicture ink;
  // The mask removes the alpha byte, which is always set in this format, so white reads as FFFFFF
  // and not FFFFFFFF.
  for (int y = 0; y < kGlyphPictureSize; ++y)
    for (int x = 0; x < kGlyphPictureSize; ++x) ink.Set(x, y, image_.pixel(x, y) & 0xFFFFFFu);
  return ink;
}

void frmZeichen::Take() {
  AppState& a = app();
  setCursor(Qt::BusyCursor);
  const NewTriangleEffect fx =
      ZeichenUebernehmen(a, Ink(), hscroll_[0]->value(), hscroll_[1]->value(), hscroll_[6]->value());
  setCursor(Qt::CrossCursor);
  // A failure to bring up the other window is swallowed, so this one is hidden in either case.
  try {
    cmd::FocusOrOpen(a, "Neues Dreieck", "txtXPos", 1);
    if (WindowPort* nd = cmd::Loaded(a, "Neues Dreieck")) nd->Beschriften();
  } catch (const cmd::CommandFailure&) {
  }
  (void)fx;
  Hide();
}

void frmZeichen::Leave() {
  registry().FocusView();
  SetStatus(app(), "Hat da jemand mit der Maus gespielt? Ich merk' das... :D");
  Hide();
}

// The value goes through the bar, so it is limited to the bar's range and handled like a user's
// change; true is returned even if it was limited.
bool frmZeichen::SetValue(std::string_view control, int index, int value) {
  if (control != "HScroll1" || index < 0 || index >= kRows) return false;
  hscroll_[static_cast<std::size_t>(index)]->setValue(value);
  return true;
}

// One step of gamepad control. With button 6 held the hat moves the window; otherwise ZeichenFokus
// decides from the focused control and buttons 7 and 5 whether to step the font, step a value or
// move the focus.
void frmZeichen::BewegeFokus() {
  const int hat = Hat();
  const auto d = HatDirection(hat);
  if (!d) return;
  if (Held(6)) {
    MoveByPad(hat);
    return;
  }
  const int g = FocusIndex();
  const GlyphFocusStep step = ZeichenFokus(g, *d, Held(7), Held(5));
  if (step.fontStep != 0 && list1_->count() > 0) {
    // With no row chosen the list reports -1, which counts as 0 here.
    list1_->setCurrentRow(WrapStep(std::max(0, list1_->currentRow()), step.fontStep, 0, list1_->count() - 1));
  }
  if (step.valueStep != 0 && g >= 0 && g < kRows) {
    QScrollBar* bar = hscroll_[static_cast<std::size_t>(g)];
    if (step.largeStep) {
      // A large step past either end is dropped, not shortened: the scale at 25 stays there when
      // 50 is taken off.
      const int v = bar->value() + step.valueStep * kRanges[g].large;
      if (v >= bar->minimum() && v <= bar->maximum()) bar->setValue(v);
    } else {
      // The bar's own limits are used, not those in kRanges, because the character minimum depends
      // on the bitmaps.
      bar->setValue(WrapStep(bar->value(), step.valueStep, bar->minimum(), bar->maximum()));
    }
  }
  // Also entered when the index is unchanged but nothing holds the focus, so that the pad always
  // has a control to work on.
  if (step.focus != g || FocusedControl() == nullptr) {
    ToolControl* c = step.focus == -1    ? FindControl("List1")
                     : step.focus == 100 ? FindControl("cmdRausHier")
                                         : FindControl("HScroll1", step.focus);
    if (c) FocusControl(*c);
  }
}

}  // namespace kel
