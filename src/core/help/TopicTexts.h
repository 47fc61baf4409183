#pragma once

// The help viewer's text cache: one text per node, read from the node's file the first time
// the node is chosen and kept for the rest of the run.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kel::help {

// Reads a topic or page text: the file's Windows-1252 bytes as UTF-8, line ends as they stand
// (CR LF). A file that cannot be read, or holds `minBytes` bytes or fewer, gives nothing.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t minBytes);

class TopicTextCache {
 public:
  // `reserveFolder` holds the topic files; `nodes` is the number of nodes of the tree.
  TopicTextCache(std::filesystem::path reserveFolder, std::size_t nodes);

  // The text of node `node` (from 1), read from key + ".txt" while the cached text is empty.
  // Null when the file is missing, unreadable, or of 0 or 1 byte; the next call tries again.
  const std::string* Text(int node, std::string_view key);

  int fileReads() const { return fileReads_; }  // files opened so far

 private:
  std::filesystem::path folder_;
  std::vector<std::string> texts_;
  int fileReads_ = 0;
};

}  // namespace kel::help
