// A frame that would look the same as the one on screen is not drawn again; any change that
// shows is drawn in the next frame.

#include <functional>

#include "TestPictures.h"
#include "ViewFixture.h"

namespace kel::test {
namespace {

const Rgb kBackground{64, 92, 92};

class UnchangedFrame : public ViewTest {
 protected:
  // Draws a frame and tells whether it was drawn anew.
  bool Drawn() {
    const FrameResult r = renderer.DrawFrame(app);
    EXPECT_TRUE(r.ok()) << r.failedStep << " " << r.detail;
    EXPECT_TRUE(renderer.ReadPixels(pixels.data()));
    return r.drawn;
  }
};

TEST_F(UnchangedFrame, EachVisibleChangeIsDrawnAndNothingElse) {
  const struct {
    const char* name;
    std::function<void(AppState&)> change;
    bool drawn;
    bool centreIsBackground;  // after the change
  } cases[] = {
      {"nothing", [](AppState&) {}, false, false},
      {"the group's list rebuilt with the same contents",
       [](AppState& a) { a.picture.groups[0].dirty = kSet; }, false, false},
      {"the same status text again", [](AppState& a) { a.statusText = a.frame.shownStatus; }, false,
       false},
      {"the camera moved", [](AppState& a) { a.camera.eye.x += 0.5f; }, true, false},
      {"the group's colour", [](AppState& a) { a.picture.groups[0].material.ambient.r = 1; }, true,
       false},
      {"the group hidden", [](AppState& a) { a.picture.groups[0].visible = kClear; }, true, true},
      {"a status text", [](AppState& a) { a.statusText = "Gespeichert"; }, true, false},
      {"the background colour", [](AppState& a) { a.view.colours[kColourBackground] = 0xFF102030; },
       true, false},
      {"edges on", [](AppState& a) { a.view.showEdges = kSet; }, true, false},
  };
  const std::int32_t background = app.view.colours[kColourBackground];
  const Flag edges = app.view.showEdges;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.picture = Picture{};
    AddSquare(0, true);
    app.camera.eye = {0, 0, -5};
    app.view.colours[kColourBackground] = background;
    app.view.showEdges = edges;
    app.frame.shownStatus.clear();
    app.statusText.clear();
    renderer.ForgetShownFrame();
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(Drawn());
    const std::vector<std::uint32_t> before = pixels;
    c.change(app);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(Near(Centre(), kBackground, 0), c.centreIsBackground);
    if (c.drawn) {
      EXPECT_NE(pixels, before);
    }
    EXPECT_FALSE(Drawn()) << "the frame after the change is the same again";
  }
}

// The picture's lists are too large to compare vertex by vertex: one that was rebuilt is drawn
// again, as its contents may have changed.
TEST_F(UnchangedFrame, ALargeListThatWasRebuiltIsDrawnAgain) {
  LoadIntoApp(app, MakeBenchmarkPicture(8192));
  app.camera.eye = {0, -20, -20};
  app.camera.eyeExact = {0, -20, -20};
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
  Vertex& v = app.picture.vertices[app.picture.triangles[1].corners[0]];
  v.render.y += 0.25f;
  app.picture.groups[static_cast<std::size_t>(app.picture.triangles[1].group)].dirty = kSet;
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
}

TEST_F(UnchangedFrame, AForgottenFrameIsDrawnInFull) {
  AddSquare(0, true);
  EXPECT_TRUE(Drawn());
  renderer.ForgetShownFrame();
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
}

}  // namespace
}  // namespace kel::test
