#include "files/export/TextLineWriter.h"

#include <algorithm>

#include "files/TextCodec.h"

namespace kel {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void WriteTextLine(std::string& bytes, std::string_view text, Flag keepCommas) {
  const std::string_view trimmed = TrimBlanks(text);
  const std::size_t start = bytes.size();
  // Number lines are plain ASCII, and they are most of an export: they skip the codec.
  if (IsAscii(trimmed)) {
    bytes.append(trimmed);
  } else {
    bytes.append(Utf8ToCp1252(trimmed));
  }
  if (IsSet(keepCommas)) return;
  // One byte is one character now, so the count of characters after a comma is a byte count.
  const std::size_t end = bytes.size();
  for (std::size_t i = start; i < end; ++i) {
    if (bytes[i] == ',' && end - i - 1 > 5) bytes[i] = '.';
  }
}

void WriteTextLine(std::ostream& out, std::string_view text, Flag keepCommas) {
  std::string bytes;
  WriteTextLine(bytes, text, keepCommas);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kel
