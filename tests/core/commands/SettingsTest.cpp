/*
 * Saves the settings into a temporary program folder and checks the byte layout, the way back into
 * a fresh AppState, and the handling of longer and truncated files. EinstellungenSpeichern and
 * EinstellungenLaden go through the file, while SerializeSettings and ParseSettings work on bytes
 * in memory. Saving also writes the filled storage slots as pictures, which the last test looks
 * for on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecordingReporter.h"
#include "TempFolder.h"
#include "files/BinaryIo.h"
#include "shell/Settings.h"

namespace kel::test {
namespace {

std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& p) {
  std::vector<std::uint8_t> b;
  ReadWholeFile(p, b);
  return b;
}

struct SettingsFixture : ::testing::Test {
  SettingsFixture() {
    folder.MakeProgramFolders();
    // Set before anything is saved or loaded, since the settings path and the picture folder are
    // derived from app.
    app.programFolder = folder.path();
    app.reporter = &reporter;
  }
  TempFolder folder;
  AppState app;
  RecordingReporter reporter;
};

// The total follows from the two texts at the end: a four-byte length at 248, seven characters
// from 252, a second four-byte length at 259 and its 213 characters from 263, which ends at 476.
TEST_F(SettingsFixture, DefaultsMake476Bytes) {
  EinstellungenSpeichern(app);
  const auto bytes = ReadAllBytes(SettingsPath(app));
  ASSERT_EQ(bytes.size(), 476u);
  // Spot checks of the layout: raster width, far plane, the button map, the name.
  BinaryReader in(bytes);
  // The eight bytes from 136 to 143 hold the raster width as a double.
  std::vector<std::uint8_t> head(bytes.begin() + 136, bytes.begin() + 144);
  BinaryReader raster(head);
  EXPECT_EQ(raster.F64(), 0.25);
  EXPECT_EQ(bytes[144], 0xFF);       // rasterOn -1
  // Map entries take two bytes each and start with logical button 1 at 224, so button 9 has index
  // 8 and lies at 240.
  EXPECT_EQ(bytes[224 + 2 * 8], 8);  // logical button 9 reads physical button 8
  EXPECT_EQ(bytes[248], 7);          // "(keine)"
  EXPECT_EQ(std::string(bytes.begin() + 252, bytes.begin() + 259), "(keine)");
  EXPECT_EQ(bytes[259], 213);
}

TEST_F(SettingsFixture, ValuesSurviveARestart) {
  WindowRecord& main = app.commands.Record("Bild");
  // Four different numbers, so that fields exchanged between writing and reading would show.
  main.width = 100;
  main.height = 400;
  main.left = 200;
  main.top = 300;
  app.commands.Record("Datei").left = 1234;
  app.commands.Record("Gamepad").left = 99;  // not stored
  app.commands.reservedPlace = {7, 8};
  app.commands.Record("Alle Dreiecke").top = 555;
  app.view.rasterWidth = 0.5;
  app.view.fovDivisor = 3;
  app.view.colours[kColourFocus] = 0x00112233;
  app.light.specular.b = 0.75f;
  app.shell.buttonMap[9] = 4;
  app.view.lastPictureName = "Würfel";
  EinstellungenSpeichern(app);

  // Loading into a second state makes sure that the values come from the file and not from memory.
  AppState fresh;
  fresh.programFolder = folder.path();
  EinstellungenLaden(fresh);
  const WindowRecord m = fresh.commands.Record("Bild");
  EXPECT_EQ(m.left, 200);
  EXPECT_EQ(m.top, 300);
  EXPECT_EQ(m.width, 100);
  EXPECT_EQ(fresh.commands.Record("Datei").left, 1234);
  EXPECT_EQ(fresh.commands.Record("Gamepad").left, 0);
  EXPECT_EQ(fresh.commands.reservedPlace, (std::array<std::int32_t, 2>{7, 8}));
  EXPECT_EQ(fresh.commands.Record("Alle Dreiecke").top, 555);
  EXPECT_EQ(fresh.view.rasterWidth, 0.5);
  EXPECT_EQ(fresh.view.fovDivisor, 3);
  EXPECT_EQ(fresh.view.colours[kColourFocus], 0x00112233);
  EXPECT_EQ(fresh.light.specular.b, 0.75f);
  EXPECT_EQ(fresh.shell.buttonMap[9], 4);
  EXPECT_EQ(fresh.view.lastPictureName, "Würfel");
}

TEST_F(SettingsFixture, ALongerOldFileKeepsItsTailAndReadsTheNewValues) {
  app.view.lastPictureName = "abcdefghijklmnopqrst";  // 20 characters
  EinstellungenSpeichern(app);
  // A name of 20 characters instead of the 7 of "(keine)" adds 13 bytes to 476.
  ASSERT_EQ(ReadAllBytes(SettingsPath(app)).size(), 489u);
  app.view.lastPictureName = "";
  // The empty name is stored as "(keine)", so 476 bytes are written over the start of the 489 and
  // the file is not shortened.
  EinstellungenSpeichern(app);
  EXPECT_EQ(ReadAllBytes(SettingsPath(app)).size(), 489u) << "13 stale bytes after the comment";
  AppState fresh;
  fresh.programFolder = folder.path();
  // Differs from the expected text, so that reading back "(keine)" proves the name was loaded.
  fresh.view.lastPictureName = "x";
  EinstellungenLaden(fresh);
  EXPECT_EQ(fresh.view.lastPictureName, "(keine)");
}

TEST_F(SettingsFixture, AFileEndingInTheTableKeepsTheRestAtDefaults) {
  app.commands.Record("Bild").width = 5000;
  app.view.rasterWidth = 2;
  // Differs from the default 768, so that the check below can tell a value that was read from one
  // that was not reached.
  app.view.farPlane = 1024;
  auto bytes = SerializeSettings(app);
  bytes.resize(150);  // up to and including guideLines
  AppState fresh;
  ParseSettings(bytes, fresh);
  EXPECT_EQ(fresh.commands.Record("Bild").width, 5000);
  EXPECT_EQ(fresh.view.rasterWidth, 2);
  EXPECT_EQ(fresh.view.farPlane, 768) << "not reached: default";
  EXPECT_EQ(fresh.view.lastPictureName, "(keine)");

  AppState tiny;
  ParseSettings(std::vector<std::uint8_t>{1, 2, 3}, tiny);
  // The map is asked directly, because a record holding defaults would not tell whether parsing
  // had created it.
  EXPECT_EQ(tiny.commands.records.count("Bild"), 0u) << "shorter than 4 bytes: ignored";
}

TEST_F(SettingsFixture, OnlyFilledUserSlotsAreSavedAtShutdown) {
  app.storageSlots.resize(32);  // slot 31 exists in the editor but is never written
  // Index 0 is a placeholder in both lists, so these sizes mean three vertices and one triangle
  // joining them.
  auto fill = [](Picture& p) {
    p.vertices.resize(4);
    p.triangles.resize(2);
    p.triangles[1].corners[0] = 1;
    p.triangles[1].corners[1] = 2;
    p.triangles[1].corners[2] = 3;
  };
  fill(app.storageSlots[1]);
  // A second group is enough to make a slot count as filled, even without vertices or triangles.
  // Slot 5 has vertices alone and is not saved.
  app.storageSlots[12].groups.resize(2);
  app.storageSlots[12].groups[1].name = "Gruppe000";
  app.storageSlots[5].vertices.resize(3);  // vertices only
  fill(app.storageSlots[31]);
  // Slot 0 is filled as well to show that content alone does not get a slot saved: slots 0 and 31
  // are both passed over.
  fill(app.storageSlots[0]);
  EinstellungenSpeichern(app);
  const auto dir = PictureFolder(app);
  EXPECT_TRUE(std::filesystem::exists(dir / "_alteAblage01.Vx3"));
  EXPECT_TRUE(std::filesystem::exists(dir / "_alteAblage12.Vx3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "_alteAblage05.Vx3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "_alteAblage31.Vx3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "_alteAblage00.Vx3"));
  EXPECT_EQ(reporter.beeps, 0);
}

}  // namespace
}  // namespace kel::test
