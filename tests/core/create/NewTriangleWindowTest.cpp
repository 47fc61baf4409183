/*
 * Drives the window for new triangles without a user interface: corners go into three slots,
 * commands build from them, and the returned effect tells the window where to put the focus and
 * what to open or close. Slots, chosen shape, target group and options stay in app.newTriangle
 * from one call to the next, so the order of calls inside a test matters. A successful build
 * empties the slots, while the refusals leave the picture unchanged and explain themselves in the
 * status text or with a beep.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class NewTriangleWindowTest : public CreateTest {
 protected:
  NewTriangleEffect Insert(const Vec3d& p) { return EckeEinsetzen(app, p.x, p.y, p.z, held); }
  // Command 0 builds and stays ready for the next corners, 1 builds and asks for the triangle
  // list, 2 flips the slots, and 3 starts the chosen shape.
  NewTriangleEffect Press(int k) { return NeuesDreieckBefehl(app, k, held); }
  // Passed with every insertion and command, so a button set here stays held until the test
  // releases it.
  HeldButtons held;
};

TEST_F(NewTriangleWindowTest, InsertMessagesFollowTheShape) {
  const struct {
    int shape;
    const char* first;
    const char* second;
    const char* third;
  } cases[] = {
      {kShapeTriangle, "Ecke 1 eingesetzt", "Ecke 2 eingesetzt", "Ecke 3 eingesetzt"},
      {kShapeGrid, "Ecke 1 eingesetzt", "Ecke 2 eingesetzt", "Ecke 3 eingesetzt"},
      {kShapePolygon, "Mitte festgelegt", "Radius festgelegt", "Tiefe festgelegt"},
      {kShapeRing, "Mitte festgelegt", "Innen festgelegt", "Rand festgelegt"},
      {kShapeStar, "Mitte festgelegt", "Spitze festgelegt", "Kerbe festgelegt"},
      {kShapeSphere, "Mitte festgelegt", "Radius festgelegt",
       "Für Kugeln brauch ich nur Mitte und Radius..."},
  };
  for (const auto& c : cases) {
    // An insertion goes into the next free slot, so the slots must be empty again before each
    // shape or the first message would not match.
    NeuesDreieckSchliessen(app, true);
    FormWaehlen(app, c.shape);
    Insert({0, 0, 0});
    EXPECT_EQ(app.statusText, c.first);
    EXPECT_TRUE(IsSet(app.newTriangle.cornersActive));
    Insert({1, 0, 0});
    EXPECT_EQ(app.statusText, c.second);
    const NewTriangleEffect fx = Insert({0, 1, 0});
    EXPECT_EQ(app.statusText, c.third);
    // The sphere is complete after two values: the third insertion is turned away, slot 3 stays
    // empty and the focus moves on to the shape button.
    EXPECT_EQ(fx.focus, c.shape == kShapeSphere ? NdFocus::ShapeButton : NdFocus::OkNext);
    EXPECT_EQ(IsSet(app.newTriangle.slotFilled[2]), c.shape != kShapeSphere);
  }
}

TEST_F(NewTriangleWindowTest, TheSamePositionIsRefusedOnlyWhenBothEarlierSlotsHoldIt) {
  Insert({1, 2, 3});
  Insert({1, 2, 3});
  EXPECT_TRUE(IsSet(app.newTriangle.slotFilled[1])) << "equal to one slot is accepted";
  // Slots 1 and 2 now both hold this position, so a third copy is refused and slot 3 stays empty.
  // One repetition alone had been accepted.
  Insert({1, 2, 3});
  EXPECT_EQ(app.statusText, "Position bereits zweimal vorhanden!");
  EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[2]));
}

TEST_F(NewTriangleWindowTest, InsertRefusals) {
  app.cursor.verticesHeld = kSet;
  Insert({0, 0, 0});
  EXPECT_EQ(app.statusText, "Unmöglich solange der Zeiger noch Teile des Bildes festhält");
  EXPECT_EQ(rec.beeps, 1);
  app.cursor.verticesHeld = kClear;

  // A glyph must be chosen before its corner can be set, so the refusal also asks for the glyph
  // window.
  FormWaehlen(app, kShapeGlyph);
  const NewTriangleEffect fx = Insert({0, 0, 0});
  EXPECT_EQ(app.statusText, "Bitte erst ein Zeichen auswählen");
  EXPECT_TRUE(fx.showGlyphWindow);
  EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[0]));

  // A code other than 0 is enough for inserting; the glyph's line segments are not needed until it
  // is built.
  app.newTriangle.glyphCode = 65;
  Insert({0, 0, 0});
  EXPECT_EQ(app.statusText, "Ecke 1 eingesetzt");
  // Corner and depth are all a glyph needs, so the focus already leaves for the shape button after
  // the second insertion.
  EXPECT_EQ(Insert({0, 1, 0}).focus, NdFocus::ShapeButton);
  EXPECT_EQ(app.statusText, "Tiefe festgelegt");
  Insert({0, 2, 0});
  EXPECT_EQ(app.statusText, "Es wird nur eine Ecke und die Tiefe benötigt");
}

TEST_F(NewTriangleWindowTest, DiscardingStepsBackAndFinallyCloses) {
  FormWaehlen(app, kShapeSphere);
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  // Set by hand because inserting refuses a third value for spheres. Discarding must cope with it
  // all the same and removes the highest filled slot first.
  app.newTriangle.slotFilled[2] = kSet;  // as the triangle list fills all three
  EckeVerwerfen(app);
  EXPECT_EQ(app.statusText, "Ein dritter Wert war sowieso überflüssig...");
  EckeVerwerfen(app);
  EXPECT_EQ(app.statusText, "Radius verworfen");
  // Left-over proposals must vanish together with the last slot, otherwise a later press could
  // cycle through proposals for corners that are gone.
  app.newTriangle.proposalCount = 3;
  const NewTriangleEffect fx = EckeVerwerfen(app);
  EXPECT_EQ(app.statusText, "Mitte verworfen");
  EXPECT_TRUE(fx.clearStatusPanel);
  EXPECT_EQ(app.newTriangle.proposalCount, 0);
  EXPECT_FALSE(IsSet(app.newTriangle.cornersActive));
  EXPECT_FALSE(fx.closeWindow);
  // With no slot left to discard, the same command closes the window and hands the focus back to
  // the 3D view.
  const NewTriangleEffect last = EckeVerwerfen(app);
  EXPECT_TRUE(last.closeWindow);
  EXPECT_TRUE(last.focus3DView);

  FormWaehlen(app, kShapeTriangle);
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  EckeVerwerfen(app);
  EXPECT_EQ(app.statusText, "Ecke 2 verworfen");
}

TEST_F(NewTriangleWindowTest, BuildingASingleTriangle) {
  std::string name = "Wand";
  app.newTriangle.targetGroup = AddGroup(app, name);
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  // Two of three slots are filled, so this press only reports the missing corner and keeps both
  // values; one more insertion completes the triangle.
  Press(0);
  EXPECT_EQ(app.statusText,
            "Um ein Dreieck zu erstellen werden Koordinaten für alle 3 Ecken benötigt");
  Insert({0, 1, 0});
  const NewTriangleEffect fx = Press(0);
  EXPECT_EQ(app.statusText, "Dreieck 1 erstellt");
  ASSERT_EQ(app.picture.triangleCount(), 1);
  EXPECT_EQ(app.picture.triangles[1].group, 1);
  EXPECT_EQ(app.picture.groups[1].memberCount, 1);
  // The edges run along +X and +Y from the first corner, and their cross product is +Z.
  EXPECT_EQ(app.newTriangle.lastNormal, (Vec3d{0, 0, 1}));
  EXPECT_EQ(app.undo.current, 0);
  EXPECT_FALSE(IsSet(app.newTriangle.cornersActive));
  EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[0]));
  EXPECT_EQ(fx.focus, NdFocus::Coordinates);
  EXPECT_TRUE(fx.startListTimers);

  // Collinear corners are built with the zero normal; "OK, Öffnen" opens the list.
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  Insert({2, 0, 0});
  const NewTriangleEffect open = Press(1);
  EXPECT_EQ(app.picture.triangles[2].normal, (Vec3d{0, 0, 0}));
  EXPECT_TRUE(open.showTriangleList);
  // The list opens at the number of the triangle just built, here the second in the picture.
  EXPECT_EQ(open.triangleListValue, 2);
  EXPECT_TRUE(open.closeWindow);
}

TEST_F(NewTriangleWindowTest, FlipFirstSwapsSlotsTwoAndThreeAndTwiceRestores) {
  Press(2);
  EXPECT_EQ(rec.beeps, 1) << "no corner entry yet";
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  Press(2);
  EXPECT_EQ(rec.beeps, 2) << "a slot is empty";
  Insert({0, 1, 0});
  Press(2);
  // Swapping slots 2 and 3 reverses the winding, so the normal turns from +Z to -Z, in the render
  // copy of the slots as well. Nothing is built; the flip works on the corner entry alone.
  EXPECT_EQ(app.newTriangle.slotPosition[1], (Vec3d{0, 1, 0}));
  EXPECT_EQ(app.newTriangle.lastNormal, (Vec3d{0, 0, -1}));
  EXPECT_EQ(app.newTriangle.slotRender[0].nz, -1.0f);
  Press(2);
  EXPECT_EQ(app.newTriangle.slotPosition[1], (Vec3d{1, 0, 0}));
  EXPECT_EQ(app.newTriangle.lastNormal, (Vec3d{0, 0, 1}));
  EXPECT_EQ(app.picture.triangleCount(), 0);
}

TEST_F(NewTriangleWindowTest, CommandRefusalsAndConfirmations) {
  // Button 7 held during a command blocks it. The message names the button by number7, the number
  // the caller supplies, and not by a fixed 7.
  held.button7 = true;
  held.number7 = 9;
  Press(0);
  EXPECT_EQ(app.statusText,
            "Das war sicher nicht Eure Absicht Meister...(Ihr habt Button 9 gehalten)");
  held.button7 = false;

  FormWaehlen(app, kShapeStar);
  Press(2);
  EXPECT_EQ(app.statusText, "Hier lassen sich nur einzelne Dreiecke wenden");
  Press(0);
  EXPECT_EQ(app.statusText, "Es fehlen die Werte für Mitte, Spitze und Kerbe");

  // The sphere below 6 degrees and the ring below 4 ask for button 8.
  app.newTriangle.optionValue[kOptSphereCorners] = 15;  // 72 corners at 5 degrees
  FormWaehlen(app, kShapeSphere);
  // Only the centre is set, yet the question about the corner count still comes, so it is asked
  // before a missing radius would be reported.
  Insert({0, 0, 0});
  held.number8 = 12;
  Press(3);
  EXPECT_EQ(app.statusText, "Ernsthaft 72 Ecken? (zusätzlich Button 12 halten) dauert SEHR lange, "
                            "evtl. überlastet die Grafikkarte!");
  app.newTriangle.optionValue[kOptCorners] = 19;  // 120 corners at 3 degrees
  FormWaehlen(app, kShapeRing);
  Press(3);
  EXPECT_EQ(app.statusText, "Ernsthaft? (zusätzlich Button 12 halten) - dauert lange!");

  // The grid: too many fields open the options at the larger count.
  FormWaehlen(app, kShapeGrid);
  // Fills the slots directly to skip the insertions. The refused press below leaves them filled,
  // which lets the second press build without entering them again.
  app.newTriangle.slotFilled = {kSet, kSet, kSet};
  app.newTriangle.slotPosition = {Vec3d{0, 0, 0}, Vec3d{1, 0, 0}, Vec3d{0, 0, 1}};
  app.newTriangle.optionValue[kOptFieldsAcross] = 64;
  app.newTriangle.optionValue[kOptFieldsDown] = 40;
  Press(3);
  EXPECT_EQ(app.statusText, "Ernsthaft? 64 * 40 Felder dauern etwas...");
  EXPECT_EQ(app.picture.triangleCount(), 0);
  // Button 8 confirms the large count, and the same 64 * 40 = 2560 fields are built as 5120
  // triangles.
  held.button8 = true;
  const NewTriangleEffect built = Press(1);
  EXPECT_EQ(app.picture.triangleCount(), 64 * 40 * 2);
  EXPECT_TRUE(built.showTriangleList);
  EXPECT_EQ(built.triangleListValue, 64 * 40 * 2);
  EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[0]));
  EXPECT_TRUE(IsSet(app.view.windowActive));

}

TEST_F(NewTriangleWindowTest, GeneratedShapesAreRefusedFrom32000Triangles) {
  FormWaehlen(app, kShapeStar);  // the grid keeps the corner choice of the shape before
  FormWaehlen(app, kShapeGrid);
  app.newTriangle.optionValue[kOptFieldsAcross] = 64;
  app.newTriangle.optionValue[kOptFieldsDown] = 64;
  HeldButtons b8;
  b8.button8 = true;
  // Refills the slots each time, because a successful build empties them. The held button 8
  // answers the question about large grids in advance, so only the triangle limits can refuse.
  auto grid = [&](int down) {
    app.newTriangle.slotFilled = {kSet, kSet, kSet};
    app.newTriangle.slotPosition = {Vec3d{0, 0, 0}, Vec3d{1, 0, 0}, Vec3d{0, 0, 1}};
    app.newTriangle.optionValue[kOptFieldsDown] = static_cast<std::int16_t>(down);
    return NeuesDreieckBefehl(app, 3, b8);
  };
  // The three grids lie in exactly the same place; triangles that cover each other still count in
  // full.
  for (int i = 0; i < 3; ++i) grid(64);
  ASSERT_EQ(app.picture.triangleCount(), 3 * 8192);
  // The grid's own limit: fields x 2 + triangles above 32700 opens the options window at the
  // larger field count.
  const NewTriangleEffect full = grid(64);
  EXPECT_EQ(app.statusText,
            "Zu viele Felder! Alle Dreiecke im Bild zusammen mit den Neuen wären mehr als 32700");
  EXPECT_TRUE(full.showOptionsWindow);
  EXPECT_EQ(full.optionsFocusRow, kOptFieldsDown);
  EXPECT_EQ(app.picture.triangleCount(), 3 * 8192);
  // Two rows fewer fit: 24576 + 7936 = 32512. This stays under the grid's own limit but lies
  // beyond the 32000 at which the other shapes stop.
  grid(62);
  ASSERT_EQ(app.picture.triangleCount(), 3 * 8192 + 64 * 62 * 2);
  FormWaehlen(app, kShapeStar);
  // One filled slot is enough to reach the limit check, which answers before the missing star
  // values are mentioned.
  Insert({0, 0, 0});
  Press(3);
  EXPECT_EQ(app.statusText, "Kugeln und Vielecke sind ab 32000 Dreiecken nicht mehr möglich");
}

TEST_F(NewTriangleWindowTest, ATargetGroupThatNoLongerExistsBuildsIntoGroupZero) {
  std::string name = "Alt";
  app.newTriangle.targetGroup = AddGroup(app, name);
  NewPicture(app);  // the group is gone, the choice stays
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  Insert({0, 1, 0});
  Press(0);
  ASSERT_EQ(app.picture.triangleCount(), 1);
  EXPECT_EQ(app.picture.triangles[1].group, 0);
  // The single triangle and the generated shapes are checked separately, so the missing group is
  // set again. Here the stored choice itself must also fall back to 0.
  app.newTriangle.targetGroup = 5;
  FormWaehlen(app, kShapePolygon);
  Insert({0, 0, 0});
  Insert({1, 0, 0});
  // Centre and radius suffice for a polygon; without a depth in slot 3 it is still built.
  Press(3);
  EXPECT_EQ(app.newTriangle.targetGroup, 0);
  EXPECT_GT(app.picture.triangleCount(), 1);
}

TEST_F(NewTriangleWindowTest, ChoosingAGroupPicksItsSideGroup) {
  // The groups get the numbers 1 to 4. All four names begin with "Turm", so a plain prefix search
  // could not tell the side group from the others.
  for (const char* n : {"Turm", "Turmspitze", "Turm_S", "Turm_S1"}) {
    std::string name = n;
    AddGroup(app, name);
  }
  app.newTriangle.optionValue[kOptSideGroup] = 1;
  // The side group is the one named like the chosen group plus "_S". That is group 3, stored as 3
  // + 2 because the row's first two values are fixed choices.
  EXPECT_EQ(GruppeWaehlen(app, 1), "Seite: Turm_S");
  EXPECT_EQ(app.newTriangle.targetGroup, 1);
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 3 + 2);
  app.newTriangle.optionValue[kOptSideGroup] = 0;
  EXPECT_EQ(GruppeWaehlen(app, 2), "") << "no search with 'Gleiche nehmen'";

  // The search compares beginnings without regard to case and answers only when exactly one group
  // fits. Group 0 takes part under its name "ungruppiert".
  EXPECT_EQ(GruppeNachAnfang(app, "turm_s1"), 4);
  EXPECT_EQ(GruppeNachAnfang(app, "Turm"), std::nullopt) << "four groups match";
  EXPECT_EQ(GruppeNachAnfang(app, "UNG"), 0);
}

TEST_F(NewTriangleWindowTest, TypedCoordinatesChangeOnlyFilledSlots) {
  EXPECT_EQ(KoordinateEingeben(app, 1, 0, 2.5), std::nullopt);
  EXPECT_EQ(rec.beeps, 1);
  Insert({0, 0, 0});
  // Slots count from 1 and coordinates from 0, so this is the Z of the first slot. The render copy
  // has to follow as a float, or the view would show the old place.
  EXPECT_EQ(KoordinateEingeben(app, 1, 2, -1.25), -1.25);
  EXPECT_EQ(app.newTriangle.slotPosition[0].z, -1.25);
  EXPECT_EQ(app.newTriangle.slotRender[0].z, -1.25f);
  // An empty optional stands for input that is not a number; it beeps like an empty slot does.
  EXPECT_EQ(KoordinateEingeben(app, 1, 2, std::nullopt), std::nullopt);
  EXPECT_EQ(rec.beeps, 2);
}

TEST_F(NewTriangleWindowTest, LabelsAndTheirRepairs) {
  std::string name = "Dach";
  AddGroup(app, name);
  app.picture.groups[1].textureFile = "ziegel.jpg";
  app.newTriangle.targetGroup = 1;
  app.newTriangle.optionValue[kOptSideGroup] = 9;  // beyond the last group
  FormWaehlen(app, kShapeRing);
  // Producing the labels also repairs the state: a side group row pointing past the last group
  // goes back to 1 here, so the call is more than a plain read.
  NewTriangleLabels l = NeuesDreieckBeschriften(app);
  EXPECT_EQ(l.shapeCaption, "Ring");
  EXPECT_EQ(l.cornerLabel, "Mitte Innen Rand");
  EXPECT_EQ(l.sideGroupLabel, "Seite:erstellen");
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 1);
  EXPECT_EQ(l.topTextureLabel, "Oben: umlaufend");
  EXPECT_TRUE(l.textureVisible);
  EXPECT_EQ(l.cornersLabel, "3");
  EXPECT_TRUE(l.sideFramesVisible);
  EXPECT_EQ(l.topLabel, "+Y");

  FormWaehlen(app, kShapeGlyph);
  app.newTriangle.glyphCode = 0xC4;  // "Ä" in the Windows code page
  EXPECT_EQ(NeuesDreieckBeschriften(app).cornersLabel, "Ä");
  // Codes up to 32 mean bitmaps, which have no character to show.
  app.newTriangle.glyphCode = 32;
  EXPECT_EQ(NeuesDreieckBeschriften(app).cornersLabel, "BMP");

  NewPicture(app);
  app.newTriangle.targetGroup = 1;
  // The target group went away with the old picture, and labelling resets the choice to 0 before
  // it looks up the name.
  l = NeuesDreieckBeschriften(app);
  EXPECT_EQ(app.newTriangle.targetGroup, 0);
  EXPECT_EQ(l.groupName, "ungruppiert");
}

}  // namespace
}  // namespace kel::test
