// The .X text export: whole files against golden text, the name rule, refusals and failures.

#include <cctype>
#include <clocale>
#include <iterator>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "ExportFixtures.h"
#include "RecordingReporter.h"
#include "TempFolder.h"
#include "files/export/ObjExport.h"
#include "files/export/XExport.h"

namespace kel {
namespace {

using test::ReadFileBytes;
using test::WithCrLf;

// The file holds two of the picture's three triangles, as the deleted one is left out, and counts
// vertices from 0. VertexDuplicationIndices gives each of the 6 vertices the first one at the same
// position, 4 of them different: vertex 3 at 1;0;0 points to 1, vertex 5 at 0;1;0 points to 2, and
// vertex 4 stands for itself. A comma follows each entry of a list and a second semicolon closes
// it.
const char* const kHouseX = R"(xof 0302txt 0064
Header {
 1;
 0;
 1;
}

Material Gruppe000 {
0.250000;0.500000;0.750000;1.000000;;
8.000000;
0.000000;0.000000;0.500000;;
0.500000;0.375000;0.250000;;
TextureFilename {
"ziegel.bmp";
}
// 0.125000;0.062500;1.000000;;
// dies ist die Specular-Materialkomponente. Eventuell ist es notwendig
// die unterste Zeile vom Material auszutauschen
}
Material Gruppe001 {
1.000000;1.000000;1.000000;0.500000;;
1.500000;
0.250000;0.000000;0.000000;;
0.750000;0.750000;0.750000;;
// 0.000000;0.000000;0.000000;;
// dies ist die Specular-Materialkomponente. Eventuell ist es notwendig
// die unterste Zeile vom Material auszutauschen
}
Mesh Haus {

6;
0.000000;0.000000;0.000000;,
1.000000;0.000000;0.000000;,
0.000000;1.000000;0.000000;,
1.000000;0.000000;0.000000;,
1.500000;-0.500000;0.000000;,
0.000000;1.000000;0.000000;;

2;
3;0,1,2;,
3;3,4,5;;

MeshNormals {
6;
0.000000;0.000000;1.000000;,
0.000000;0.000000;1.000000;,
0.000000;0.000000;1.000000;,
0.000000;0.000000;-1.000000;,
0.000000;0.000000;-1.000000;,
0.000000;0.000000;-1.000000;;

2;
3;0,1,2;,
3;3,4,5;;
}
MeshTextureCoords {
6;
0.000000;0.000000;,
1.000000;0.000000;,
0.250000;1.000000;,
0.000000;0.000000;,
0.000000;0.000000;,
0.000000;0.000000;;
}
VertexDuplicationIndices {
6;
4;
0,
1,
2,
1,
4,
2;
}

MeshMaterialList {
2;
2;
0,
1;;
{Gruppe000}
{Gruppe001}
}
}
)";

// Normals and texture coordinates all zero, every vertex at its own position: none of the
// optional blocks.
const char* const kPlainX = R"(xof 0302txt 0064
Header {
 1;
 0;
 1;
}

Material Gruppe000 {
0.000000;0.000000;0.000000;0.000000;;
0.000000;
0.000000;0.000000;0.000000;;
0.000000;0.000000;0.000000;;
// 0.000000;0.000000;0.000000;;
// dies ist die Specular-Materialkomponente. Eventuell ist es notwendig
// die unterste Zeile vom Material auszutauschen
}
Mesh Platte {

3;
0.000000;0.000000;0.000000;,
2.000000;0.000000;0.000000;,
0.000000;0.000000;2.000000;;

1;
3;0,1,2;;

MeshMaterialList {
1;
1;
0;;
{Gruppe000}
}
}
)";

// Each test has its own folder, and the export always goes to the same target name. The reporter
// counts the beeps, and app points to it, so it is declared first and outlives app.
class XExportTest : public ::testing::Test {
 protected:
  void SetUp() override { app.reporter = &reporter; }
  std::filesystem::path Target() const { return folder.path() / "Ziel.X"; }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  AppState app;
};

