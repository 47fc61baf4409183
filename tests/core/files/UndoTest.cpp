/*
 * Drives the undo history through snapshots, undo and redo, and reads its position from the number
 * of triangles in the picture. A snapshot is taken before a change, so the newest state is not in
 * the history until the first undo stores it. Results show in the status text and in the
 * reporter's beeps. The history is a ring that drops its oldest states, and a snapshot taken after
 * an undo discards the states that could have been redone.
 */
#include <gtest/gtest.h>

#include "FilePictures.h"
#include "RecordingReporter.h"
#include "files/Undo.h"

namespace kel {
namespace {

// Has no content, since the test compares the addresses of handles.
struct Texture : TextureHandle {};

// Each change takes a snapshot and then adds one triangle, so the triangle count names the
// state the picture is in.
class UndoTest : public ::testing::Test {
 protected:
  // Starts with one triangle, because a picture without groups and triangles would take no
  // snapshot and the first change could not be undone.
  void SetUp() override {
    app.reporter = &reporter;
    test::AppendMarkedTriangle(app.picture, 0);
  }
  // The snapshot must come first, or undo would bring back the changed picture. The new triangle
  // lies at twice the current count, so with one triangle it goes to x = 2, clear of the one at 0.
  void Change() {
    TakeUndoSnapshot(app);
    test::AppendMarkedTriangle(app.picture, app.picture.triangleCount() * 2.0);
  }
  // Tells a successful step by the status text and returns how many there were. It ends when the
  // history has no earlier state and Undo reports that instead.
  int UndoAll() {
    int steps = 0;
    for (;;) {
      Undo(app);
      if (app.statusText != "Rückgängig") return steps;
      ++steps;
    }
  }

