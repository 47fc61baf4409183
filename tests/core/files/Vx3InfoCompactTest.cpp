/*
 * Runs the command-line tool as a child process on pictures written to a temporary folder, and
 * judges it by exit status, both output streams and the files it leaves. Put stores a picture and
 * returns its path already quoted, so a test can splice it straight into the argument string for
 * Vx3. The JSON of the info command is loaded and checked by a small Python script, its text form
 * by searching for substrings. The compact command is checked by parsing its target back into a
 * picture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "FilePictures.h"
#include "CommandRun.h"
#include "TempFolder.h"
#include "files/BinaryIo.h"
#include "files/PictureFile.h"

namespace kel {
namespace {

using Outcome = test::CommandOutcome;
using test::FileText;

class Vx3Test : public ::testing::Test {
 protected:
  Outcome Vx3(const std::string& args) {
    return test::RunCommand(std::string("'") + VX3_PROGRAM + "' " + args, dir.path());
  }
  // The single quotes in the result are for the shell; code that opens the file itself needs the
  // bare path from dir instead.
  std::string Put(const std::string& name, const Picture& p) {
    const auto path = dir.path() / name;
    EXPECT_TRUE(WriteFileAtomically(path, SerializePicture(p)));
    return "'" + path.string() + "'";
  }
  // Runs a python check on the JSON text; empty when python is not there.
  bool PythonAvailable() { return std::system("python3 -c 'pass' >/dev/null 2>&1") == 0; }

  test::TempFolder dir;
};

TEST_F(Vx3Test, InfoReportsNamesCountsAndGroupsAsJson) {
  const std::string file = Put("haus.Vx3", test::MakeSmallPicture());
  const Outcome r = Vx3("info " + file + " --json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\": \"Haus\""), std::string::npos) << r.out;
  // The name has been checked by now, so a machine without Python still tests that much before the
  // skip.
  if (!PythonAvailable()) GTEST_SKIP() << "python3 fehlt";
  std::ofstream(dir.path() / "info.json") << r.out;
  // The groups array also holds group 0, which groupCount leaves out: a count of 2 goes with
  // indices 0, 1 and 2. The member counts 0, 1 and 1 add up to the two live triangles, three
  // stored less one deleted.
  const std::string check =
      "import json,sys\n"
      "d=json.load(open(sys.argv[1]))\n"
      "assert d['name']=='Haus' and d['groupCount']==2 and d['vertexCount']==4\n"
      "assert d['triangleCount']==3 and d['deletedCount']==1\n"
      "assert d['positionCount']==4 and d['sharedPositionCount']==0\n"
      "assert d['pointerPosition']==[0.25,-1.5,3] and d['viewAngle']==42\n"
      "assert len(d['centre'])==3\n"
      "g=d['groups']\n"
      "assert [x['index'] for x in g]==[0,1,2] and g[0]['name']=='ungruppiert'\n"
      "assert [x['memberCount'] for x in g]==[0,1,1]\n"
      "assert g[2]['textureFile']=='ziegel.bmp' and g[2]['previewFile']=='(keine)'\n"
      "assert g[1]['visible']==-1 and g[2]['visible']==0\n"
      "m=g[1]['material']\n"
      "assert m['diffuse']==[0.75,0.5,0.25,1] and m['power']==7.5 and len(m['emissive'])==4\n";
  std::ofstream(dir.path() / "check.py") << check;
  // Output that is not valid JSON and a failed assert both end Python with a non-zero status, so
  // this one comparison covers them; the JSON is printed to show which it was.
  EXPECT_EQ(std::system(("python3 '" + (dir.path() / "check.py").string() + "' '" +
                         (dir.path() / "info.json").string() + "'")
                            .c_str()),
            0)
      << r.out;
}

TEST_F(Vx3Test, InfoAsText) {
  const Outcome r = Vx3("info " + Put("haus.Vx3", test::MakeSmallPicture()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Name: Haus\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Dreiecke: 3 (davon gelöscht: 1)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Gruppe 2 \"Wand\": 1 Dreiecke, Textur ziegel.bmp"), std::string::npos);
}

TEST_F(Vx3Test, DamagedOrMissingFilesGiveOneGermanLine) {
  auto bytes = SerializePicture(test::MakeSmallPicture());
  // One byte short at the very end is the smallest possible damage, and the loader must still
  // notice it.
  bytes.resize(bytes.size() - 1);
  ASSERT_TRUE(WriteFileAtomically(dir.path() / "kurz.Vx3", bytes));
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"info '" + (dir.path() / "kurz.Vx3").string() + "'", "18 - Fehler beim Laden von "},
      {"info '" + (dir.path() / "fehlt.Vx3").string() + "' --json", "5 - Fehler beim Laden von "},
      {"compact '" + (dir.path() / "kurz.Vx3").string() + "' '" +
           (dir.path() / "ziel.Vx3").string() + "'",
       "18 - Fehler beim Laden von "},
      {"info", "Aufruf: vx3 info"},
      {"compact nur.Vx3", "Aufruf: vx3 compact"},
  };
  for (const auto& c : cases) {
    const Outcome r = Vx3(c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    // Counting line ends makes sure that the message is neither followed by a second one nor left
    // without its newline.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // One case above names this target with a damaged source, so a failed load must not leave a file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ziel.Vx3"));
}

TEST_F(Vx3Test, CompactRemovesTheDeletedAndKeepsTheStoredPointer) {
  Picture p = test::MakeSmallPicture();
  // The copy lands at index 3, while the triangles go on naming the groups they had.
  p.groups.push_back(p.groups[1]);
  p.groups.back().name = "Leer";  // a group without members
  const std::string source = Put("haus.Vx3", p);
  const struct {
    std::string option;
    std::int32_t groups;
  } cases[] = {{"", 3}, {" --gruppen-entfernen", 2}};
  // Both rounds share source and target: the first must leave the source as it was, and the second
  // must replace the file that the first one wrote.
  for (const auto& c : cases) {
    const auto target = dir.path() / "klein.Vx3";
    const Outcome r = Vx3("compact " + source + " '" + target.string() + "'" + c.option);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(target, bytes));
    Picture back;
    ASSERT_EQ(ParsePicture(bytes, Material{}, back), 0);
    EXPECT_EQ(back.triangleCount(), 2) << c.option;
    // Vertices are per group: the second triangle gets three of its own.
    EXPECT_EQ(back.vertexCount(), 6) << c.option;
    // Records count from 1, so the loop runs up to and including triangleCount().
    for (int t = 1; t <= back.triangleCount(); ++t) EXPECT_EQ(back.triangles[t].deleted, kClear);
    EXPECT_EQ(back.groupCount(), c.groups) << c.option;
    EXPECT_EQ(back.name, "Haus");
    EXPECT_EQ(back.pointerPosition, (Vec3d{0.25, -1.5, 3}));
    EXPECT_EQ(back.viewAngle, 42);
  }
}

}  // namespace
}  // namespace kel
