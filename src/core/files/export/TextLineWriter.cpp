/*
 * Applies the line rules in place to single-byte text; the writers convert non-ASCII text first,
 * then append or stream the result.
 */
#include "files/export/TextLineWriter.h"

#include <cstring>

#include "files/TextCodec.h"

namespace kel {

bool IsAsciiText(std::string_view text) {
  unsigned char all = 0;
  for (char c : text) all |= static_cast<unsigned char>(c);
  return all < 0x80;
}

std::size_t ApplyLineRules(char* text, std::size_t length, Flag keepCommas,
                           std::size_t firstComma) {
  std::size_t first = 0, last = length;
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  if (first != 0) std::memmove(text, text + first, last - first);
  length = last - first;
  // Moves the offset along with the trimmed text: with two blanks removed, 5 becomes 3, and an
  // offset within the removed blanks becomes 0.
  firstComma = firstComma > first ? firstComma - first : 0;
  // Only a comma with more than five characters after it changes.
  if (IsSet(keepCommas) || length <= 6) return length;
  // The return above keeps length - 6 from wrapping. "1,500000" with CR LF has length 10, so stop
  // is 4 and the comma at 1 becomes a point.
  for (std::size_t i = firstComma, stop = length - 6; i < stop; ++i) {
    if (text[i] == ',') text[i] = '.';
  }
  return length;
}

void WriteTextLine(std::string& bytes, std::string_view text, Flag keepCommas) {
  // Converted first: the rules count characters, and in Windows-1252 one byte is one character.
  std::string line = IsAsciiText(text) ? std::string(text) : Utf8ToCp1252(text);
  line.resize(ApplyLineRules(line.data(), line.size(), keepCommas, 0));
  bytes.append(line);
}

void WriteTextLine(std::ostream& out, std::string_view text, Flag keepCommas) {
  std::string bytes;
  WriteTextLine(bytes, text, keepCommas);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kel
