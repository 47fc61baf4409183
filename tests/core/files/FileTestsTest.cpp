/*
 * Checks the two questions asked of the disk before files are used: whether a folder can be
 * written to, and whether a file holds anything but zero bytes. Both act on the disk as well, the
 * first by creating and removing a probe file, the second by deleting a file without content.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "files/FileTests.h"

namespace kel {
namespace {

// The stream is a temporary that closes at the end of the statement, so the content is on disk
// before the caller goes on.
void WriteFile(const std::filesystem::path& p, const std::string& content) {
  std::ofstream(p, std::ios::binary) << content;
}

TEST(FolderIsWritable, ProbesWithATestFileAndRemovesIt) {
  test::TempFolder dir;
  EXPECT_EQ(FolderIsWritable(dir.path()), kSet);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "test.test"));
  EXPECT_EQ(FolderIsWritable(dir.path() / "fehlt"), kClear);
}

TEST(FileHasContent, OnlyANonZeroByteCounts) {
  test::TempFolder dir;
  // 199999 zero bytes come before the one that counts, so a check that gave up early would delete
  // a file with content.
  std::string late(200000, '\0');
  late.back() = 'x';
  const struct {
    const char* name;
    std::string content;
    Flag result;
    bool remains;
  } cases[] = {
      {"leer.Vx3", "", kClear, false},                          // empty: deleted
      {"nullen.Vx3", std::string(70000, '\0'), kClear, false},  // only zero bytes: deleted
      {"spaet.Vx3", late, kSet, true},                          // the last byte decides
      {"eins.Vx3", "V", kSet, true},
  };
  for (const auto& c : cases) {
    const auto path = dir.path() / c.name;
    WriteFile(path, c.content);
    EXPECT_EQ(FileHasContent(path), c.result) << c.name;
    EXPECT_EQ(std::filesystem::exists(path), c.remains) << c.name;
  }
  EXPECT_EQ(FileHasContent(dir.path() / "fehlt.Vx3"), kClear);
  EXPECT_EQ(FileHasContent("ab"), kClear);
  EXPECT_EQ(FileHasContent(dir.path() / "fehlt" / "datei.Vx3"), kClear);  // folder not writable
}

TEST(FileHasContent, LeavesAFolderAtThePathAlone) {
  test::TempFolder dir;
  std::filesystem::create_directory(dir.path() / "ordner");
  // The folder is empty, and std::filesystem::remove would delete an empty folder, so the check
  // has to tell it from an empty file.
  EXPECT_EQ(FileHasContent(dir.path() / "ordner"), kClear);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "ordner"));
}

}  // namespace
}  // namespace kel
