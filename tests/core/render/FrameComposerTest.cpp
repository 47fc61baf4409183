// What one frame draws, in which order and with which material, recorded from the drawing
// interface.

#include <gtest/gtest.h>

#include "HandPicture.h"
#include "RecordingReporter.h"
#include "app/AppState.h"
#include "render/DrawSink.h"
#include "render/FrameComposer.h"
#include "render/GuideGeometry.h"

namespace kel {
namespace {

using test::AddHandTriangle;

// A texture that is nothing but a name, so that a recorded call can tell which one was bound.
struct Texture : TextureHandle {
  explicit Texture(std::string n) : name(std::move(n)) {}
  std::string name;
};

// One recorded call together with the world, material and texture in force at that moment. Fields
// that do not belong to the kind of call keep their defaults, such as mesh -1 or a null list.
struct Call {
  std::string what;            // "draw", "mesh", "text"
  const RenderList* list = nullptr;
  Primitive primitive = Primitive::Triangles;
  std::int32_t count = 0;
  int mesh = -1, subset = -1;
  Material material;
  std::string texture;         // name, or "" for none
  Matrix4 world{};
  std::uint32_t colour = 0;
  std::string text;
};

// Stands in for the drawing interface. The Set functions only remember the current state, and each
// recorded call copies it, so the tests check what a draw really used and not which setters ran
// before it.
class RecordingSink : public DrawSink {
 public:
  void BeginScene(std::uint32_t argb) override { clear = argb; }
  void SetCamera(const Matrix4&, const Matrix4&, const Light&) override {}
  void SetWorld(const Matrix4& w) override { world = w; }
  void SetMaterial(const Material& m) override { material = m; }
  void SetTexture(const std::shared_ptr<TextureHandle>& t) override {
    // The cast is unchecked: each texture a test hands to the frame must be a Texture from above.
    texture = t ? static_cast<Texture*>(t.get())->name : "";
  }
  void Draw(RenderList& list, Primitive p) override {
    // Thrown before anything is recorded, so a failed draw leaves no call behind. Lists are told
    // apart by address, not by contents.
    if (failOn == &list) throw DrawFailure{"test"};
    calls.push_back(Now("draw"));
    calls.back().list = &list;
    calls.back().primitive = p;
    calls.back().count = list.count;
  }
  // Returning false tells the frame that the faces cannot paint edges, and the edge list is then
  // drawn as lines. A material switches the painting on, null switches it off.
  bool PaintFaceEdges(const Material* m) override {
    if (!paintsEdges) return false;
    calls.push_back(Now(m ? "edges painted" : "edges no longer painted"));
    // The edge material comes as an argument and not through SetMaterial, so it replaces the one
    // Now copied.
    if (m) calls.back().material = *m;
    return true;
  }
  void DrawMeshSubset(int mesh, int subset) override {
    calls.push_back(Now("mesh"));
    calls.back().mesh = mesh;
    calls.back().subset = subset;
  }
  void DrawText(const std::string& t, const ScreenRect&, std::uint32_t argb) override {
    calls.push_back(Now("text"));
    calls.back().text = t;
    calls.back().colour = argb;
  }
  // The pointers lead into calls and become invalid as soon as the next frame clears or extends
  // it.
  std::vector<const Call*> Draws(const RenderList* list) const {
    std::vector<const Call*> out;
    for (const Call& c : calls)
      if (c.list == list) out.push_back(&c);
    return out;
  }

  std::vector<Call> calls;
  std::uint32_t clear = 0;
  const RenderList* failOn = nullptr;
  bool paintsEdges = false;

