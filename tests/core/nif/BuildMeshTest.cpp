/*
 * Checks BuildMesh, which turns a prepared picture into a plan of numbered blocks: a root node,
 * one shape with its properties and data for each visible group, and in the mode by groups a
 * collision root with its own shapes. The first tests fix the numbering and the links between
 * blocks, the next ones the refusals and size limits, and the last compares the shape data with a
 * literal scan on random pictures. A refused build leaves the earlier plan in place, so a caller
 * has to look at the result before using the plan.
 */
#include <gtest/gtest.h>

#include "LiteralShapeData.h"
#include "NifFixture.h"
#include "nif/BuildMesh.h"

namespace kel::nif {
namespace {

using test::Prepared;
using test::TestPicture;
using test::TwoGroups;

std::vector<std::int16_t> Kinds(const MeshPlan& p) {
  return p.blockKind;
}

TEST(BuildMesh, WithoutCollision) {
  ConverterState s = Prepared(TwoGroups());
  // The blanks around the name are dropped before it goes into block names and the file caption.
  const BuildResult r = BuildMesh(s, CollisionMode::kNone, "  Zwei ");
  ASSERT_TRUE(r.planned);
  const MeshPlan& p = s.plan;
  EXPECT_EQ(p.blockCount, 9);
  // Blocks are numbered in the order they are planned. The untextured group 1 takes 1 to 3 (shape,
  // material, data); the textured group 2 takes 4 to 8, as its texture adds two blocks between
  // shape and material. With the root as 0 that makes nine.
  EXPECT_EQ(Kinds(p), (std::vector<std::int16_t>{1, 2, 5, 6, 2, 3, 4, 5, 6}));
  EXPECT_EQ(p.nodes[0].name, "Zwei");
  EXPECT_EQ(p.nodes[0].flags, 10);
  // The leading -1 is no block number. It is a mark that the mode kAllVisible leaves out, and it
  // does not count as a block.
  EXPECT_EQ(p.nodes[0].children, (std::vector<std::int32_t>{-1, 1, 4}));
  ASSERT_EQ(p.shapes.size(), 2u);
  EXPECT_EQ(p.shapes[0].name, "Tri Zwei 0");
  EXPECT_EQ(p.shapes[0].flags, 4);
  EXPECT_EQ(p.shapes[0].properties, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(p.shapes[0].data, 3);
  EXPECT_EQ(p.shapes[1].name, "Tri Zwei 1");
  // Properties are listed in block order, texture before material. Block 6 is missing because the
  // texturing block refers to it, not the shape.
  EXPECT_EQ(p.shapes[1].properties, (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(p.shapes[1].data, 8);
  EXPECT_EQ(p.Texturing(5)->source, 6);
  EXPECT_EQ(p.SourceTexture(6)->textureFile, "stein.bmp");
  EXPECT_EQ(p.MaterialOf(2)->name, "Material #0001");
  EXPECT_EQ(p.MaterialOf(7)->name, "Material #0002");
  EXPECT_EQ(p.MaterialOf(7)->flags, 1);
  EXPECT_EQ(p.MaterialOf(7)->colours, test::SampleMaterial(0.5f));
  EXPECT_EQ(r.blockCountText, "Blocks: 9");
  EXPECT_EQ(r.saveCaption, "5. Zwei.nif speichern");
  // One entry for each block between "Header" and "Footer", so block n stands at index n + 1.
  EXPECT_EQ(r.blockList, (std::vector<std::string>{
                             "Header", "0000 NiNode", "0001 NiTriShape", "0002 NiMatProp",
                             "0003 NiTriData", "0004 NiTriShape", "0005 NiTexProp",
                             "0006 NiSourceTex", "0007 NiMatProp", "0008 NiTriData", "Footer"}));
}

TEST(BuildMesh, AllVisibleHasOnlyTheShapesAsChildren) {
  ConverterState s = Prepared(TwoGroups());
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kAllVisible, "Zwei").planned);
  EXPECT_EQ(s.plan.nodes[0].children, (std::vector<std::int32_t>{1, 4}));
  EXPECT_EQ(s.plan.blockCount, 9);
}

TEST(BuildMesh, ByGroupsPutsTheTickedGroupsUnderTheCollisionRoot) {
  ConverterState s = Prepared(TwoGroups(true));
  // Ticking takes group 3 out of the visible shapes: blocks 1 to 8 stay as they are without
  // collision, and the group appears under the collision root instead.
  s.marks[3].collision = kSet;
  const BuildResult r = BuildMesh(s, CollisionMode::kByGroups, "Zwei");
  ASSERT_TRUE(r.planned);
  const MeshPlan& p = s.plan;
  // The nine plain blocks plus collision root, collision shape and its data.
  EXPECT_EQ(p.blockCount, 12);
  EXPECT_EQ(p.nodes[0].children, (std::vector<std::int32_t>{-1, 1, 4, 9}));
  EXPECT_EQ(p.KindOf(9), kCollisionRoot);
  EXPECT_EQ(p.nodes[1].number, 9);
  EXPECT_EQ(p.nodes[1].flags, 3);
  EXPECT_EQ(p.nodes[1].name, "");
  EXPECT_EQ(p.nodes[1].children, (std::vector<std::int32_t>{10}));
  // A collision shape has neither name nor properties, just its data block.
  const ShapeBlock* c = p.Shape(10);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "");
  EXPECT_EQ(c->flags, 2);
  EXPECT_TRUE(c->properties.empty());
  EXPECT_EQ(c->data, 11);
  EXPECT_EQ(p.ShapeData(11)->group, 3);
  EXPECT_EQ(r.blockList[10], "0009 RCNode");
}

TEST(BuildMesh, UngroupedCanBeACollisionGroupButNeverAShape) {
  TestPicture tp = TwoGroups();
  // Gives group 0 a triangle, so that it is left out for being group 0 and not for being empty.
  tp.AddTriangle(0, 0, 0, 0, 3, 0, 0, 0, 3, 0);
  ConverterState s = Prepared(tp);
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Zwei").planned);
  EXPECT_EQ(s.plan.shapes.size(), 2u);
  s.marks[0].collision = kSet;
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kByGroups, "Zwei").planned);
  // Shape 10 is the collision shape, so the ticked group 0 does reach the plan this way.
  EXPECT_EQ(s.plan.ShapeData(s.plan.Shape(10)->data)->group, 0);
}

