/*
 * Drives the glyph window through its rows, font list, buttons and direction pad, and reads the
 * results from its labels, the status text and the state in e.app.newTriangle that it shares with
 * the new-triangle window. Tests that need bitmaps put them into the resource folder before
 * opening the window. Pressing the picture traces the chosen character or bitmap into segments,
 * which are judged by their number and not by their coordinates.
 */
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

#include <filesystem>

#include "CreateFixture.h"
#include "frmNeuesDreieck.h"
#include "frmZeichen.h"

namespace kel::test {
namespace {

struct GlyphWindow : CreateWindows {
  // A 196 x 196 bitmap with a filled square of 20 x 20 pixels.
  void SquareBitmap(const char* name, QColor back, QColor ink) {
    QImage img(196, 196, QImage::Format_RGB32);
    img.fill(back);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved.
    QPainter(&img).fillRect(50, 60, 20, 20, ink);
    // A failed assertion leaves only this helper; the calling test carries on without the bitmap.
    ASSERT_TRUE(img.save(QString::fromStdString((ResourceFolder(e.app) / name).string()), "BMP"));
  }
  frmZeichen& Window() {
    frmZeichen& w = Open<frmZeichen>("Zeichen");
    // Row 0 is where the walk in DirectionPad starts. Tests also come back here after taking a
    // character has hidden the window.
    w.Focus("HScroll1", 0);
    return w;
  }
};

TEST_F(GlyphWindow, RowsStartWithTheirValuesAndTexts) {
  frmZeichen& w = Window();
  const int values[8] = {81, 64, 0, 0, 0, 0, 25, 2};
  const char* texts[8] = {"Q", "64", "f", "k", "u", "d", "1 : 0.25", "lesbar von +Y"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(w.Row(i)->value(), values[i]) << i;
    EXPECT_EQ(w.Text(i)->text(), texts[i]) << i;
  }
  EXPECT_EQ(w.Label1()->text(), "Zeichen:\nChr(81)");
  // The table holds 16 characters per row starting at code 33, so 81 lies in row (81 - 33) / 16 =
  // 3, and 65 further down lies in row 2.
  EXPECT_EQ(w.HighlightedRow(), 3);
  // The row counts hundredths: 25 reads 0.25 and 1000 reads 10.00.
  w.Row(6)->setValue(1000);
  EXPECT_EQ(w.Text(6)->text(), "1 : 10.00");
  EXPECT_EQ(w.Text(6)->toolTip(), "Ein Pixel wird 10.00 Bildschirm-Einheiten gross sein");
  w.Row(7)->setValue(5);
  EXPECT_EQ(w.Text(7)->text(), "lesbar von -Z");
  EXPECT_EQ(e.app.newTriangle.optionValue[kOptTopFace], 5);
  EXPECT_EQ(e.app.newTriangle.topSign, -1);
  w.Row(2)->setValue(1);
  EXPECT_TRUE(w.Text(2)->font().bold());
}

TEST_F(GlyphWindow, FontListAndCharacterTable) {
  frmZeichen& w = Window();
  QListWidget* fonts = w.Fonts();
  ASSERT_GT(fonts->count(), 0);
  EXPECT_EQ(fonts->currentRow(), 0);
  EXPECT_EQ(fonts->count(), QFontDatabase::families().size()) << "every installed font";
  for (int i = 1; i < fonts->count(); ++i)
    EXPECT_LE(fonts->item(i - 1)->text(), fonts->item(i)->text()) << "sorted";
  EXPECT_EQ(w.TableRow(0)->text(), "! \" # $ % & ' ( ) * + , - . / 0 ");
  EXPECT_EQ(w.TableRow(13)->text(),
            QString::fromUtf8("ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ "));
  w.Row(0)->setValue(65);
  EXPECT_EQ(w.Text(0)->text(), "A");
  EXPECT_EQ(w.Label1()->text(), "Zeichen:\nChr(65)");
  EXPECT_EQ(w.HighlightedRow(), 2);
  // The highlighted row reads as a focused control: window text on the focus colour.
  for (int r : {2, 3}) {
    // Row 2 holds the new character 65; row 3 was highlighted for 81 at the start and must have
    // its normal colours back.
    const QPalette p = w.TableRow(r)->palette();
    EXPECT_EQ(p.color(QPalette::Window), w.TableColour(r == 2 ? kColourFocus : kColourWindowBack));
    EXPECT_EQ(p.color(QPalette::WindowText),
              w.TableColour(r == 2 ? kColourWindowText : kColourCaption));
  }
  // Typing a character moves row 0 to it.
  w.Text(0)->setText("Z");
  // Qt sends textEdited only for input by the user, not for setText, so the signal is raised by
  // hand.
  emit w.Text(0)->textEdited("Z");
  EXPECT_EQ(w.Row(0)->value(), 90);
}

TEST_F(GlyphWindow, TakingACharacterTracesItAndHandsOver) {
  frmZeichen& w = Window();
  // The set-up script installs the Liberation fonts.
  const auto found = w.Fonts()->findItems("Liberation Sans", Qt::MatchExactly);
  // Without this font the first one in the list stays chosen. A plain bar has four sides and
  // serifs add more, hence only a lower bound on the segments.
  if (!found.isEmpty()) w.Fonts()->setCurrentItem(found.first());
  w.Row(0)->setValue('I');
  w.Press("Picture1");
  EXPECT_EQ(e.app.newTriangle.glyphCode, 'I');
  EXPECT_GE(e.app.newTriangle.glyphSegmentCount(), 4);
  EXPECT_FALSE(w.isVisible()) << "hidden, not closed";
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_EQ(e.app.activeWindow, "Neues Dreieck");
  EXPECT_EQ(e.Get<frmNeuesDreieck>("Neues Dreieck").FocusIndex(), 1);

  // A character that draws nothing gives no lines.
  frmZeichen& again = Window();
  // Code 160 is the no-break space. The segments left from the 'I' must be gone afterwards, not
  // kept.
  again.Row(0)->setValue(160);
  again.Press("Picture1");
  EXPECT_EQ(e.app.statusText, "Konnte daraus keine Linien bilden :(");
  EXPECT_EQ(e.app.newTriangle.glyphSegmentCount(), 0);
}

TEST_F(GlyphWindow, BitmapsFromTheResourceFolder) {
  SquareBitmap("a_hell.bmp", Qt::white, Qt::black);
  SquareBitmap("b_dunkel.bmp", Qt::black, Qt::white);
  frmZeichen& w = Window();
  EXPECT_EQ(w.Bitmaps(), (QStringList{"a_hell.bmp", "b_dunkel.bmp"}));
  // Bitmaps count downwards from 32: value 32 is the first, 31 the second, so two bitmaps lower
  // the minimum to 31.
  EXPECT_EQ(w.Row(0)->minimum(), 31);
  for (int value : {32, 31}) {
    w.Row(0)->setValue(value);
    EXPECT_EQ(w.Label1()->text(), "Zeichen:\nBitmap");
    EXPECT_EQ(w.Text(0)->text(), " ");
    w.Press("Picture1");
    EXPECT_EQ(e.app.newTriangle.glyphCode, 32);
    // The square's four sides, whichever colour the corner pixel has.
    ASSERT_EQ(e.app.newTriangle.glyphSegmentCount(), 4) << value;
    w.Focus("HScroll1", 0);
  }
  // Fonts do not change bitmaps.
  w.Focus("List1");
  EXPECT_EQ(e.app.statusText, "Bitmaps werden nicht vom Zeichensatz beeinflusst");
  EXPECT_EQ(w.FocusIndex(), 0);
}

TEST_F(GlyphWindow, TheShippedBitmapsTraceIntoUsableOutlines) {
  namespace fs = std::filesystem;
  int shipped = 0;
  for (const auto& f : fs::directory_iterator(KELVARI_TEST_RESERVEN)) {
    // The comparison is case-sensitive, so a file ending in ".BMP" is neither copied nor counted.
    if (f.path().extension() != ".bmp") continue;
    fs::copy_file(f.path(), ResourceFolder(e.app) / f.path().filename());
    ++shipped;
  }
  // Keeps the test from passing with an empty folder, where the loop below would check nothing.
  ASSERT_GE(shipped, 3);
  frmZeichen& w = Window();
  ASSERT_EQ(w.Bitmaps().size(), shipped);
  for (int i = 0; i < shipped; ++i) {
    w.Row(0)->setValue(32 - i);
    w.Press("Picture1");
    const int n = e.app.newTriangle.glyphSegmentCount();
    EXPECT_GE(n, 4) << w.Bitmaps()[i].toStdString();
    EXPECT_LT(n, kMaxGlyphSegments) << w.Bitmaps()[i].toStdString();
    w.Focus("HScroll1", 0);
  }
}

TEST_F(GlyphWindow, ABitmapThatCannotBeLoadedIsRefused) {
  { std::FILE* f = std::fopen((ResourceFolder(e.app) / "kaputt.bmp").c_str(), "wb"); std::fputs("x", f); std::fclose(f); }
  frmZeichen& w = Window();
  const int beeps = e.reporter.beeps;
  w.Row(0)->setValue(32);
  EXPECT_EQ(e.app.statusText, "Es gibt scheinbar keine brauchbare Bitmap im Reserven-Verzeichnis");
  EXPECT_GT(e.reporter.beeps, beeps);
}

TEST_F(GlyphWindow, DirectionPad) {
  frmZeichen& w = Window();
  struct Step {
    int hat;
    int focus;
  };
  // Hat angles are hundredths of a degree: 0 is up, 9000 right, 18000 down. From row 0 up leads to
  // index 100 and then round to row 7; down returns to 100, right enters the font list (-1), and
  // down there moves the list's selection while the focus stays.
  const Step steps[] = {{0, 100}, {0, 7}, {18000, 100}, {9000, -1}, {18000, -1}};
  for (const Step& s : steps) {
    e.Hat(s.hat);
    w.BewegeFokus();
    EXPECT_EQ(w.FocusIndex(), s.focus) << s.hat;
  }
  EXPECT_EQ(w.Fonts()->currentRow(), w.Fonts()->count() > 1 ? 1 : 0) << "down in the list";
  w.Focus("HScroll1", 0);
  // With button 7 held a step right moves by one table row of 16 characters, 81 to 97. After the
  // release the hat still points right, so the next call makes a plain step from 255.
  e.Hold(7);
  e.Hat(9000);
  w.BewegeFokus();
  EXPECT_EQ(w.Row(0)->value(), 81 + 16);
  e.Hold(7, false);
  w.Row(0)->setValue(255);
  w.BewegeFokus();
  EXPECT_EQ(w.Row(0)->value(), w.Row(0)->minimum()) << "after the maximum back to the minimum";
}

}  // namespace
}  // namespace kel::test