TEST_F(XExportTest, WritesTheWholeFileByteForByte) {
  Picture hidden = test::HousePicture();
  // Visibility must not matter to the export, so this picture is compared with the same golden
  // text as the unchanged house.
  hidden.triangles[1].visible = kClear;
  const struct {
    const char* name;
    Picture picture;
    const char* expected;
  } cases[] = {
      {"two groups, texture, duplicates, a group with deleted triangles only", test::HousePicture(),
       kHouseX},
      {"no normals, no texture coordinates", test::PlainPicture(), kPlainX},
      {"a hidden triangle is exported like any other", hidden, kHouseX},
  };
  for (const auto& c : cases) {
    app.picture = c.picture;
    EXPECT_EQ(ExportX(app, Target()), kSet) << c.name;
    // All cases write to the same target, so from the second one on this also shows that an
    // existing file is replaced without a question.
    EXPECT_EQ(ReadFileBytes(Target()), WithCrLf(c.expected)) << c.name;
    // A successful export is silent: no status text and no beep.
    EXPECT_EQ(app.statusText, "") << c.name;
    EXPECT_EQ(reporter.beeps, 0) << c.name;
  }
}

// A name that the format cannot take is replaced in the Mesh line only. The cases cover reserved
// words, also in small letters, a space, and a name beginning with D3D.
TEST_F(XExportTest, MeshNameFollowsThePictureNameRule) {
  const struct {
    const char* name;
    const char* meshLine;
  } cases[] = {
      {"Haus", "\r\nMesh Haus {\r\n"},
      {"Mesh", "\r\nMesh Unbenannt {\r\n"},  // a reserved word of the format
      {"frame", "\r\nMesh Unbenannt {\r\n"},
      {"Zwei Worte", "\r\nMesh Unbenannt {\r\n"},
      {"D3DHaus", "\r\nMesh Unbenannt {\r\n"},
  };
  for (const auto& c : cases) {
    app.picture = test::HousePicture();
    app.picture.name = c.name;
    ASSERT_EQ(ExportX(app, Target()), kSet) << c.name;
    // The line ends around the expected text make sure that the whole line matches and not just a
    // part of it.
    EXPECT_NE(ReadFileBytes(Target()).find(c.meshLine), std::string::npos) << c.name;
    EXPECT_EQ(app.picture.name, c.name) << "the picture keeps its name";
  }
}

TEST_F(XExportTest, NotAMeshTouchesNoFile) {
  Picture onlyDeleted = test::HousePicture();
  for (std::size_t t = 1; t < onlyDeleted.triangles.size(); ++t)
    onlyDeleted.triangles[t].deleted = kSet;
  Picture twoCorners = test::PlainPicture();
  // The third corner now repeats the second, so the triangle is not deleted but has only two
  // different vertices.
  twoCorners.triangles[1].corners[2] = twoCorners.triangles[1].corners[1];
  const struct {
    const char* name;
    Picture picture;
  } cases[] = {
      {"only deleted triangles", onlyDeleted},
      {"empty picture", Picture{}},
      {"a live triangle on two vertices", twoCorners},
  };
  for (const auto& c : cases) {
    // The old content must survive, so the picture has to be checked before the target is touched.
    test::WriteFileBytes(Target(), "alt");
    // The reporter and the status text are shared by all cases and would otherwise carry over from
    // the case before.
    reporter.beeps = 0;
    app.statusText.clear();
    app.picture = c.picture;
    EXPECT_EQ(ExportX(app, Target()), kClear) << c.name;
    EXPECT_EQ(app.statusText, "Das ist kein Mesh!") << c.name;
    EXPECT_EQ(reporter.beeps, 1) << c.name;
    EXPECT_EQ(ReadFileBytes(Target()), "alt") << c.name;
  }
}