 private:
  Call Now(const char* what) const {
    Call c;
    c.what = what;
    c.material = material;
    c.texture = texture;
    c.world = world;
    return c;
  }
  Matrix4 world{};
  Material material;
  std::string texture;
};

class Frame : public ::testing::Test {
 protected:
  // Three groups with one triangle each, no two sharing an edge. The red values 0.1, 0.2 and 0.3
  // make the group materials distinguishable, and the group table is sized last because it needs
  // the final group count. Guide lines are off so that they add no draws of their own.
  void SetUp() override {
    SzeneAufbauen(app.scene);
    app.reporter = &reporter;
    app.view.guideLines = kClear;
    Picture& p = app.picture;
    AddHandTriangle(p, 0, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    AddHandTriangle(p, 1, {{{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}});
    AddHandTriangle(p, 2, {{{9, 0, 0}, {9, 1, 0}, {9, 0, 1}}});
    for (int g = 0; g <= 2; ++g) p.groups[g].material.diffuse.r = 0.1f * static_cast<float>(g + 1);
    ResizeGroupTable(app.scene, p.groupCount());
  }
  // Composes one frame from an empty record. A complete frame ends at step 13, also when a failure
  // was handled inside it, so each test using this helper checks that too.
  void Compose() {
    sink.calls.clear();
    int step = 0;
    ComposeFrame(app, sink, step);
    EXPECT_EQ(step, 13);
  }
  // Group numbers in the order drawn, found by comparing list addresses. groupCount() is the
  // highest index, hence the inclusive loop; a group drawn twice would appear twice.
  std::vector<std::int32_t> GroupsDrawn() const {
    std::vector<std::int32_t> g;
    for (const Call& c : sink.calls)
      for (std::int32_t i = 0; i <= app.picture.groupCount(); ++i)
        if (c.list == &app.scene.renderLists[i]) g.push_back(i);
    return g;
  }
  const Material& M(int i) const { return app.view.displayMaterials[i]; }

  AppState app;
  RecordingSink sink;
  test::RecordingReporter reporter;
};

TEST_F(Frame, GroupsInIndexOrderOrSortedWithTheirMaterials) {
  Compose();
  EXPECT_EQ(GroupsDrawn(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[1])[0]->material, app.picture.groups[1].material);
  EXPECT_EQ(sink.clear, static_cast<std::uint32_t>(app.view.colours[kColourBackground]));

  app.view.sortGroups = kSet;
  // Set by hand: composing a frame follows the stored order and does not work it out from
  // distances.
  app.scene.drawOrder = {2, 0, 1};
  Compose();
  EXPECT_EQ(GroupsDrawn(), (std::vector<std::int32_t>{2, 0, 1}));
  EXPECT_EQ(app.scene.listsHoldFaces, kSet);
}

// In wire frame each group list holds lines, 3 edges with 2 ends for one triangle, which makes 6
// vertices. With faces on, the edges come from the separate list instead: 9 edges, 18 vertices.
// Switching between the two also has to refill the group lists, which listsHoldFaces keeps track
// of.
TEST_F(Frame, WireFrameIgnoresTheDrawOrderAndLeavesTheEdgesOut) {
  app.view.sortGroups = kSet;
  app.scene.drawOrder = {2, 0, 1};
  app.view.showEdges = kSet;
  app.view.showFaces = kClear;
  Compose();
  EXPECT_EQ(GroupsDrawn(), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[0])[0]->primitive, Primitive::Lines);
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[0])[0]->count, 6);
  EXPECT_TRUE(sink.Draws(&app.scene.edgeList).empty());
  EXPECT_EQ(app.scene.listsHoldFaces, kClear);

  app.view.showFaces = kSet;
  Compose();
  const auto edges = sink.Draws(&app.scene.edgeList);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0]->material, M(13));
  EXPECT_EQ(edges[0]->count, 18);
}