  AppState app;
  test::RecordingReporter reporter;
};

TEST_F(UndoTest, AnEmptyHistoryHasNothingToUndoOrRedo) {
  Undo(app);
  EXPECT_EQ(app.statusText, "Es gibt kein Bild mehr vor diesem");
  Redo(app);
  EXPECT_EQ(app.statusText, "Es gibt kein Bild mehr nach diesem");
  EXPECT_EQ(reporter.beeps, 2);
  EXPECT_EQ(app.picture.triangleCount(), 1);
}

TEST_F(UndoTest, APictureWithoutGroupsAndTrianglesTakesNoSnapshot) {
  app.picture = Picture{};
  // Vertices alone do not count as content, and current stays at -1, the mark of an empty history.
  app.picture.vertices.resize(4);
  TakeUndoSnapshot(app);
  EXPECT_EQ(app.undo.current, -1);
  app.picture.groups.push_back(Group{});  // a group alone is worth a snapshot
  TakeUndoSnapshot(app);
  EXPECT_EQ(app.undo.current, 0);
}

TEST_F(UndoTest, UndoAndRedoWalkThroughTheChanges) {
  Change();
  Change();
  ASSERT_EQ(app.picture.triangleCount(), 3);
  // The first undo stores the state with 3 triangles and goes to 2, the second goes to 1. Without
  // that stored state the two redos could not get back to 3.
  Undo(app);
  Undo(app);
  EXPECT_EQ(app.picture.triangleCount(), 1);
  EXPECT_EQ(app.statusText, "Rückgängig");
  Redo(app);
  Redo(app);
  EXPECT_EQ(app.picture.triangleCount(), 3);
  EXPECT_EQ(app.statusText, "Wiederhergestellt");
  Redo(app);
  EXPECT_EQ(app.statusText, "Es gibt kein Bild mehr nach diesem");

  // Back at the newest state the first undo stores the picture on screen and restores the
  // same state; the next goes back one step.
  Undo(app);
  EXPECT_EQ(app.picture.triangleCount(), 3);
  Undo(app);
  EXPECT_EQ(app.picture.triangleCount(), 2);
  EXPECT_EQ(reporter.beeps, 1);
}

TEST_F(UndoTest, ASnapshotAfterUndoingCutsTheRedo) {
  Change();
  Change();
  Undo(app);
  ASSERT_EQ(app.picture.triangleCount(), 2);
  // The undone state and the new one both have 3 triangles, so the status text of the redo is what
  // proves that the old one is gone.
  Change();
  Redo(app);
  EXPECT_EQ(app.statusText, "Es gibt kein Bild mehr nach diesem");
  EXPECT_EQ(app.picture.triangleCount(), 3);
  Undo(app);
  EXPECT_EQ(app.picture.triangleCount(), 2);
}

TEST_F(UndoTest, TheRingHoldsThirtyOneStepsBack) {
  // Triangles are one more than changes, and at most 31 steps lead back: 32 changes give 33
  // triangles and reach 2, while 40 give 41 and reach 10.
  const struct { int changes, undos, reached; } cases[] = {{31, 31, 1}, {32, 31, 2}, {40, 31, 10}};
  for (const auto& c : cases) {
    // Each row needs a new history, or steps left from the row before would be counted too.
    app.undo = UndoHistory{};
    app.picture = Picture{};
    test::AppendMarkedTriangle(app.picture, 0);
    for (int i = 0; i < c.changes; ++i) Change();
    ASSERT_EQ(app.picture.triangleCount(), c.changes + 1);
    EXPECT_EQ(UndoAll(), c.undos) << c.changes;
    EXPECT_EQ(app.picture.triangleCount(), c.reached) << c.changes;
    EXPECT_EQ(app.statusText, "Es gibt kein Bild mehr vor diesem");
  }
}

TEST_F(UndoTest, UndoBringsBackThePointerStoredWithTheSnapshot) {
  app.pointer.position = {5, 0, -2};
  app.pointer.viewAngle = 30;
  Change();
  app.pointer.position = {9, 9, 9};
  app.pointer.exactPosition = {9, 9, 9};
  app.pointer.viewAngle = 270;
  Undo(app);
  EXPECT_EQ(app.pointer.position, (Vec3d{5, 0, -2}));
  EXPECT_EQ(app.pointer.exactPosition, (Vec3d{5, 0, -2}));
  EXPECT_EQ(app.pointer.viewAngle, 30);
  Redo(app);
  // The first undo stored the pointer together with the picture on screen, so redo returns to
  // where it stood at that moment.
  EXPECT_EQ(app.pointer.position, (Vec3d{9, 9, 9}));
  EXPECT_EQ(app.pointer.viewAngle, 270);
}

TEST_F(UndoTest, SnapshotsShareTexturesAndRestoringRefreshesTheWindows) {
  app.picture.groups.push_back(Group{});
  app.picture.groups[1].name = "Holz";
  app.picture.groups[1].texture = std::make_shared<Texture>();
  test::AppendMarkedTriangle(app.picture, 10, 1);
  TakeUndoSnapshot(app);
  // The snapshot holds the same handle as the picture, so restoring it needs no texture to be
  // loaded again.
  EXPECT_EQ(app.undo.snapshots[0].groups[1].texture.get(), app.picture.groups[1].texture.get());

  std::vector<std::string> closed, refreshed;
  app.hooks.closeWindow = [&](std::string_view w) { closed.emplace_back(w); };
  app.hooks.refreshWindow = [&](std::string_view w) { refreshed.emplace_back(w); };
  app.activeWindow = "Alle Dreiecke";
  // Sets each value to the opposite of what the restore should leave, and empties the picture so
  // that its content can come from the snapshot alone.
  app.unsavedChanges = kClear;
  app.picture.sceneDirty = kClear;
  app.shell.cameraMode = kSet;
  app.cursor.verticesHeld = kSet;
  app.newTriangle.slotFilled[1] = kSet;
  app.picture = Picture{};

  RestoreUndoSnapshot(app, 0);
  const Picture& p = app.picture;
  EXPECT_EQ(p.groups[1].name, "Holz");
  // AppendMarkedTriangle does not fill the member lists, so they are worked out by the undo code:
  // triangle 2 was put into group 1, triangle 1 into none.
  EXPECT_EQ(p.groups[1].members, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(p.groups[0].members, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(p.sceneDirty, kSet);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(app.view.windowActive, kSet);
  EXPECT_EQ(app.shell.cameraMode, kClear);
  EXPECT_EQ(app.cursor.verticesHeld, kClear);
  EXPECT_EQ(app.newTriangle.slotFilled[1], kClear);
  EXPECT_FALSE(reporter.busy);
  // Compared as a whole list, so closing a further window would fail here, while the refreshed
  // windows are just looked up.
  EXPECT_EQ(closed, (std::vector<std::string>{"frmGruppen"}));
  for (const char* w : {"frmNeuesDreieck", "frmDreiecke", "frmVertizen", "frmDÜbersicht"})
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), w), refreshed.end()) << w;
  // The snapshot itself stays for a later undo.
  EXPECT_EQ(app.undo.snapshots[0].triangleCount(), 2);
}

}  // namespace
}  // namespace kel
