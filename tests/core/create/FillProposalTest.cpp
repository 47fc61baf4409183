/*
 * Checks how inserting a corner with button 7 held proposes triangles that fill the gaps round an
 * existing point. The tests lay a small fan of triangles into the picture, then call the insertion
 * and read the proposal from the status text and the slots. The proposals stay in the app state
 * between calls, so a repeated press at the same point moves on to the next pair.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleWindow.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class FillProposalTest : public CreateTest {
 protected:
  // Corners differ in position alone; normal and texture coordinates are constant, so
  // FindOrAddVertex gets identical data when two triangles name the same point.
  void Tri(const Vec3d& a, const Vec3d& b, const Vec3d& c) {
    std::int32_t v[3];
    const Vec3d* p[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      double x = p[i]->x, y = p[i]->y, z = p[i]->z, nx = 0, ny = 1, nz = 0, u = 0, w = 0;
      v[i] = FindOrAddVertex(app, x, y, z, nx, ny, nz, u, w, 0);
    }
    AddTriangle(app, v[0], v[1], v[2], 0, 1, 0, 0);
  }
  NewTriangleEffect Fill(const Vec3d& p) {
    HeldButtons held;
    held.button7 = true;
    return EckeEinsetzen(app, p.x, p.y, p.z, held);
  }
  const Vec3d P{0, 0, 0}, A{1, 0, 0}, B{1, 0, 1}, C{-1, 0, 1}, D{-1, 0, 0}, E{0, 0, -1},
      G{1, 0, -1};
};

TEST_F(FillProposalTest, TwoTrianglesWithFreeEdgesGiveOneProposal) {
  Tri(P, A, B);
  Tri(P, C, D);
  const NewTriangleEffect fx = Fill(P);
  EXPECT_EQ(app.statusText, "Ausfüllen?");
  EXPECT_EQ(fx.focus, NdFocus::OkNext);
  const NewTriangleState& s = app.newTriangle;
  EXPECT_EQ(s.proposalCount, 1);
  EXPECT_EQ(s.slotPosition[1], A);
  EXPECT_EQ(s.slotPosition[2], C);
  EXPECT_TRUE(IsSet(s.slotFilled[2]));
  EXPECT_TRUE(IsSet(s.cornersActive));

  Fill(P);  // cycling with a single proposal
  EXPECT_EQ(app.statusText, "Es gibt keine weiteren Vorschläge");
}

TEST_F(FillProposalTest, ThreeCandidatesGiveThreeProposalsThatCycleRound) {
  Tri(P, A, B);
  Tri(P, C, D);
  Tri(P, E, G);
  Fill(P);
  EXPECT_EQ(app.statusText, "Ausfüllen? (ich hab' 2 weitere Vorschläge)");
  // The first press is checked for its text alone. The next three must show these pairs in this
  // order, the third of them coming round to the start.
  const std::pair<Vec3d, Vec3d> expected[] = {{A, E}, {C, E}, {A, C}};
  for (const auto& [second, third] : expected) {
    Fill(P);
    EXPECT_EQ(app.statusText, "Ist das besser so?");
    EXPECT_EQ(app.newTriangle.slotPosition[1], second);
    EXPECT_EQ(app.newTriangle.slotPosition[2], third);
  }
}

TEST_F(FillProposalTest, RefusalsAndSilence) {
  Tri(P, A, B);
  Fill(P);
  EXPECT_EQ(app.statusText, "") << "four or fewer vertices: nothing is said";
  EXPECT_FALSE(IsSet(app.newTriangle.slotFilled[0]));

  // Leaves P out on purpose: the picture now has more than four vertices, yet P still belongs to a
  // single triangle.
  Tri(C, D, E);
  Fill({5, 5, 5});
  EXPECT_EQ(app.statusText, "Es gibt keinen Vertex an dieser Position");
  Fill(P);
  EXPECT_EQ(app.statusText, "Die Position muss mindestens in zwei Dreiecken vorhanden sein");
}

}  // namespace
}  // namespace kel::test
