// The command-line tool under hostile input: files the program cannot hold, pipes and devices as
// sources and targets, failed writes and too little memory. Every failure is one German line
// and exit 1, and nothing that was there is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FilePictures.h"
#include "CommandRun.h"
#include "TempFolder.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "model/Geometry.h"

namespace kel {
namespace {

using Outcome = test::CommandOutcome;

std::string Quoted(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

// A square grid of n × n vertices, two triangles per cell, in one group.
Picture Grid(int n) {
  Picture p;
  p.name = "Gitter";
  p.groups.emplace_back().name = "Fläche";
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      Vertex v;
      v.data = MakeVertexData(x, y, 0, 0, 0, 1, 0, 0);
      v.render = ToRenderVertex(v.data);
      v.group = 1;
      p.vertices.push_back(v);
    }
  for (int y = 0; y + 1 < n; ++y)
    for (int x = 0; x + 1 < n; ++x) {
      const std::int32_t a = y * n + x + 1, b = a + 1, c = a + n, d = c + 1;
      for (const auto& corners : {std::array{a, b, d}, std::array{a, d, c}}) {
        Triangle t;
        std::copy(corners.begin(), corners.end(), t.corners);
        t.normal = {0, 0, 1};
        t.group = 1;
        p.triangles.push_back(t);
      }
    }
  return p;
}

class Vx3Failures : public ::testing::Test {
 protected:
  // Runs vx3 through the shell; `prefix` may set limits first. A command that hangs is ended
  // after ten seconds (status 124).
  Outcome Vx3(const std::string& args, const std::string& prefix = "") {
    return test::RunCommand(prefix + " timeout 10 '" + VX3_PROGRAM + "' " + args, dir.path());
  }
  // Expects exit 1 and one line on standard error that holds every piece.
  void ExpectRefused(const std::string& args, std::initializer_list<std::string> pieces,
                     const std::string& prefix = "") {
    const Outcome r = Vx3(args, prefix);
    EXPECT_EQ(r.status, 1) << args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    for (const std::string& piece : pieces)
      EXPECT_NE(r.err.find(piece), std::string::npos) << args << ": " << r.err;
  }
  std::filesystem::path Put(const std::string& name, const Picture& p) {
    const auto path = dir.path() / name;
    EXPECT_TRUE(WriteFileAtomically(path, SerializePicture(p)));
    return path;
  }

  test::TempFolder dir;
};

TEST_F(Vx3Failures, APictureWithMoreTrianglesThanTheProgramHoldsIsRefusedByEveryCommand) {
  const auto file = Put("gitter.Vx3", Grid(130));  // 33282 triangles
  const std::string before = test::FileText(file);
  const std::string f = Quoted(file);
  const std::string why = "16 - Fehler beim Laden von " + file.string() + " (mehr als 32766";
  for (const std::string& args :
       {"info " + f, "compact " + f + " " + f, "export-obj " + f + " " + Quoted(dir.path() / "obj"),
        "export-x " + f + " " + Quoted(dir.path() / "g.X")})
    ExpectRefused(args, {why});
  ExpectRefused("nif " + f + " " + Quoted(dir.path() / "g.nif"), {});
  EXPECT_EQ(test::FileText(file), before);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "g.X"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "obj" / "Gitter.obj"));
}

TEST_F(Vx3Failures, APipeAsSourceIsRefusedAtOnce) {
  const auto pipe = dir.path() / "rohr.Vx3";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string p = Quoted(pipe);
  const std::string why = "5 - Fehler beim Laden von " + pipe.string() + " (keine gewöhnliche";
  for (const std::string& args : {"info " + p, "compact " + p + " " + Quoted(dir.path() / "z.Vx3"),
                                  "export-x " + p + " " + Quoted(dir.path() / "z.X"),
                                  "export-obj " + p + " " + Quoted(dir.path() / "obj")})
    ExpectRefused(args, {why});
  ExpectRefused("nif " + p + " " + Quoted(dir.path() / "z.nif"), {"keine gewöhnliche Datei"});
}

TEST_F(Vx3Failures, TargetsThatAreNoRegularFileStayWhatTheyAre) {
  Picture haus = Grid(3);
  haus.name = "Haus";
  const std::string source = Quoted(Put("haus.Vx3", haus));
  const auto device = dir.path() / "devnull", pipe = dir.path() / "rohr";
  const auto folder = dir.path() / "ordner.X", obj = dir.path() / "obj";
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(obj / "Haus.obj");
  std::ofstream(obj / "Haus.mtl") << "alt";
  const std::string notRegular = "(keine gewöhnliche Datei)";
  if (haveDevice) {
    ExpectRefused("compact " + source + " " + Quoted(device),
                  {"2 - Fehler beim Speichern von ", notRegular});
  }
  ExpectRefused("compact " + source + " " + Quoted(pipe), {notRegular});
  ExpectRefused("export-x " + source + " " + Quoted(folder), {notRegular});
  ExpectRefused("nif " + source + " " + Quoted(pipe), {notRegular});
  // The .obj is a folder: the .mtl beside it keeps what it held.
  ExpectRefused("export-obj " + source + " " + Quoted(obj), {notRegular});
  EXPECT_EQ(test::FileText(obj / "Haus.mtl"), "alt");
  if (haveDevice) {
    EXPECT_TRUE(std::filesystem::is_character_file(device));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_directory(obj / "Haus.obj"));
}

TEST_F(Vx3Failures, AFailedWriteSaysWhy) {
  const auto source = Put("haus.Vx3", test::MakeSmallPicture());
  const std::string s = Quoted(source);
  ExpectRefused("compact " + s + " " + Quoted(dir.path() / "fehlt" / "z.Vx3"),
                {"2 - Fehler beim Speichern von ", "(Ordner fehlt)"});
  // A file size limit fails the write as a full disk does.
  ExpectRefused("compact " + s + " " + Quoted(dir.path() / "z.Vx3"), {"(Datenträger voll)"},
                "trap '' XFSZ; ulimit -f 1;");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "z.Vx3"));

  // A folder without write rights, for a user other than the superuser, who ignores them.
  const auto locked = dir.path() / "gesperrt";
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0555);
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(source.c_str(), 0644);
  const std::string asUser =
      ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  if (::geteuid() == 0 &&
      std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true") != 0)
    GTEST_SKIP() << "setpriv fehlt";
  const std::string cmd = "compact " + s + " " + Quoted(locked / "z.Vx3");
  const Outcome r = Vx3(cmd, asUser.empty() ? "" : "exec " + asUser);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("(keine Schreibrechte)"), std::string::npos) << r.err;
}

TEST_F(Vx3Failures, TooLittleMemoryEndsInOneGermanLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer cannot run under a memory limit";
#endif
  // A file larger than the memory the process may use; sparse, so it costs no disk.
  const auto big = dir.path() / "gross.Vx3";
  std::ofstream(big) << "Vx3";
  std::filesystem::resize_file(big, 600u << 20);
  const std::string limit = "ulimit -v 300000;";
  for (const std::string& args :
       {"info " + Quoted(big), "nif " + Quoted(big) + " " + Quoted(dir.path() / "g.nif")})
    ExpectRefused(args, {"zu wenig Speicher"}, limit);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "g.nif"));
}

}  // namespace
}  // namespace kel
