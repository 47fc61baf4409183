// Exports built in blocks side by side: the bytes are those of one builder going through the
// lines in order, repeats included; a failing block or write ends the export without hanging.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ExportFixtures.h"
#include "TempFolder.h"
#include "TestPictures.h"
#include "files/export/ObjExport.h"
#include "files/export/ObjLists.h"
#include "files/export/TextBlocks.h"
#include "files/export/XExport.h"
#include "model/ModelOps.h"

namespace kel {
namespace {

std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

// A line of numbers, a line the rules change (a comma before the last six characters turns
// into a point) and a line of text with a character beyond ASCII.
void SomeLines(TextLineBuilder& t, std::size_t i) {
  t.Int(static_cast<std::int64_t>(i)) << ";";
  t.End();
  t << "a,b " << (i % 2 ? "Größe" : "x");
  t.End();
}

// Rooms of written blocks are built into again: a large block that is repeated after many
// others, and blocks of every size after each other, keep their own bytes.
TEST(TextBlocks, BlocksAndRepeatsGiveTheBytesOfOneBuilder) {
  constexpr std::size_t kLines = 3 * TextBlocks::kLinesPerBlock + 17;
  const auto large = [](TextLineBuilder& t) {
    for (std::size_t i = 0; i < TextBlocks::kLinesPerBlock; ++i) {
      t.Int(static_cast<std::int64_t>(i * 7919)) << ",";
      t.End(kSet);
    }
  };
  TextLineBuilder one(64);
  one << "Kopf";
  one.End();
  large(one);
  for (std::size_t i = 0; i < kLines; ++i) SomeLines(one, i);
  one << "Mitte";
  one.End();
  one << "Kopf";
  one.End();
  large(one);
  for (std::size_t i = 0; i < 2 * TextBlocks::kLinesPerBlock; ++i) SomeLines(one, i % 5);
  const std::string expected = one.Take();

  TextBlocks blocks;
  const std::size_t head = blocks.Add(8, [](TextLineBuilder& t) {
    t << "Kopf";
    t.End();
  });
  const std::size_t repeated = blocks.Add(TextBlocks::kLinesPerBlock * 9, large);
  AddLines(blocks, kLines, 24, SomeLines);
  blocks.Add(8, [](TextLineBuilder& t) {
    t << "Mitte";
    t.End();
  });
  blocks.Repeat(head);
  blocks.Repeat(repeated);
  // Expected far too short: the lines outgrow a room taken over from a shorter block.
  AddLines(blocks, 2 * TextBlocks::kLinesPerBlock, 1,
           [](TextLineBuilder& t, std::size_t i) { SomeLines(t, i % 5); });
  EXPECT_EQ(blocks.Text(), expected);
}

TEST(TextBlocks, AFailingBlockOrWriteEndsTheExport) {
  TextBlocks throwing;
  AddLines(throwing, 10 * TextBlocks::kLinesPerBlock, 8, [](TextLineBuilder& t, std::size_t i) {
    if (i == 3 * TextBlocks::kLinesPerBlock + 5) throw std::runtime_error("kein Platz");
    t.Int(static_cast<std::int64_t>(i));
    t.End();
  });
  EXPECT_THROW(throwing.Text(), std::runtime_error);

  const test::TempFolder dir;
  ReplacingFile nowhere(dir.path() / "fehlt" / "a.X");  // a folder that does not exist
  TextBlocks blocks;
  AddLines(blocks, 10 * TextBlocks::kLinesPerBlock, 8, [](TextLineBuilder& t, std::size_t i) {
    t.Int(static_cast<std::int64_t>(i));
    t.End();
  });
  EXPECT_FALSE(blocks.WriteTo(nowhere));
}

// A write that fails halfway, as on a full disk, ends the export while the workers are ahead
// of the file: it reports the failure and leaves the old file and no temporary one.
TEST(TextBlocks, AWriteFailingHalfwayKeepsTheOldFile) {
  const test::TempFolder dir;
  const auto target = dir.path() / "Messbild.X";
  test::WriteFileBytes(target, "alt");
  AppState app;
  app.picture = test::MakeBenchmarkPicture();
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, 1 << 20};  // a tenth of the file
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(IsSet(ExportX(app, target)) || app.statusText != "Fehler beim Speichern!" ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(test::ReadFileBytes(target), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The full benchmark picture spans many blocks of every list: its files are the bytes the
// exports wrote when they were built in one piece (taken then as hashes).
TEST(TextBlocks, TheFullPictureExportsAsBefore) {
  AppState app;
  app.picture = test::MakeBenchmarkPicture();
  Recount(app.picture);
  const std::string x = XFileText(app.picture, "Messbild");
  EXPECT_EQ(x.size(), 10257476u);
  EXPECT_EQ(Fnv1a(x), 7482459806252072843ull);

  RemoveDeleted(app, kSet);
  const ObjFileTexts obj =
      ObjFileTextsOf(app.picture, BuildObjLists(app.picture), "Messbild", "22.12.2026 10:00:00");
  EXPECT_EQ(obj.obj.size(), 2552257u);
  EXPECT_EQ(Fnv1a(obj.obj), 8215689189216520273ull);
}

}  // namespace
}  // namespace kel
