#pragma once

// The line writer of the text exports. A text may hold one line or a block of lines; it carries
// its own line ends (CR LF).

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "model/Flag.h"

namespace kel {

// Removes blanks at both ends of the text and writes it one byte per character (Windows-1252).
// Unless keepCommas is set, every "," with more than five characters after it becomes ".": that
// turns a decimal comma into a point and leaves a list separator at the line end alone.
void WriteTextLine(std::ostream& out, std::string_view text, Flag keepCommas);
// The same into a byte buffer, appended at its end.
void WriteTextLine(std::string& bytes, std::string_view text, Flag keepCommas);

// The same rules in place for a text of single bytes (ASCII, or already converted): returns
// its new length. The text holds no comma before the offset firstComma (a caller that knows
// saves the search).
std::size_t ApplyLineRules(char* text, std::size_t length, Flag keepCommas, std::size_t firstComma);
bool IsAsciiText(std::string_view text);

}  // namespace kel
