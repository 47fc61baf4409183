#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "ReferenceModel.h"
#include "TestPictures.h"

namespace kel::test {
namespace {

class Compaction : public ModelFixture {
 protected:
  Compaction() {
    app.hooks.closeWindow = [this](std::string_view w) { closed.emplace_back(w); };
    app.hooks.refreshWindow = [this](std::string_view w) { refreshed.emplace_back(w); };
    app.hooks.restoreActiveWindow = [this] { ++restored; };
  }
  std::vector<std::string> closed, refreshed;
  int restored = 0;
};

TEST_F(Compaction, RenumbersInTheOrderOfFirstUseAndDropsWhatIsGone) {
  AddGroup(app);  // Gruppe001, left empty
  AddGroup(app);  // Gruppe002
  app.picture.groups[2].visible = kClear;
  const std::int32_t gone = MakeTriangle({5, 5, 5}, {6, 5, 5}, {5, 6, 5}, 0);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
  MakeTriangle({1, 0, 0}, {0, 0, 0}, {0, 0, 1}, 2);
  Picture& p = app.picture;
  p.triangles[gone].deleted = kSet;
  p.triangles[3].visible = kClear;
  p.vertices[4].checked = kSet;
  p.vertices[5].selected = kSet;
  app.cursor.selectedCount = 3;
  app.newTriangle.cornersActive = kSet;
  app.unsavedChanges = kClear;

  RemoveDeleted(app);

  EXPECT_EQ(p.triangleCount(), 2);
  EXPECT_EQ(p.vertexCount(), 4);
  EXPECT_EQ(p.groupCount(), 1);
  EXPECT_EQ(p.groups[1].name, "Gruppe002");
  EXPECT_EQ(p.groups[1].visible, kSet);
  EXPECT_EQ(p.groups[1].members, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(p.groups[0].memberCount, 0);
  const std::int32_t c1[3] = {1, 2, 3}, c2[3] = {2, 1, 4};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.triangles[1].corners[k], c1[k]);
    EXPECT_EQ(p.triangles[2].corners[k], c2[k]);
  }
  EXPECT_EQ(p.triangles[2].visible, kSet);
  EXPECT_EQ(p.triangles[1].group, 1);
  for (std::int32_t v = 1; v <= 4; ++v) {
    EXPECT_EQ(p.vertices[v].checked, kClear);
    EXPECT_EQ(p.vertices[v].selected, kClear);
    EXPECT_EQ(p.vertices[v].group, 1);
  }
  EXPECT_EQ(p.vertices[1].data.x, 0);
  EXPECT_EQ(app.cursor.selectedCount, 0);
  EXPECT_EQ(app.newTriangle.cornersActive, kClear);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(closed, (std::vector<std::string>{"frmGruppen", "frmNeuesDreieck"}));
  EXPECT_EQ(refreshed, (std::vector<std::string>{"frmVertizen", "frmDreiecke"}));
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(reporter.captions,
            std::vector<std::string>{"Gelöschtes Entfernen und Vertizen zählen"});
  EXPECT_EQ(reporter.progress.front(), 0);
  EXPECT_EQ(reporter.progress.back(), 100);
  EXPECT_FALSE(reporter.progressShown);
  EXPECT_FALSE(reporter.busy);
}

TEST_F(Compaction, KeepingGroupsKeepsNumbersAndWindows) {
  AddGroup(app);
  AddGroup(app);
  app.picture.groups[2].visible = kClear;
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
  app.newTriangle.cornersActive = kSet;
  RemoveDeleted(app, kSet);
  const Picture& p = app.picture;
  EXPECT_EQ(p.groupCount(), 2);
  EXPECT_EQ(p.groups[2].visible, kClear);
  EXPECT_EQ(p.groups[1].dirty, kSet);
  EXPECT_EQ(p.triangles[1].group, 2);
  EXPECT_EQ(app.newTriangle.cornersActive, kSet);
  EXPECT_TRUE(closed.empty());
}

TEST_F(Compaction, AStaleMemberCountNeitherDropsNorKeepsAGroup) {
  AddGroup(app);
  AddGroup(app);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
  BuildAllGroupMembers(app.picture);
  app.picture.triangles[1].group = 1;  // moved without rebuilding the member lists
  RemoveDeleted(app);
  const Picture& p = app.picture;
  EXPECT_EQ(p.groupCount(), 1);
  EXPECT_EQ(p.groups[1].name, "Gruppe001");
  EXPECT_EQ(p.triangles[1].group, 1);
  EXPECT_EQ(p.groups[1].memberCount, 1);
}

// Only a foreign file holds a group number beyond the picture's groups: the triangle goes into
// group 0 and shares its vertices with a triangle there.
TEST_F(Compaction, AGroupNumberBeyondTheGroupsGoesIntoGroup0) {
  AddGroup(app);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0);
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  app.picture.triangles[2].group = 5;
  RemoveDeleted(app);
  const Picture& p = app.picture;
  EXPECT_EQ(p.groupCount(), 0);
  EXPECT_EQ(p.vertexCount(), 3);
  EXPECT_EQ(p.triangles[2].group, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.triangles[2].corners[k], p.triangles[1].corners[k]);
  EXPECT_EQ(p.groups[0].members, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(Compaction, ProgressClimbsFromFiveTo95InSteps) {
  LoadIntoApp(app, MakeRandomPicture(3, 900));
  RemoveDeleted(app);
  const std::vector<int>& seen = reporter.progress;
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[1], 5);
  for (std::size_t i = 2; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
  EXPECT_EQ(seen[seen.size() - 2], 95);
  EXPECT_EQ(seen.back(), 100);
  EXPECT_GT(reporter.yields, 0);
}

TEST_F(Compaction, AnUnroundableValueLeavesThePictureAsItWas) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  app.picture.vertices[2].data.tu = 1e9;
  Recount(app.picture);
  const Picture before = app.picture;
  EXPECT_THROW(RemoveDeleted(app), RoundingOverflow);
  EXPECT_EQ(PictureDifference(app.picture, before), "");
  EXPECT_FALSE(reporter.progressShown);
  EXPECT_FALSE(reporter.busy);
}

// Only the live triangles' values are carried over, so only theirs are rounded.
TEST_F(Compaction, AnUnroundableValueOfADeletedTriangleIsDroppedWithIt) {
  MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  MakeTriangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0});
  Picture& p = app.picture;
  p.vertices[p.triangles[1].corners[1]].data.tu = 1e9;
  p.triangles[1].deleted = kSet;
  Recount(p);
  RemoveDeleted(app);
  ASSERT_EQ(p.triangleCount(), 1);
  EXPECT_EQ(p.vertices[p.triangles[1].corners[0]].data.x, 5);
}

