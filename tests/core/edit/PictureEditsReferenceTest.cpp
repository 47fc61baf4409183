// The indexed and sorted forms of the whole-picture edits against their literal forms, on
// random pictures with repeated positions, shared positions across groups and deleted triangles.

#include <gtest/gtest.h>

#include <random>

#include "ReferenceEdits.h"
#include "ReferenceModel.h"
#include "TestPictures.h"
#include "edit/PictureEdits.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

// Triangles with corners on a fine lattice (steps of 0.01 within 0.4), so that a tolerance of
// a few hundredths merges chains of positions, where the order of the merges decides.
Picture CrowdedPicture(std::uint32_t seed, std::int32_t triangles) {
  // Builds the picture through the same functions as the program, so equal corners within a group
  // end up on one vertex. The seed alone decides the picture, which makes a failing case
  // repeatable.
  AppState app;
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> step(0, 40), group(0, 2);
  std::string a = "A", b = "B";
  AddGroup(app, a);
  AddGroup(app, b);
  for (std::int32_t t = 0; t < triangles; ++t) {
    std::int32_t v[3];
    // The range 0 to 2 covers ungrouped triangles (0) as well as the groups A and B.
    const std::int32_t g = group(rng);
    for (std::int32_t& c : v) {
      // The three draws are separate declarators, which C++ evaluates from left to right. As
      // arguments of one call their order would be open, and the same seed could give different
      // pictures on different platforms.
      double x = step(rng) * 0.01, y = step(rng) * 0.01, z = step(rng) * 0.01;
      double nx = 0, ny = 0, nz = 1, tu = 0, tv = 0;
      c = FindOrAddVertex(app, x, y, z, nx, ny, nz, tu, tv, g);
    }
    AddTriangle(app, v[0], v[1], v[2], 0, 0, 1, g);
    // AddTriangle appends, so back() is the triangle just made. With 50 triangles, t = 0, 9, 18,
    // 27, 36 and 45 are marked, which makes six deleted ones.
    if (t % 9 == 0) app.picture.triangles.back().deleted = kSet;
  }
  Recount(app.picture);
  BuildAllGroupMembers(app.picture);
  return app.picture;
}

// Loads the source into two separate states, runs one form on each and compares the resulting
// pictures. An empty string from PictureDifference means they are equal; otherwise the text
// describes the difference, and what names the case in the failure output. The source stays
// unchanged, so one picture can serve several comparisons.
template <class Fast, class Literal>
void Compare(const Picture& source, Fast fast, Literal literal, const std::string& what) {
  AppState f, l;
  LoadIntoApp(f, source);
  LoadIntoApp(l, source);
  fast(f);
  literal(l);
  EXPECT_EQ(PictureDifference(f.picture, l.picture), "") << what;
}

TEST(PictureEditsReference, MergingClosePositionsGivesTheLiteralResult) {
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    const Picture crowded = CrowdedPicture(seed, 50);
    // Measured against the lattice step of 0.01: 0.001 is below one step and joins no neighbouring
    // lattice points, 0.02 reaches two steps, 0.05 five and 0.15 fifteen of the forty, where long
    // chains compete.
    for (double t : {0.001, 0.02, 0.05, 0.15}) {
      Compare(crowded, [&](AppState& a) { MergeClosePositions(a, t); },
              [&](AppState& a) { RefMergeClosePositions(a, t); },
              "crowded " + std::to_string(seed) + " " + std::to_string(t));
    }
    // Irregular pictures carry unused, ticked and selected vertices, duplicates and -0.
    const Picture random = MakeRandomPicture({.seed = seed, .triangles = 60, .irregular = seed > 1});
    // Seed 1 gives a regular picture, seeds 2 and 3 irregular ones.
    for (double t : {0.1, 0.25, 0.3})
      Compare(random, [&](AppState& a) { MergeClosePositions(a, t); },
              [&](AppState& a) { RefMergeClosePositions(a, t); },
              "random " + std::to_string(seed) + " " + std::to_string(t));
  }
}

