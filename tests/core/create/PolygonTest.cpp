/*
 * Checks which surfaces VieleckErstellen builds from up to three slots plus the pointer, and how
 * it handles textures, side groups and refused input. Each case goes through the fixture's
 * Polygon(), which starts a new picture, fills the slots and places the pointer; the generator
 * then reads everything from the shared app state. Groups are therefore added after Polygon(), not
 * before. Results are read back from the picture, the status text and the options.
 */
#include <gtest/gtest.h>

#include "CreateTestSupport.h"
#include "create/NewTriangleWindow.h"
#include "create/Generators.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

class PolygonTest : public CreateTest {
 protected:
  // Fills the slots from index 0 without gaps; slots holds centre, radius and depth point in that
  // order, and a missing one leaves its part to the pointer. The corner choice is an index, not a
  // count: 0 gives 3 corners, 1 gives 4 and 3 gives 6.
  void Polygon(int cornerChoice, std::vector<Vec3d> slots, const Vec3d& pointer) {
    NewPicture(app);
    app.newTriangle.optionValue[kOptCorners] = static_cast<std::int16_t>(cornerChoice);
    FormWaehlen(app, kShapePolygon);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      app.newTriangle.slotPosition[i] = slots[i];
      app.newTriangle.slotFilled[i] = kSet;
    }
    Pointer(pointer);
  }
};

// The forms of the polygon with 6 corners, by slots and pointer.
TEST_F(PolygonTest, FormsByTheSlotsAndThePointer) {
  // With n = 6 a flat cap takes n - 2 = 4 triangles, open walls 2n = 12 and a cone n = 6, so a
  // prism with a cone bottom has 4 + 12 + 6 = 22.
  const struct {
    const char* name;
    std::vector<Vec3d> slots;
    Vec3d pointer;
    int triangles;
  } cases[] = {
      {"centre only: the pointer is the radius, a flat top", {{0, 0, 0}}, {1, 0, 0}, 4},
      {"pointer as depth at the centre's height: top only", {{0, 0, 0}, {1, 0, 0}}, {2, 0, 0}, 4},
      {"pointer as depth below: top and open walls", {{0, 0, 0}, {1, 0, 0}}, {1, -1, 0}, 4 + 12},
      {"depth in slot 3, pointer on a slot: top and walls", {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}},
       {1, 0, 0}, 4 + 12},
      {"pointer in the depth point's plane: flat bottom", {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}},
       {5, -1, 5}, 4 + 12 + 4},
      {"pointer elsewhere: cone bottom to the pointer's height",
       {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}, {5, -2, 5}, 4 + 12 + 6},
      {"depth point on the axis: pyramid apex", {{0, 0, 0}, {1, 0, 0}}, {0, 2, 0}, 4 + 6},
      {"slot 3 on the centre: pyramid from the pointer's height",
       {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {3, 1, 3}, 4 + 6},
      {"radius off the plane: a cone top", {{0, 0, 0}, {1, 1, 0}}, {2, 0, 0}, 6},
  };
  for (const auto& c : cases) {
    Polygon(3, c.slots, c.pointer);
    ASSERT_EQ(VieleckErstellen(app), kSet) << c.name;
    EXPECT_EQ(app.picture.triangleCount(), c.triangles) << c.name;
  }
}

TEST_F(PolygonTest, AFlatTriangleIsOneTriangle) {
  Polygon(0, {{0, 0, 0}, {1, 0, 0}}, {1, 0, 0});
  ASSERT_EQ(VieleckErstellen(app), kSet);
  EXPECT_EQ(app.picture.triangleCount(), 1);
  EXPECT_EQ(app.statusText, "Vieleck in Gruppe 'ungruppiert' erstellt");
}

