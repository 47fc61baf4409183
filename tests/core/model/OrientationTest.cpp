/*
 * Checks that ComputeFaceNormals recomputes each live triangle's normal and gives it corner
 * vertices carrying that normal, without disturbing triangles that face another way. Small
 * hand-built pictures show the effects on vertices, flags and progress reports, and a failing run
 * must leave no trace. Random pictures are then run through both ComputeFaceNormals and the
 * reference form, and the results must be identical.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "ReferenceModel.h"
#include "TestPictures.h"

namespace kel::test {
namespace {

using Orientation = ModelFixture;

TEST_F(Orientation, EachTriangleGetsVerticesWithItsFaceNormal) {
  // Two triangles share an edge but face different ways; a third, deleted one is left alone.
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // The edges (-1,0,0) and (-1,0,1) from its first corner have the cross product (0,1,0), while
  // MakeTriangle gave its vertices the normal (0,0,1), so they cannot stay.
  MakeTriangle({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
  // Wound the other way, it would face (0,0,-1) and need other vertices if it were not skipped.
  const std::int32_t dead = MakeTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  Picture& p = app.picture;
  p.triangles[dead].deleted = kSet;
  p.vertices[1].checked = kSet;
  const auto deadCorners = p.triangles[dead].corners;

  ComputeFaceNormals(app);

  EXPECT_EQ(p.triangles[1].normal, (Vec3d{0, 0, 1}));
  EXPECT_EQ(p.triangles[2].normal, (Vec3d{0, 1, 0}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.vertices[p.triangles[1].corners[k]].data.nz, 1);
    EXPECT_EQ(p.vertices[p.triangles[2].corners[k]].data.ny, 1);
    EXPECT_EQ(p.triangles[dead].corners[k], deadCorners[k]);
  }
  // The first triangle already faced its way and keeps its vertices; the second gets new ones.
  EXPECT_EQ(p.triangles[1].corners[0], 1);
  EXPECT_GT(p.triangles[2].corners[0], 3);
  EXPECT_EQ(p.vertices[1].checked, kClear);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(reporter.captions,
            std::vector<std::string>{"Orientierung (Normals) aller Dreiecke berechnen"});
  // The deleted triangle counts as a step as well.
  EXPECT_EQ(reporter.progress.back(), 3);  // one percent per triangle of a small picture
  EXPECT_FALSE(reporter.progressShown);
}

TEST_F(Orientation, OneTriangleAloneShowsNoProgress) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  MakeTriangle({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
  ComputeFaceNormals(app, 2);
  EXPECT_EQ(app.picture.triangles[2].normal, (Vec3d{0, 1, 0}));
  EXPECT_EQ(app.picture.vertices[app.picture.triangles[1].corners[0]].data.nz, 1);
  EXPECT_TRUE(reporter.captions.empty());
}

TEST_F(Orientation, AnEmptyPictureStaysUntouched) {
  // Cleared beforehand, so that only the call could set it.
  app.unsavedChanges = kClear;
  ComputeFaceNormals(app);
  EXPECT_EQ(app.unsavedChanges, kClear);
  EXPECT_FALSE(reporter.busy);
}

TEST_F(Orientation, AnUnroundableValueLeavesThePictureAsItWas) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  MakeTriangle({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
  // Vertex 4 belongs to the second triangle. Scaled by 10000 its value is far outside 32 bits, so
  // rounding throws.
  app.picture.vertices[4].data.tv = -1e12;
  // Done before the copy, so that a change made by recounting is not taken for one left by the
  // failed call.
  Recount(app.picture);
  const Picture before = app.picture;
  EXPECT_THROW(ComputeFaceNormals(app), RoundingOverflow);
  EXPECT_EQ(PictureDifference(app.picture, before), "");
  EXPECT_FALSE(reporter.busy);
}

TEST(OrientationRandom, MatchesTheLiteralForm) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 20 + static_cast<std::int32_t>(seed) * 15;
    spec.groups = static_cast<std::int32_t>(seed % 4);
    spec.deletedPercent = static_cast<int>(seed % 3) * 20;
    spec.irregular = seed % 3 != 0;
    // Every fifth seed recomputes a single triangle, the others pass 0 for all. The picture has at
    // least 15 triangles per seed step, so the index exists.
    const std::int32_t t = seed % 5 == 0 ? static_cast<std::int32_t>(seed) : 0;
    AppState fast, ref;
    // The same specification is used twice, so both states start from equal but separate pictures.
    LoadIntoApp(fast, MakeRandomPicture(spec));
    LoadIntoApp(ref, MakeRandomPicture(spec));
    ComputeFaceNormals(fast, t);
    RefComputeFaceNormals(ref, t);
    EXPECT_EQ(PictureDifference(fast.picture, ref.picture), "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace kel::test