TEST_F(XExportTest, ReplacesAnOldFileAndReportsAFailedWrite) {
  // The old file is much longer than the new text, so any rest left behind its end would show in
  // the comparison.
  test::WriteFileBytes(Target(), std::string(100000, 'x'));
  app.picture = test::PlainPicture();
  ASSERT_EQ(ExportX(app, Target()), kSet);
  EXPECT_EQ(ReadFileBytes(Target()), WithCrLf(kPlainX));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left behind";

  // The folder does not exist, so the file cannot be written.
  EXPECT_EQ(ExportX(app, folder.path() / "fehlt" / "Ziel.X"), kClear);
  EXPECT_EQ(app.statusText, "Fehler beim Speichern!");
  // One beep in the whole test: the failed export gives it, the successful one before gave none.
  EXPECT_EQ(reporter.beeps, 1);
}

// A locale whose numbers use a decimal comma, as a German system has it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  // The point is not inserted into numbers by itself, because the grouping inherited from
  // std::numpunct is empty.
  char do_thousands_sep() const override { return '.'; }
};

// Both locales of the process are switched, the C++ one for streams and the C one for functions
// such as printf, so a decimal comma shows whichever way the numbers are formatted.
TEST_F(XExportTest, GermanLocaleWritesNoDecimalComma) {
  // The new locale owns the facet and deletes it, so there is no delete here. The call returns the
  // locale that was set before, which is put back below.
  const std::locale oldGlobal =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because the next setlocale call may overwrite the text behind the pointer.
  const std::string oldC = old ? old : "C";
  // If the system lacks this locale, the call changes nothing and the test still covers the C++
  // one.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the system has it

  app.picture = test::HousePicture();
  // Vertices count from 1, so this is the fifth one, at 1.5;-0.5;0 in kHouseX. Its x is changed
  // both here and in the render values, so the two stay equal.
  app.picture.vertices[5].data.x = 1.25;  // a value with a fraction in every number block
  app.picture.vertices[5].render.x = 1.25f;
  ASSERT_EQ(ExportX(app, Target()), kSet);
  const std::string bytes = ReadFileBytes(Target());
  ASSERT_EQ(ExportObj(app, kSet, folder.path()), kObjWritten);
  const std::string obj = ReadFileBytes(folder.path() / "Haus.obj");
  const std::string mtl = ReadFileBytes(folder.path() / "Haus.mtl");

  // The files are already held in strings, so the old locales return before the texts are checked.
  std::setlocale(LC_ALL, oldC.c_str());
  std::locale::global(oldGlobal);

  // The .obj files hold no comma at all.
  EXPECT_EQ(obj.find(','), std::string::npos);
  EXPECT_EQ(mtl.find(','), std::string::npos);
  // The same vertex in both formats: the .obj has its second and third coordinates the other way
  // round from the .X file.
  EXPECT_NE(obj.find("\r\nv 1.250000 0.000000 -0.500000\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("1.250000;-0.500000;0.000000;,"), std::string::npos);
  // Starts at 1 and stops one before the end because each step looks at both neighbours. Writing
  // the limit as i + 1 also keeps an empty text from wrapping below zero.
  for (std::size_t i = 1; i + 1 < bytes.size(); ++i) {
    const bool digits = std::isdigit(static_cast<unsigned char>(bytes[i - 1])) &&
                        std::isdigit(static_cast<unsigned char>(bytes[i + 1]));
    // Face corners are the only digit,digit pairs; they have at most five characters after
    // them to the line end or are in a face line ("3;").
    if (bytes[i] == ',' && digits) {
      // In the first line rfind finds nothing and npos + 1 gives 0, the start of the text. A face
      // line such as "3;0,1,2;," passes, while a number line such as "1,250000;" does not begin
      // with "3;" and fails.
      const std::size_t lineStart = bytes.rfind('\n', i) + 1;
      EXPECT_EQ(bytes.compare(lineStart, 2, "3;"), 0) << "decimal comma near " << i;
    }
  }
}

}  // namespace
}  // namespace kel
