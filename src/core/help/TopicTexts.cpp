/*
 * Reads help texts on demand and converts them to UTF-8; the cache keeps successful reads only, so
 * an empty slot means not yet read or failed last time.
 */
#include "help/TopicTexts.h"

#include <cassert>
#include <fstream>
#include <iterator>

#include "files/TextCodec.h"

namespace kel::help {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t minBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || bytes.size() <= minBytes) return std::nullopt;
  return Cp1252ToUtf8(bytes);
}

// Slot 0 stays unused so that node numbers index directly; the vector never grows, so pointers
// from Text stay valid while the cache lives.
TopicTextCache::TopicTextCache(std::filesystem::path reserveFolder, std::size_t nodes)
    : folder_(std::move(reserveFolder)), texts_(nodes + 1) {}

const std::string* TopicTextCache::Text(int node, std::string_view key) {
  assert(node >= 1 && static_cast<std::size_t>(node) < texts_.size());
  std::string& text = texts_[static_cast<std::size_t>(node)];
  if (text.empty()) {
    // Counts attempts, including failed ones.
    ++fileReads_;
    // A file of one byte is as good as missing: it cannot hold a line of text.
    auto read = ReadTextFile(folder_ / (std::string(key) + ".txt"), 1);
    if (!read) return nullptr;
    text = std::move(*read);
  }
  return &text;
}

}  // namespace kel::help
