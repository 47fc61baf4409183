/*
 * Checks the grid generator, which spans a parallelogram from three slots and divides it into
 * fields of two triangles each. The tests put the slots and options straight into the app state,
 * call GitterErstellen and then inspect vertices, winding, texture coordinates, status text and
 * the recorded progress. The target group has to be set before the call, because its texture
 * decides whether coordinates are calculated.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/Generators.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class GridTest : public CreateTest {
 protected:
  // Writes the option values directly instead of through SetOption, so the option texts keep
  // whatever they held before.
  void Grid(int across, int down, int mode = 0) {
    Slots(kShapeGrid, {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}});
    app.newTriangle.optionValue[kOptFieldsAcross] = static_cast<std::int16_t>(across);
    app.newTriangle.optionValue[kOptFieldsDown] = static_cast<std::int16_t>(down);
    app.newTriangle.optionValue[kOptTopTexture] = static_cast<std::int16_t>(mode);
  }
};

TEST_F(GridTest, OneFieldIsFourVerticesAndTwoTrianglesWithTheSlotsWinding) {
  std::string name = "Boden";
  app.newTriangle.targetGroup = AddGroup(app, name);  // a picture that takes a snapshot
  Grid(1, 1);
  EXPECT_EQ(GitterErstellen(app), kSet);
  const Picture& p = app.picture;
  ASSERT_EQ(p.vertexCount(), 4);
  ASSERT_EQ(p.triangleCount(), 2);
  // (Q1, Q2, Q3) and (Q4, Q3, Q2)
  EXPECT_EQ(CornerPosition(p, 1, 0), (Vec3d{0, 0, 0}));
  EXPECT_EQ(CornerPosition(p, 1, 1), (Vec3d{1, 0, 0}));
  EXPECT_EQ(CornerPosition(p, 1, 2), (Vec3d{0, 0, -1}));
  EXPECT_EQ(CornerPosition(p, 2, 0), (Vec3d{1, 0, -1}));
  EXPECT_EQ(CornerPosition(p, 2, 1), (Vec3d{0, 0, -1}));
  EXPECT_EQ(CornerPosition(p, 2, 2), (Vec3d{1, 0, 0}));
  // The second triangle runs Q4, Q3, Q2, which turns the same way as Q1, Q2, Q3, so both halves of
  // the field must have the normal of the slots.
  const Vec3d n = FaceNormal({0, 0, 0}, {1, 0, 0}, {0, 0, -1});
  EXPECT_EQ(p.triangles[2].normal, n);
  EXPECT_EQ(app.statusText, "Gitter 1 * 1 Felder erstellt");
  EXPECT_EQ(app.undo.current, 0) << "one undo snapshot before the first triangle";
}

TEST_F(GridTest, VertexSharingFollowsTheTextureMode) {
  // Two by two fields have 3 * 3 = 9 grid points. Modes 0 and 2 share a vertex at each point;
  // modes 1 and 3 give every field its own four corners, 4 * 4 = 16 vertices on the same 9
  // positions.
  const struct {
    int mode;
    std::int32_t vertices;
    std::int32_t positions;
  } cases[] = {{0, 9, 9}, {1, 16, 9}, {2, 9, 9}, {3, 16, 9}};
  for (const auto& c : cases) {
    NewPicture(app);
    // The group belongs to the picture, so it has to be added again after NewPicture and chosen as
    // the target before building.
    const std::int32_t g = TexturedGroup();
    Grid(2, 2, c.mode);
    app.newTriangle.targetGroup = g;
    ASSERT_EQ(GitterErstellen(app), kSet);
    // Brings positionCount up to date before it is compared.
    Recount(app.picture);
    EXPECT_EQ(app.picture.vertexCount(), c.vertices) << "mode " << c.mode;
    EXPECT_EQ(app.picture.positionCount, c.positions) << "mode " << c.mode;
    EXPECT_EQ(app.picture.triangleCount(), 8);
  }
}

TEST_F(GridTest, TextureCoordinatesOfTheModes) {
  const std::int32_t g = TexturedGroup();
  Grid(2, 1, 2);  // "rücklaufend": mirrored across
  app.newTriangle.targetGroup = g;
  ASSERT_EQ(GitterErstellen(app), kSet);
  const Picture& p = app.picture;
  // The first field's Q1 at U 1, Q2 at U 0.5; the second field's Q2 at U 0.
  EXPECT_DOUBLE_EQ(p.vertices[p.triangles[1].corners[0]].data.tu, 1.0);
  // Mirrored U falls by 1/2 per field: 1 at the left edge, 0.5 between the fields, 0 at the right
  // edge. Triangles 1 and 2 form the first field, so triangle 3 opens the second one.
  EXPECT_DOUBLE_EQ(p.vertices[p.triangles[1].corners[1]].data.tu, 0.5);
  EXPECT_DOUBLE_EQ(p.vertices[p.triangles[3].corners[1]].data.tu, 0.0);
  EXPECT_DOUBLE_EQ(p.vertices[p.triangles[1].corners[2]].data.tv, 1.0);
}

TEST_F(GridTest, AGroupWithoutTextureGetsZeroCoordinatesAndResetsTheTopMode) {
  Grid(2, 2, 1);
  ASSERT_EQ(GitterErstellen(app), kSet);
  for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v) {
    EXPECT_EQ(app.picture.vertices[v].data.tu, 0);
    EXPECT_EQ(app.picture.vertices[v].data.tv, 0);
  }
  // Mode 1 was asked for, but without a texture the generator sets the value back to 0.
  EXPECT_EQ(app.newTriangle.optionValue[kOptTopTexture], 0);
  EXPECT_EQ(app.newTriangle.optionText[kOptTopTexture], "umlaufend") << "the text stays";
}

TEST_F(GridTest, Refusals) {
  // Coinciding slots: refused before any work, no snapshot.
  Slots(kShapeGrid, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}});
  EXPECT_EQ(GitterErstellen(app), kClear);
  EXPECT_EQ(app.statusText, "Das ist eine Linie und daraus kann ich kein Gitter errechnen");
  EXPECT_EQ(rec.beeps, 1);
  EXPECT_EQ(app.undo.current, -1);
  EXPECT_FALSE(rec.progressShown);

  // A field smaller than the rounding: every triangle is skipped.
  Slots(kShapeGrid, {{0, 0, 0}, {0.00001, 0, 0}, {0, 0, 0.00002}});
  // The slots differ, so the check for a line lets them through and the failure shows only after
  // the work: no triangle came out, and the focus goes to the shape button.
  NdFocus focus = NdFocus::Keep;
  EXPECT_EQ(GitterErstellen(app, &focus), kClear);
  EXPECT_EQ(app.statusText, "Das Gitter konnte nicht erstellt werden (Feld zu klein?)");
  EXPECT_EQ(focus, NdFocus::ShapeButton);
  EXPECT_EQ(app.picture.triangleCount(), 0);
}

TEST_F(GridTest, SmallGridsRaiseTheProgressOncePerFieldUpToOneHundred) {
  Grid(12, 12);  // 144 fields: a step of 1
  ASSERT_EQ(GitterErstellen(app), kSet);
  ASSERT_FALSE(rec.progress.empty());
  EXPECT_EQ(rec.progress.front(), 0);
  EXPECT_EQ(rec.progress.back(), 100);
  // The opening 0 plus one report for each of the 144 fields. The last value is still 100, so the
  // percentage is capped although the reports go on.
  EXPECT_EQ(rec.progress.size(), 1u + 144u);
  EXPECT_FALSE(rec.progressShown);
}

TEST_F(GridTest, AFullPictureStopsAtTheNextProgressPoint) {
  // Fill the picture close to the limit with a first grid, then ask for more.
  Grid(64, 64);
  // Each grid adds 64 * 64 * 2 = 8192 triangles. They lie 10 apart along Z and are 1 deep, so they
  // do not touch.
  for (int i = 0; i < 3; ++i) {
    app.newTriangle.slotPosition[0] = {0, 0, 10.0 * i};
    app.newTriangle.slotPosition[1] = {1, 0, 10.0 * i};
    app.newTriangle.slotPosition[2] = {0, 0, 10.0 * i - 1};
    ASSERT_EQ(GitterErstellen(app), kSet);
  }
  ASSERT_EQ(app.picture.triangleCount(), 3 * 8192);
  app.newTriangle.slotPosition[0] = {0, 0, 100};
  app.newTriangle.slotPosition[1] = {1, 0, 100};
  app.newTriangle.slotPosition[2] = {0, 0, 99};
  // A fourth grid would bring 24576 to 32768 triangles. Running out of room still counts as
  // success: the part that fitted stays in the picture and the status text gives the warning.
  EXPECT_EQ(GitterErstellen(app), kSet);
  EXPECT_EQ(app.statusText, "Kein Platz mehr! Womöglich ist das Gitter nicht vollständig");
  EXPECT_EQ(app.picture.triangleCount(), kMaxTriangles);
}

}  // namespace
}  // namespace kel::test