TEST_F(Frame, FacesThatPaintTheirEdgesLeaveToTheLinesWhatTheyDoNotCover) {
  // A second triangle in group 0 shares the edge (1, 0, 0)-(0, 1, 0) with the first; group 2 is
  // hidden. Eleven segments, one of them between two drawn faces.
  AddHandTriangle(app.picture, 0, {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  app.picture.groups[2].visible = kClear;
  app.picture.sceneDirty = kSet;
  // The eye must lie off the plane z = 0. Seen edge-on, the shared edge would have no face on
  // either side and would stay among the lines.
  app.camera.eye = {0.5f, 0.5f, -5};
  app.view.showEdges = kSet;
  sink.paintsEdges = true;
  Compose();
  // Index of the first call of that kind, or -1 if the frame made none.
  const auto at = [&](const char* what) {
    for (std::size_t i = 0; i < sink.calls.size(); ++i)
      if (sink.calls[i].what == std::string(what)) return static_cast<int>(i);
    return -1;
  };
  const int on = at("edges painted"), off = at("edges no longer painted");
  ASSERT_GE(on, 0);
  EXPECT_EQ(sink.calls[static_cast<std::size_t>(on)].material, M(13));
  const auto first = sink.Draws(&app.scene.renderLists[0]), second = sink.Draws(&app.scene.renderLists[1]);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // The pointer difference is the index of the draw in the record, so painting must be on before
  // the first group and off only after the second.
  EXPECT_LT(on, first[0] - sink.calls.data());
  EXPECT_GT(off, second[0] - sink.calls.data());
  // The edge list still counts the hidden group: 5 segments in group 0 and 3 each in groups 1 and
  // 2, so 22 vertices. Only the shared edge is left to the faces, and the remaining 10 segments
  // give 20 vertices.
  EXPECT_EQ(app.scene.edgeList.count, 22);
  EXPECT_TRUE(sink.Draws(&app.scene.edgeList).empty());
  const auto lines = sink.Draws(&app.scene.faceEdgeLines.lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->count, 20);
  EXPECT_EQ(lines[0]->material, M(13));
  EXPECT_EQ(lines[0]->primitive, Primitive::Lines);

  app.view.showEdges = kClear;
  Compose();
  EXPECT_EQ(at("edges painted"), -1);
  EXPECT_TRUE(sink.Draws(&app.scene.faceEdgeLines.lines).empty());
}

// Takes away one condition at a time while the texture object stays in place. Group 2 is drawn
// after group 1 and has no texture, so its empty name also shows that the binding does not carry
// over.
TEST_F(Frame, GroupTextureOnlyWhenNamedLoadedAndShown) {
  Group& g = app.picture.groups[1];
  g.texture = std::make_shared<Texture>("ziegel");
  g.textureLoaded = kSet;
  g.textureFile = "Ziegel.bmp";
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[1])[0]->texture, "ziegel");
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[2])[0]->texture, "");
  app.view.showTextures = kClear;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[1])[0]->texture, "");
  app.view.showTextures = kSet;
  g.textureFile = kNoFile;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.renderLists[1])[0]->texture, "");
}

TEST_F(Frame, HiddenGroupsAndTrianglesDrawNothing) {
  app.picture.groups[1].visible = kClear;
  // Triangle 3 is the only one in group 2, so the group itself stays visible but its list comes
  // out empty, and an empty list must not be drawn. The dirty flag has the list rebuilt.
  app.picture.triangles[3].visible = kClear;
  app.picture.groups[2].dirty = kSet;
  Compose();
  EXPECT_EQ(GroupsDrawn(), (std::vector<std::int32_t>{0}));
}

// Guide lines are switched on to show that this window suppresses them. Tiles appear in index
// order, and a loaded flag alone is not enough: tile 30 has no texture and is passed over. The
// outline uses the world matrix of the chosen tile and must be drawn without the texture of the
// last tile.
TEST_F(Frame, TextureChooserShowsOnlyTheTileWall) {
  app.activeWindow = "Textur";
  app.view.guideLines = kSet;
  app.scene.tileTextures[0] = std::make_shared<Texture>("a");
  app.scene.tileLoaded[0] = kSet;
  app.scene.tileTextures[21] = std::make_shared<Texture>("b");
  app.scene.tileLoaded[21] = kSet;
  app.scene.tileLoaded[30] = kSet;  // flag without a texture
  app.scene.chosenTile = 21;
  Compose();
  std::vector<std::string> seen;
  for (const Call& c : sink.calls) {
    if (c.what == "mesh") {
      EXPECT_EQ(c.mesh, kTileMesh);
      EXPECT_EQ(c.material, M(14));
      seen.push_back(c.texture);
    } else if (c.what == "draw") {
      EXPECT_EQ(c.list, &app.scene.tileOutline);
      EXPECT_EQ(c.material, M(5));
      EXPECT_EQ(c.world, app.scene.tileWorlds[21]);
      EXPECT_EQ(c.texture, "");
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(sink.Draws(&app.scene.tileOutline).size(), 1u);
}

// The number shown in the list is the triangle's own index. There are only three triangles, so 99
// must draw nothing rather than read past the end.
TEST_F(Frame, HighlightedTriangleAlarmColouredWhenDeleted) {
  app.frameInputs.triangleListVisible = kSet;
  app.frameInputs.triangleListShown = 2;
  Compose();
  ASSERT_EQ(sink.Draws(&app.scene.highlight).size(), 1u);
  EXPECT_EQ(sink.Draws(&app.scene.highlight)[0]->material, M(4));
  app.picture.triangles[2].deleted = kSet;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.highlight)[0]->material, M(6));
  app.frameInputs.triangleListShown = 99;
  Compose();
  EXPECT_TRUE(sink.Draws(&app.scene.highlight).empty());
}