TEST_F(Compaction, APictureBeyondTheLimitKeepsTheFirst32766Triangles) {
  const std::int32_t t = MakeTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Picture& p = app.picture;
  p.triangles.resize(kMaxTriangles + 1, p.triangles[t]);
  // One triangle more than the limit, as only a foreign file can have it.
  Triangle extra = p.triangles[t];
  extra.corners[0] = MakeVertex(5, 0, 0);
  extra.corners[1] = MakeVertex(6, 0, 0);
  extra.corners[2] = MakeVertex(5, 1, 0);
  p.triangles.push_back(extra);
  RemoveDeleted(app);
  EXPECT_EQ(p.triangleCount(), kMaxTriangles);
  EXPECT_EQ(app.statusText, "Maximale Menge an Dreiecken erreicht!");
  ASSERT_EQ(p.vertexCount(), 6);
  EXPECT_EQ(p.vertices[4].inUse, kClear);
  EXPECT_EQ(p.positionCount, 3);
  Picture recounted = p;
  RefRecount(recounted);
  EXPECT_EQ(PictureDifference(p, recounted), "");
}

TEST(CompactionRandom, MatchesTheLiteralForm) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RandomPictureSpec spec;
    spec.seed = seed;
    spec.triangles = 20 + static_cast<std::int32_t>(seed) * 15;
    spec.groups = static_cast<std::int32_t>(seed % 5);
    spec.deletedPercent = static_cast<int>(seed % 4) * 15;
    spec.irregular = seed % 3 != 0;
    const Flag keep = seed % 2 ? kSet : kClear;
    AppState fast, ref;
    LoadIntoApp(fast, MakeRandomPicture(spec));
    LoadIntoApp(ref, MakeRandomPicture(spec));
    RemoveDeleted(fast, keep);
    RefRemoveDeleted(ref, keep);
    EXPECT_EQ(PictureDifference(fast.picture, ref.picture), "") << "seed " << seed;
  }
}

// Pictures large enough to be rounded and written on several worker threads, with values
// that differ in their bits but round alike (as a foreign file may hold them), so that
// distinct old vertices become one.
Picture LargeUnroundedPicture(std::int32_t triangles = 12000) {
  RandomPictureSpec spec;
  spec.seed = 7;
  spec.triangles = triangles;  // 12000: about 34200 live corners, two worker threads or more
  spec.deletedPercent = 5;
  spec.groups = 4;
  spec.irregular = true;
  Picture p = MakeRandomPicture(spec);
  for (std::int32_t v = 1; v <= p.vertexCount(); v += 3) {
    VertexData& d = p.vertices[v].data;
    d.x += 0.00000001;
    d.tu -= 0.00000002;
  }
  return p;
}

TEST(CompactionLarge, MatchesTheLiteralFormOnSeveralThreads) {
  AppState fast, ref;
  LoadIntoApp(fast, LargeUnroundedPicture());
  LoadIntoApp(ref, LargeUnroundedPicture());
  RemoveDeleted(fast);
  RefRemoveDeleted(ref);
  EXPECT_EQ(PictureDifference(fast.picture, ref.picture), "");
}

