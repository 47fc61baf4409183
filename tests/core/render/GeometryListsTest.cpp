// The render lists of the groups, the edge list and the fixed guide geometry.

#include <gtest/gtest.h>

#include <cmath>

#include "HandPicture.h"
#include "render/GroupLists.h"
#include "render/GuideGeometry.h"
#include "render/Overlays.h"

namespace kel {
namespace {

using test::AddHandTriangle;

// Triangles 1 and 2 belong to group 0 and triangle 3 to group 1. Elements are numbered from 1, so
// the triangles own vertices 1 to 3, 4 to 6 and 7 to 9, which the index arithmetic in the tests
// relies on.
Picture ThreeTriangles() {
  Picture p;
  AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
  AddHandTriangle(p, 0, {{{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}}, kClear);  // hidden
  AddHandTriangle(p, 1, {{{9, 0, 0}, {9, 1, 0}, {9, 0, 1}}});
  return p;
}

TEST(GroupLists, FacesHoldVisibleMembersAndWireFrameTheirEdges) {
  Picture p = ThreeTriangles();
  RenderScene scene;
  ResizeGroupTable(scene, p.groupCount());
  ASSERT_TRUE(PrepareGroupList(p, scene, 0, true));
  const RenderList& faces = scene.renderLists[0];
  ASSERT_EQ(faces.count, 3);
  // Entry 1 of the list is the second corner of triangle 1, which is vertex 2 of the picture. The
  // hidden triangle adds nothing, hence 3 entries and not 6.
  EXPECT_EQ(faces.vertices[1], p.vertices[2].render);
  EXPECT_FALSE(IsSet(p.groups[0].dirty));

  scene.listsHoldFaces = kSet;
  ASSERT_TRUE(PrepareGroupList(p, scene, 1, false));
  const RenderList& wire = scene.renderLists[1];
  ASSERT_EQ(wire.count, 6);
  // A wire frame is a line list: three edges with two ends each, running 0-1, 1-2, 2-0. Triangle 3
  // starts at vertex 7, so entry 3 of the list is vertex 7 + 2 = 9.
  const int corner[6] = {0, 1, 1, 2, 2, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(wire.vertices[i], p.vertices[7 + corner[i]].render) << i;
}

// The first triangle carries the flag 1, which is not zero and still hides it. A plain test for
// non-zero would put 6 vertices into the list.
TEST(GroupLists, OnlyAFlagOfMinusOneShowsATriangle) {
  Picture p;
  AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 1);
  AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, kSet);
  RenderScene scene;
  PrepareGroupList(p, scene, 0, true);
  EXPECT_EQ(scene.renderLists[0].count, 3);
}

TEST(GroupLists, AllHiddenGivesAnEmptyList) {
  Picture p;
  AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, kClear);
  RenderScene scene;
  PrepareGroupList(p, scene, 0, true);
  EXPECT_EQ(scene.renderLists[0].count, 0);
}

TEST(GroupLists, RebuildsOnlyWhenDirtyOrAfterAModeSwitch) {
  Picture p = ThreeTriangles();
  RenderScene scene;
  int rebuilds = 0;
  // Frame by frame as the frame routine does it: the mode flag follows the drawn mode.
  const auto frame = [&](bool faces) {
    // The bool result counts as 1 or 0, so rebuilds grows by the number of lists built anew.
    for (std::int32_t g = 0; g <= p.groupCount(); ++g) rebuilds += PrepareGroupList(p, scene, g, faces);
    // The flag may change only after the whole loop. Set after group 0, it would make the list of
    // group 1 look current although it still holds the other form.
    scene.listsHoldFaces = ToFlag(faces);
  };
  frame(true);
  EXPECT_EQ(rebuilds, 2);
  frame(true);
  EXPECT_EQ(rebuilds, 2) << "unchanged groups are not rebuilt";
  p.groups[1].dirty = kSet;
  frame(true);
  EXPECT_EQ(rebuilds, 3);
  frame(false);
  frame(false);
  frame(true);
  // Three rebuilds so far, two for the switch to wire frame, none for the second wire frame and
  // two for the switch back make 7.
  EXPECT_EQ(rebuilds, 7) << "each switch rebuilds every list once";
}

TEST(GroupLists, AnAppendedGroupKeepsTheOthersAnyOtherResizeRebuildsAll) {
  Picture p = ThreeTriangles();
  RenderScene scene;
  for (std::int32_t g = 0; g <= 1; ++g) PrepareGroupList(p, scene, g, true);
  // The lists were just built with faces, so the flag must say so. Otherwise the next call would
  // rebuild because of the mode and hide what the resize did.
  scene.listsHoldFaces = kSet;
  ResizeGroupTable(scene, 2);
  EXPECT_FALSE(PrepareGroupList(p, scene, 0, true));
  EXPECT_EQ(scene.renderLists[0].count, 3);
  // Shrinking the table gives up the kept lists, so group 0 is built again although its dirty flag
  // is clear.
  ResizeGroupTable(scene, 1);
  EXPECT_TRUE(PrepareGroupList(p, scene, 0, true));
  EXPECT_EQ(scene.renderLists[0].count, 3);
  InvalidateGroupLists(scene);
  EXPECT_TRUE(PrepareGroupList(p, scene, 1, true));
}

TEST(EdgeList, HoldsHiddenButNotDeletedTriangles) {
  Picture p = ThreeTriangles();
  p.triangles[3].deleted = kSet;
  RenderList edges;
  RebuildEdgeList(p, edges);
  // Two triangles remain with three edges of two ends each, which makes 12. The visible flag plays
  // no part here, unlike in the group lists.
  ASSERT_EQ(edges.count, 12);
  EXPECT_EQ(edges.vertices[6], p.vertices[4].render) << "the hidden triangle follows the first";
}

// In left-handed space a triangle drawn from the side it faces runs clockwise, and the cross
// product of its edges points to that side.
Vec3d Facing(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
  // The result is the cross product of b - a and c - a, not normalised, since callers use only
  // signs. For a = (0,0,0), b = (0,0,1), c = (1,0,0) the y component is 1 * 1 - 0 * 0 = 1: the
  // triangle faces up.
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

TEST(GuideGeometry, SizesAndBothSidesOfTheBaseQuad) {
  RenderScene scene;
  SzeneAufbauen(scene);
  ASSERT_EQ(scene.guideGrids[0].count, 12);
  // Triangles 0 and 1 face up and triangles 2 and 3 face down. The stored normals must turn with
  // them, or the underside would be lit like the top.
  for (int t = 0; t < 4; ++t) {
    const auto& v = scene.guideGrids[0].vertices;
    const Vec3d f = Facing(v[3 * t], v[3 * t + 1], v[3 * t + 2]);
    EXPECT_EQ(f.y > 0, t < 2) << "triangle " << t;
    EXPECT_EQ(v[3 * t].ny, t < 2 ? 1.f : -1.f);
  }
  // f is the scale of grid g: 1 for grid 1, 10 for grid 2, up to 10000 for grid 5.
  float f = 1;
  for (int g = 1; g <= 5; ++g, f *= 10) {
    const RenderList& grid = scene.guideGrids[g];
    // Lines from -0.9 to 0.9 in steps of 0.1 are 19 for each direction. Two directions with two
    // ends per line give 19 * 2 * 2 = 76, and entry 75 is the end of the last line at 0.9 * f.
    ASSERT_EQ(grid.count, 76);
    EXPECT_FLOAT_EQ(grid.vertices[0].x, -0.9f * f);
    EXPECT_FLOAT_EQ(grid.vertices[1].z, f);
    EXPECT_FLOAT_EQ(grid.vertices[75].z, static_cast<float>(-0.9 + 0.1 * 18) * f);
    EXPECT_EQ(grid.vertices[10].ny, 0.f);
  }
}

TEST(GuideGeometry, ScaleLabelsFaceUpAndReadTheirOwnStrip) {
  RenderScene scene;
  SzeneAufbauen(scene);
  for (int k = 0; k <= 3; ++k) {
    const RenderList& label = scene.scaleLabels[k + 1];
    ASSERT_EQ(label.count, 24);
    // Label k lies 2.5 * 10^k out from the origin and reads the quarter of the texture from 0.25 *
    // k to 0.25 * (k + 1). For k = 2 that is a distance of 250 and tv between 0.5 and 0.75.
    const float s = std::pow(10.f, static_cast<float>(k));
    EXPECT_FLOAT_EQ(label.vertices[0].z, 2.5f * s);
    EXPECT_FLOAT_EQ(label.vertices[19].x, 2.5f * s);
    for (int t = 0; t < 8; ++t) {
      const auto& v = label.vertices;
      EXPECT_GT(Facing(v[3 * t], v[3 * t + 1], v[3 * t + 2]).y, 0) << "label " << k << " triangle " << t;
      for (int c = 0; c < 3; ++c) {
        EXPECT_GE(v[3 * t + c].tv, 0.25f * k);
        EXPECT_LE(v[3 * t + c].tv, 0.25f * (k + 1));
      }
    }
  }
}

TEST(GuideGeometry, TextureWallLayout) {
  RenderScene scene;
  SzeneAufbauen(scene);
  // Elements 12 and 13 of a row-vector matrix are its x and y translation. The values fit three
  // columns of 20 tiles at a spacing of 2.25: tile 25 is column 1, row 5, and tile 59 is column 2,
  // row 19.
  EXPECT_FLOAT_EQ(scene.tileWorlds[0][12], -2.25f);
  EXPECT_FLOAT_EQ(scene.tileWorlds[0][13], 38.f);
  EXPECT_FLOAT_EQ(scene.tileWorlds[25][12], 0.f);
  EXPECT_FLOAT_EQ(scene.tileWorlds[25][13], 38 - 2.25f * 5);
  EXPECT_FLOAT_EQ(scene.tileWorlds[59][12], 2.25f);
  EXPECT_EQ(scene.tileOutline.count, 8);
}

// The near walls of the cut box turn away from the camera, so the box never hides what it
// holds: every face shows from inside.
TEST(Overlays, CutBoxFacesShowFromInside) {
  CutBox box;
  box.centre = {1, 2, 3};
  box.minOffset = {-1, -2, -0.5};
  box.maxOffset = {2, 1, 0.5};
  std::array<RenderList, 3> faces;
  BuildCutBoxFaces(box, faces);
  // The offsets are added to the centre, so the box runs from (0, 0, 2.5) to (3, 3, 3.5), and this
  // is its middle.
  const double mid[3] = {1.5, 1.5, 3};
  for (int l = 0; l < 3; ++l) {
    ASSERT_EQ(faces[l].count, 12);
    for (int t = 0; t < 4; ++t) {
      const auto& v = faces[l].vertices;
      const Vec3d f = Facing(v[3 * t], v[3 * t + 1], v[3 * t + 2]);
      // The vector from the box's middle to the triangle's centroid points outwards. A negative
      // product with the facing direction means that the triangle turns inwards.
      const double out[3] = {(v[3 * t].x + v[3 * t + 1].x + v[3 * t + 2].x) / 3 - mid[0],
                             (v[3 * t].y + v[3 * t + 1].y + v[3 * t + 2].y) / 3 - mid[1],
                             (v[3 * t].z + v[3 * t + 1].z + v[3 * t + 2].z) / 3 - mid[2]};
      EXPECT_LT(f.x * out[0] + f.y * out[1] + f.z * out[2], 0) << "list " << l << " triangle " << t;
    }
  }
  EXPECT_FLOAT_EQ(faces[0].vertices[0].y, 3.f) << "the first list holds the y faces";
  EXPECT_FLOAT_EQ(faces[1].vertices[0].x, 3.f);
}

TEST(Overlays, CoordinateDigitsLayout) {
  RenderList list;
  // "-1.50", "0.25", "12.00": 14 characters, each quad and its mirror, six vertices each.
  BuildCoordinateDigits({-1.5, 0.25, 12}, 48, ',', list);
  // The three numbers have 5, 4 and 5 characters. At 12 vertices per character y therefore starts
  // at 5 * 12 and z at 9 * 12, the offsets used below.
  ASSERT_EQ(list.count, 14 * 12);
  // The last character of x ("0") lies nearest: x from -9e to -8e with e = 1.
  const RenderVertex& topOuter = list.vertices[0];
  EXPECT_FLOAT_EQ(topOuter.x, -9.f);
  EXPECT_FLOAT_EQ(topOuter.y, 2.f);
  EXPECT_NEAR(topOuter.tu, 0.0755 - 0.008, 1e-6);
  EXPECT_FLOAT_EQ(list.vertices[1].tu, static_cast<float>(0.0755 + 1.0 / 13));
  EXPECT_FLOAT_EQ(list.vertices[6].x, 9.f) << "mirrored copy";
  EXPECT_EQ(list.vertices[2].tv, 0.25f);
  // x characters from the right: 0, 5, separator, 1, minus.
  const RenderVertex& separator = list.vertices[2 * 12];
  EXPECT_FLOAT_EQ(separator.tu, 0.f);
  EXPECT_FLOAT_EQ(list.vertices[2 * 12 + 1].tu, 0.065f);
  EXPECT_FLOAT_EQ(list.vertices[4 * 12].tu, static_cast<float>(12.0 / 13 - 0.008));
  // y sits in the plane x = z, z in the plane x = 0 with the z row of the texture.
  const RenderVertex& y0 = list.vertices[5 * 12];
  EXPECT_FLOAT_EQ(y0.x, y0.z);
  EXPECT_FLOAT_EQ(y0.x, static_cast<float>(-0.8 * 7));
  const RenderVertex& z0 = list.vertices[9 * 12];
  EXPECT_FLOAT_EQ(z0.x, 0.f);
  EXPECT_FLOAT_EQ(z0.tv, 0.5f);
}

TEST(Overlays, CoordinateDigitsOfAHugeTypedValueShowEveryDigit) {
  // A coordinate typed as 1 and 69 zeros: 70 digits, the separator and two decimals.
  RenderList list;
  // 1e69 lies beyond the range of 64-bit integers and of float, so the digits can't be made by way
  // of either type.
  BuildCoordinateDigits({1e69, 0, 0}, 48, ',', list);
  ASSERT_EQ(list.count, (73 + 4 + 4) * 12);
  const float firstDigit = static_cast<float>(0.0755 + 0.08433333 - 0.008);
  // Characters are laid out from the right, so the leading digit is the last of the 73 in x, at
  // index 72. The two zeros take four characters each, as "0.00".
  EXPECT_FLOAT_EQ(list.vertices[72 * 12].tu, firstDigit) << "the leading 1 stands last";
}

TEST(Overlays, HighlightOfATriangleOutsideThePictureIsEmpty) {
  Picture p = ThreeTriangles();
  RenderList list;
  BuildTriangleOutline(p, 2, list);
  EXPECT_EQ(list.count, 6);
  // Triangles are numbered 1 to 3, so 0 and 4 are the nearest numbers outside. The list still
  // holds six vertices from the call above, and a bad number must empty it. Triangle 2 is hidden
  // and gets its outline all the same.
  for (const std::int32_t t : {0, 4, -1}) {
    BuildTriangleOutline(p, t, list);
    EXPECT_EQ(list.count, 0) << t;
  }
}

}  // namespace
}  // namespace kel
