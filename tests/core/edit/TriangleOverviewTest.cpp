/*
 * Checks the commands that work on a list of ticked triangles, and the neighbour report, pointer
 * placement and vertex selection that go with them. Tick lists have one entry per triangle plus an
 * unused entry 0, because triangles are numbered from 1. The bulk test runs each command through
 * UebersichtBefehl and through LiteralOverviewCommand on equal pictures and compares the results.
 * The fixture tests build one to four triangles by hand, so that expected normals, groups and
 * neighbour numbers can be worked out on paper.
 */
#include <random>

#include "EditFixture.h"
#include "TestPictures.h"
#include "LiteralOverview.h"
#include "edit/TriangleOverview.h"

namespace kel::test {
namespace {

// Thirty rounds: six pictures times five commands. Each round loads the same start picture into
// two separate states, so neither command sees what the other changed.
TEST(TriangleOverviewBulk, EveryCommandMatchesTheLiteralFormOnRandomPictures) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    for (int k = 1; k <= 5; ++k) {
      RandomPictureSpec spec;
      spec.seed = seed;
      spec.triangles = 400;
      spec.irregular = seed % 2 == 0;
      spec.gridSteps = 2;  // many shared positions
      const Picture start = MakeRandomPicture(spec);
      AppState fast, literal;
      LoadIntoApp(fast, start);
      LoadIntoApp(literal, start);
      // Seeds run from 11 to 65 without a repeat, so each picture and command pair gets its own
      // reproducible ticks and target.
      std::mt19937 rng(seed * 10 + static_cast<std::uint32_t>(k));
      TriangleTicks ticks(static_cast<std::size_t>(start.triangleCount()) + 1, 0);
      // Entry 0 stays clear since no triangle has that number. A remainder of 1 or 2 sets a tick,
      // so about two thirds of the triangles are ticked.
      for (std::size_t t = 1; t < ticks.size(); ++t) ticks[t] = rng() % 3 != 0;
      // The remainder is taken by groupCount + 1, which makes group 0 and the last group both
      // possible targets.
      const std::int32_t target = static_cast<std::int32_t>(rng() % (start.groupCount() + 1));
      std::string label;
      ASSERT_TRUE(UebersichtBefehl(fast, k, ticks, target, label));
      LiteralOverviewCommand(literal, k, ticks, target);
      EXPECT_EQ(PictureDifference(fast.picture, literal.picture), "")
          << "seed " << seed << " command " << k;
    }
  }
}

class TriangleOverviewTest : public EditFixture {};

// The second triangle runs from corner 1 over the new vertex to corner 2, so it passes the shared
// edge in the opposite direction to the first. Both normals therefore point to +z before the flip.
TEST_F(TriangleOverviewTest, FlippingTwoTickedNeighboursKeepsThemConsistent) {
  const std::int32_t a = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  // The type needs its kel:: prefix because Triangle alone names the helper that builds one.
  const kel::Triangle& ta = Tri(a);
  const Vec3d n = ta.normal;
  const std::int32_t d = Vertex({1, 1, 0}, 1, n);
  const std::int32_t b = AddTriangle(app, ta.corners[1], d, ta.corners[2], n.x, n.y, n.z, 1);
  Recount(app.picture);
  // Entry 1 stands for the edge between corners[1] and corners[2]; 0 means no neighbour there.
  // Without this check the last expectation could not show that the link survived the flip.
  ASSERT_NE(FindNeighbours(app.picture, a)[1], 0);
  TriangleTicks ticks{0, 1, 1};
  std::string label;
  ASSERT_TRUE(UebersichtBefehl(app, kOverviewFlip, ticks, 0, label));
  EXPECT_LT(Tri(a).normal.z, 0);
  EXPECT_LT(Tri(b).normal.z, 0);
  // Still neighbours across the shared edge after both turned.
  EXPECT_NE(FindNeighbours(app.picture, a)[1], 0);
}

// A vertex carries a group of its own, so moving the triangle is not enough: its corners must end
// up as vertices of group 0 too. Both the group left and the group joined have to be marked dirty.
TEST_F(TriangleOverviewTest, MovingToGroupZeroRefindsTheVerticesThere) {
  const std::int32_t t = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  TriangleTicks ticks{0, 1};
  std::string label;
  ASSERT_TRUE(UebersichtBefehl(app, kOverviewGroup, ticks, 0, label));
  EXPECT_EQ(Tri(t).group, 0);
  for (std::int32_t v : Tri(t).corners) EXPECT_EQ(Vx(v).group, 0);
  EXPECT_TRUE(IsSet(app.picture.groups[0].dirty));
  EXPECT_TRUE(IsSet(app.picture.groups[1].dirty));
}

