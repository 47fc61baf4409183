#pragma once

// The text of an export built in blocks side by side. Each block is a run of whole lines that
// one function builds into its own TextLineBuilder; the blocks are built on a few worker
// threads in their order, and each goes into the file as soon as it and the ones before it
// are done, so that writing overlaps building. The workers stay a few blocks ahead of the
// file, and the room of a block that went into the file is built into again by a later one:
// a long text passes through a few buffers instead of all of it through fresh memory. The
// bytes are those of building every block in one builder one after the other: the line rules
// look at one line at a time.
//
//   TextBlocks blocks;
//   blocks.Add(200, [&](TextLineBuilder& t) { t << "Header"; t.End(); });
//   const std::size_t faces = blocks.Add(n * 30, [&](TextLineBuilder& t) { ... });
//   blocks.Repeat(faces);  // the same lines once more
//   blocks.WriteTo(file);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/export/ExportFile.h"
#include "files/export/TextLineBuilder.h"

namespace kel {

class TextBlocks {
 public:
  using Build = std::function<void(TextLineBuilder&)>;

  // Adds a block of about expectedBytes; returns its number for Repeat.
  std::size_t Add(std::size_t expectedBytes, Build build);
  // The lines of block `block` once more at this place.
  void Repeat(std::size_t block);

  // Builds the blocks and writes them in order; false when a write failed. A block that throws
  // ends the building of the others and the exception comes out here.
  bool WriteTo(ReplacingFile& file);
  // Builds the blocks and returns all their bytes in order.
  std::string Text();

  // Lines per block when a long list is split into several blocks.
  static constexpr std::size_t kLinesPerBlock = 4096;

 private:
  struct Block {
    std::size_t expected = 0;
    Build build;
  };
  // Runs every block, handing each finished one in order to take(block, bytes, builtAhead),
  // builtAhead the bytes of the blocks after it that are built already; take returns false to
  // end.
  using Take = std::function<bool(std::size_t, std::string_view, std::size_t)>;
  void Run(const Take& take);

  // Blocks expected below this take new room rather than a spare one.
  static constexpr std::size_t kSmallBlock = 16384;
  static constexpr std::size_t kSpareMargin = 1024;
  // How many blocks after the one that goes into the file are looked at for builtAhead.
  static constexpr std::size_t kAheadLooked = 64;
  // The expected sizes of the lines overstate the bytes by less than one part in this many.
  static constexpr std::uint64_t kRestOverstated = 16;
  // How far the workers may build ahead of the file, in blocks per worker.
  static constexpr std::size_t kBlocksAheadPerThread = 4;

  std::vector<Block> blocks_;
  std::vector<std::size_t> order_;  // the blocks as they go into the file, repeats included
};

// Splits the lines 0..count into blocks of at most TextBlocks::kLinesPerBlock: line(t, i) builds
// line i.
template <class Line>
void AddLines(TextBlocks& blocks, std::size_t count, std::size_t bytesPerLine, Line line) {
  for (std::size_t from = 0; from < count; from += TextBlocks::kLinesPerBlock) {
    const std::size_t to = std::min(count, from + TextBlocks::kLinesPerBlock);
    blocks.Add((to - from) * bytesPerLine, [line, from, to](TextLineBuilder& t) {
      for (std::size_t i = from; i < to; ++i) line(t, i);
    });
  }
}

}  // namespace kel