// On one worker and on three: the workers that are done rounding wait to write the records,
// and must be let go when the last triangle fails.
TEST(CompactionLarge, AnUnroundableValueInTheLastTriangleLeavesThePictureAsItWas) {
  for (const std::int32_t triangles : {12000, 30000}) {
    AppState app;
    LoadIntoApp(app, LargeUnroundedPicture(triangles));
    Picture& p = app.picture;
    std::int32_t last = p.triangleCount();
    while (IsSet(p.triangles[last].deleted)) --last;
    p.vertices[p.triangles[last].corners[2]].data.nz = -3e6;
    const Picture before = p;
    EXPECT_THROW(RemoveDeleted(app), RoundingOverflow) << triangles;
    EXPECT_EQ(PictureDifference(p, before), "") << triangles;
  }
}

// The windows that show the picture draw it from its records whenever the compaction lets
// them in: at every such moment the picture is still the old one.
TEST(CompactionLarge, ThePictureLetInBetweenIsTheOldOne) {
  class Watching : public Reporter {
   public:
    Watching(const Picture& now, const Picture& before) : now_(now), before_(before) {}
    void Yield() override {
      ++yields;
      if (PictureDifference(now_, before_) != "") ++changed;
    }
    int yields = 0;
    int changed = 0;

   private:
    const Picture& now_;
    const Picture& before_;
  };
  AppState app;
  LoadIntoApp(app, LargeUnroundedPicture(30000));
  const Picture before = app.picture;
  Watching watching(app.picture, before);
  app.reporter = &watching;
  RemoveDeleted(app);
  // Whether any yield comes before the writing starts depends on the threads' pace; a yield
  // after it would find a changed picture.
  EXPECT_EQ(watching.changed, 0) << "of " << watching.yields << " yields";
}

// A grid whose vertices are shared by the triangles around them, with the triangles in four
// groups in turn, so that every vertex splits into one per group: the new vertex array is
// longer than the old one. A fan of triangles with their own normals around one apex follows
// at the end, after the corners before it are rounded: its family outgrows the scan and the
// key table grows while the records are being written.
Picture SplitGridWithFan() {
  Picture p;
  for (int g = 1; g <= 4; ++g) {
    Group group;
    group.name = "Gitter" + std::to_string(g);
    p.groups.push_back(group);
  }
  constexpr int kSide = 110;  // 24200 grid triangles, 72600 corners: several worker threads
  auto vertex = [&](const VertexData& d) {
    Vertex v;
    v.data = d;
    v.render = ToRenderVertex(d);
    p.vertices.push_back(v);
    return static_cast<std::int32_t>(p.vertices.size()) - 1;
  };
  auto triangle = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t group) {
    Triangle t;
    t.corners[0] = a;
    t.corners[1] = b;
    t.corners[2] = c;
    t.group = group;
    t.normal = {0, 1, 0};
    p.triangles.push_back(t);
  };
  for (int j = 0; j <= kSide; ++j)
    for (int i = 0; i <= kSide; ++i)
      vertex({i * 0.5, 0, j * 0.5, 0, 1, 0, i * 0.01, j * 0.01});
  auto at = [](int i, int j) { return static_cast<std::int32_t>(j * (kSide + 1) + i + 1); };
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      const std::int32_t group = (i + j) % 4 + 1;
      triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), group);
      triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), group % 4 + 1);
    }
  const std::int32_t apex = vertex({-5, 2, -5, 0, 1, 0, 0.5, 0.5});
  for (int k = 0; k < 400; ++k) {
    const double n = Round4(k / 400.0);
    const std::int32_t apexCopy = vertex({-5, 2, -5, n, 1, 0, 0.5, 0.5});
    const std::int32_t a = vertex({-6 + k * 0.01, 0, -6, 0, 1, 0, 0, 0});
    const std::int32_t b = vertex({-6 + k * 0.01 + 0.005, 0, -6, 0, 1, 0, 1, 0});
    triangle(k % 2 ? apex : apexCopy, a, b, 1);
  }
  Recount(p);
  BuildAllGroupMembers(p);
  return p;
}

TEST(CompactionLarge, VerticesThatOutgrowTheOldArrayAndAGrowingKeyTableMatchTheLiteralForm) {
  const Picture grid = SplitGridWithFan();
  AppState fast, ref;
  LoadIntoApp(fast, grid);
  LoadIntoApp(ref, grid);
  RemoveDeleted(fast, kClear);
  RefRemoveDeleted(ref, kClear);
  ASSERT_GT(fast.picture.vertexCount(), grid.vertexCount());
  EXPECT_EQ(PictureDifference(fast.picture, ref.picture), "");
}

}  // namespace
}  // namespace kel::test
