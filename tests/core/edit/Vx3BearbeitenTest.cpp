/*
 * Runs the vx3 command line program on pictures in a temporary folder and checks its exit status,
 * messages and output files. The chain test repeats the program's options as direct calls into the
 * core and requires both saved files to be identical byte for byte. The other tests cover steps
 * with nothing to do, bad input that must not create or change a target, and the JSON listing.
 * Each test starts from the same generated picture, written by the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "CommandRun.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "edit/PictureEdits.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"
#include "model/ModelOps.h"

namespace kel::test {
namespace {

using Outcome = CommandOutcome;

class Vx3Bearbeiten : public ::testing::Test {
 protected:
  Vx3Bearbeiten() {
    // The fixed seed gives the same picture in each test. Pointer position and view angle get
    // unusual values so that a lost or reset field shows up in the comparison.
    Picture p = MakeRandomPicture({.seed = 7, .triangles = 240, .groups = 4, .gridSteps = 4});
    p.name = "Modell";
    p.pointerPosition = {0.5, -0.25, 2};
    p.viewAngle = 37;
    EXPECT_TRUE(WriteFileAtomically(Path("modell.Vx3"), SerializePicture(p)));
  }
  std::filesystem::path Path(const std::string& name) const { return dir.path() / name; }
  // The single quotes keep the shell from splitting or expanding the path.
  std::string Quoted(const std::string& name) const { return "'" + Path(name).string() + "'"; }
  Outcome Vx3(const std::string& args) {
    return RunCommand(std::string("'") + VX3_PROGRAM + "' " + args, dir.path());
  }
  // Reads through a fresh AppState, so nothing from an earlier load can mix in.
  Picture Load(const std::string& name) {
    AppState app;
    EXPECT_EQ(LoadPictureFile(app, Path(name)), 0) << name;
    return app.picture;
  }

  // Members are initialised before the constructor body runs, which already writes modell.Vx3 in
  // here.
  TempFolder dir;
};

TEST_F(Vx3Bearbeiten, AChainOfStepsIsWhatTheButtonsDoOneAfterTheOther) {
  const Outcome r = Vx3("bearbeiten " + Quoted("modell.Vx3") + " " + Quoted("ziel.Vx3") +
                        " --runden 2 --weich --glaetten 0.3 --spiegeln y --sortiere-dreiecke -x"
                        " --nullpunkt 1,0.5,-2 --umdrehen --sortiere-gruppen 0,5,3"
                        " --entfernen-gruppen --hart --name Gedreht");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;

  // The same steps through the core, one by one, as the edit window runs them.
  AppState app;
  ASSERT_EQ(LoadPictureFile(app, Path("modell.Vx3")), 0);
  // One entry per option, in the order of the command line, with the name handled afterwards. The
  // values are what the buttons take: --glaetten 0.3 becomes 300 thousandths, --spiegeln y becomes
  // axis index 1, and --weich and --hart are button 2 with 1 and 0.
  const struct {
    int button, value;
  } steps[] = {{1, 1}, {2, 1}, {3, 300}, {4, 1}, {5, 1}, {6, 0}, {7, 0}, {8, 0}, {0, 1}, {2, 0}};
  for (const auto& s : steps) {
    // Two buttons take their point from the program state rather than from the value: button 6
    // uses the pointer as the new origin, button 8 sorts by the exact eye position. Both must be
    // set right before their own step.
    if (s.button == 6) app.pointer.position = {1, 0.5, -2};
    if (s.button == 8) app.camera.eyeExact = {0, 5, 3};
    // Each step has to change something; a step without effect would prove nothing about its
    // option.
    ASSERT_TRUE(RunEdit(app, s.button, s.value).changed) << s.button;
  }
  ASSERT_TRUE(RenamePicture(app, "Gedreht"));
  // Moving the origin to (1, 0.5, -2) subtracts that point from the stored pointer, which gives
  // (-0.5, -0.75, 4).
  app.picture.pointerPosition = {0.5 - 1, -0.25 - 0.5, 2 + 2};
  app.picture.viewAngle = 37;
  ASSERT_EQ(SavePictureFile(app, Path("kern.Vx3"), kSet), 0);

  Picture tool = Load("ziel.Vx3");
  const Picture core = Load("kern.Vx3");
  tool.fileName = core.fileName;  // the files' own names
  EXPECT_EQ(PictureDifference(tool, core), "");
  EXPECT_EQ(tool.name, "Gedreht");
  EXPECT_EQ(tool.pointerPosition, (Vec3d{-0.5, -0.75, 4}));
  EXPECT_EQ(tool.viewAngle, 37);
  // Equal bytes also cover whatever the picture comparison does not look at.
  EXPECT_EQ(FileText(Path("ziel.Vx3")), FileText(Path("kern.Vx3")));
}

TEST_F(Vx3Bearbeiten, NothingToDoIsNoError) {
  AppState app;
  std::string g = "Allein";
  // A group without triangles gives none of the three steps anything to work on.
  AddGroup(app, g);
  EXPECT_TRUE(WriteFileAtomically(Path("leer.Vx3"), SerializePicture(app.picture)));
  const Outcome r = Vx3("bearbeiten " + Quoted("leer.Vx3") + " " + Quoted("ziel.Vx3") +
                        " --weich --sortiere-gruppen 0,0,0 --nullpunkt 1,1,1");
  EXPECT_EQ(r.status, 0) << r.err;
  // If the new origin had been applied as in the chain test, a pointer at zero would have moved to
  // (-1, -1, -1).
  EXPECT_EQ(Load("ziel.Vx3").pointerPosition, Vec3d{});
}

TEST_F(Vx3Bearbeiten, BadStepsAndFilesLeaveNoTarget) {
  // Five bytes that are no picture, for the case of a source that exists but cannot be read.
  ASSERT_TRUE(WriteFileAtomically(Path("kaputt.Vx3"), std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  const struct {
    const char* source;
    const char* steps;
  } cases[] = {
      {"modell.Vx3", "--runden 4"},          {"modell.Vx3", "--runden"},
      {"modell.Vx3", "--glaetten 0.0005"},   {"modell.Vx3", "--glaetten 1.001"},
      {"modell.Vx3", "--glaetten 0"},        {"modell.Vx3", "--glaetten ,05"},
      {"modell.Vx3", "--spiegeln w"},        {"modell.Vx3", "--sortiere-dreiecke +x"},
      {"modell.Vx3", "--nullpunkt 1,2"},     {"modell.Vx3", "--sortiere-gruppen a,b,c"},
      {"modell.Vx3", "--name 'zwei Worte'"}, {"modell.Vx3", "--weich --name 1abc"},
      {"modell.Vx3", "--drehen"},            {"modell.Vx3", ""},
      {"fehlt.Vx3", "--weich"},              {"kaputt.Vx3", "--weich"},
  };
  // Each failure must give a status other than 0 and exactly one line on the error stream that
  // starts with the program's name. The case with --weich before a bad name shows that a good
  // first step does not lead to a partly edited target.
  for (const auto& c : cases) {
    const Outcome r = Vx3("bearbeiten " + Quoted(c.source) + " " + Quoted("ziel.Vx3") + " " + c.steps);
    EXPECT_NE(r.status, 0) << c.steps;
    EXPECT_EQ(r.err.rfind("vx3: ", 0), 0u) << c.steps << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("ziel.Vx3"))) << c.source << " " << c.steps;
  }
  // An existing target stays as it was.
  ASSERT_TRUE(WriteFileAtomically(Path("ziel.Vx3"), std::vector<std::uint8_t>{7, 7}));
  EXPECT_NE(Vx3("bearbeiten " + Quoted("modell.Vx3") + " " + Quoted("ziel.Vx3") + " --name x").status, 0);
  // The escapes are the two bytes of value 7 written above.
  EXPECT_EQ(FileText(Path("ziel.Vx3")), "\7\7");
}

TEST_F(Vx3Bearbeiten, InfoWithAllRecordsListsEveryVertexAndTriangle) {
  const Outcome r = Vx3("info " + Quoted("modell.Vx3") + " --json --alles");
  ASSERT_EQ(r.status, 0) << r.err;
  // The status was checked before this point, so a machine without python3 still tests that much
  // before skipping.
  if (std::system("python3 -c 'pass' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 fehlt";
  const Picture p = Load("modell.Vx3");
  // The unnamed stream is closed at the end of the statement, so the file is complete before
  // Python opens it.
  std::ofstream(Path("info.json")) << r.out;
  // The last triangle and its third corner serve as samples; a listing cut short or shifted by one
  // would miss them. Records count from 1 but JSON arrays from 0, hence the v - 1 in the script.
  const std::int32_t t = p.triangleCount(), v = p.triangles[t].corners[2];
  const Vertex& vx = p.vertices[v];
  std::ostringstream check;
  // Seventeen significant digits bring a double back unchanged, which lets the script compare with
  // == instead of a tolerance.
  check.precision(17);
  check << "import json,sys\n"
        << "d=json.load(open(sys.argv[1]))\n"
        << "vs=d['vertices']; ts=d['triangles']\n"
        << "assert len(vs)==" << p.vertexCount() << " and len(ts)==" << t << "\n"
        << "assert [x['index'] for x in vs]==list(range(1," << p.vertexCount() + 1 << "))\n"
        << "x=vs[" << v - 1 << "]\n"
        << "assert x['position']==[" << vx.data.x << "," << vx.data.y << "," << vx.data.z << "]\n"
        << "assert x['normal']==[" << vx.data.nx << "," << vx.data.ny << "," << vx.data.nz << "]\n"
        << "assert x['uv']==[" << vx.data.tu << "," << vx.data.tv << "]\n"
        << "assert x['group']==" << vx.group << " and x['firstAtPosition']==" << vx.firstAtPosition
        << " and x['inUse']==" << vx.inUse << "\n"
        << "y=ts[-1]\n"
        << "assert y['index']==" << t << " and y['corners']==[" << p.triangles[t].corners[0] << ","
        << p.triangles[t].corners[1] << "," << v << "]\n"
        << "assert y['group']==" << p.triangles[t].group << " and y['visible']=="
        << p.triangles[t].visible << " and y['deleted']==" << p.triangles[t].deleted << "\n"
        << "assert y['normal']==[" << p.triangles[t].normal.x << "," << p.triangles[t].normal.y
        << "," << p.triangles[t].normal.z << "]\n"
        << "assert sum(1 for y in ts if y['deleted']==-1)==d['deletedCount']\n";
  std::ofstream(Path("check.py")) << check.str();
  EXPECT_EQ(std::system(("python3 " + Quoted("check.py") + " " + Quoted("info.json")).c_str()), 0)
      << r.out.substr(0, 2000);
  // Without --json the option for all records is refused.
  EXPECT_NE(Vx3("info " + Quoted("modell.Vx3") + " --alles").status, 0);
}

}  // namespace
}  // namespace kel::test