// With both active, the cursor box hides the cut box, which appears once the cursor is inactive.
// The box has 12 edges and so 24 line vertices. Held vertices change its material from 4 to 6 and
// suppress the markers until they are released.
TEST_F(Frame, OneOverlayAtATime) {
  app.cursor.active = kSet;
  app.cutBox.active = kSet;
  app.cursor.lower = {-1, -1, -1};
  app.cursor.upper = {1, 1, 1};
  Compose();
  ASSERT_EQ(sink.Draws(&app.scene.cursorBox).size(), 1u);
  EXPECT_EQ(sink.Draws(&app.scene.cursorBox)[0]->count, 24);
  EXPECT_EQ(sink.Draws(&app.scene.cursorBox)[0]->material, M(4));
  EXPECT_TRUE(sink.Draws(&app.scene.cutBoxFaces[0]).empty());

  app.cursor.verticesHeld = kSet;
  // Filled by hand, so Touch must follow before the frame can draw the new contents.
  app.scene.selectionMarkers.vertices.resize(8);
  app.scene.selectionMarkers.Touch();
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.cursorBox)[0]->material, M(6));
  EXPECT_TRUE(sink.Draws(&app.scene.selectionMarkers).empty()) << "no markers while held";
  app.cursor.verticesHeld = kClear;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.selectionMarkers).size(), 1u);

  app.cursor.active = kClear;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.cutBoxFaces[0])[0]->material, M(10));
  // The three parts do not take their materials in index order: parts 0, 1 and 2 use 10, 12 and
  // 11.
  EXPECT_EQ(sink.Draws(&app.scene.cutBoxFaces[1])[0]->material, M(12));
  EXPECT_EQ(sink.Draws(&app.scene.cutBoxFaces[2])[0]->material, M(11));
}