TEST_F(PolygonTest, AFlatSquareGetsTheWholeTextureMirroredWhenAsked) {
  for (int mode : {0, 2}) {
    Polygon(1, {{0, 0, 0}, {1, 0, 0}}, {1, 0, 0});
    // The group must come after Polygon(), because NewPicture() in there would discard it.
    const std::int32_t g = TexturedGroup();
    app.newTriangle.targetGroup = g;
    app.newTriangle.optionValue[kOptTopTexture] = static_cast<std::int16_t>(mode);
    ASSERT_EQ(VieleckErstellen(app), kSet);
    const Picture& p = app.picture;
    ASSERT_EQ(p.triangleCount(), 2);
    // The fan from corner 0: (P0, P1, P2) and (P0, P2, P3).
    auto uv = [&](std::int32_t t, int k) {
      const VertexData& d = p.vertices[p.triangles[t].corners[k]].data;
      return std::pair<double, double>(d.tu, d.tv);
    };
    using UV = std::pair<double, double>;
    // Mirroring replaces U by 1 - U and leaves V alone: corner 0 goes from (0, 1) to (1, 1).
    if (mode == 0) {
      EXPECT_EQ(uv(1, 0), UV(0, 1));
      EXPECT_EQ(uv(1, 1), UV(0, 0));
      EXPECT_EQ(uv(1, 2), UV(1, 0));
      EXPECT_EQ(uv(2, 2), UV(1, 1));
    } else {
      EXPECT_EQ(uv(1, 0), UV(1, 1));
      EXPECT_EQ(uv(1, 1), UV(1, 0));
      EXPECT_EQ(uv(1, 2), UV(0, 0));
      EXPECT_EQ(uv(2, 2), UV(0, 1));
    }
  }
}

TEST_F(PolygonTest, APyramidWithThePointerOnTheCentreLiesInTheTopPlane) {
  // The pointer on the axis sets the apex, here at the centre's own height, so the cone is flat
  // and is still built.
  Polygon(3, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 0});
  ASSERT_EQ(VieleckErstellen(app), kSet);
  for (std::int32_t v = 1; v <= app.picture.vertexCount(); ++v)
    EXPECT_EQ(app.picture.vertices[v].data.y, 0);
}

TEST_F(PolygonTest, WallsGoIntoANewSideGroupThatTheMessageAndTheOptionName) {
  Polygon(3, {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}, {1, 0, 0});
  std::string name = "Saeule";
  app.newTriangle.targetGroup = AddGroup(app, name);
  app.newTriangle.optionValue[kOptSideGroup] = 1;
  ASSERT_EQ(VieleckErstellen(app), kSet);
  ASSERT_EQ(app.picture.groupCount(), 2);
  EXPECT_EQ(app.picture.groups[2].name, "Saeule_S");
  EXPECT_EQ(app.statusText, "Für die Seiten wurde Gruppe 'Saeule_S' verwendet");
  EXPECT_EQ(app.newTriangle.optionText[kOptSideGroup], "Saeule_S");
  // The option changes from 1, a request for a new group, to 2 plus the group number: group 2
  // gives 4.
  EXPECT_EQ(app.newTriangle.optionValue[kOptSideGroup], 4);
}

TEST_F(PolygonTest, AClosedPrismPairsEveryEdge) {
  // Only the pointer's height counts here: y = -1 matches the depth point, while x and z may lie
  // anywhere.
  Polygon(3, {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}, {7, -1, 7});  // flat bottom
  ASSERT_EQ(VieleckErstellen(app), kSet);
  EXPECT_EQ(UnpairedEdge(app.picture), "");
}

TEST_F(PolygonTest, Refusals) {
  const struct {
    std::vector<Vec3d> slots;
    Vec3d pointer;
    const char* message;
  } cases[] = {
      {{{1, 1, 1}}, {1, 1, 1}, "Radius und Mitte liegen am selben Punkt. Das geht nicht!"},
      {{{1, 1, 1}, {1, 1, 1}}, {5, 5, 5}, "Radius und Mitte liegen am selben Punkt. Das geht nicht!"},
      {{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {5, 5, 5},
       "Radius und Tiefe liegen am selben Punkt. Das geht nicht!"},
  };
  for (const auto& c : cases) {
    Polygon(3, c.slots, c.pointer);
    // Starts as Keep so that Coordinates afterwards can only come from the call.
    NdFocus focus = NdFocus::Keep;
    EXPECT_EQ(VieleckErstellen(app, &focus), kClear);
    EXPECT_EQ(app.statusText, c.message);
    EXPECT_EQ(focus, NdFocus::Coordinates);
    EXPECT_EQ(app.undo.current, -1) << "no snapshot for a refusal";
  }
}

}  // namespace
}  // namespace kel::test
