/*
 * Checks that files are saved by writing a temporary file beside the target and renaming it into
 * place, so that a save that fails or is killed leaves the old content alone. The calls run in the
 * order Open, an optional Reserve, Write and Commit; WriteFileAtomically does a whole save in one
 * call, and CommitTogether puts two files in place as a pair. Most tests also list the folder
 * afterwards, since a stray temporary file counts as a failure too. Failures are told apart by a
 * recorded cause, which tests clear before the call they examine.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CommandRun.h"
#include "TempFolder.h"
#include "files/AtomicFile.h"
#include "files/BinaryIo.h"
#include "files/FileBytes.h"
#include "files/FileProblem.h"
#include "files/FileTests.h"

namespace kel {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Directory order is unspecified, so the names are sorted to make comparisons with fixed lists
// possible.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A child process that opens a save of target, writes into it and is killed before the rename.
void KilledSave(const std::filesystem::path& target, std::size_t size) {
  // SIGKILL cannot be caught and no destructor runs, so the temporary file stays behind as it
  // would after a real kill. _exit ends the child without running the exit handlers it inherited
  // from the test program.
  const pid_t pid = ::fork();
  if (pid == 0) {
    AtomicFile f(target);
    if (!f.Open() || !f.Write(std::vector<std::uint8_t>(size, 7))) ::_exit(1);
    ::kill(::getpid(), SIGKILL);
    ::_exit(2);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Only death by signal counts. Exit code 1 would mean that the save could not even be started.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
}

TEST(AtomicFile, RefusesTargetsThatAreNoRegularFile) {
  test::TempFolder dir;
  const auto folder = dir.path() / "ordner.Vx3";
  const auto pipe = dir.path() / "rohr.Vx3";
  const auto device = dir.path() / "devnull";
  const auto link = dir.path() / "verweis.Vx3";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Creating a device node usually needs special rights, so that part is left out where the call
  // fails.
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  // The link leads to the pipe, so the refusal has to hold for what a link points to as well.
  std::filesystem::create_symlink(pipe, link);
  for (const auto& target : {folder, pipe, link, device}) {
    if (target == device && !haveDevice) continue;
    // Clears the cause of the previous round, which would otherwise satisfy the check below.
    ClearFileProblem();
    EXPECT_FALSE(WriteFileAtomically(target, Bytes("Vx3"))) << target;
    EXPECT_EQ(LastFileProblem(), FileProblem::kNotRegular) << target;
    // The test of a target for content leaves such a thing alone too.
    EXPECT_EQ(FileHasContent(target), kClear);
  }
  // A rename onto the pipe or the link would have replaced it with a regular file, so each must
  // still be of its old kind.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  if (haveDevice) {
    EXPECT_TRUE(std::filesystem::is_character_file(device));
  }
  // Folder, pipe and link make three entries, the device a fourth; one more would be a leftover
  // temporary file.
  EXPECT_EQ(Names(dir.path()).size(), haveDevice ? 4u : 3u);
}

TEST(AtomicFile, TemporaryNamesStayShortSoTheLongestNamesCanBeSaved) {
  test::TempFolder dir;
  // File names on common Linux file systems may have up to 255 bytes. A temporary name formed by
  // adding to the target's name would pass that limit for the longest targets here, so it must
  // stay within 32.
  for (const std::size_t length : {244u, 250u, 255u}) {
    const auto target = dir.path() / (std::string(length - 4, 'a') + ".Vx3");
    EXPECT_LE(TemporaryPathFor(target).filename().native().size(), 32u);
    ASSERT_TRUE(WriteFileAtomically(target, Bytes("Vx3"))) << length;
    EXPECT_EQ(test::FileText(target), "Vx3");
  }
  // Two targets in one folder must not share a temporary name, or their saves would collide.
  EXPECT_NE(TemporaryPathFor(dir.path() / "a.Vx3"), TemporaryPathFor(dir.path() / "b.Vx3"));
}

TEST(AtomicFile, KilledSavesLeaveOneFileThatTheNextSaveTakesOver) {
  test::TempFolder dir;
  const auto target = dir.path() / "bild.Vx3";
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("alt")));
  // Each killed save leaves its temporary file, and the next save of the same target takes that
  // one over. Seven kills therefore leave one such file, not seven.
  for (int k = 0; k < 7; ++k) KilledSave(target, 100000);
  EXPECT_EQ(Names(dir.path()).size(), 2u);  // the picture and one temporary file
  EXPECT_EQ(test::FileText(target), "alt");
  ASSERT_TRUE(WriteFileAtomically(target, Bytes("neu")));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"bild.Vx3"});
  EXPECT_EQ(test::FileText(target), "neu");
}

// A temporary file in use by a running save must not be taken over by another. Each save keeps its
// own bytes, and the target ends up with those of whichever commits last.
TEST(AtomicFile, SavesAtTheSameTimeKeepTheirOwnFiles) {
  test::TempFolder dir;
  const auto target = dir.path() / "bild.Vx3";
  AtomicFile first(target), second(target);
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(second.Open());
  ASSERT_TRUE(first.Write(Bytes("eins")));
  ASSERT_TRUE(second.Write(Bytes("zwei")));
  // A sweep while both run removes neither.
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.path()), 0);
  ASSERT_TRUE(second.Commit());
  EXPECT_EQ(test::FileText(target), "zwei");
  ASSERT_TRUE(first.Commit());
  EXPECT_EQ(test::FileText(target), "eins");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"bild.Vx3"});
}

TEST(AtomicFile, TheSweepRemovesWhatKilledSavesLeft) {
  test::TempFolder dir;
  KilledSave(dir.path() / "a.Vx3", 10);
  KilledSave(dir.path() / "b.X", 10);
  // The per-process names of earlier versions, of a process that is gone and of one that runs.
  std::ofstream(dir.path() / ".c.Vx3.999999999.0.tmp") << "x";
  // The parent process is used because it is sure to be another process that is alive. Its file
  // must stay, while the one whose number belongs to no process goes.
  const std::string running = ".d.Vx3." + std::to_string(::getppid()) + ".3.tmp";
  std::ofstream(dir.path() / running) << "x";
  std::ofstream(dir.path() / "e.tmp") << "x";  // not ours
  // Three are removed: those of the two killed saves and the one of the process that is gone.
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.path()), 3);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{running, "e.tmp"}));
}

TEST(AtomicFile, APairGoesIntoPlaceTogetherOrNotAtAll) {
  test::TempFolder dir;
  const auto mtl = dir.path() / "haus.mtl", obj = dir.path() / "haus.obj";
  // The rounds differ in what a rollback means for the first target: its old content must come
  // back, or, if there was none, it must not exist.
  for (const bool oldMtl : {true, false}) {
    std::filesystem::remove(mtl);
    if (oldMtl) {
      ASSERT_TRUE(WriteFileAtomically(mtl, Bytes("alte mtl")));
    }
    ASSERT_TRUE(WriteFileAtomically(obj, Bytes("alte obj")));
    {
      // The inner block ends the life of both savers before the folder is listed, so their
      // temporary files must be gone by then.
      AtomicFile first(mtl), second(obj);
      ASSERT_TRUE(first.Open() && second.Open());
      ASSERT_TRUE(first.Write(Bytes("neue mtl")) && second.Write(Bytes("neue obj")));
      // The second target turns into a folder before the pair goes into place.
      std::filesystem::remove(obj);
      // A file cannot be renamed onto a folder, so the second half of the pair fails after both
      // files were written in full.
      std::filesystem::create_directory(obj);
      std::ofstream(obj / "drin") << "x";
      EXPECT_FALSE(CommitTogether(first, second));
    }
    EXPECT_EQ(std::filesystem::exists(mtl), oldMtl);
    if (oldMtl) {
      EXPECT_EQ(test::FileText(mtl), "alte mtl");
    }
    std::filesystem::remove_all(obj);
    EXPECT_EQ(Names(dir.path()).size(), oldMtl ? 1u : 0u);
  }
  ASSERT_TRUE(WriteFileAtomically(obj, Bytes("alte obj")));
  AtomicFile first(mtl), second(obj);
  ASSERT_TRUE(first.Open() && second.Open());
  ASSERT_TRUE(first.Write(Bytes("neue mtl")) && second.Write(Bytes("neue obj")));
  ASSERT_TRUE(CommitTogether(first, second));
  EXPECT_EQ(test::FileText(mtl), "neue mtl");
  EXPECT_EQ(test::FileText(obj), "neue obj");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"haus.mtl", "haus.obj"}));
}

// Room set aside before the bytes come changes nothing in the file: one that comes out
// shorter gives the rest back, one that comes out longer gets all its bytes.
TEST(AtomicFile, RoomSetAsideLeavesTheFileAsWritten) {
  test::TempFolder dir;
  // The cases reserve far too much, far too little and exactly enough.
  const struct {
    std::uint64_t reserve;
    std::size_t bytes;
  } cases[] = {{4 << 20, 10}, {16, 300000}, {300000, 300000}};
  for (const auto& c : cases) {
    const auto path = dir.path() / "raum.X";
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("alt")));
    std::string text(c.bytes, 'a');
    // Every seventh character varies, so a piece that is lost, repeated or misplaced changes the
    // text.
    for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('b' + i % 20);
    {
      AtomicFile f(path);
      ASSERT_TRUE(f.Open());
      f.Reserve(c.reserve);
      // Writing in pieces of 4096 splits 300000 bytes into 74 writes, the last one of 992 bytes.
      for (std::size_t at = 0; at < text.size(); at += 4096)
        ASSERT_TRUE(f.Write(std::string_view(text).substr(at, 4096)));
      ASSERT_TRUE(f.Commit());
    }
    EXPECT_EQ(test::FileText(path), text) << c.reserve;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes. One MiB of slack covers the file system's own rounding,
    // but the 4 MiB reserved for 10 bytes would exceed it if the unused room were not given back.
    EXPECT_LT(static_cast<std::uint64_t>(st.st_blocks) * 512, c.bytes + (1u << 20)) << c.reserve;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"raum.X"});
  }
}

TEST(AtomicFile, FailedWritesNoteTheirCause) {
  test::TempFolder dir;
  ClearFileProblem();
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "fehlt" / "a.Vx3", Bytes("x")));
  EXPECT_EQ(LastFileProblem(), FileProblem::kNoFolder);
  EXPECT_EQ(FileProblemText(FileProblem::kNoFolder), "Ordner fehlt");

  // A file size limit stands for a full disk: the write fails the way it does there.
  const pid_t pid = ::fork();
  // The limit is set in a child because it holds for the whole process and would hamper later
  // tests.
  if (pid == 0) {
    // By default the signal for passing the size limit ends the process; ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ClearFileProblem();
    const bool written =
        WriteFileAtomically(dir.path() / "gross.Vx3", std::vector<std::uint8_t>(100000, 1));
    ::_exit(!written && LastFileProblem() == FileProblem::kDiskFull ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Neither failure may leave anything behind, not even a partial temporary file.
  EXPECT_TRUE(Names(dir.path()).empty());
}

// Opening a pipe for reading normally blocks until a writer appears. No writer exists here, so a
// reader that did not refuse the pipe would hang the test.
TEST(FileBytes, APipeIsRefusedWithoutWaiting) {
  test::TempFolder dir;
  const auto pipe = dir.path() / "rohr.Vx3";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  ClearFileProblem();
  EXPECT_FALSE(FileBytes(pipe).ok());
  EXPECT_EQ(LastFileProblem(), FileProblem::kNotRegular);
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(ReadWholeFile(pipe, bytes));
  EXPECT_FALSE(FileBytes(dir.path()).ok());
  // Needed because the refusals above have recorded causes of their own.
  ClearFileProblem();
  EXPECT_FALSE(FileBytes(dir.path() / "fehlt.Vx3").ok());
  EXPECT_EQ(LastFileProblem(), FileProblem::kMissing);
}

}  // namespace
}  // namespace kel