// The geometry of the piece is indexed by group: group 0 is empty and group 1 has one triangle,
// which makes two buffers. While placed, the piece has the display material 4; while it follows
// the pointer, it shows the material of its group in the storage slot.
TEST_F(Frame, PieceDrawnPerGroupAndDroppedWhenItFails) {
  Picture& slot = app.storageSlots[3];
  AddHandTriangle(slot, 1, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
  slot.groups[1].material.diffuse.g = 0.7f;
  app.piece.active = kSet;
  app.piece.slot = 3;
  app.piece.pieceGeometry = {{}, {RenderVertex{}, RenderVertex{}, RenderVertex{}}};
  Compose();
  ASSERT_EQ(app.scene.pieceBuffers.size(), 2u);
  ASSERT_EQ(sink.Draws(&app.scene.pieceBuffers[1]).size(), 1u);
  EXPECT_EQ(sink.Draws(&app.scene.pieceBuffers[1])[0]->material, M(4)) << "placed, not held";
  app.piece.followsPointer = kSet;
  Compose();
  EXPECT_EQ(sink.Draws(&app.scene.pieceBuffers[1])[0]->material, slot.groups[1].material);

  // The buffers exist only after a frame with the piece, so the address cannot be taken earlier.
  // The failure stays inside the frame, which reports it, beeps once, drops the piece and still
  // runs to its last step.
  sink.failOn = &app.scene.pieceBuffers[1];
  Compose();
  EXPECT_EQ(app.statusText, "Problem mit dem eingesetzten Ausschnitt!");
  EXPECT_EQ(reporter.beeps, 1);
  EXPECT_EQ(app.piece.active, kClear);
  EXPECT_EQ(app.piece.slot, -1);
}

// At distance 20 the pointer uses mesh 2, drawn as subsets 0 to 5 in ascending order, each with
// its own material. Element 13 of the world matrix is the y translation, here 2. With another
// window active there is no pointer mesh at all.
TEST_F(Frame, PointerWithItsMeshAndMaterials) {
  app.activeWindow = "Bild";
  app.pointer.renderPosition = {1, 2, 3};
  app.shell.pointerDistance = 20;
  for (int s = 0; s < 6; ++s) app.scene.pointerMaterials[s].diffuse.b = 0.1f * static_cast<float>(s);
  Compose();
  int subset = 0;
  for (const Call& c : sink.calls) {
    if (c.what != "mesh") continue;
    EXPECT_EQ(c.mesh, 2);
    EXPECT_EQ(c.subset, subset);
    EXPECT_EQ(c.material, app.scene.pointerMaterials[subset]);
    EXPECT_FLOAT_EQ(c.world[13], 2.f);
    ++subset;
  }
  EXPECT_EQ(subset, 6);
  app.activeWindow = "Gruppen";
  Compose();
  for (const Call& c : sink.calls) EXPECT_NE(c.what, "mesh");
}

// The status text is the last call of the frame. limitHit lasts for one frame: composing clears
// it, so the next frame is back to the normal colour. An end request gives the alarm colour as
// well.
TEST_F(Frame, StatusTextInTheAlarmColourWhileALimitIsHit) {
  app.frame.shownStatus = "Kamera ganz nah";
  app.shell.limitHit = kSet;
  Compose();
  ASSERT_EQ(sink.calls.back().what, "text");
  EXPECT_EQ(sink.calls.back().text, "Kamera ganz nah");
  EXPECT_EQ(sink.calls.back().colour, static_cast<std::uint32_t>(app.view.colours[kColourAlarm]));
  EXPECT_EQ(app.shell.limitHit, kClear);
  Compose();
  EXPECT_EQ(sink.calls.back().colour, app.view.statusColour);
  app.shell.endRequested = kSet;
  Compose();
  EXPECT_EQ(sink.calls.back().colour, static_cast<std::uint32_t>(app.view.colours[kColourAlarm]));
}

// The label and digit failures do not leave the frame, as Compose still sees step 13. The texture
// is released instead, and without it later frames skip that part.
TEST_F(Frame, FailingLabelsAndDigitsAreNotTriedAgain) {
  app.view.guideLines = kSet;
  app.view.rasterOn = kClear;
  app.shell.pointerDistance = 5;
  app.view.rasterTexture = std::make_shared<Texture>("raster");
  // The map turns a function number into the joystick button, so the test holds whatever the
  // mapping is.
  app.shell.joy.buttons[app.shell.buttonMap[5]] = 1;  // the camera button
  sink.failOn = &app.scene.scaleLabels[1];
  Compose();
  EXPECT_EQ(app.view.rasterTexture, nullptr);

  app.view.showCoordinates = kSet;
  app.view.digitsTexture = std::make_shared<Texture>("digits");
  sink.failOn = &app.scene.digits;
  Compose();
  EXPECT_EQ(app.view.digitsTexture, nullptr);
}

// Unlike the piece, labels and digits, a failure in these lists leaves ComposeFrame. The step is
// passed by reference and so keeps its value after the throw. Group 1 fails at step 3 when drawn
// as faces but at step 5 in wire frame.
TEST_F(Frame, AFailureReportsTheStepTheFrameReached) {
  app.view.showEdges = kSet;
  app.frameInputs.triangleListVisible = kSet;
  app.frameInputs.triangleListShown = 1;
  const struct {
    const RenderList* list;
    bool faces;
    int step;
  } cases[] = {
      {&app.scene.renderLists[1], true, 3},
      {&app.scene.edgeList, true, 4},
      {&app.scene.renderLists[1], false, 5},
      {&app.scene.highlight, true, 8},
  };
  for (const auto& c : cases) {
    app.view.showFaces = ToFlag(c.faces);
    sink.failOn = c.list;
    int step = 0;
    // Called directly because Compose would insist on step 13.
    EXPECT_THROW(ComposeFrame(app, sink, step), DrawFailure);
    EXPECT_EQ(step, c.step);
  }
}

// Element 12 of the world matrix is the x translation and equals the pointer's x of 4, so the
// digits move with the pointer.
TEST_F(Frame, DigitsBesideThePointer) {
  app.view.showCoordinates = kSet;
  app.view.digitsTexture = std::make_shared<Texture>("digits");
  app.pointer.renderPosition = {4, 5, 6};
  Compose();
  const auto digits = sink.Draws(&app.scene.digits);
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ(digits[0]->texture, "digits");
  EXPECT_EQ(digits[0]->material, M(2));
  EXPECT_FLOAT_EQ(digits[0]->world[12], 4.f);
}

}  // namespace
}  // namespace kel
