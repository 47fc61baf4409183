#pragma once

// Text on disk is Windows-1252, one byte per character; in memory it is UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace kel {

// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);
// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

}  // namespace kel
