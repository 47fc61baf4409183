/*
 * Follows a storage slot on its way into the picture: PreparePiece places its geometry at the
 * pointer, TakeOverPiece turns that geometry into triangles, and MergeSlotGroups brings over the
 * groups alone. All of them work on one AppState and take the slot from selectedSlot, so that must
 * be set first. PreparePiece has to run before TakeOverPiece, which reads the placed positions
 * from app.piece. A last test compares the result with a literal reference form on random
 * pictures.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "ReferenceEdits.h"
#include "TestPictures.h"
#include "storage/Storage.h"

namespace kel::test {
namespace {

// A slot with one triangle in each of three groups: "Holz" with the material of the picture's
// "Brett" (merged into it whatever the name), "Brett" with a new material (the name is taken:
// "Brett[1]"), and "Glas", new.
class PieceTest : public ModelFixture {
 protected:
  PieceTest() {
    std::string brett = "Brett";
    AddGroup(app, brett);
    app.picture.groups[1].material.power = 5;
    app.picture.groups[1].textureFile = "holz.bmp";
    MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
    Recount(app.picture);
    BuildAllGroupMembers(app.picture);

    Picture& s = app.storageSlots[2];
    s.groups.resize(4);
    s.groups[1] = app.picture.groups[1];
    s.groups[1].name = "Holz";
    // The copy keeps the name and texture of "Brett"; only the power, 9 instead of 5, makes its
    // material a different one.
    s.groups[2] = app.picture.groups[1];
    s.groups[2].material.power = 9;
    s.groups[3].name = "Glas";
    s.groups[3].material.power = 2;
    for (std::int32_t g = 1; g <= 3; ++g) {
      const double z = g;
      AddSlotTriangle(s, {0, 0, z}, {1, 0, z}, {0, 1, z}, g);
    }
    // Set by hand, since AddSlotTriangle does not update it; the triangles lie at z 1, 2 and 3, so
    // the middle is 2.
    s.centre = {0.5, 0.5, 2};
    app.selectedSlot = 2;
  }

  // Gives every triangle three vertices of its own, with no sharing. The slot must already hold
  // its entry 0, because corners count from 1.
  static void AddSlotTriangle(Picture& s, Vec3d a, Vec3d b, Vec3d c, std::int32_t g) {
    Triangle t;
    t.group = g;
    for (int k = 0; k < 3; ++k) {
      const Vec3d q = k == 0 ? a : k == 1 ? b : c;
      Vertex v;
      v.data = MakeVertexData(q.x, q.y, q.z, 0, 0, 1, 0.5 * k, 0.25);
      v.render = ToRenderVertex(v.data);
      v.group = g;
      s.vertices.push_back(v);
      // Read after the push, when the count equals the index of the vertex just added.
      t.corners[k] = s.vertexCount();
    }
    s.triangles.push_back(t);
  }
};

TEST_F(PieceTest, PreparingCentresTheSlotAtThePointer) {
  app.pointer.position = {10, 20, 30};
  PreparePiece(app);
  const PastePiece& piece = app.piece;
  EXPECT_EQ(piece.slot, 2);
  EXPECT_EQ(piece.moved, kSet);
  EXPECT_EQ(piece.centre, (Vec3d{10, 20, 30}));
  ASSERT_EQ(piece.pieceGeometry.size(), 4u);
  EXPECT_TRUE(piece.pieceGeometry[0].empty());
  ASSERT_EQ(piece.pieceGeometry[3].size(), 3u);
  const RenderVertex& v = piece.pieceGeometry[3][1];
  // Slot vertex (1, 0, 3) minus the centre (0.5, 0.5, 2) plus the pointer (10, 20, 30) gives
  // (10.5, 19.5, 31).
  EXPECT_EQ(v.x, 10.5f);
  EXPECT_EQ(v.y, 19.5f);
  EXPECT_EQ(v.z, 31.0f);
  EXPECT_EQ(v.tu, 0.5f);
}

TEST_F(PieceTest, SizeAndDeletedSlotsAreRefused) {
  Picture& s = app.storageSlots[2];
  // Slot and picture together: 3 + 32764 = 32767 is refused, one fewer is taken.
  Picture& p = app.picture;
  p.triangles.resize(static_cast<std::size_t>(32764) + 1, p.triangles[1]);
  PreparePiece(app);
  // A refusal shows in piece.slot: -2 when the sum is too large, -1 further down when every
  // triangle of the slot is deleted.
  EXPECT_EQ(app.piece.slot, -2);
  p.triangles.pop_back();
  PreparePiece(app);
  EXPECT_EQ(app.piece.slot, 2);
  for (std::int32_t t = 1; t <= s.triangleCount(); ++t) s.triangles[t].deleted = kSet;
  PreparePiece(app);
  EXPECT_EQ(app.piece.slot, -1);
}

TEST_F(PieceTest, TakingOverMapsGroupsByMaterialAndName) {
  app.pointer.position = {0, 0, 5};
  PreparePiece(app);
  TakeOverPiece(app);
  const Picture& p = app.picture;
  // One group of its own plus "Brett[1]" and "Glas"; "Holz" adds none.
  ASSERT_EQ(p.groupCount(), 3);
  EXPECT_EQ(p.groups[2].name, "Brett[1]");
  EXPECT_EQ(p.groups[2].material.power, 9);
  EXPECT_EQ(p.groups[2].textureFile, "holz.bmp");
  EXPECT_EQ(p.groups[3].name, "Glas");
  ASSERT_EQ(p.triangleCount(), 4);
  EXPECT_EQ(p.triangles[2].group, 1);  // "Holz" joined "Brett"
  EXPECT_EQ(p.triangles[3].group, 2);
  EXPECT_EQ(p.triangles[4].group, 3);
  EXPECT_EQ(p.groups[1].memberCount, 2);
  EXPECT_EQ(app.statusText, "Ausschnitt ins Bild übernommen");
  EXPECT_EQ(reporter.captions.front(), "Einsatz übernehmen");
  EXPECT_FALSE(reporter.progressShown);
  // Placed at the pointer: slot z 1..3 around its centre 2 lands at 4..6.
  EXPECT_EQ(p.vertices[p.triangles[2].corners[0]].data.z, 4);
  EXPECT_EQ(p.vertices[p.triangles[4].corners[2]].data.z, 6);
  EXPECT_EQ(p.vertices[p.triangles[4].corners[1]].data.tu, 0.5);
}

TEST_F(PieceTest, NormalsComeFromThePlacedPositions) {
  PreparePiece(app);
  // The piece turned by 90 degrees about x: y becomes z.
  for (auto& list : app.piece.pieceGeometry)
    for (RenderVertex& v : list) {
      // The old y is saved first because the next line overwrites it.
      const float y = v.y;
      v.y = -v.z;
      v.z = y;
    }
  TakeOverPiece(app);
  const Triangle& t = app.picture.triangles[2];
  EXPECT_NEAR(t.normal.x, 0, 1e-9);
  // The slot's vertices carry the normal (0, 0, 1), which the turn takes to (0, -1, 0). Copying
  // the stored normal would therefore fail here.
  EXPECT_NEAR(t.normal.y, -1, 1e-9);
  EXPECT_NEAR(t.normal.z, 0, 1e-9);
  const VertexData& d = app.picture.vertices[t.corners[0]].data;
  EXPECT_EQ(d.ny, t.normal.y);
}

TEST_F(PieceTest, MergingWithoutASlotBeeps) {
  app.selectedSlot = 0;
  EXPECT_EQ(MergeSlotGroups(app), std::vector<std::int32_t>{0});
  EXPECT_EQ(reporter.beeps, 1);
  app.selectedSlot = 2;
  // The result is indexed by slot group and holds the picture's group number. The extra
  // parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(MergeSlotGroups(app), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(app.statusText, "Die Gruppen von Ablageplatz 2 wurden ins Bild übernommen");
}

TEST(TakeOverReference, AgreesWithTheLiteralSearchOnRandomPictures) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    AppState fast, literal;
    const Picture base = MakeRandomPicture({.seed = seed, .triangles = 300, .groups = 3});
    Picture slot = MakeRandomPicture({.seed = seed + 100, .triangles = 200, .groups = 4});
    for (AppState* a : {&fast, &literal}) {
      LoadIntoApp(*a, base);
      a->storageSlots[5] = slot;
      a->selectedSlot = 5;
      // Half of the pieces land where the picture's own positions are, so vertices are reused.
      a->pointer.position = seed % 2 ? Vec3d{0.25, 0, -0.5} : Vec3d{slot.centre};
      PreparePiece(*a);
    }
    TakeOverPiece(fast);
    RefTakeOverPiece(literal);
    EXPECT_EQ(PictureDifference(fast.picture, literal.picture), "") << seed;
  }
}

}  // namespace
}  // namespace kel::test
