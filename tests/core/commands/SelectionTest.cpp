/*
 * Checks the operations on selected and held vertices, the cut box and the pasted piece by setting
 * up an AppState and calling them directly. A pass code, the pointer position and the held buttons
 * decide what a call does, and results are read from the picture, the cursor state and the status
 * text. Several operations compare the pointer with a position remembered from an earlier call, so
 * the tests set or record that starting point before they move it. Vertices count from 1, with a
 * placeholder at index 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CommandTestSupport.h"
#include "FakeWindows.h"
#include "shell/SelectionOps.h"
#include "shell/StartupSteps.h"

namespace kel::test {
namespace {

// A picture of free-standing vertices, all in use and each the first at its position unless
// it repeats an earlier one.
void AddVertex(Picture& p, double x, double y, double z) {
  Vertex v;
  v.data = MakeVertexData(x, y, z, 0, 1, 0, 0, 0);
  v.render = ToRenderVertex(v.data);
  v.inUse = kSet;
  // The new vertex will get this index, so by default it refers to itself. The search replaces it
  // with the lowest index at exactly equal coordinates: the second vertex at (0.1, 0.1, 0.1) in
  // the box test is number 3 and refers to 2.
  v.firstAtPosition = p.vertexCount() + 1;
  for (std::int32_t i = 1; i <= p.vertexCount(); ++i)
    if (p.vertices[i].data.x == x && p.vertices[i].data.y == y && p.vertices[i].data.z == z) {
      v.firstAtPosition = i;
      break;
    }
  p.vertices.push_back(v);
}

// A deflection of 1 takes 0.3504 to 0.3514, stored as 0.351. The rows starting at 0.03 and
// 14999.95 run into the limits 0.025 and 15000, and a deflection of 0 leaves the radius alone.
TEST(SelectionRadius, StepsAreClampedAndRoundedToThreeDecimals) {
  struct Row {
    double start;
    int code;
    int v;
    double expected;
  } rows[] = {
      {0.3504, 3, 1, 0.351},    {0.3504, 3, -1, 0.349},      {0.3504, 1, 20001, 0.370},
      {0.03, 3, -30001, 0.025}, {14999.95, 3, 30001, 15000}, {0.35, 3, 0, 0.35},
  };
  for (const auto& r : rows) {
    AppState app;
    app.cursor.radii.x = r.start;
    AuswahlRadiusAendern(app, r.code, r.v);
    EXPECT_DOUBLE_EQ(app.cursor.radii.x, r.expected) << r.start << " " << r.v;
    if (r.v != 0) {
      EXPECT_EQ(app.shell.passCode, 18);
    }
  }
  AppState app;
  app.cursor.radii.y = 1;
  AuswahlRadiusAendern(app, 2, -100);  // the right stick up reads below centre and enlarges
  EXPECT_DOUBLE_EQ(app.cursor.radii.y, 1.001);
  EXPECT_EQ(app.statusText.rfind("Auswahl Radius Y ", 0), 0u);
  app.cursor.radii.z = 1;
  AuswahlRadiusAendern(app, 6, 100);  // stick back: z grows with -s
  EXPECT_DOUBLE_EQ(app.cursor.radii.z, 0.999);
  AppState rounding;
  // The start is 0.3494, so adding 0.001 gives 0.3504 and rounding must yield 0.350. Rounding the
  // start first would give 0.349 and the same end value, so the hidden fourth decimal must not
  // push the result to 0.351.
  rounding.cursor.radii.x = 0.3504 - 0.001;
  AuswahlRadiusAendern(rounding, 3, 1);
  EXPECT_DOUBLE_EQ(rounding.cursor.radii.x, 0.350);
}

TEST(SelectionUpdate, BoxIncludesItsBoundsAndMarksEachPositionOnce) {
  AppState app;
  Picture& p = app.picture;
  AddVertex(p, 0.35, 0, 0);  // on the bound
  AddVertex(p, 0.1, 0.1, 0.1);
  AddVertex(p, 0.1, 0.1, 0.1);  // same position
  AddVertex(p, 0.36, 0, 0);     // outside
  p.vertices[2].checked = kSet;
  app.cursor.active = kSet;
  // 18 is the code that AuswahlRadiusAendern leaves behind, so the update runs as it would after a
  // change of radius.
  app.shell.passCode = 18;
  AuswahlAktualisieren(app);
  EXPECT_EQ(app.cursor.selectedCount, 3);
  EXPECT_EQ(app.cursor.currentVertex, 1);
  EXPECT_FALSE(IsSet(p.vertices[2].checked)) << "selecting clears the tick";
  EXPECT_FALSE(IsSet(p.vertices[4].selected));
  EXPECT_EQ(app.scene.selectionMarkers.count, 16) << "two positions, eight marker vertices each";
  EXPECT_EQ(app.statusText, "ausgewählt: 3 Vertizen");
  EXPECT_TRUE(IsSet(app.cursor.changed));

  app.shell.passCode = 0;
  // Far from all four vertices, so the box is empty, the current vertex becomes -1 and the
  // selection text is removed.
  app.pointer.position = {5, 5, 5};
  AuswahlAktualisieren(app);
  EXPECT_EQ(app.cursor.currentVertex, -1);
  EXPECT_EQ(app.statusText, "") << "an old selection message goes";
}

TEST(SelectionUpdate, FirstSelectionShowsItInTheVertexList) {
  AppState app;
  // With a directory present the selection can reach the windows. The list starts unloaded and has
  // to be opened before its button is pressed, and the focus goes back to the view last.
  FakeDirectory dir(app);
  dir.AddStandard();
  dir.Add("Vertex-Liste");
  AddVertex(app.picture, 0, 0, 0);
  app.cursor.active = kSet;
  app.shell.passCode = 18;
  AuswahlAktualisieren(app);
  EXPECT_TRUE(
      InOrder(dir.log, {"Open Vertex-Liste", "Press Vertex-Liste.cmdAuswahl 6", "FocusView"}))
      << Joined(dir.log);
  EXPECT_TRUE(IsSet(app.cursor.windowShown));
  EXPECT_EQ(app.statusText, "ausgewählt: Vertex 1");
}

TEST(HeldVertices, FollowThePointerRoundedAndOnlyTheTickedOnes) {
  AppState app;
  AddVertex(app.picture, 1, 1, 1);
  AddVertex(app.picture, 2, 2, 2);
  app.picture.vertices[1].checked = kSet;
  app.cursor.verticesHeld = kSet;
  // The vertices move by the pointer's distance from this centre: x becomes 1 + 0.123456 before
  // rounding and z becomes 1 - 1 = 0. Vertex 2 is not ticked and keeps its place.
  app.cursor.centre = {0, 0, 0};
  app.pointer.position = {0.123456, 0, -1};
  app.shell.passCode = 5;
  AuswahlAktualisieren(app);
  EXPECT_EQ(app.picture.vertices[1].data.x, Round4(1.123456));
  EXPECT_EQ(app.picture.vertices[1].data.z, 0);
  EXPECT_EQ(app.picture.vertices[1].render.x, static_cast<float>(Round4(1.123456)));
  EXPECT_EQ(app.picture.vertices[2].data.x, 2);
  EXPECT_TRUE(IsSet(app.unsavedChanges));
  EXPECT_TRUE(IsSet(app.picture.groups[0].dirty));
}

TEST(HeldVertices, HalfDeflectionActsOncePerTwentyCalls) {
  AppState app;
  AddVertex(app.picture, 1, 0, 0);
  app.picture.vertices[1].checked = kSet;
  int changes = 0;
  double last = 1;
  for (int i = 0; i < 40; ++i) {
    FesthaltenSkalieren(app, 3, 16000);
    // Counts the calls that really moved the vertex. Of 40 calls at half deflection two do, each
    // multiplying x by 1.005.
    if (app.picture.vertices[1].data.x != last) ++changes;
    last = app.picture.vertices[1].data.x;
  }
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(last, 1.005 * 1.005);
  EXPECT_EQ(app.statusText, "X vergrössern");
  FesthaltenSkalieren(app, 1, -32767);
  EXPECT_DOUBLE_EQ(app.picture.vertices[1].data.x, 1.005 * 1.005 * 0.995) << "full: every call";
}

TEST(HeldVertices, TurnAboutThePointerWithTheirNormals) {
  AppState app;
  app.shell.rotationSteps = MakeRotationSteps();
  AddVertex(app.picture, 2, 0, 0);
  app.picture.vertices[1].checked = kSet;
  app.pointer.position = {1, 0, 0};
  // The vertex starts at distance 1 from the pointer along x, so a quarter turn puts it at
  // distance 1 along y. The absolute value leaves the direction of the turn open.
  for (int i = 0; i < 90; ++i) FesthaltenDrehen(app, 5, 32767);  // +1 degree about z, 90 times
  const VertexData& d = app.picture.vertices[1].data;
  EXPECT_NEAR(std::hypot(d.x - 1, d.y), 1.0, 1e-9) << "stays at its distance from the pointer";
  EXPECT_NEAR(std::abs(d.y), 1.0, 1e-3);
  EXPECT_NEAR(std::hypot(d.nx, d.ny), 1.0, 1e-9);
  EXPECT_EQ(app.statusText, "Rotiere um Z");
  // A copy is needed because d refers to the vertex itself and would follow any change, making the
  // comparison below meaningless.
  const VertexData before = d;
  FesthaltenDrehen(app, 2, 32767);  // the right stick up turns nothing
  EXPECT_EQ(app.picture.vertices[1].data, before);
}

TEST(CutBox, LowerFaceStopsBeforeTheUpperAndHalfWidthStaysAbove0061) {
  AppState app;
  CutBox& box = app.cutBox;
  box.active = kSet;
  box.heldFace = 0;
  box.faceHeld = kSet;
  // Gives the first pass a known starting point, so that it sees a movement of exactly 0.1.
  app.commands.lastBoxPointer = {0, 0, 0};
  for (int i = 1; i <= 40; ++i) {
    app.pointer.position = {0.1 * i, 0, 0};
    BegrenzungAnpassen(app);
    EXPECT_GE(box.maxOffset.x, 0.06);
    EXPECT_LE(box.minOffset.x, -0.06);
    EXPECT_DOUBLE_EQ(box.minOffset.x, -box.maxOffset.x)
        << "the box stays centred between its faces";
  }
  // The pointer has travelled 4 units, far more than the box is wide, yet the half width rests at
  // 0.061 instead of shrinking to nothing or turning negative.
  EXPECT_DOUBLE_EQ(box.maxOffset.x, 0.061);
}

TEST(CutBox, StickWithButtonSevenChoosesAFaceAndPutsThePointerOnIt) {
  AppState app;
  app.cutBox.active = kSet;
  app.cutBox.centre = {1, 0, 0};
  app.pointer.position = {0.5, 0, 0};
  app.shell.passCode = 3;
  HoldButton(app, 7);
  BegrenzungAnpassen(app);
  EXPECT_EQ(app.cutBox.heldFace, 1);
  // The pointer jumps from 0.5 to the chosen face, 1.1 beyond the centre at 1. Both stored
  // positions have to move together.
  EXPECT_DOUBLE_EQ(app.pointer.position.x, 2.1);
  EXPECT_DOUBLE_EQ(app.pointer.exactPosition.x, 2.1);
  EXPECT_EQ(app.statusText, "Drücke jetzt Button 1 um die Begrenzung am Zeiger zu fixieren");
  ReleaseAll(app);
  for (int i = 1; i <= 9; ++i) {
    app.pointer.position.z += 0.1;
    BegrenzungAnpassen(app);
  }
  EXPECT_EQ(app.cutBox.heldFace, -1) << "the choice lapses after nine passes of motion";
  EXPECT_EQ(app.statusText, "");
}

TEST(Piece, FollowsTurnsAndScales) {
  AppState app;
  app.shell.rotationSteps = MakeRotationSteps();
  PastePiece& piece = app.piece;
  piece.active = kSet;
  piece.moved = kSet;
  // One corner at x = 1 with its normal along x. The zero nz lets the turn at the end show itself
  // as any other value.
  piece.pieceGeometry = {{RenderVertex{1, 0, 0, 1, 0, 0, 0.5f, 0.5f}}};
  app.shell.passCode = 5;
  EXPECT_EQ(AusschnittBewegen(app), kClear) << "the first call only records the pointer";
  app.pointer.position = {0, 0, 1};
  EXPECT_EQ(AusschnittBewegen(app), kClear);
  EXPECT_EQ(piece.pieceGeometry[0][0].z, 1.0f) << "translated with the pointer";
  EXPECT_EQ(piece.centre, (Vec3d{0, 0, 1}));

  HoldButton(app, 7);
  app.shell.passCode = 16;
  EXPECT_EQ(AusschnittBewegen(app), kSet);
  // The piece's centre has x = 0 and the corner x = 1, so one step of 1.005 gives 1.005.
  EXPECT_FLOAT_EQ(piece.pieceGeometry[0][0].x, 1.005f) << "all axes about the piece's centre";
  ReleaseAll(app);
  HoldButton(app, 6);
  app.shell.passCode = 4;
  // Up to here the test moved position alone. The single precision copy is brought level before
  // the turn, so that both name the same point.
  app.pointer.renderPosition = ToVec3f(app.pointer.position);
  EXPECT_EQ(AusschnittBewegen(app), kSet);
  // Turning must leave the texture coordinates as they were.
  EXPECT_FLOAT_EQ(piece.pieceGeometry[0][0].tu, 0.5f);
  EXPECT_NE(piece.pieceGeometry[0][0].nz, 0.0f) << "the normal turns with it";
}

}  // namespace
}  // namespace kel::test
