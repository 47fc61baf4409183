/*
 * Saves and loads pictures in a temporary program folder and checks both the bytes on disk and the
 * state left in AppState. SavePicture and LoadPicture return 0 on success and otherwise the number
 * of the step that failed. The fixture's hooks record window and texture requests, so a test can
 * tell a load that installed a picture from one that was refused or went into a storage slot.
 * Saving copies the pointer into the picture unless told otherwise, which several tests have to
 * prepare for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "FilePictures.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/BinaryIo.h"
#include "files/FileProblem.h"
#include "files/PictureFile.h"

namespace kel {
namespace {

// An empty handle is enough, since the tests look at whether a group has a texture and not at its
// content.
struct Texture : TextureHandle {};

// A program folder of its own, with hooks that record what the file operations ask of the
// windows and the renderer.
class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.MakeProgramFolders();
    app.programFolder = dir.path();
    app.hooks.closeWindow = [this](std::string_view w) { closed.emplace_back(w); };
    app.hooks.refreshWindow = [this](std::string_view w) { refreshed.emplace_back(w); };
    // The path is recorded before the file is looked for, so asked also lists missing files. Those
    // yield a null handle, as from a renderer that cannot load them.
    app.hooks.createTexture = [this](const std::filesystem::path& p) {
      asked.push_back(p);
      return std::filesystem::exists(p) ? std::make_shared<Texture>() : nullptr;
    };
  }

  std::filesystem::path File(const std::string& name) const {
    return dir.path() / "VexoBilder" / (name + ".Vx3");
  }
  // A failed read marks the test as failed but still returns the vector, so callers that index
  // into it should check the size first.
  std::vector<std::uint8_t> Read(const std::string& name) const {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(File(name), bytes));
    return bytes;
  }
  // ASSERT_TRUE leaves just this helper when it fails; the calling test goes on.
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    ASSERT_TRUE(WriteFileAtomically(File(name), bytes));
  }

  test::TempFolder dir;
  AppState app;
  std::vector<std::string> closed, refreshed;
  std::vector<std::filesystem::path> asked;
};

TEST_F(PictureFileTest, AnEmptyPictureIs81BytesAndABackupKeepsTheUnsavedState) {
  app.unsavedChanges = kSet;
  app.view.lastPictureName = "Vorher";
  // A name with a leading underscore is treated as a backup: the file is written, but the unsaved
  // flag, the file name and the last picture name stay as they were.
  ASSERT_EQ(SavePicture(app, "_altesBild"), 0);
  const auto bytes = Read("_altesBild");
  ASSERT_EQ(bytes.size(), 81u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 3), "Vx3");
  // The file ends with the name and the closing magic: 4 bytes of count, 9 letters and 3 letters
  // make 16. The length 13 is passed because the literal contains zero bytes, at which the string
  // would otherwise end.
  EXPECT_EQ(std::string(bytes.end() - 16, bytes.end()),
            std::string("\x09\0\0\0Unbenannt", 13) + "Vx3");
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(app.picture.fileName, "Unbenannt");
  EXPECT_EQ(app.view.lastPictureName, "Vorher");
  EXPECT_EQ(app.picture.name, "Unbenannt");
}

TEST_F(PictureFileTest, SavingUnderAUserNameNamesTheUntitledPicture) {
  app.unsavedChanges = kSet;
  // An ordinary name is taken over as the picture's own name while that is still \"Unbenannt\",
  // and the save clears the unsaved flag.
  ASSERT_EQ(SavePicture(app, "Garten"), 0);
  EXPECT_EQ(app.picture.name, "Garten");
  EXPECT_EQ(app.picture.fileName, "Garten");
  EXPECT_EQ(app.view.lastPictureName, "Garten");
  EXPECT_EQ(app.unsavedChanges, kClear);
  const auto bytes = Read("Garten");
  EXPECT_EQ(std::string(bytes.end() - 13, bytes.end()),
            std::string("\x06\0\0\0Garten", 10) + "Vx3");

  // A picture with a name of its own keeps it.
  app.picture.name = "Haus";
  ASSERT_EQ(SavePicture(app, "Garten2"), 0);
  EXPECT_EQ(app.picture.name, "Haus");
}

TEST_F(PictureFileTest, SavingStoresThePointerUnlessAskedToKeepTheStoredOne) {
  app.picture = test::MakeSmallPicture();
  app.pointer.position = {1, 2, 3};
  app.pointer.viewAngle = 200;
  ASSERT_EQ(SavePicture(app, "Zeiger"), 0);
  EXPECT_EQ(app.picture.pointerPosition, (Vec3d{1, 2, 3}));
  EXPECT_EQ(app.picture.viewAngle, 200);
  EXPECT_EQ(app.picture.vertices[1].inUse, kSet);  // recounted

  app.picture.pointerPosition = {7, 8, 9};
  app.picture.viewAngle = 5;
  // With kSet the save writes the pointer stored in the picture, {7, 8, 9}, and leaves aside the
  // live one, which is still at {1, 2, 3}.
  ASSERT_EQ(SavePicture(app, "_alteAblage01", kSet), 0);
  Picture back;
  // Parsed directly instead of loaded, so the values seen are those of the file and app stays
  // untouched.
  ASSERT_EQ(ParsePicture(Read("_alteAblage01"), app.view.defaultMaterial(), back), 0);
  EXPECT_EQ(back.pointerPosition, (Vec3d{7, 8, 9}));
  EXPECT_EQ(back.viewAngle, 5);
}

TEST_F(PictureFileTest, SavingReplacesAnOldFileWithoutLeavingATemporaryOne) {
  Write("Alt", std::vector<std::uint8_t>(500, 1));
  app.picture = test::MakeSmallPicture();
  ASSERT_EQ(SavePicture(app, "Alt"), 0);
  // Serialized after the save, because saving has copied the live pointer into app.picture. An
  // image taken before it would hold the old pointer.
  EXPECT_EQ(Read("Alt"), SerializePicture(app.picture));
  int files = 0;
  for ([[maybe_unused]] const auto& e :
       std::filesystem::directory_iterator(dir.path() / "VexoBilder"))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(PictureFileTest, AFailedReplaceLeavesNoTemporaryFile) {
  // A folder in the way is refused when the file is opened.
  std::filesystem::create_directory(File("Ordner"));
  app.unsavedChanges = kSet;
  // Code 2 is the same failure at opening that a missing folder gives. The unsaved flag must
  // survive it, or the user's changes would pass for saved.
  EXPECT_EQ(SavePicture(app, "Ordner"), 2);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_TRUE(std::filesystem::is_directory(File("Ordner")));
  // The one entry expected is the folder that stands in the way.
  int files = 0;
  for ([[maybe_unused]] const auto& e :
       std::filesystem::directory_iterator(dir.path() / "VexoBilder"))
    ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(PictureFileTest, SavingIntoAMissingFolderFailsAtOpening) {
  // Saving does not create the picture folder, and a failed save must not take over the new file
  // name.
  std::filesystem::remove_all(dir.path() / "VexoBilder");
  app.unsavedChanges = kSet;
  EXPECT_EQ(SavePicture(app, "Nirgends"), 2);
  EXPECT_EQ(app.unsavedChanges, kSet);
  EXPECT_EQ(app.picture.fileName, "Unbenannt");
}

TEST_F(PictureFileTest, RandomPicturesSurviveSaveAndLoadByteForByte) {
  std::mt19937 rng(7);
  for (int round = 0; round < 24; ++round) {
    // Every other round a picture of the shared builder with its irregular records (-0.0,
    // stale derived values, hidden triangles).
    test::RandomPictureSpec spec;
    spec.seed = static_cast<std::uint32_t>(round);
    // Round 0 has no triangles and covers the empty case; even rounds go up to 440 triangles and
    // odd ones up to 851.
    spec.triangles = round * 20;
    spec.irregular = true;
    Picture p =
        round % 2 ? test::MakeRandomFilePicture(rng, round * 37) : test::MakeRandomPicture(spec);
    p.name = "Runde" + std::to_string(round);
    app.picture = p;
    // Saving overwrites the picture's pointer with the live one, so the live one is set to the
    // random values first. Otherwise they would not reach the file.
    app.pointer.position = p.pointerPosition;
    app.pointer.viewAngle = p.viewAngle;
    ASSERT_EQ(SavePicture(app, "Runde"), 0);
    const auto first = Read("Runde");

    // A second AppState makes sure that whatever is compared came from the file and not from the
    // picture just saved.
    AppState other;
    other.programFolder = dir.path();
    ASSERT_EQ(LoadPicture(other, "Runde"), 0) << round;
    EXPECT_EQ(test::FileImage(other.picture), std::string(first.begin(), first.end())) << round;
    // Loading sets the live pointer from the file, so this save writes the same pointer back and
    // the bytes can match in full.
    ASSERT_EQ(SavePicture(other, "Runde"), 0);
    EXPECT_EQ(Read("Runde"), first) << round;
  }
}

TEST_F(PictureFileTest, LoadingInstallsThePictureAndResetsTheWindows) {
  app.picture = test::MakeSmallPicture();
  // kSet keeps the pointer of the small picture in the file; the checks after the load expect
  // exactly that position.
  ASSERT_EQ(SavePicture(app, "Haus", kSet), 0);
  app.picture = Picture{};
  // Leftovers of work on the previous picture. They hold vertex numbers or markers that would mean
  // nothing in the new one, so the load has to clear them.
  app.cursor.active = kSet;
  app.cursor.verticesHeld = kSet;
  app.cursor.selectedCount = 2;
  app.scene.selectionMarkers.Append(RenderVertex{});
  app.newTriangle.cornersActive = kSet;
  app.newTriangle.slotFilled[0] = kSet;
  // No group count can be -1, so the check also fails if the hook is not called. The expected 2
  // leaves out group 0, which holds whatever belongs to no group.
  std::int32_t resized = -1;
  app.hooks.resizeGroupTable = [&](std::int32_t n) { resized = n; };

  ASSERT_EQ(LoadPicture(app, "Haus"), 0);
  const Picture& p = app.picture;
  EXPECT_EQ(p.name, "Haus");
  EXPECT_EQ(p.fileName, "Haus");
  EXPECT_EQ(app.view.lastPictureName, "Haus");
  EXPECT_EQ(app.pointer.position, (Vec3d{0.25, -1.5, 3}));
  EXPECT_EQ(app.pointer.exactPosition, (Vec3d{0.25, -1.5, 3}));
  EXPECT_EQ(app.pointer.viewAngle, 42);
  EXPECT_EQ(resized, 2);
  // Members and derived values are rebuilt; the deleted triangle belongs to no group.
  EXPECT_EQ(p.groups[1].members, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(p.groups[2].members, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(p.groups[2].memberCount, 1);
  EXPECT_EQ(p.vertices[4].inUse, kSet);
  // The render record is not taken from the file but computed from the loaded data, and must equal
  // a fresh conversion.
  EXPECT_EQ(p.vertices[4].render, ToRenderVertex(p.vertices[4].data));
  EXPECT_EQ(p.groups[0].name, "ungruppiert");
  EXPECT_EQ(p.groups[0].material, app.view.defaultMaterial());
  EXPECT_EQ(app.cursor.active, kClear);
  EXPECT_EQ(app.cursor.verticesHeld, kClear);
  EXPECT_EQ(app.cursor.selectedCount, 0);
  EXPECT_EQ(app.scene.selectionMarkers.count, 0);
  EXPECT_EQ(app.newTriangle.cornersActive, kClear);
  EXPECT_EQ(app.newTriangle.slotFilled[0], kClear);
  // Looks for each window in the list without fixing the order or ruling out further calls.
  for (const char* w : {"frmTextur", "frmMatSammlung", "frmGruppen", "frmDreiecke", "frmVertizen",
                        "frmNeuesDreieck"})
    EXPECT_NE(std::find(closed.begin(), closed.end(), w), closed.end()) << w;
  EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), "frmDreiecke"), refreshed.end());
}

TEST_F(PictureFileTest, AnInvalidStoredNameGivesWayToTheCurrentNameOrUntitled) {
  const struct {
    const char* current;
    const char* result;
  } cases[] = {{"Vorher", "Vorher"}, {"2schlecht", "Unbenannt"}};
  // The blank makes \"Mein Haus\" invalid, so the current name is tried next. \"2schlecht\" starts
  // with a digit and fails as well, which leaves \"Unbenannt\".
  for (const auto& c : cases) {
    Picture stored = test::MakeSmallPicture();
    stored.name = "Mein Haus";
    Write("Blank", SerializePicture(stored));
    app.picture = Picture{};
    app.picture.name = c.current;
    ASSERT_EQ(LoadPicture(app, "Blank"), 0);
    EXPECT_EQ(app.picture.name, c.result);
  }
}

TEST_F(PictureFileTest, TexturesComeFromTheTextureFolderOnly) {
  std::ofstream(dir.path() / "Textures" / "ziegel.bmp") << "BM";
  Picture stored = test::MakeSmallPicture();
  stored.groups.push_back(stored.groups[1]);
  stored.groups.back().name = "Fehlt";
  stored.groups.back().textureFile = "fehlt.jpg";
  // These names lead out of the texture folder or below it, with either kind of slash. They become
  // groups 4 to 7 and must be turned away before createTexture is called.
  for (const char* outside : {"../ziegel.bmp", "..", "sub/ziegel.bmp", "..\\ziegel.bmp"}) {
    stored.groups.push_back(stored.groups[1]);
    stored.groups.back().name = outside;
    stored.groups.back().textureFile = outside;
  }
  Write("Bunt", SerializePicture(stored));
  ASSERT_EQ(LoadPicture(app, "Bunt"), 0);
  const Picture& p = app.picture;
  EXPECT_EQ(p.groups[2].textureLoaded, kSet);
  EXPECT_NE(p.groups[2].texture, nullptr);
  EXPECT_EQ(p.groups[1].textureLoaded, kClear);  // "(keine)"
  EXPECT_EQ(p.groups[3].textureLoaded, kClear);  // missing file: the load goes on
  EXPECT_EQ(p.groups[3].texture, nullptr);
  for (int g = 4; g <= p.groupCount(); ++g) EXPECT_EQ(p.groups[g].textureLoaded, kClear);
  ASSERT_EQ(asked.size(), 2u);  // only the two plain names reached the renderer
  EXPECT_EQ(asked[0], dir.path() / "Textures" / "ziegel.bmp");
  EXPECT_EQ(asked[1], dir.path() / "Textures" / "fehlt.jpg");
}

TEST_F(PictureFileTest, ASlotTakesThePictureAsItIs) {
  Picture stored = test::MakeSmallPicture();
  stored.name = "mit Blank";
  Write("Ablage", SerializePicture(stored));
  app.picture.name = "Bleibt";
  // A slot load skips what a normal load does around the picture: the name is not checked, vertex
  // use is not counted and no window is closed.
  ASSERT_EQ(LoadPicture(app, "Ablage", 3), 0);
  const Picture& slot = app.storageSlots[3];
  EXPECT_EQ(slot.name, "mit Blank");
  EXPECT_EQ(slot.vertices[1].inUse, kClear);  // no recount
  EXPECT_EQ(slot.triangleCount(), 3);
  EXPECT_EQ(app.picture.name, "Bleibt");
  EXPECT_TRUE(closed.empty());
  // Slot number 31 is refused with a code of its own, although the file is good.
  EXPECT_EQ(LoadPicture(app, "Ablage", 31), 29);
}

TEST_F(PictureFileTest, RefusedFilesLeaveTheCurrentPictureAlone) {
  app.picture = test::MakeSmallPicture();
  const std::string before = test::FileImage(app.picture);
  auto good = SerializePicture(app.picture);

  auto wrongMagic = good;
  wrongMagic[0] = 'v';
  Write("Falsch", wrongMagic);
  EXPECT_EQ(LoadPicture(app, "Falsch"), 6);

  auto truncated = good;
  // Removes the closing magic, so the name can still be read in full and the failure comes at the
  // last step.
  truncated.resize(truncated.size() - 3);  // cut after the name
  Write("Kurz", truncated);
  EXPECT_EQ(LoadPicture(app, "Kurz"), 18);

  EXPECT_EQ(LoadPicture(app, "GibtEsNicht"), 5);
  EXPECT_EQ(test::FileImage(app.picture), before);
  EXPECT_TRUE(closed.empty());
}

// A file with more triangles than a picture can hold would lose the rest at the next
// compaction or export: it is refused where the triangle count is read, and says why.
TEST_F(PictureFileTest, MoreTrianglesThanAPictureHoldsAreRefused) {
  // The allowed count comes first, so the refused load has a full picture in place that it must
  // leave alone.
  for (const std::int32_t count : {kMaxTriangles, kMaxTriangles + 1}) {
    Picture big = test::MakeSmallPicture();
    // One more than count, because entry 0 is no triangle of the picture. The copies of triangle 1
    // have valid corners, so nothing but their number can cause a refusal.
    big.triangles.resize(static_cast<std::size_t>(count) + 1, big.triangles[1]);
    Write("Gross", SerializePicture(big));
    // Clears what an earlier load may have left, so the problem read below belongs to this one.
    ClearFileProblem();
    const std::int32_t code = LoadPicture(app, "Gross");
    if (count == kMaxTriangles) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(app.picture.triangleCount(), kMaxTriangles);
    } else {
      EXPECT_EQ(code, kPictureTooManyTriangles);
      EXPECT_EQ(LastFileProblem(), FileProblem::kTooManyTriangles);
      EXPECT_EQ(app.picture.triangleCount(), kMaxTriangles);  // the loaded one stays
    }
  }
}

}  // namespace
}  // namespace kel
