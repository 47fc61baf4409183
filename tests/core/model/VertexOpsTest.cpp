/*
 * Covers the basic edits on a picture: starting a new one, finding or adding a vertex, adding a
 * triangle and testing whether three vertices make a proper one. Vertices are matched on rounded
 * values together with group, normal and texture, while firstAtPosition ties together those that
 * merely share a place. Several tests call Recount between edits, because deleting a triangle by
 * its flag does not by itself clear the use marks of its corners.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace kel::test {
namespace {

using VertexOps = ModelFixture;

TEST_F(VertexOps, NewPictureIsEmptyWithGroupZero) {
  // Each of these values differs from what a new picture should have, except camera.roll, which
  // has to survive.
  app.picture.name = "Alt";
  app.unsavedChanges = kSet;
  app.pointer.position = {1, 2, 3};
  app.cursor.selectedCount = 4;
  app.cutMode = kSet;
  app.cutBox.active = kSet;
  app.piece.active = kSet;
  app.camera.roll = 12;
  app.shell.pointerDistance = 40;
  // Starts at -1 so that the later 0 proves the hook was called.
  int resizedTo = -1;
  std::string closed;
  app.hooks.resizeGroupTable = [&](std::int32_t n) { resizedTo = n; };
  app.hooks.closeWindow = [&](std::string_view w) { closed = w; };
  NewPicture(app);
  const Picture& p = app.picture;
  EXPECT_EQ(p.name, "Unbenannt");
  EXPECT_EQ(p.fileName, "Unbenannt");
  EXPECT_EQ(p.vertexCount(), 0);
  EXPECT_EQ(p.triangleCount(), 0);
  EXPECT_EQ(p.groupCount(), 0);
  EXPECT_EQ(p.groups[0].name, "ungruppiert");
  EXPECT_EQ(p.groups[0].material, app.view.defaultMaterial());
  EXPECT_EQ(p.groups[0].textureFile, "(keine)");
  EXPECT_EQ(p.groups[0].dirty, kSet);
  EXPECT_EQ(p.sceneDirty, kSet);
  // The scene and group 0 are marked for rebuilding, yet a new picture counts as having nothing to
  // save.
  EXPECT_EQ(app.unsavedChanges, kClear);
  EXPECT_EQ(app.pointer.position, (Vec3d{}));
  EXPECT_EQ(app.pointer.viewAngle, 111);
  EXPECT_EQ(app.camera.offset, (Vec3f{0, 2.5f, 0}));
  EXPECT_EQ(app.camera.roll, 12) << "the main loop levels the camera, not the new picture";
  // The pointer is back at the origin and the camera offset is (0, 2.5, 0), so the old 40 gives
  // way to 2.5.
  EXPECT_DOUBLE_EQ(app.shell.pointerDistance, 2.5) << "from the pointer to the camera anew";
  EXPECT_EQ(app.cursor.radii, (Vec3d{0.35, 0.35, 0.35}));
  EXPECT_EQ(app.cursor.selectedCount, 0);
  EXPECT_EQ(app.cutMode, kClear);
  EXPECT_EQ(app.cutBox.active, kClear);
  EXPECT_EQ(app.piece.active, kClear);
  EXPECT_EQ(resizedTo, 0);
  EXPECT_EQ(closed, "frmVertizen");
}

TEST_F(VertexOps, SameValuesFindTheSameVertexAndRoundInPlace) {
  double x = 1.23456, y = 0, z = 0, nx = 0, ny = 0, nz = 1, tu = 0.00004, tv = 0;
  const std::int32_t v = FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, 0);
  // The caller's variables are rounded too: 1.23456 becomes 1.2346 and 0.00004 becomes 0.
  EXPECT_EQ(x, 1.2346);
  EXPECT_EQ(tu, 0);
  const Vertex& vx = app.picture.vertices[v];
  EXPECT_EQ(vx.data.x, 1.2346);
  EXPECT_EQ(vx.render.x, 1.2346f);
  EXPECT_EQ(vx.inUse, kSet);
  EXPECT_EQ(vx.firstAtPosition, v);
  EXPECT_EQ(app.picture.positionCount, 1);

  // 1.23464 rounds to the same 1.2346 and -0.0 equals 0, so no second vertex is made.
  double x2 = 1.23464, y2 = 0, z2 = -0.0, nx2 = 0, ny2 = 0, nz2 = 1, tu2 = 0, tv2 = 0;
  EXPECT_EQ(FindOrAddVertex(app, x2, y2, z2, nx2, ny2, nz2, tu2, tv2, 0), v);
  EXPECT_EQ(app.picture.vertexCount(), 1);
}

TEST_F(VertexOps, AnOverflowLeavesTheCallersValuesAndThePicture) {
  // The value too large to round is the seventh of eight. That x still reads 1.23456 afterwards
  // shows that nothing is written back until the rounding of all values has succeeded.
  double x = 1.23456, y = 0, z = 0, nx = 0, ny = 0, nz = 1, tu = 3e9, tv = 0;
  EXPECT_THROW(FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, 0), RoundingOverflow);
  EXPECT_EQ(x, 1.23456);
  EXPECT_EQ(app.picture.vertexCount(), 0);
}

TEST_F(VertexOps, SamePositionInAnotherFamilyGetsANewVertexBehindTheFirst) {
  AddGroup(app);
  const std::int32_t first = MakeVertex(1, 1, 1, 0);
  const struct {
    const char* what;
    std::int32_t group;
    double nz, tu;
  } cases[] = {{"other group", 1, 1, 0}, {"other normal", 0, -1, 0}, {"other texture", 0, 1, 0.5}};
  std::int32_t shared = 0;
  // Each case differs from the first vertex in one respect. The shared count grows 1, 2, 3 while
  // there is still one position.
  for (const auto& c : cases) {
    const std::int32_t v = MakeVertex(1, 1, 1, c.group, c.nz, c.tu);
    EXPECT_NE(v, first) << c.what;
    EXPECT_EQ(app.picture.vertices[v].firstAtPosition, first) << c.what;
    EXPECT_EQ(app.picture.sharedPositionCount, ++shared) << c.what;
    // The same request again has to find the vertex just made, not add another behind the first.
    EXPECT_EQ(MakeVertex(1, 1, 1, c.group, c.nz, c.tu), v) << c.what;
  }
  EXPECT_EQ(app.picture.positionCount, 1);
}

TEST_F(VertexOps, AnUnusedVertexAtThePositionIsReusedInPlace) {
  const std::int32_t t = MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // Keeps (0,0,0) and (1,0,0) in use, so that deleting the first triangle frees (0,1,0) alone.
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 5});
  app.picture.triangles[t].deleted = kSet;
  Recount(app.picture);
  const std::int32_t unused = app.picture.triangles[t].corners[2];  // (0, 1, 0)
  ASSERT_EQ(app.picture.vertices[unused].inUse, kClear);
  const std::int32_t count = app.picture.vertexCount();
  // The normal and texture differ from the stored ones. An unused record at the position is
  // overwritten with the new values, so the table does not grow.
  const std::int32_t v = MakeVertex(0, 1, 0, 0, -1, 0.5);
  EXPECT_EQ(v, unused);
  EXPECT_EQ(app.picture.vertexCount(), count);
  EXPECT_EQ(app.picture.vertices[v].data.nz, -1);
  EXPECT_EQ(app.picture.vertices[v].inUse, kSet);
}

TEST_F(VertexOps, AnUnusedVertexMovedAwayFromItsFirstIsNotFound) {
  const std::int32_t a = MakeVertex(0, 0, 0, 0, 1);
  const std::int32_t b = MakeVertex(0, 0, 0, 0, -1);  // firstAtPosition a
  AddTriangle(app, a, MakeVertex(1, 0, 0), MakeVertex(0, 1, 0), 0, 0, 1);
  // No triangle uses b, so its use mark is cleared here although MakeVertex had set it.
  Recount(app.picture);
  ASSERT_EQ(app.picture.vertices[b].inUse, kClear);
  app.picture.vertices[b].data.x = 7;  // moved, firstAtPosition still a
  // The link alone would still lead from a to b. The search has to compare b's own position as
  // well, or it would hand out a vertex lying at x 7.
  EXPECT_NE(MakeVertex(0, 0, 0, 0, -1), b);
}

TEST_F(VertexOps, AddTriangleSetsCentreUseAndFlags) {
  const std::int32_t a = MakeVertex(0, 0, 0), b = MakeVertex(3, 0, 0), c = MakeVertex(0, 3, 3);
  // Cleared beforehand, as is a's use mark, so that the flags checked below can only come from
  // AddTriangle.
  app.picture.groups[0].dirty = kClear;
  app.picture.vertices[a].inUse = kClear;
  EXPECT_EQ(AddTriangle(app, a, b, c, 0, 0, 1), 1);
  const Triangle& t = app.picture.triangles[1];
  // The mean of the three corners: (0 + 3 + 0) / 3 is 1 on each axis.
  EXPECT_EQ(t.centre, (Vec3d{1, 1, 1}));
  EXPECT_EQ(t.visible, kSet);
  EXPECT_EQ(t.deleted, kClear);
  EXPECT_EQ(t.normal, (Vec3d{0, 0, 1}));
  EXPECT_EQ(app.picture.vertices[a].inUse, kSet);
  EXPECT_EQ(app.picture.groups[0].dirty, kSet);
  EXPECT_EQ(app.unsavedChanges, kSet);
}

TEST_F(VertexOps, TheTriangleLimitIs32766) {
  const std::int32_t a = MakeVertex(0, 0, 0), b = MakeVertex(1, 0, 0), c = MakeVertex(0, 1, 0);
  app.picture.triangles.resize(kMaxTriangles);  // 32765 triangles
  EXPECT_EQ(AddTriangle(app, a, b, c, 0, 0, 1), kMaxTriangles);
  EXPECT_EQ(app.statusText, "");
  // At the limit nothing is added and the number of the last triangle comes back. The return value
  // therefore equals that of the successful call before it; the status text tells them apart.
  EXPECT_EQ(AddTriangle(app, a, b, c, 0, 0, 1), kMaxTriangles);
  EXPECT_EQ(app.picture.triangleCount(), kMaxTriangles);
  EXPECT_EQ(app.statusText, "Maximale Menge an Dreiecken erreicht!");
  EXPECT_EQ(reporter.beeps, 0);
}

TEST_F(VertexOps, ProperTrianglesHaveThreeVerticesAtThreePositions) {
  AddGroup(app);
  const std::int32_t a = MakeVertex(0, 0, 0), b = MakeVertex(1, 0, 0), c = MakeVertex(0, 1, 0);
  // A vertex of its own at a's place. Hence (a2, b, c) is proper although groups are mixed, while
  // (a, b, a2) has three vertices but two positions. 0 and 99 name no vertex.
  const std::int32_t a2 = MakeVertex(0, 0, 0, 1);  // a's position in group 1
  const struct {
    std::int32_t a, b, c;
    Flag proper;
  } cases[] = {{a, b, c, kSet},  {a, a, c, kClear},  {a, b, b, kClear}, {c, b, c, kClear},
               {a2, b, c, kSet}, {a, b, a2, kClear}, {0, b, c, kClear}, {a, b, 99, kClear}};
  for (const auto& k : cases)
    EXPECT_EQ(IsProperTriangle(app.picture, k.a, k.b, k.c), k.proper)
        << k.a << " " << k.b << " " << k.c;
}

}  // namespace
}  // namespace kel::test
