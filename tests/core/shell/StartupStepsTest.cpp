/*
 * Exercises the steps around an editor session: folders, leftover files and defaults at the start,
 * the backup picture at the end. Tests that touch the disk point programFolder at a TempFolder
 * first, because the steps find their folders through it. Where a step has to reset or remove
 * something, the test first puts a wrong value or a stray file there, so a step that did nothing
 * would fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "app/AppState.h"
#include "files/AtomicFile.h"
#include "files/PictureFile.h"
#include "shell/StartupSteps.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

TEST(StartupSteps, ResourceFolderMustExistAndWorkFoldersAreCreated) {
  test::TempFolder tmp;
  AppState app;
  app.programFolder = tmp.path();
  EXPECT_FALSE(ResourceFolderPresent(app));
  fs::create_directory(tmp.path() / "Reserven");
  EXPECT_TRUE(ResourceFolderPresent(app));
  // One of the four work folders exists beforehand, so the call must accept a folder that is
  // already there as well as create the missing ones.
  fs::create_directory(tmp.path() / "VexoBilder");
  CreateWorkFolders(app);
  for (const char* f : {"Textures", "VexoBilder", "DirectX-Meshes", "OBJ-Meshes"})
    EXPECT_TRUE(fs::is_directory(tmp.path() / f)) << f;
  EXPECT_FALSE(fs::exists(tmp.path() / "VexoBilder" / "test.test"));
}

TEST(StartupSteps, TheStartRemovesWhatKilledSavesLeftInTheProgramsFolders) {
  test::TempFolder tmp;
  AppState app;
  app.programFolder = tmp.path();
  tmp.MakeProgramFolders();
  std::vector<fs::path> left;
  for (const char* f : {"Reserven", "VexoBilder", "DirectX-Meshes", "OBJ-Meshes"}) {
    left.push_back(TemporaryPathFor(tmp.path() / f / "datei"));
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the removal runs.
    std::ofstream(left.back()) << "halb";
  }
  EXPECT_EQ(RemoveLeftoverSaves(app), 4);
  for (const auto& p : left) EXPECT_FALSE(fs::exists(p)) << p;
}

TEST(StartupSteps, DefaultsAndRunState) {
  AppState app;
  // These values all differ from the expected ones, for example a far plane of 100 against 768.
  app.shell.buttonMap[3] = 17;
  app.view.farPlane = 100;
  app.view.colours[kColourAlarm] = 5;
  app.storageSlots[4].triangles.resize(3);
  app.undo.current = 7;
  SetStartDefaults(app);
  EXPECT_EQ(app.shell.buttonMap, DefaultButtonMap());
  EXPECT_EQ(app.shell.buttonMap[9], 8);
  EXPECT_FLOAT_EQ(app.view.farPlane, 768);
  PrepareRunState(app);
  // 0xFFFF0000 does not fit a signed 32-bit value; the cast keeps the bits and gives -65536.
  EXPECT_EQ(app.view.colours[kColourAlarm], static_cast<std::int32_t>(0xFFFF0000u));
  EXPECT_EQ(app.shell.passCode, 9);
  for (const Picture& slot : app.storageSlots) {
    EXPECT_EQ(slot.name, "frei");
    EXPECT_EQ(slot.triangleCount(), 0);
    EXPECT_EQ(slot.groupCount(), 0);
  }
  EXPECT_EQ(app.undo.current, -1);
  EXPECT_EQ(app.undo.prev[5], -1);
}

TEST(StartupSteps, RotationStepsTurnOneDegreeEachWay) {
  const auto steps = MakeRotationSteps();
  const double c = Degrees().cos[1];  // pi is taken as 3.141592: 359 degrees is not exactly -1
  struct {
    int entry;
    // A unit vector at right angles to the turning axis; one along the axis would stay put and
    // give 1 instead of cos 1 degree.
    Vec3d in;
    int axis;
  } rows[] = {
      {0, {0, 1, 0}, 0}, {1, {0, 1, 0}, 0}, {2, {1, 0, 0}, 1},
      {3, {1, 0, 0}, 1}, {4, {1, 0, 0}, 2}, {5, {1, 0, 0}, 2},
  };
  for (auto r : rows) {
    const Vec3d out = RotatePoint(steps[r.entry], r.in);
    EXPECT_NEAR(std::hypot(out.x, out.y, out.z), 1, 1e-12) << r.entry;
    // The component along the input stays cos 1 degree; entries 2k and 2k+1 turn opposite ways.
    const double along = r.in.x * out.x + r.in.y * out.y + r.in.z * out.z;
    // Twice the shortened pi misses a full turn by about 1.3e-6 rad. Times sin 1 degree that is
    // 2.3e-8 here, within 1e-7; the way back below can be off by the whole 1.3e-6, hence its wider
    // 1e-5.
    EXPECT_NEAR(along, c, 1e-7) << r.entry;
    const Vec3d back = RotatePoint(steps[r.entry ^ 1], out);
    EXPECT_NEAR(back.x, r.in.x, 1e-5);
    EXPECT_NEAR(back.y, r.in.y, 1e-5);
    EXPECT_NEAR(back.z, r.in.z, 1e-5);
  }
}

// Entry 0 is not counted in either list, so three vertices need four entries.
Picture WithVertices(int n, int extraGroups) {
  Picture p;
  p.vertices.resize(n + 1);
  p.groups.resize(1 + extraGroups);
  return p;
}

TEST(ShutdownBackup, KeptOnlyWithThreeVerticesOrAGroupAndUnsavedChanges) {
  struct {
    int vertices, groups;
    bool unsaved, kept;
  } rows[] = {
      {2, 0, true, false},  {3, 0, true, true},  {0, 1, true, true},
      {3, 0, false, false}, {0, 0, true, false},
  };
  for (auto r : rows) {
    AppState app;
    app.picture = WithVertices(r.vertices, r.groups);
    app.unsavedChanges = ToFlag(r.unsaved);
    EXPECT_EQ(ShutdownBackupNeeded(app), r.kept) << r.vertices << " " << r.groups;
  }
}

TEST(ShutdownBackup, WritesTheBackupPictureFile) {
  test::TempFolder tmp;
  tmp.MakeProgramFolders();
  for (int vertices : {2, 3}) {
    AppState app;
    app.programFolder = tmp.path();
    app.picture.groups[0] = MakeUngroupedGroup(app.view.defaultMaterial());
    app.picture.vertices.resize(vertices + 1);
    app.unsavedChanges = kSet;
    const fs::path file = tmp.path() / "VexoBilder" / "_altesBild.Vx3";
    // Removing a file that does not exist only returns false, so the first round passes here too.
    fs::remove(file);
    const std::int32_t result = WriteShutdownBackup(app);
    EXPECT_EQ(result, vertices == 3 ? 0 : -1);
    EXPECT_EQ(fs::exists(file), vertices == 3);
  }
}

}  // namespace
}  // namespace kel