TEST(BuildMesh, EmptyGroupIsSkipped) {
  TestPicture tp;
  tp.groups.push_back({"Leer"});
  tp.groups.push_back({"Voll"});
  tp.AddTriangle(2, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  ConverterState s = Prepared(tp);
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Eins").planned);
  ASSERT_EQ(s.plan.shapes.size(), 1u);
  // The shape's index and its group number differ once a group is skipped, so code that needs the
  // group has to read it from the shape.
  EXPECT_EQ(s.plan.shapes[0].group, 2);
  EXPECT_EQ(s.plan.blockCount, 4);
}

TEST(BuildMesh, ShapeDataSwapsYAndZAndTurnsTheCorners) {
  TestPicture tp;
  tp.groups.push_back({"Eins"});
  tp.vertices.push_back({1, 1, 2, 3, 0.25, 0.5, 0.75, 0.125, 0.375});
  tp.vertices.push_back({1, 4, 5, 6});
  tp.vertices.push_back({1, 7, 8, 9});
  tp.vertices.push_back({1, 10, 11, 12});  // used by no triangle
  // Vertex numbers in the picture start at 1, as 0 names no vertex.
  tp.triangles.push_back({1, 1, 2, 3});
  tp.triangles.push_back({1, 3, 2, 4, -1});  // deleted
  ConverterState s = Prepared(tp);
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Eins").planned);
  const ShapeDataBlock& d = s.plan.shapeData.at(0);
  // The vertex that no triangle uses is still written; leaving it out would shift the numbers of
  // those after it.
  ASSERT_EQ(d.vertexCount, 4);
  EXPECT_EQ(d.vertices[0].x, 1.0f);
  EXPECT_EQ(d.vertices[0].y, 2.0f);
  EXPECT_EQ(d.vertices[0].z, 3.0f);
  EXPECT_EQ(d.vertices[0].ny, 0.5f);
  EXPECT_EQ(d.vertices[0].nz, 0.75f);
  EXPECT_EQ(d.vertices[3].x, 10.0f);
  EXPECT_EQ(d.triangleCount, 1);
  // Corners 1, 2, 3 become 0, 2, 1: counted from 0, with the last two exchanged, which turns the
  // winding round. The deleted triangle adds nothing.
  EXPECT_EQ(d.triangles, (std::vector<std::int16_t>{0, 2, 1}));
  // The group names no texture, so there is no uv set although the first vertex has texture
  // coordinates.
  EXPECT_EQ(d.uvSetCount, 0);
  EXPECT_EQ(d.uvMarker, 0);
  EXPECT_EQ(d.normalsMarker, 12120764);
  // The centre comes from the in-use vertices only: x 1..7, y 2..8, z 3..9.
  EXPECT_EQ(d.centreX, 4.0f);
  EXPECT_EQ(d.centreY, 5.0f);
  EXPECT_EQ(d.centreZ, 6.0f);
}

TEST(BuildMesh, Refusals) {
  // The one triangle is in group 0, which cannot be a visible shape. The empty group is needed as
  // well, since a picture without groups is refused on loading and would not get as far as
  // BuildMesh.
  TestPicture onlyUngrouped;
  onlyUngrouped.AddTriangle(0, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  onlyUngrouped.groups.push_back({"Leer"});
  const struct {
    const char* name;
    TestPicture picture;
    CollisionMode mode;
    std::string meshName;
    std::string title, text;
  } cases[] = {
      {"no collision group", TwoGroups(), CollisionMode::kByGroups, "Zwei",
       "Kollisions-Optionen ungültig!", "Es sind keine Gruppen für die Kollision festgelegt"},
      {"no visible group", onlyUngrouped, CollisionMode::kNone, "Zwei", "Keine sichtbaren Gruppen!",
       "Es gibt keine Gruppen die irgendwelche Dreiecke enthalten"},
      {"bad name", TwoGroups(), CollisionMode::kNone, "Zw ei", "Ungültiger Name!",
       "Der Name für das Mesh ist ungültig"},
      {"blank name", TwoGroups(), CollisionMode::kAllVisible, "   ", "Ungültiger Name!",
       "Der Name für das Mesh ist ungültig"},
  };
  for (const auto& c : cases) {
    ConverterState s = Prepared(c.picture);
    ASSERT_EQ(s.pictureReady, kSet) << c.name;
    s.plan.blockCount = 77;  // a plan from before stays
    const BuildResult r = BuildMesh(s, c.mode, c.meshName);
    ASSERT_TRUE(r.refusal.has_value()) << c.name;
    EXPECT_EQ(r.refusal->title, c.title) << c.name;
    EXPECT_EQ(r.refusal->text, c.text) << c.name;
    EXPECT_EQ(s.plan.blockCount, 77) << c.name;
  }
}

TEST(BuildMesh, NothingWithoutAPicture) {
  // With no picture loaded there is neither a plan nor a refusal, so a caller cannot take a
  // missing refusal for success.
  ConverterState s;
  const BuildResult r = BuildMesh(s, CollisionMode::kNone, "Zwei");
  EXPECT_FALSE(r.planned);
  EXPECT_FALSE(r.refusal.has_value());
}

TEST(BuildMesh, ModesWithoutGroupsClearTheCollisionMarks) {
  ConverterState s = Prepared(TwoGroups(true));
  s.marks[3].collision = kSet;
  // Building in a mode without collision groups also unticks them in the state, not just for this
  // plan.
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Zwei").planned);
  EXPECT_EQ(s.marks[3].collision, kClear);
  // Group 3 was a visible shape then.
  EXPECT_EQ(s.plan.shapes.size(), 3u);
  // The ticks are gone now, so switching back to the mode by groups is refused until a group is
  // ticked again.
  const BuildResult r = BuildMesh(s, CollisionMode::kByGroups, "Zwei");
  ASSERT_TRUE(r.refusal.has_value());
  EXPECT_EQ(r.refusal->text, "Es sind keine Gruppen für die Kollision festgelegt");
}

// A shape stores its vertex count in 16 bits: a group with more vertices is refused instead
// of written with a wrapped count.
TEST(BuildMesh, GroupWithTooManyVerticesIsRefused) {
  TestPicture tp;
  tp.groups.push_back({"Klein"});
  tp.groups.push_back({"Gross"});
  tp.AddTriangle(1, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  tp.AddTriangle(2, 0, 0, 0, 1, 0, 0, 0, 1, 0);
  // The triangle brought three vertices and the loop adds 32764, which makes 32767, the largest
  // signed 16-bit number.
  for (int i = 3; i < 32767; ++i) tp.vertices.push_back({2, static_cast<double>(i)});
  ConverterState s = Prepared(tp);
  ASSERT_TRUE(BuildMesh(s, CollisionMode::kNone, "Viele").planned);
  EXPECT_EQ(s.plan.shapeData[1].vertexCount, 32767);

  // The 32768th vertex, one more than the count can hold.
  tp.vertices.push_back({2, 99999});
  s = Prepared(tp);
  const BuildResult r = BuildMesh(s, CollisionMode::kNone, "Viele");
  ASSERT_TRUE(r.refusal.has_value());
  EXPECT_EQ(r.refusal->text,
            "Ungültig! Die 2. sichtbare Gruppe hat zu viele Vertizen. (max 32767)");
  // The state was prepared anew, so 0 means that the refused build planned nothing.
  EXPECT_EQ(s.plan.blockCount, 0);
}

TEST(BuildMesh, TriangleWithAVertexOfAnotherGroupIsRefused) {
  TestPicture tp = TwoGroups();
  // Corners are stored as places within the group's own vertex list, and a vertex of another group
  // has no place there.
  tp.triangles[1].a = 1;  // group 2's triangle borrows a vertex of group 1
  ConverterState s = Prepared(tp);
  const BuildResult r = BuildMesh(s, CollisionMode::kNone, "Zwei");
  ASSERT_TRUE(r.refusal.has_value());
  EXPECT_EQ(r.refusal->text,
            "Ungültig! Die 2. sichtbare Gruppe hat Dreiecke mit Vertizen anderer Gruppen.");
}

TEST(BuildMesh, ShapeDataMatchesTheLiteralScanOnRandomPictures) {
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    // Unsigned arithmetic wraps the same way on every platform, so the numbers repeat exactly. The
    // upper bits are taken because the low bits of such a generator have short periods.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 20; ++round) {
    TestPicture tp;
    const int groups = 1 + static_cast<int>(next(5));
    for (int g = 1; g <= groups; ++g)
      tp.groups.push_back({"G" + std::to_string(g), next(2) ? "t.bmp" : "(keine)"});
    const int verts = 3 + static_cast<int>(next(200));
    for (int v = 0; v < verts; ++v)
      tp.vertices.push_back({static_cast<std::int32_t>(next(groups + 1)), double(next(9)),
                             double(next(9)), double(next(9)), 0, 1, 0, 0.5, 0.25});
    // Triangles use only vertices of their own group.
    std::vector<std::vector<std::int32_t>> byGroup(static_cast<std::size_t>(groups) + 1);
    for (int v = 0; v < verts; ++v)
      byGroup[static_cast<std::size_t>(tp.vertices[static_cast<std::size_t>(v)].group)].push_back(
          v + 1);
    for (int t = 0; t < 300; ++t) {
      const auto g = next(groups + 1);
      const auto& pool = byGroup[g];
      // A group that drew no vertices cannot have a triangle, and next(0) would divide by zero.
      if (pool.empty()) continue;
      auto pick = [&] { return pool[next(static_cast<std::uint32_t>(pool.size()))]; };
      // Corners are drawn independently, so a triangle may use a vertex twice. About one in four
      // is marked deleted.
      tp.triangles.push_back({static_cast<std::int32_t>(g), pick(), pick(), pick(),
                              static_cast<std::int16_t>(next(4) == 0 ? -1 : 0)});
    }
    ConverterState s = Prepared(tp);
    // Rounds whose picture did not become ready have nothing to build.
    if (s.pictureReady != kSet) continue;
    for (std::int32_t g = 1; g <= groups; ++g)
      s.marks[static_cast<std::size_t>(g)].collision = ToFlag(next(3) == 0);
    const BuildResult r =
        BuildMesh(s, next(2) ? CollisionMode::kByGroups : CollisionMode::kNone, "Zufall");
    // A refusal is a legitimate outcome here, for instance when the mode by groups was drawn but
    // no group was ticked.
    if (!r.planned) continue;
    for (const ShapeDataBlock& d : s.plan.shapeData) {
      const ShapeDataBlock want = test::LiteralShapeData(s, d.group);
      // Has to hold before the loop, which uses the same index for both lists.
      ASSERT_EQ(d.vertices.size(), want.vertices.size());
      for (std::size_t i = 0; i < d.vertices.size(); ++i) {
        EXPECT_EQ(d.vertices[i].x, want.vertices[i].x);
        EXPECT_EQ(d.vertices[i].z, want.vertices[i].z);
        EXPECT_EQ(d.vertices[i].y, want.vertices[i].y);
      }
      EXPECT_EQ(d.triangles, want.triangles) << "round " << round << " group " << d.group;
    }
  }
}

}  // namespace
}  // namespace kel::nif
