/*
 * Runs the commands that act on a whole group and reads their effect from the picture, the status
 * text and the cursor state. The tests share a small picture with two groups, built by the fixture
 * before each test, and count on its vertex and triangle numbers. Several run two commands in a
 * row, because the second must work on what the first left behind.
 */
#include "GroupsFixture.h"
#include "groups/GroupCommands.h"
#include "groups/GroupTexture.h"

namespace kel::test {
namespace {

// Group 1 is a square of triangles 1 and 2 on vertices 1 to 4, two of them shared. Group 2 is
// triangle 3 on vertices 5 to 7. Adding anything before these would shift the numbers the tests
// use.
struct GroupCommands : GroupsFixture {
  GroupCommands() {
    AddGroup(app);  // 1
    AddGroup(app);  // 2
    Square(1);
    MakeTriangle({5, 5, 5}, {6, 5, 5}, {5, 6, 5}, 2);
    // Counting and listing the members come last, when all triangles are in, so that both groups
    // are covered.
    Recount(app.picture);
    BuildAllGroupMembers(app.picture);
  }
  // Starts at 1 like the picture's own numbering, so element 0 of the result is vertex 1.
  std::vector<VertexData> Vertices() const {
    std::vector<VertexData> v;
    for (std::int32_t i = 1; i <= app.picture.vertexCount(); ++i) v.push_back(app.picture.vertices[i].data);
    return v;
  }
};

TEST_F(GroupCommands, CaptionsFollowTheSlider) {
  const Picture& p = app.picture;
  EXPECT_EQ(GroupCommandCaption(p, 1, 0), "Alle löschen");
  EXPECT_EQ(GroupCommandCaption(p, 1, 1), "Alle wenden");
  EXPECT_EQ(GroupCommandCaption(p, 1, 2), "Hart beleuchten");
  EXPECT_EQ(GroupCommandCaption(p, 1, 3), "zu ungruppiert");
  EXPECT_EQ(GroupCommandCaption(p, 1, 4), "Alle auswählen");
  // For group 1, position 3 offers group 0 and position 5 group 2. Position 4, between them,
  // selects instead of joining the group to itself.
  EXPECT_EQ(GroupCommandCaption(p, 1, 5), "zu Gruppe002");
}

TEST_F(GroupCommands, GuardsInTheirOrder) {
  // Every triangle is in group 1 or 2, so group 0 is empty here.
  EXPECT_FALSE(GroupCommandAllowed(app, 0));
  EXPECT_EQ(app.statusText, "Diese Gruppe hat keine Mitglieder");
  app.cursor.verticesHeld = kSet;
  EXPECT_FALSE(GroupCommandAllowed(app, 1));
  EXPECT_EQ(app.statusText, "Unmöglich solange Vertizen am Zeiger festgehalten werden");
  EXPECT_EQ(reporter.beeps, 1);
  // The added group has no members either, yet the message is the one for an empty picture. That
  // test therefore has to come before the one for members.
  NewPicture(app);
  AddGroup(app);
  EXPECT_FALSE(GroupCommandAllowed(app, 1));
  EXPECT_EQ(app.statusText, "Nichts zu tun...");
}

TEST_F(GroupCommands, FlipTurnsSharedVerticesOnceAndTwiceRestores) {
  // A full copy, because p below refers to app.picture and changes with every flip.
  const Picture before = app.picture;
  ASSERT_TRUE(FlipAllOfGroup(app, 1));
  const Picture& p = app.picture;
  EXPECT_EQ(app.statusText, "Alle Dreiecke der Gruppe Gruppe001 wurden gewendet");
  for (std::int32_t t : {1, 2}) {
    EXPECT_EQ(p.triangles[t].corners[1], before.triangles[t].corners[2]);
    EXPECT_EQ(p.triangles[t].normal.z, -1);
  }
  // The shared corners (1,0) and (0,1) turned once, like the others.
  for (std::int32_t v = 1; v <= 4; ++v) {
    // Turning once per triangle would take a shared normal from 1 to -1 and back to 1. The value
    // for drawing has to follow the stored one.
    EXPECT_EQ(p.vertices[v].data.nz, -1) << v;
    EXPECT_EQ(p.vertices[v].render.nz, -1.0f) << v;
  }
  EXPECT_EQ(p.vertices[5].data.nz, 1);  // group 2 stays
  EXPECT_TRUE(IsSet(app.unsavedChanges) && IsSet(p.groups[1].dirty));
  ASSERT_TRUE(FlipAllOfGroup(app, 1));
  for (std::int32_t t = 1; t <= 3; ++t) {
    EXPECT_EQ(std::vector<int>(p.triangles[t].corners, p.triangles[t].corners + 3),
              std::vector<int>(before.triangles[t].corners, before.triangles[t].corners + 3));
    EXPECT_EQ(p.triangles[t].normal, before.triangles[t].normal);
  }
  // Flipping splits no vertices: still 4 + 3 = 7 after two flips.
  EXPECT_EQ(Vertices().size(), 7u);
  EXPECT_EQ(p.vertices[2].data, before.vertices[2].data);
}

TEST_F(GroupCommands, LightHardAfterFlipGivesEveryCornerItsFaceNormal) {
  // Smooth normals on the shared corners first, so that lighting hard has something to split.
  app.picture.vertices[2].data.nx = 0.5;
  // Gives the square's two faces different normals, so a shared corner can no longer suit both.
  // The new one has length 1, as 0.36 + 0.64 = 1.
  app.picture.triangles[2].normal = {0, 0.6, 0.8};
  ASSERT_TRUE(FlipAllOfGroup(app, 1));
  ASSERT_TRUE(LightGroupHard(app, 1));
  const Picture& p = app.picture;
  EXPECT_EQ(app.statusText, "Alle Dreiecke aus Gruppe Gruppe001 wurden hart beleuchtet");
  ASSERT_EQ(p.triangleCount(), 3);
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    const Triangle& tri = p.triangles[t];
    for (std::int32_t c : tri.corners) {
      const VertexData& d = p.vertices[c].data;
      EXPECT_EQ((Vec3d{d.nx, d.ny, d.nz}), tri.normal) << t;
      EXPECT_TRUE(IsSet(p.vertices[c].inUse));
    }
  }
  // The two triangles of the group no longer share: six vertices, and group 2's three.
  EXPECT_EQ(p.vertexCount(), 9);
  EXPECT_EQ(p.groupCount(), 2);
}

TEST_F(GroupCommands, JoinMovesDeletedTrianglesAndFindsTheVerticesInTheTarget) {
  // Only the mark is set; the member lists still come from the fixture, so triangle 2 is still
  // listed in group 1 when the join starts.
  app.picture.triangles[2].deleted = kSet;
  ASSERT_TRUE(JoinGroupTo(app, 1, 2));
  const Picture& p = app.picture;
  EXPECT_EQ(app.statusText, "Alle Dreiecke aus 'Gruppe001' wurden 'Gruppe002' angeschlossen");
  EXPECT_EQ(p.groupCount(), 2);  // the old group keeps its number
  EXPECT_EQ(p.groups[1].memberCount, 0);
  EXPECT_EQ(p.groups[2].memberCount, 2);  // the deleted one went with them and was removed
  for (std::int32_t t = 1; t <= p.triangleCount(); ++t) {
    EXPECT_EQ(p.triangles[t].group, 2);
    for (std::int32_t c : p.triangles[t].corners) EXPECT_EQ(p.vertices[c].group, 2);
  }
  // Triangle 1 and the triangle of group 2 need three vertices each. The corner that only triangle
  // 2 used is gone: 7 - 1 = 6.
  EXPECT_EQ(p.vertexCount(), 6);
}

TEST_F(GroupCommands, DeleteAllMarksAndCountsNoMembers) {
  ASSERT_TRUE(DeleteAllOfGroup(app, 1));
  const Picture& p = app.picture;
  // The triangles stay in the picture under their numbers and merely carry the mark, but they
  // leave the member list. That is why the second call below finds nothing to do.
  EXPECT_TRUE(IsSet(p.triangles[1].deleted) && IsSet(p.triangles[2].deleted));
  EXPECT_FALSE(IsSet(p.triangles[3].deleted));
  EXPECT_EQ(p.groups[1].memberCount, 0);
  EXPECT_TRUE(p.groups[1].members.empty());
  EXPECT_EQ(app.statusText, "Alle Dreiecke der Gruppe 'Gruppe001' wurden als 'Gelöscht' markiert");
  EXPECT_TRUE(IsSet(app.unsavedChanges));
  EXPECT_FALSE(DeleteAllOfGroup(app, 1));  // nothing left to mark
}

TEST_F(GroupCommands, SelectAllMarksTheGroupsVerticesOnce) {
  // Vertex 1 is selected beforehand, with the count set to match. The call returns only the newly
  // marked ones, 3 of 4, and the total becomes 1 + 3 = 4.
  app.picture.vertices[1].selected = kSet;
  app.cursor.selectedCount = 1;
  EXPECT_EQ(SelectGroupVertices(app, 1, 1), 3);
  EXPECT_EQ(app.cursor.selectedCount, 4);
  EXPECT_FALSE(IsSet(app.picture.vertices[5].selected));
  app.cursor.active = kSet;
  // -1 means refused, as distinct from 0 for nothing newly marked.
  EXPECT_EQ(SelectGroupVertices(app, 2, 1), -1);
  EXPECT_EQ(app.statusText,
            "Auswählen unmöglich solange der Auswahl-Cursor die Liste besetzt hält, Button 1 "
            "würde ihn stoppen...");
}

TEST_F(GroupCommands, NewGroupCopiesMaterialAndTexture) {
  TextureFile("Holz.bmp");
  Group& g1 = app.picture.groups[1];
  g1.material.diffuse = {0.5f, 0.25f, 0, 1};
  g1.textureFile = "Holz.bmp";
  g1.previewFile = "Holz.bmp";
  // This adds to the list g1 refers into, so g1 is not used afterwards and the groups are looked
  // up anew.
  const std::int32_t n = NewGroupFrom(app, 1);
  ASSERT_EQ(n, 3);
  const Group& g = app.picture.groups[3];
  EXPECT_EQ(g.material, app.picture.groups[1].material);
  EXPECT_EQ(g.textureFile, "Holz.bmp");
  EXPECT_EQ(g.previewFile, "Holz.bmp");
  EXPECT_TRUE(g.texture && IsSet(g.textureLoaded));
  EXPECT_EQ(app.statusText, "Gruppe 3 erstellt");
  const Group& z = app.picture.groups[NewGroupFrom(app, 0)];
  EXPECT_EQ(z.material, app.picture.groups[0].material);
  EXPECT_EQ(z.textureFile, "(keine)");
}

TEST_F(GroupCommands, TextureByNameSetsTheTwinPreviewAndStaysInsideTextures) {
  TextureFile("Fels.tga");
  TextureFile("Fels.BMP");
  TextureFile("Sand.dds");
  TextureFile("kaputt.jpg");
  // Lies one level above "Textures", so "../geheim.bmp" names a file that exists. The result
  // Missing then comes from the path leading out of the folder.
  std::ofstream(folder.path() / "geheim.bmp") << "x";
  Group& g = app.picture.groups[1];
  g.previewFile = "alt.bmp";
  EXPECT_EQ(AssignTextureByName(app, 1, "Fels.tga"), TextureByName::Assigned);
  EXPECT_EQ(g.textureFile, "Fels.tga");
  // The twin is found although its extension is in capitals.
  EXPECT_EQ(g.previewFile, "Fels.BMP");
  EXPECT_EQ(AssignTextureByName(app, 1, "Sand.dds"), TextureByName::Assigned);
  // Sand.dds has no .bmp twin, so the preview is cleared; keeping Fels.BMP would show the previous
  // texture.
  EXPECT_EQ(g.previewFile, "(keine)");
  const struct {
    const char* text;
    TextureByName result;
  } refused[] = {{"abc", TextureByName::TooShort},
                 {"Holz.bmp", TextureByName::Missing},
                 {"../geheim.bmp", TextureByName::Missing},
                 {"kaputt.jpg", TextureByName::Refused}};
  for (const auto& c : refused) {
    EXPECT_EQ(AssignTextureByName(app, 1, c.text), c.result) << c.text;
    EXPECT_EQ(g.textureFile, "Sand.dds") << c.text;
  }
  // Holds because kaputt.jpg is the last row of the table; a row added after it could replace the
  // text.
  EXPECT_EQ(app.statusText, "kaputt.jpg scheint keine gültige Textur zu sein");
  EXPECT_EQ(AssignTextureByName(app, 0, "Fels.tga"), TextureByName::GroupZero);
}

}  // namespace
}  // namespace kel::test
