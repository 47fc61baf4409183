/*
 * Checks the option rows of the window for new triangles: the text each value shows, the values
 * derived from it, and the one-time notes. SetOption stores a value, writes its text and updates
 * what depends on it, while StepOption moves to a neighbouring value and wraps at the ends. The
 * chosen shape matters as well, since it decides which corner row counts and which note appears.
 * Small text and index helpers of the glyph window are checked along with them.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleOptions.h"
#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class OptionsTest : public CreateTest {};

TEST_F(OptionsTest, StartValuesAndTexts) {
  const NewTriangleState& s = app.newTriangle;
  EXPECT_EQ(s.optionValue[kOptSideGroup], 1);
  EXPECT_EQ(s.optionText[kOptSideGroup], "erstellen");
  EXPECT_EQ(s.optionText[kOptCorners], "3 (120°)") << "one blank at the start";
  EXPECT_EQ(s.optionText[kOptSphereCorners], "5 (72°)");
  EXPECT_EQ(s.optionText[kOptTopFace], "+Y");
  EXPECT_EQ(s.topAxis, 1);
  EXPECT_EQ(s.topSign, 1);
}

TEST_F(OptionsTest, RowsSetTheirTextsAndDerivedValues) {
  // From value 4 on, the side texture row packs two settings into one number: the repeat is value
  // / 2 rounded down, and even values run forward, odd ones backward. So 129 gives 64 repeats with
  // direction -1. Direction and repeat are compared for this row alone; the zeros in the other
  // rows are fillers.
  const struct {
    int row, value;
    const char* text;
    int direction, repeat;
  } cases[] = {
      {kOptSideTexture, 3, "wiederholt rück", 0, 0},
      {kOptSideTexture, 4, "2 * umlaufend", 1, 2},
      {kOptSideTexture, 5, "2 * rücklaufend", -1, 2},
      {kOptSideTexture, 129, "64 * rücklaufend", -1, 64},
      {kOptCorners, 0, "3  (120°)", 0, 0},
      {kOptSphereCorners, 19, "360  (1°)", 0, 0},
      {kOptSphereMiddle, 1, "Äquator", 0, 0},
      {kOptFieldsAcross, 1, "1 Feld", 0, 0},
      {kOptFieldsDown, 17, "17 Felder", 0, 0},
      {kOptSideGroup, 0, "Gleiche nehmen", 0, 0},
      {kOptSideGroup, 1, "Neue erstellen", 0, 0},
  };
  for (const auto& c : cases) {
    SetOption(app, c.row, c.value);
    EXPECT_EQ(app.newTriangle.optionValue[c.row], c.value);
    EXPECT_EQ(app.newTriangle.optionText[c.row], c.text);
    if (c.row == kOptSideTexture) {
      EXPECT_EQ(app.newTriangle.optionValue[kOptSideDirection], c.direction);
      EXPECT_EQ(app.newTriangle.optionValue[kOptSideRepeat], c.repeat);
    }
  }
  // Faces come in pairs per axis, plus before minus: 5 / 2 gives axis 2, and the odd value makes
  // the sign -1.
  SetOption(app, kOptTopFace, 5);
  EXPECT_EQ(app.newTriangle.optionText[kOptTopFace], "-Z");
  EXPECT_EQ(app.newTriangle.topAxis, 2);
  EXPECT_EQ(app.newTriangle.topSign, -1);
  EXPECT_EQ(ReadingDirectionText(5), "lesbar von -Z");
  // The scale is held in hundredths, so 25 reads as 0.25 and 1000 as 10,00; the tooltip takes the
  // decimal separator from its caller.
  EXPECT_EQ(GlyphScaleText(25), "1 : 0.25");
  EXPECT_EQ(GlyphScaleTooltip(1000, ','), "Ein Pixel wird 10,00 Bildschirm-Einheiten gross sein");
}

TEST_F(OptionsTest, ChangingTheCornerRowUpdatesTheChosenShapeAtOnce) {
  FormWaehlen(app, kShapePolygon);
  EXPECT_EQ(app.newTriangle.cornerCount, 3);
  // Row value 13 stands for 36 corners, which makes the step angle 360 / 36 = 10 degrees. The
  // polygon is already chosen, so the new count must arrive without choosing the shape again.
  SetOption(app, kOptCorners, 13);
  EXPECT_EQ(app.newTriangle.cornerCount, 36);
  EXPECT_EQ(app.newTriangle.stepAngle, 10);
  EXPECT_EQ(NeuesDreieckBeschriften(app).cornersLabel, "36");
  FormWaehlen(app, kShapeSphere);
  // The sphere reads its own corner row, so the 36 set for the polygon does not carry over.
  EXPECT_EQ(app.newTriangle.cornerCount, 5);
  FormWaehlen(app, kShapeGrid);
  EXPECT_EQ(app.newTriangle.cornerCount, 5) << "the grid keeps the corner choice";
}

TEST_F(OptionsTest, SteppingWrapsRoundAtBothEnds) {
  SetOption(app, kOptTopTexture, 3);
  StepOption(app, kOptTopTexture, +1);
  EXPECT_EQ(app.newTriangle.optionValue[kOptTopTexture], 0);
  StepOption(app, kOptFieldsAcross, -1);
  EXPECT_EQ(app.newTriangle.optionValue[kOptFieldsAcross], 64);
  // The side group row reaches groupCount + 2 and shows the group's name.
  std::string name = "Seite";
  AddGroup(app, name);
  // Values 0 and 1 are the two fixed choices, and from 2 on the row means group number + 2. With
  // one group added, 3 is the last value, and the next step returns to 0.
  SetOption(app, kOptSideGroup, 3);
  EXPECT_EQ(app.newTriangle.optionText[kOptSideGroup], "Seite");
  StepOption(app, kOptSideGroup, +1);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 0);
}

TEST_F(OptionsTest, NotesAppearOncePerRun) {
  FormWaehlen(app, kShapeSphere);
  SetOption(app, kOptTopTexture, 1);
  EXPECT_EQ(app.statusText, "Info: Kugeln ignorieren die Einstellung 'wiederholen'");
  // Clearing the status first lets an empty text prove that the following call stayed silent.
  SetStatus(app, "");
  SetOption(app, kOptTopTexture, 3);
  EXPECT_EQ(app.statusText, "") << "the two sphere notes share one flag";
  FormWaehlen(app, kShapePolygon);
  // The polygon note has a flag of its own, so it still appears after the sphere note has been
  // used up.
  SetOption(app, kOptTopTexture, 3);
  EXPECT_EQ(app.statusText, "Info: Flache Vielecke ignorieren die Einstellung 'wiederholt'");

  OptionRowFocused(app, kOptTopTexture);
  EXPECT_EQ(app.statusText,
            "Info: Verwendet man Gruppen ohne Textur dann werden keine Texturkoordinaten berechnet!");
  SetStatus(app, "");
  OptionRowFocused(app, kOptTopTexture);
  EXPECT_EQ(app.statusText, "");

  std::string name = "Blech";
  AddGroup(app, name);
  app.picture.groups[1].textureFile = "blech.dds";
  SetOption(app, kOptSideGroup, 3);
  EXPECT_EQ(app.statusText,
            "Info: Seiten-Gruppe-Einstellung wird beim Entfernen gelöschter Gruppen o.ä. "
            "zurückgesetzt");
  // The first call spent the one-time note, which took the place of the group's line; the same
  // value now shows name and texture.
  SetOption(app, kOptSideGroup, 3);
  EXPECT_EQ(app.statusText, "Blech- Textur: blech.dds");
}

TEST_F(OptionsTest, GlyphWindowRows) {
  // Bitmaps take the codes from 32 downwards, so three of them reach down to 30. With 40 the lower
  // end would pass below 1 and is held there.
  EXPECT_EQ(GlyphRowMinimum(40), 1);
  EXPECT_EQ(GlyphRowMinimum(3), 30);
  EXPECT_EQ(GlyphBitmapIndex(32, 3), 0);
  EXPECT_EQ(GlyphBitmapIndex(30, 3), 2);
  EXPECT_EQ(GlyphBitmapIndex(29, 3), std::nullopt);
  EXPECT_EQ(GlyphBitmapIndex(81, 3), std::nullopt);
  EXPECT_EQ(GlyphCharacterLabel(81), "Zeichen:\nChr(81)");
  EXPECT_EQ(GlyphCharacterLabel(20), "Zeichen:\nBitmap");
  // The table starts at code 33 with 16 characters per row: (81 - 33) / 16 = 3, and row 13 starts
  // at 33 + 13 * 16 = 241.
  EXPECT_EQ(GlyphTableRowOf(81), 3);
  EXPECT_EQ(GlyphTableRowText(0).substr(0, 4), "! \" ");
  const std::string last = GlyphTableRowText(13);  // 241..255
  // Six bytes, not characters: both letters take two bytes each in UTF-8, and a blank follows
  // each.
  EXPECT_EQ(last.substr(last.size() - 6), "þ ÿ ") << "the last row ends at 255";
  EXPECT_EQ(last.substr(0, 3), "ñ ");
  SetReadingDirection(app, 1);
  EXPECT_EQ(app.newTriangle.topAxis, 0);
  EXPECT_EQ(app.newTriangle.topSign, -1);
  EXPECT_EQ(app.newTriangle.optionText[kOptTopFace], "-X");
}

TEST_F(OptionsTest, ASideGroupBeyondTheLastGroupFallsBackToCreating) {
  // Written past SetOption to leave a value that points at group 5 in a picture without added
  // groups.
  app.newTriangle.optionValue[kOptSideGroup] = 7;
  RepairSideGroupOption(app);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 1);
  EXPECT_EQ(app.newTriangle.optionText[kOptSideGroup], "erstellen");
}

}  // namespace
}  // namespace kel::test
