// vx3 export-x and export-obj run as programs on a picture file.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportFixtures.h"
#include "TempFolder.h"
#include "files/PictureFile.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"

// POSIX leaves this declaration to the program; it is handed to posix_spawn so that the child gets
// the same environment as the test.
extern char** environ;

namespace kel {
namespace {

using test::ReadFileBytes;

// The status stays -1 when the program could not be started or did not exit by itself, so a check
// for 0 fails in those cases too.
struct RunResult {
  int status = -1;
  std::string out, err;
};

// Runs the vx3 program with the given arguments, waits for its end and returns its exit code with
// all it wrote to both output streams.
RunResult RunVx3(const test::TempFolder& folder, std::vector<std::string> args) {
  args.insert(args.begin(), KELVARI_VX3);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not change from here until the
  // program has been started. The list has to end with a null pointer.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outPath = (folder.path() / "stdout.txt").string();
  const std::string errPath = (folder.path() / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 of the child go to files in the test folder. O_TRUNC empties them at each
  // start, so a second run in the same folder does not show the output of the first.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  RunResult run;
  pid_t pid = 0;
  // posix_spawn returns 0 on success and an error number otherwise. It takes argv[0] as a path and
  // does not search for it.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int wstatus = 0;
    // The output files are read only after this wait, when the program has written everything.
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  return run;
}

// The file without its "# Created" line, which holds the time of the export.
std::string WithoutCreatedLine(std::string text) {
  const auto at = text.find("# Created ");
  // The count includes the line end: for "# Created x" and a newline at position 0 it is 11 + 1 -
  // 0 = 12 characters. Without a newline the sum wraps round to a huge count, and erase stops at
  // the end of the text.
  if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
  return text;
}

// Gives the program and the export in this process the same picture file as input, so that their
// results can be compared. Everything lies in one temporary folder per test.
class Vx3ExportCommands : public ::testing::Test {
 protected:
  // Writes the picture as a picture file and returns its path.
  std::string PictureFile(const Picture& p, const char* name) {
    const std::vector<std::uint8_t> bytes = SerializePicture(p);
    const auto path = folder.path() / name;
    test::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
    return path.string();
  }
  // What the export in this process makes of the same picture file.
  AppState& Loaded(const std::string& file) {
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which this function
    // cannot do.
    EXPECT_EQ(LoadPictureFile(app, file), 0);
    return app;
  }
  std::string P(const char* name) const { return (folder.path() / name).string(); }

  test::TempFolder folder;
  AppState app;
};

TEST_F(Vx3ExportCommands, ExportXWritesWhatTheEditorWrites) {
  const std::string source = PictureFile(test::HousePicture(), "Haus.Vx3");
  const RunResult run = RunVx3(folder, {"export-x", source, P("Haus.X")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The expected file is made from the saved picture file, not from the picture in memory, so
  // saving and loading affect both sides alike.
  ASSERT_EQ(ExportX(Loaded(source), P("Erwartet.X")), kSet);
  EXPECT_EQ(ReadFileBytes(P("Haus.X")), ReadFileBytes(P("Erwartet.X")));
}

TEST_F(Vx3ExportCommands, ExportObjOverwritesInAnyFolderAndLeavesThePictureFile) {
  Picture house = test::HousePicture();
  const std::string source = PictureFile(house, "Haus.Vx3");
  const std::string before = ReadFileBytes(source);
  std::filesystem::create_directories(P("obj"));
  // An existing .obj would stop an export without overwrite; the program is expected to replace it
  // without being asked to.
  test::WriteFileBytes(P("obj/Haus.obj"), "alt");
  const RunResult run = RunVx3(folder, {"export-obj", source, P("obj")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Haus.obj + .mtl gespeichert"), std::string::npos) << run.out;
  EXPECT_EQ(ReadFileBytes(source), before) << "the compaction stays in the loaded copy";

  std::filesystem::create_directories(P("erwartet"));
  ASSERT_EQ(ExportObj(Loaded(source), kSet, P("erwartet")), kObjWritten);
  for (const char* f : {"Haus.obj", "Haus.mtl"}) {
    // The two exports run at different moments, so their "# Created" lines may differ and are
    // taken out before the comparison.
    EXPECT_EQ(WithoutCreatedLine(ReadFileBytes(folder.path() / "obj" / f)),
              WithoutCreatedLine(ReadFileBytes(folder.path() / "erwartet" / f)))
        << f;
  }
}

TEST_F(Vx3ExportCommands, FailuresExitNonZeroWithOneGermanLine) {
  Picture onlyDeleted = test::HousePicture();
  for (std::size_t t = 1; t < onlyDeleted.triangles.size(); ++t)
    onlyDeleted.triangles[t].deleted = kSet;
  // The file loads properly but holds only deleted triangles, so the exports themselves must
  // refuse it, not the loading.
  const std::string empty = PictureFile(onlyDeleted, "Leer.Vx3");
  test::WriteFileBytes(P("Kaputt.Vx3"), "XYZ kein Bild");

  // The messages are parts to be found in the error output. The case of the missing file leaves
  // out the number before the dash, so it does not fix which one is given.
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"x: not a mesh", {"export-x", empty, P("Leer.X")}, "Das ist kein Mesh!"},
      {"obj: nothing left",
       {"export-obj", empty, P("leer")},
       "Nach dem Bereinigen des Bildes ist Nichts zu Speichern übriggeblieben"},
      {"x: not a picture file",
       {"export-x", P("Kaputt.Vx3"), P("K.X")},
       "6 - Fehler beim Laden von "},
      {"obj: missing file", {"export-obj", P("Fehlt.Vx3"), P("f")}, " - Fehler beim Laden von "},
      {"x: missing argument", {"export-x", empty}, "Aufruf: vx3 export-x"},
      {"obj: missing argument", {"export-obj"}, "Aufruf: vx3 export-obj"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunVx3(folder, c.args);
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    // Exactly one line end means one complete line and nothing after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(P("Leer.X")));
}

}  // namespace
}  // namespace kel
