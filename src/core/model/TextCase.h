#pragma once

// Letter case of names held as UTF-8. Names come from Windows-1252 files, so case follows the
// letters of that code page: A-Z, the accented Latin letters and the umlauts, Š, Œ, Ž and Ÿ;
// "ß" has no upper-case letter of its own and stays as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace kel {

// The characters of a UTF-8 text. A byte that starts no valid sequence stands for itself as
// a character of its own (0xDC00 + byte), so that two different broken texts never compare
// equal.
std::u32string DecodeUtf8(std::string_view utf8);
std::size_t CharacterCount(std::string_view utf8);

char32_t LowerChar(char32_t c);
char32_t UpperChar(char32_t c);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kel