// Rows 1 and 3 lie in group 1 and row 2 in group 0, which lets the group mode be told apart from
// the mode for all rows.
TEST_F(TriangleOverviewTest, NothingTickedIsRefusedAndTickModesWork) {
  Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
  Triangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0}, 0);
  Triangle({9, 0, 0}, {8, 0, 0}, {9, 1, 0}, 1);
  TriangleTicks ticks;
  std::string label;
  EXPECT_FALSE(UebersichtBefehl(app, kOverviewVisible, ticks, 0, label));
  EXPECT_EQ(label, "Es ist Nichts angekreuzt!");
  EXPECT_EQ(reporter.beeps, 1);

  // The list comes in empty and is brought to four entries, the unused one included. The clicked
  // row decides the direction: it was clear, so everything becomes ticked.
  DreieckeAnkreuzen(app.picture, ticks, 0, 1);
  EXPECT_EQ(ticks, (TriangleTicks{0, 1, 1, 1}));
  DreieckeAnkreuzen(app.picture, ticks, 1, 3);  // row 3 ticked: its group is unticked
  EXPECT_EQ(ticks, (TriangleTicks{0, 0, 1, 0}));
  DreieckeAnkreuzen(app.picture, ticks, 0, 1);  // row 1 clear: all ticked
  EXPECT_EQ(ticks, (TriangleTicks{0, 1, 1, 1}));
  // Mode 2 clears every tick whatever the state of the clicked row.
  EXPECT_EQ(DreieckeAnkreuzen(app.picture, ticks, 2, 1), "Nun ist bestimmt Nichts mehr angekreuzt");
  EXPECT_EQ(ticks, (TriangleTicks{0, 0, 0, 0}));
}

// Side 1 joins corners 0 and 1, side 2 corners 1 and 2, side 3 corners 2 and 0. Triangles 2, 3 and
// 4 are added on sides 1, 3 and 2, so the full report reads 2,4,3: it is ordered by side, not by
// number.
TEST_F(TriangleOverviewTest, NeighbourReportNamesTheSides) {
  // A centre triangle with a neighbour on every edge, all facing the same way.
  const std::int32_t c = Triangle({0, 0, 0}, {2, 0, 0}, {1, 2, 0});
  const kel::Triangle& m = Tri(c);
  const Vec3d n = m.normal;
  const std::int32_t p1 = Vertex({1, -2, 0}, 1, n), p2 = Vertex({3, 2, 0}, 1, n),
                     p3 = Vertex({-1, 2, 0}, 1, n);
  EXPECT_EQ(ZeigeNachbarn(app.picture, c), "Dreieck 1 hat keine Nachbarn");
  AddTriangle(app, m.corners[1], m.corners[0], p1, n.x, n.y, n.z, 1);
  Recount(app.picture);
  EXPECT_EQ(ZeigeNachbarn(app.picture, c), "Dreieck 1 hat ein Nachbardreieck an Seite1: 2");
  // Corners are read afresh through Tri(c) here, as m is a reference taken before triangles were
  // added.
  AddTriangle(app, Tri(c).corners[0], Tri(c).corners[2], p3, n.x, n.y, n.z, 1);
  Recount(app.picture);
  EXPECT_EQ(ZeigeNachbarn(app.picture, c), "Dreieck 1 hat zwei Nachbardreiecke an Seite1+3: 2,3");
  AddTriangle(app, Tri(c).corners[2], Tri(c).corners[1], p2, n.x, n.y, n.z, 1);
  Recount(app.picture);
  EXPECT_EQ(ZeigeNachbarn(app.picture, c), "Die Nachbarn von Dreieck 1 sind: 2,4,3");
  app.picture.triangles[1].deleted = kSet;
  EXPECT_EQ(ZeigeNachbarn(app.picture, c), "Dreieck 1 ist als 'gelöscht' markiert");
}

TEST_F(TriangleOverviewTest, ShowingATrianglePutsThePointerOnItsCentre) {
  // The centre is the mean of the corners: x = (0+3+0)/3 = 1 and z = (0+0-4)/3.
  const std::int32_t t = Triangle({0, 0, 0}, {3, 0, 0}, {0, 0, -4});  // normal points up
  ZeigeDreieck(app, t);
  EXPECT_DOUBLE_EQ(app.pointer.position.x, 1);
  EXPECT_DOUBLE_EQ(app.pointer.position.z, -4.0 / 3);
  EXPECT_FLOAT_EQ(app.camera.distance, 12);
  EXPECT_FLOAT_EQ(app.camera.eye.y, 6);
}

TEST_F(TriangleOverviewTest, SelectingTakesLiveTickedCornersOnce) {
  Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  Triangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0});
  // Triangle 2 stays ticked but is marked deleted, so only the three corners of triangle 1 may be
  // selected.
  app.picture.triangles[2].deleted = kSet;
  TriangleTicks ticks{0, 1, 1};
  std::string label;
  ASSERT_TRUE(UebersichtAuswaehlen(app, ticks, label));
  EXPECT_EQ(app.cursor.selectedCount, 3);
  app.cursor.verticesHeld = kSet;
  EXPECT_FALSE(UebersichtAuswaehlen(app, ticks, label));
  EXPECT_EQ(label, "Erst loslassen bzw. Auswahl beenden!");
  EXPECT_EQ(app.statusText, "Die Vertex-Liste ist gerade nicht frei...");
}

}  // namespace
}  // namespace kel::test