TEST(PictureEditsReference, MergingIrregularPicturesGivesTheLiteralResult) {
  // Few grid steps and only two groups put many corners on the same positions, so merging meets
  // repeated and deleted entries far more often than in a wide picture.
  for (std::uint32_t seed = 11; seed <= 18; ++seed) {
    const Picture p = MakeRandomPicture({.seed = seed, .triangles = 40, .groups = 2, .deletedPercent = 20,
                                         .gridSteps = 2, .irregular = true});
    Compare(p, [](AppState& a) { MergeClosePositions(a, 0.25); },
            [](AppState& a) { RefMergeClosePositions(a, 0.25); }, std::to_string(seed));
  }
}

// Hard lighting and rounding end with face normals and compaction done in one pass.
TEST(PictureEditsReference, HardLightingAndRoundingGiveTheLiteralResult) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const Picture p = MakeRandomPicture({.seed = seed, .triangles = 300, .groups = 3, .irregular = seed % 2 == 0});
    // The literal form is two full passes: the normals of all faces first, then the removal of
    // deleted triangles, which renumbers what remains.
    Compare(p, [](AppState& a) { HardLighting(a); },
            [](AppState& a) {
              RefComputeFaceNormals(a);
              RefRemoveDeleted(a, kSet);
            },
            "hart " + std::to_string(seed));
    // The literal form rounds each vertex first, then derives the normals from the rounded
    // coordinates, and compacts last. Computing the normals before rounding would leave them
    // describing the old shape.
    Compare(p, [](AppState& a) { RoundCoordinates(a, 1); },
            [](AppState& a) {
              Picture& q = a.picture;
              for (std::int32_t v = 1; v <= q.vertexCount(); ++v) {
                VertexData& d = q.vertices[v].data;
                d.x = RoundToDecimals(d.x, 1);
                d.y = RoundToDecimals(d.y, 1);
                d.z = RoundToDecimals(d.z, 1);
                // The render vertex is derived from data, so it has to be built again once the
                // coordinates have changed.
                q.vertices[v].render = ToRenderVertex(d);
              }
              RefComputeFaceNormals(a);
              RefRemoveDeleted(a, kSet);
            },
            "runden " + std::to_string(seed));
  }
}

TEST(PictureEditsReference, SoftLightingGivesTheLiteralResult) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    // Even seeds give irregular pictures and odd seeds regular ones, so both kinds are covered
    // three times.
    const Picture p = MakeRandomPicture({.seed = seed, .triangles = 400, .groups = 4, .irregular = seed % 2 == 0});
    Compare(p, [](AppState& a) { SoftLighting(a); }, [](AppState& a) { RefSoftLighting(a); },
            std::to_string(seed));
  }
}

TEST(PictureEditsReference, SortingTrianglesAndGroupsGivesTheLiteralResult) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    // Coarse coordinates make many equal keys, where stability shows.
    const Picture p = MakeRandomPicture({.seed = seed, .triangles = 300, .groups = 6, .gridSteps = 2});
    for (int mode = 0; mode < 6; ++mode)
      Compare(p, [&](AppState& a) { SortTriangles(a, mode); },
              [&](AppState& a) { RefSortTriangles(a, mode); },
              std::to_string(seed) + " mode " + std::to_string(mode));
    // Sorting groups depends on the eye position, so two different cameras give the groups two
    // different sets of distances.
    for (const Vec3d camera : {Vec3d{0, 2.5, 0}, Vec3d{3, -1, 7}}) {
      AppState f, l;
      for (AppState* a : {&f, &l}) {
        LoadIntoApp(*a, p);
        a->camera.eyeExact = camera;
        // Both settings refer to groups by number: the target is group 4, and the side option 5
        // stands for 2 + group 3. Sorting renumbers the groups, so both have to follow.
        a->newTriangle.targetGroup = 4;
        a->newTriangle.optionValue[kOptSideGroup] = 5;
      }
      SortGroups(f);
      RefSortGroups(l);
      EXPECT_EQ(PictureDifference(f.picture, l.picture), "") << seed;
      // PictureDifference is given only the pictures, so these two group references outside them
      // are compared on their own.
      EXPECT_EQ(f.newTriangle.targetGroup, l.newTriangle.targetGroup);
      EXPECT_EQ(f.newTriangle.optionValue[kOptSideGroup], l.newTriangle.optionValue[kOptSideGroup]);
    }
  }
}

}  // namespace
}  // namespace kel::test
